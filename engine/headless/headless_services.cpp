// The recording services: each call is one line, each answer waits for the caller's word.
#include "engine/headless/headless_services.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

namespace eng {

namespace {
// Puts a space between ids and none at the ends: "a" and "b" give "a b", and an empty list gives
// an empty string.
std::string joined(const std::vector<std::string>& ids) {
    std::string s;
    for (auto& id : ids) s += (s.empty() ? "" : " ") + id;
    return s;
}
// %g drops trailing zeros and keeps six significant digits, so 320 is recorded as "320" and 0.5 as
// "0.5".
std::string number(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", double(v));
    return b;
}
// A text on one line of the record: line breaks written as "\n".
std::string oneLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}
// Posts the answer instead of calling back at once, so the game never gets it inside its own call.
// The value is fixed here, and an empty callback posts nothing.
template <class T>
void answer(Answers& answers, std::function<void(T)> done, T value) {
    if (done) answers.post([done = std::move(done), value] { done(value); });
}
}  // namespace

std::vector<std::string> HeadlessServices::take() { return std::exchange(calls_, {}); }

// The call record, the products, the modes and the transaction counter stay. Since the counter
// runs on, a transaction of the new launch never shares an id with one from before.
void HeadlessServices::relaunch() {
    answers_.clear();
    gamenetWaiting_.clear();
    productWaiting_.clear();
    purchaseWaiting_.clear();
    listeners_.clear();
    open_.clear();
    getWaiting_.clear();
}

void HeadlessServices::setGamenet(Answer a) {
    gamenet_ = a;
    if (a == Answer::Hold) return;
    // Waiting requests are posted in the order they were made. Each takes its result now, so a
    // later change of mode does not alter an answer already posted.
    while (!gamenetWaiting_.empty()) {
        answers_.post([done = std::move(gamenetWaiting_.front()), ok = a == Answer::Ok] { done(ok); });
        gamenetWaiting_.pop_front();
    }
}

// The mode at the time of the request decides: under Hold it joins the queue that setGamenet
// empties, otherwise its answer is posted straight away.
void HeadlessServices::gamenetRequest(std::function<void(bool)> answer) {
    if (gamenet_ == Answer::Hold) gamenetWaiting_.push_back(std::move(answer));
    else answers_.post([answer = std::move(answer), ok = gamenet_ == Answer::Ok] { answer(ok); });
}

void HeadlessServices::init(GameNetworkProvider, std::function<void(bool)> done) {
    calls_.push_back("gamenet init");
    gamenetRequest(std::move(done));
}

void HeadlessServices::signIn(bool, std::function<void()> done) {
    calls_.push_back("gamenet signin");
    // The result is dropped because the callback runs however the sign-in ended. The wrapper lets
    // sign-ins wait in the same queue as the other requests.
    gamenetRequest([done = std::move(done)](bool) { done(); });
}

void HeadlessServices::loadLocalPlayer(std::function<void(bool)> done) {
    calls_.push_back("gamenet player");
    gamenetRequest(std::move(done));
}

void HeadlessServices::submitScore(const std::string& leaderboard, int64_t value) {
    calls_.push_back("gamenet score " + leaderboard + " " + std::to_string(value));
}

void HeadlessServices::unlockAchievement(const std::string& id) { calls_.push_back("gamenet unlock " + id); }

void HeadlessServices::showBanner(float x, float y) { calls_.push_back("ads banner " + number(x) + " " + number(y)); }

void HeadlessServices::init(TransactionListener listener) {
    calls_.push_back("store init");
    // Listeners add up and do not replace each other: after two init calls in one launch, every
    // transaction is reported twice.
    listeners_.push_back(std::move(listener));
}

void HeadlessServices::consume(const std::vector<std::string>& productIds) {
    calls_.push_back("store consume " + joined(productIds));
}

void HeadlessServices::loadProducts(const std::vector<std::string>& productIds,
                                    std::function<void(const ProductAnswer&)> done) {
    calls_.push_back("store load " + joined(productIds));
    productWaiting_.push_back({productIds, std::move(done)});
}

void HeadlessServices::addProduct(const Product& p) {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const Product& q) { return q.productIdentifier == p.productIdentifier; });
    if (it != products_.end()) *it = p;
    else products_.push_back(p);
}

bool HeadlessServices::answerProducts(bool error) {
    if (productWaiting_.empty()) return false;
    ProductRequest r = std::move(productWaiting_.front());
    productWaiting_.pop_front();
    ProductAnswer a{.isError = error};
    // Going through the ids on the outside gives the order asked. With "a" and "b" known, asking
    // for "b", "x", "a" answers b, then a; the unknown id is left out without an error.
    if (!error)  // the store answers for the products asked, in the order asked
        for (auto& id : r.ids)
            for (auto& p : products_)
                if (p.productIdentifier == id) a.products.push_back(p);
    answers_.post([done = std::move(r.done), a = std::move(a)] { done(a); });
    return true;
}

void HeadlessServices::purchase(const std::string& productId) {
    calls_.push_back("store buy " + productId);
    purchaseWaiting_.push_back(productId);
}

bool HeadlessServices::answerPurchase(TransactionState state) {
    if (purchaseWaiting_.empty()) return false;
    const std::string id = std::move(purchaseWaiting_.front());
    purchaseWaiting_.pop_front();
    // Takes the same way as an unasked transaction, so listeners cannot tell the two apart.
    send(state, id);
    return true;
}

