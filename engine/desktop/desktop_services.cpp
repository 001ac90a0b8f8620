// The desktop's stand-ins: the local leaderboard file, the advert strip, the sandbox store,
// links, mails and share pages through the desktop's own programs.
#include "engine/desktop/desktop_services.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/node.hpp"

namespace eng {

namespace fs = std::filesystem;

// ---- the local leaderboard ----

LocalLeaderboard::Contents LocalLeaderboard::read() const {
    Contents c;
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, id;
        words >> kind >> id;
        // A line without an identifier is skipped, and so is one whose first word is neither of
        // the two kinds below.
        if (id.empty()) continue;
        if (kind == "score") {
            long long v = 0;
            // Of several lines for one board the highest counts: "score main 50" and "score main
            // 30" read as 50. A value that is no number leaves the line out.
            if (words >> v && (!c.scores.count(id) || v > c.scores[id])) c.scores[id] = v;
        } else if (kind == "unlock") {
            // A repeated unlock is dropped, and the list keeps the order in which the identifiers
            // first appear.
            bool known = false;
            for (auto& u : c.unlocked) known = known || u == id;
            if (!known) c.unlocked.push_back(id);
        }
    }
    return c;
}

void LocalLeaderboard::write(const Contents& c) const {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    // In the same folder as the real file, so the rename stays on one file system and replaces the
    // old file in one step.
    const fs::path temp = file_.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (auto& [id, v] : c.scores) out << "score " << id << " " << v << "\n";
        for (auto& id : c.unlocked) out << "unlock " << id << "\n";
        // Flushed before the test, because a failed write may show only when the buffer is
        // emptied. A folder that could not be made also ends in this test, as the stream then
        // fails to open.
        out.flush();
        if (!out) {
            fs::remove(temp, ec);
            return;  // the former file stays whole
        }
    }
    fs::rename(temp, file_, ec);
}

namespace {
// identifiers are one word in the file
bool oneWord(const std::string& s) { return !s.empty() && s.find_first_of(" \t\r\n") == std::string::npos; }
}  // namespace

// Reads the file anew on each call, so no copy in memory can fall out of step with it. With a best
// of 120, a submitted 120 writes nothing and 121 replaces it; the first score of a board is kept
// whatever its value. A name with a blank is ignored, since read would split "main board" into the
// board "main" and a value that is no number.
void LocalLeaderboard::submit(const std::string& board, int64_t value) {
    if (!oneWord(board)) return;
    Contents c = read();
    auto it = c.scores.find(board);
    if (it != c.scores.end() && it->second >= value) return;
    c.scores[board] = value;
    write(c);
}

// Unlocking twice is harmless: a known identifier returns before the file is written.
void LocalLeaderboard::unlock(const std::string& id) {
    if (!oneWord(id)) return;
    Contents c = read();
    for (auto& u : c.unlocked)
        if (u == id) return;
    c.unlocked.push_back(id);
    write(c);
}

std::map<std::string, int64_t> LocalLeaderboard::scores() const { return read().scores; }
std::vector<std::string> LocalLeaderboard::unlocked() const { return read().unlocked; }

std::string localLeaderboardText(const std::map<std::string, int64_t>& scores) {
    std::string s = "This is the local leaderboard: it is kept on this computer only and nothing is sent online.";
    if (scores.empty()) return s + "\n\nNo score yet.";
    // One line per board in the order of the map's keys; the board's name is not shown.
    for (auto& [board, v] : scores) s += "\n\nBest score: " + std::to_string(v);
    return s;
}

// ---- the services ----

DesktopServices::DesktopServices(Platform& platform, std::vector<Product> products, DesktopPrograms programs,
                                 HttpLimits limits)
    : platform_(platform), products_(std::move(products)), http_(limits), programNames_(std::move(programs)) {}

DesktopServices::~DesktopServices() = default;

// Has to be called regularly, as downloads move on only in here. Callbacks may run inside this
// call, so they can start new requests on these services.
void DesktopServices::deliver() {
    answers_.deliver();
    probe_.deliver();
    http_.deliver();
    programs_.deliver();
}

