// The answer queue, the names of transaction states, and the device without services.
#include "engine/services.hpp"

#include <utility>

namespace eng {

// Callbacks collect in a mutex-guarded list until the frame loop swaps the list out and calls
// them, so a request made here returns before its answer is heard. NoServices does no work of its
// own: where a request takes a callback, it queues that callback, bound to a fixed negative result
// if it expects one. Transaction states and their names are converted both ways through one table.
void Answers::post(std::function<void()> answer) {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(answer));
}

void Answers::deliver() {
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) return;
        // The swap lets the answers run with the mutex released, so one that posts again does not
        // deadlock. running_ was cleared after the last batch, so waiting_ comes back empty.
        running_.swap(waiting_);
    }
    for (auto& a : running_) a();
    running_.clear();
}

bool Answers::empty() const {
    std::lock_guard lock(mutex_);
    return waiting_.empty();
}

// Drops only what still waits: called from an answer, it does not stop the rest of the batch being
// run.
void Answers::clear() {
    std::lock_guard lock(mutex_);
    waiting_.clear();
}

namespace {
struct StateName {
    TransactionState state;
    const char* name;
};
// A state without a row here prints as "?" and cannot be parsed.
constexpr StateName kStates[] = {
    {TransactionState::Purchased, "purchased"}, {TransactionState::Restored, "restored"},
    {TransactionState::Cancelled, "cancelled"}, {TransactionState::Failed, "failed"},
    {TransactionState::Refunded, "refunded"},   {TransactionState::Consumed, "consumed"},
};
}  // namespace

const char* toString(TransactionState s) {
    for (auto& n : kStates)
        if (n.state == s) return n.name;
    return "?";
}

// The match is exact and case-sensitive; on false, `out` keeps its value.
bool parseTransactionState(const std::string& s, TransactionState& out) {
    for (auto& n : kStates)
        if (s == n.name) {
            out = n.state;
            return true;
        }
    return false;
}

void NoServices::init(GameNetworkProvider, std::function<void(bool)> done) {
    answers_.post([done = std::move(done)] { done(false); });
}

void NoServices::signIn(bool, std::function<void()> done) { answers_.post(std::move(done)); }

void NoServices::loadLocalPlayer(std::function<void(bool)> done) {
    answers_.post([done = std::move(done)] { done(false); });
}

void NoServices::loadProducts(const std::vector<std::string>&, std::function<void(const ProductAnswer&)> done) {
    answers_.post([done = std::move(done)] { done(ProductAnswer{.isError = true}); });
}

void NoServices::probe(const std::string&, int, std::function<void(bool)> done) {
    answers_.post([done = std::move(done)] { done(false); });
}

void NoServices::get(const std::string&, const std::filesystem::path&, std::function<void(const HttpAnswer&)> done) {
    answers_.post([done = std::move(done)] { done(HttpAnswer{.error = "no network on this device"}); });
}

void NoServices::open(const std::string&, std::function<void(bool)> done) {
    // The callback is optional here; an empty one is not queued, since calling it would throw
    // std::bad_function_call.
    if (done) answers_.post([done = std::move(done)] { done(false); });
}

void NoServices::storePage(const std::string&, std::function<void(bool)> done) {
    if (done) answers_.post([done = std::move(done)] { done(false); });
}

void NoServices::mail(const Mail&, std::function<void(Shared)> done) {
    if (done) answers_.post([done = std::move(done)] { done(Shared::NotAvailable); });
}

void NoServices::web(const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::filesystem::path&, std::function<void(Shared)> done) {
    if (done) answers_.post([done = std::move(done)] { done(Shared::Failed); });
}

}  // namespace eng
