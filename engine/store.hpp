// The platform's in-app store: products by identifier, purchases and the transactions that
// report them. Answers come back on the frame loop.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class TransactionState { Purchased, Restored, Cancelled, Failed, Refunded, Consumed };
const char* toString(TransactionState s);  // "purchased", "restored"...
bool parseTransactionState(const std::string& s, TransactionState& out);

struct Product {
    std::string productIdentifier, title, localizedPrice;
};

struct Transaction {
    TransactionState state = TransactionState::Failed;
    std::string productIdentifier;
    int id = 0;  // the store's own number, for finish
};

// The answer to a product request: an error mark, or the valid products.
struct ProductAnswer {
    bool isError = false;
    std::vector<Product> products;
};

using TransactionListener = std::function<void(const Transaction&)>;

class Store {
public:
    virtual ~Store() = default;
    // Every call adds a listener: a transaction is then reported to each one registered.
    virtual void init(TransactionListener listener) = 0;
    // Owned consumables can be bought again (Android's billing).
    virtual void consume(const std::vector<std::string>& productIds) = 0;
    virtual bool canLoadProducts() const = 0;
    virtual void loadProducts(const std::vector<std::string>& productIds, std::function<void(const ProductAnswer&)> done) = 0;
    virtual bool canMakePurchases() const = 0;
    virtual void purchase(const std::string& productId) = 0;  // the outcome arrives at the listeners
    virtual void finishTransaction(const Transaction& t) = 0;  // the store stops reporting it
};

}  // namespace eng