void HeadlessServices::send(TransactionState state, const std::string& productId) {
    report(Transaction{state, productId, nextTransaction_++});
}

// The transaction counts as open from here until finishTransaction, even with no listener
// registered. A listener that registers later is not told of it.
void HeadlessServices::report(const Transaction& t) {
    open_.push_back(t);
    // each listener registered hears of it, as a store does
    for (auto& l : listeners_) answers_.post([l, t] { l(t); });
}

void HeadlessServices::finishTransaction(const Transaction& t) {
    calls_.push_back("store finish " + t.productIdentifier + " " + toString(t.state));
    // Matches by id, not by product, since one product can have several open transactions. An
    // unknown id removes nothing, though the call is still recorded.
    std::erase_if(open_, [&](const Transaction& o) { return o.id == t.id; });
}

void HeadlessServices::probe(const std::string& host, int, std::function<void(bool)> done) {
    calls_.push_back("tcp " + host);
    // The value of reachable is read now, so changing it before the answer is delivered has no
    // effect on this probe.
    answers_.post([done = std::move(done), ok = reachable] { done(ok); });
}

}  // namespace eng

namespace eng {

void HeadlessServices::get(const std::string& url, const std::filesystem::path& file,
                           std::function<void(const HttpAnswer&)> done) {
    calls_.push_back("http get " + oneLine(url));
    getWaiting_.push_back({file, std::move(done)});
}

bool HeadlessServices::answerGet(const HttpAnswer& a, const std::string& body) {
    if (getWaiting_.empty()) return false;
    GetRequest r = std::move(getWaiting_.front());
    getWaiting_.pop_front();
    HttpAnswer given = a;
    // Stays true on a transport error: no file is touched, and the request still counts as
    // answered.
    bool written = true;
    if (!a.transportError()) {  // written under another name first, as the real download is
        namespace fs = std::filesystem;
        const fs::path temp = r.file.string() + ".part";
        std::error_code ec;
        {
            // The inner block closes the stream before the rename, as some systems refuse to
            // rename an open file. Flushing first brings out write errors that buffering would
            // hide; a folder that does not exist shows up here too.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(body.data(), std::streamsize(body.size()));
            written = bool(out.flush());
        }
        if (written) fs::rename(temp, r.file, ec);
        if (!written || ec) {
            // Reusing ec is fine, as the failure is already established. Removing the part file
            // leaves nothing half-written behind.
            fs::remove(temp, ec);
            written = false;
            // The caller's answer is replaced, so the game does not hear of a success without a
            // file.
            given = HttpAnswer{.error = "the file could not be written: " + r.file.string()};
        }
    }
    if (r.done) answers_.post([done = std::move(r.done), given] { done(given); });
    return written;
}

void HeadlessServices::open(const std::string& url, std::function<void(bool)> done) {
    calls_.push_back("open " + oneLine(url));
    // The exchange stands first so that the flag is used up by this call even when the address is
    // refused. With the operands swapped, a bad address would leave the failure for a later call.
    answer(answers_, std::move(done), !std::exchange(failNextOpen, false) && webAddress(url).has_value());
}

void HeadlessServices::storePage(const std::string& appId, std::function<void(bool)> done) {
    calls_.push_back("storepage " + oneLine(appId));
    answer(answers_, std::move(done), !std::exchange(failNextOpen, false) && storeWebPage(appId).has_value());
}

std::string HeadlessServices::capture(const Node& root, Area area, float scale, const std::string& name) {
    calls_.push_back("capture " + oneLine(name));
    // Checked before the drawer, so a forced failure draws nothing. The flag is shared with
    // saveJpeg: whichever runs first uses it up.
    if (std::exchange(failNextPicture, false)) return "";
    return drawer_ ? drawer_->capture(root, area, scale, name) : name;
}

bool HeadlessServices::saveJpeg(const Node& group, const std::filesystem::path& file) {
    // Only the file name is recorded, which keeps the line the same whatever folder the run uses.
    calls_.push_back("save " + file.filename().string());
    if (std::exchange(failNextPicture, false)) return false;
    return drawer_ ? drawer_->saveJpeg(group, file) : true;
}

void HeadlessServices::mail(const Mail& m, std::function<void(Shared)> done) {
    calls_.push_back("share mail " + oneLine(m.subject) + " | " + oneLine(m.body) + " | " + oneLine(m.link) + " | " +
                     m.picture.filename().string());
    // Kept even when the share then fails, so the caller can look at what the game tried to send.
    lastMail_ = m;
    // A forced failure comes before the missing mail client: with both set, the first mail answers
    // Failed and the next NotAvailable.
    const Shared s = std::exchange(failNextShare, false) ? Shared::Failed
                     : mailClient                        ? Shared::Shown
                                                         : Shared::NotAvailable;
    answer(answers_, std::move(done), s);
}

void HeadlessServices::web(const std::string& network, const std::string& page, const std::string& message,
                           const std::string& link, const std::filesystem::path&, std::function<void(Shared)> done) {
    const auto address = sharePageAddress(page, message, link);
    calls_.push_back("share web " + oneLine(network) + " " + (address ? *address : oneLine(page)));
    // Without an address the share fails, and the record shows the page as it was given. The flag
    // is cleared in that case too, because the exchange is evaluated first.
    const bool fail = std::exchange(failNextShare, false) || !address;
    answer(answers_, std::move(done), fail ? Shared::Failed : Shared::Shown);
}

}  // namespace eng