LocalLeaderboard& DesktopServices::board() {
    if (!board_) board_ = std::make_unique<LocalLeaderboard>(platform_.documentsDir() / kLocalLeaderboardFile);
    return *board_;
}

// The computer's user is the local player, signed in as soon as the network starts.
void DesktopServices::init(GameNetworkProvider, std::function<void(bool)> done) {
    answers_.post([done = std::move(done)] { done(true); });
}

// There is no form to fill in: the answer is posted straight away, whether or not the player asked
// to sign in.
void DesktopServices::signIn(bool, std::function<void()> done) { answers_.post(std::move(done)); }

void DesktopServices::loadLocalPlayer(std::function<void(bool)> done) {
    answers_.post([done = std::move(done)] { done(true); });
}

void DesktopServices::submitScore(const std::string& leaderboard, int64_t value) { board().submit(leaderboard, value); }

void DesktopServices::unlockAchievement(const std::string& id) { board().unlock(id); }

void DesktopServices::showLeaderboards() {
    platform_.alert("Local leaderboard", localLeaderboardText(board().scores()), {"Ok"}, [](int) {});
}

// A plain strip where the banner would be, saying what it is; it takes the touches an advert would.
void DesktopServices::showBanner(float x, float y) {
    if (!stage_) return;
    // Showing again replaces the strip, so there is one at most and it takes the new position.
    if (strip_) hideBanner();
    Node& strip = newGroup(*stage_);
    strip.name = "advertplaceholder";
    strip.x = x;
    strip.y = y;
    // The overhang on the left is repeated on the right of a layout 320 wide: x = -40 gives 320 +
    // 80 = 400, so the strip runs from -40 to 360.
    const float width = 320 - 2 * x;  // x is the visible area's left edge, at or left of 0
    Node& back = newRect(strip, width / 2, 24, width, 48);
    back.color = {235, 235, 235, 255};
    back.strokeWidth = 1;
    back.strokeColor = {150, 150, 150, 255};
    back.onTouch = [](Node&, const TouchEvent&) { return true; };
    Node& label = newText(strip, "Advert placeholder", width / 2, 24, 16);
    label.color = {110, 110, 110, 255};
    strip_ = &strip;
}

// Clearing the pointer lets this be called again, or before a strip was shown, without effect.
void DesktopServices::hideBanner() {
    if (strip_) strip_->removeSelf();
    strip_ = nullptr;
}

void DesktopServices::loadProducts(const std::vector<std::string>& productIds,
                                   std::function<void(const ProductAnswer&)> done) {
    ProductAnswer a;
    // The answer follows the order of the identifiers asked for. One that the store does not sell
    // is left out without an error, and one asked for twice comes back twice.
    for (auto& id : productIds)
        for (auto& p : products_)
            if (p.productIdentifier == id) a.products.push_back(p);
    // The answer is moved into the callback because this function has returned by the time it is
    // given.
    answers_.post([done = std::move(done), a = std::move(a)] { done(a); });
}

// Ends in one call of report for each path: at once for an unknown product, otherwise from the
// alert callbacks. Those keep their own copy of productId, as the reference passed in may be gone
// when the player presses a button.
void DesktopServices::purchase(const std::string& productId) {
    const Product* product = nullptr;
    for (auto& p : products_)
        if (p.productIdentifier == productId) product = &p;
    if (!product) {
        report(TransactionState::Failed, productId);
        return;
    }
    // Alerts hold two buttons: whether to buy, then how the purchase ends.
    platform_.alert("Sandbox store",
                    "Buy \"" + product->title + "\" for " + product->localizedPrice +
                        "?\nThis is a sandbox: nothing is charged.",
                    {"Cancel", "Buy"}, [this, productId](int button) {
                        // Buttons count from 1, so 2 is "Buy"; every other value is taken as a
                        // cancel and nothing is bought.
                        if (button != 2) {
                            report(TransactionState::Cancelled, productId);
                            return;
                        }
                        platform_.alert("Sandbox store", "How does this sandbox purchase end?", {"Fail", "Complete"},
                                        [this, productId](int ending) {
                                            // Again 2 is the second button, "Complete"; any other
                                            // value reports a failure, so a purchase is never
                                            // assumed.
                                            report(ending == 2 ? TransactionState::Purchased : TransactionState::Failed,
                                                   productId);
                                        });
                    });
}

void DesktopServices::report(TransactionState state, const std::string& productId) {
    // The number goes up once per report, not per listener, so all listeners see the same
    // transaction.
    const Transaction t{state, productId, nextTransaction_++};
    // Listener and transaction are copied into each posted call, which therefore does not depend
    // on listeners_ staying as it is.
    for (auto& l : listeners_) answers_.post([l, t] { l(t); });
}

// ---- links, pictures, sharing ----

// xdg-open's exit status 0 says the address went to a browser; a browser that is still open
// after the wait shows it too.
void DesktopServices::browse(const std::optional<std::string>& address, std::function<void(bool)> done) {
    if (!address) {
        // No program is run without an address. The refusal is posted rather than called here, so
        // the caller is not answered in the middle of its own call.
        if (done) answers_.post([done = std::move(done)] { done(false); });
        return;
    }
    programs_.run({programNames_.opener, *address}, [done = std::move(done)](const ProgramEnd& end) {
        const bool ok = end.how == ProgramEnd::StillRunning || (end.how == ProgramEnd::Exited && end.status == 0);
        if (done) done(ok);
    });
}

void DesktopServices::open(const std::string& url, std::function<void(bool)> done) {
    browse(webAddress(url), std::move(done));
}

void DesktopServices::storePage(const std::string& appId, std::function<void(bool)> done) {
    browse(storeWebPage(appId), std::move(done));
}

std::string DesktopServices::capture(const Node& root, Area area, float scale, const std::string& name) {
    // Until drawPicturesWith has been called there is no drawer: the capture gives an empty name,
    // and saveJpeg below gives false.
    return drawer_ ? drawer_->capture(root, area, scale, name) : "";
}

bool DesktopServices::saveJpeg(const Node& group, const std::filesystem::path& file) {
    return drawer_ && drawer_->saveJpeg(group, file);
}

// xdg-email: status 3 says that no mail client could be found; 0 that the composer opened.
void DesktopServices::mail(const Mail& m, std::function<void(Shared)> done) {
    std::string body = m.body;
    // The link follows the text after an empty line, or stands alone when there is no text.
    if (!m.link.empty()) body += (body.empty() ? "" : "\n\n") + m.link;
    std::vector<std::string> argv{programNames_.mailer, "--utf8", "--subject", m.subject, "--body", body};
    if (!m.picture.empty()) argv.insert(argv.end(), {"--attach", m.picture.string()});
    // no recipient: the player writes it
    programs_.run(argv, [done = std::move(done)](const ProgramEnd& end) {
        // Failed stands unless a case below applies, for instance when the mailer exits with
        // status 1. A mailer that could not be started counts as not available, and one still
        // running after the wait as shown.
        Shared s = Shared::Failed;
        if (end.how == ProgramEnd::NotStarted || (end.how == ProgramEnd::Exited && end.status == 3))
            s = Shared::NotAvailable;
        else if (end.how == ProgramEnd::StillRunning || end.status == 0)
            s = Shared::Shown;
        if (done) done(s);
    });
}

// The network's name is not used: page, message and link alone make the address. Without an
// address, browse answers false, which becomes Failed, and the picture's folder stays closed.
void DesktopServices::web(const std::string&, const std::string& page, const std::string& message,
                          const std::string& link, const std::filesystem::path& picture,
                          std::function<void(Shared)> done) {
    const auto address = sharePageAddress(page, message, link);
    browse(address, [done = std::move(done)](bool opened) {
        // Shown means only that the page was opened; whether the player posted something is not
        // known here.
        if (done) done(opened ? Shared::Shown : Shared::Failed);
    });
    // a web page cannot take the picture: its folder is opened for the player to add it by hand
    if (address && !picture.empty()) programs_.run({programNames_.opener, picture.parent_path().string()}, {});
}

}  // namespace eng
