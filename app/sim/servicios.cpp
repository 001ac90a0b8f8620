// The simulator's commands of the outside services, rows of the command table: what the
// services were asked (`services`), and what they answer (`reach`, `gamenet`, `store ...`,
// `download ...`, and the failures of links, pictures and sharing).
// They run before and after `start`; what they set lasts across `restart`.
#include <charconv>
#include <ostream>
#include <sstream>

#include "app/sim/captura.hpp"
#include "app/sim/simulador.hpp"

namespace sim {

namespace {
// Turns the commands of the outside services into settings and answers on services_, which belongs
// to the simulator and not to the launched game. The handlers check their words and throw Error on
// a bad one. A download, a product request or a purchase can be answered only while it waits, so
// the game must have asked before a script can reply. Simulador::run reaches the handlers through
// the rows of comandosServicios, and get reads the same state through servicioGet.
bool flag(const std::string& v, const std::string& what) {
    if (v == "0") return false;
    if (v == "1") return true;
    throw Error(what + " is 0 or 1, not " + v);
}

// Parses the whole of v as a decimal int from min to max; from_chars takes no leading blank or
// plus sign.
int whole(const std::string& v, int min, int max, const std::string& what) {
    int n = 0;
    const char* end = v.data() + v.size();
    const auto [p, ec] = std::from_chars(v.data(), end, n);
    // "12x" leaves p at the x and is no number; "5000000000" leaves p at the end with the
    // out-of-range code, so it passes here and fails the range test below.
    if (v.empty() || p != end) throw Error("not a whole number: " + v);
    if (ec == std::errc::result_out_of_range || n < min || n > max)
        throw Error(what + " must be from " + std::to_string(min) + " to " + std::to_string(max) + ": " + v);
    return n;
}

eng::TransactionState estado(const std::string& s) {
    eng::TransactionState t;
    if (!eng::parseTransactionState(s, t))
        throw Error("not a transaction state (purchased, failed, cancelled, restored, refunded, consumed): " + s);
    return t;
}
}  // namespace

// `services`: the calls since the last `services` command, joined by "; " (or none), without
// taking them; `store.listeners`: the transaction listeners the game registered this launch;
// `store.open`: the transactions not finished yet.
std::optional<std::string> Simulador::servicioGet(const std::string& name) const {
    if (name == "services") {
        std::string s;
        // calls() leaves the list as it is, so a `get services` takes nothing away from what the
        // `services` command prints later.
        for (auto& c : services_.calls()) s += (s.empty() ? "" : "; ") + c;
        return s.empty() ? "none" : s;
    }
    if (name == "store.listeners") return std::to_string(services_.listeners());
    if (name == "store.open") return std::to_string(services_.openTransactions());
    if (name == "http.waiting") return std::to_string(services_.waitingGets());
    // An unknown name is no error here: nullopt lets get go on to its other names.
    return std::nullopt;
}

// The `download` rows answer the oldest waiting GET. They take the text to the end of the
// line, as `download STATUS text TEXT` does: the others drop a comment themselves.
void Simulador::download(const Linea& l) {
    const std::string kUso = "download takes STATUS png W H, STATUS text TEXT or fail";
    if (l.w.size() < 2) throw Error(kUso);
    // Looked for among the raw words, since the kind of row decides whether a "#" starts a
    // comment: `download 200 text a # b` sends "a # b", while `download 404 png 8 8 # small` drops
    // the last two words.
    const bool text = l.w.size() > 2 && l.w[2] == "text";
    std::vector<std::string> w;  // the words before a comment, but for a text
    if (text) {
        w = l.w;
    } else {
        std::istringstream in(l.texto.substr(0, l.texto.find('#')));
        for (std::string x; in >> x;) w.push_back(x);
    }
    // Counted again after the cut: `download # 200` has three raw words, but only the command is
    // left. The name is tested for a text row whose first word is `download#x`, which run takes
    // for `download`.
    if (w[0] != "download" || w.size() < 2) throw Error(kUso);
    if (w[1] == "fail") {
        if (w.size() != 2) throw Error("download fail takes no argument");
        if (!services_.answerGet({.error = "the network failed (simulated)"})) throw Error("no GET is waiting");
        return;
    }
    const int status = whole(w[1], 100, 599, "STATUS");
    std::string body;
    if (text) {
        // Skips the command, the status and `text`; what follows keeps its blanks and may be
        // empty.
        body = l.resto(3);
    } else if (w.size() == 5 && w[2] == "png") {
        const int width = whole(w[3], 1, 8192, "W"), height = whole(w[4], 1, 8192, "H");
        // Before the picture is made, and before platform_ is used, which is null until `start`.
        if (services_.waitingGets() == 0) throw Error("no GET is waiting");
        body = pngBytes(width, height, platform_->tempDir() / "download-picture.scratch");  // a GET waits: started
        if (body.empty()) throw Error("the picture could not be made");
    } else {
        throw Error(kUso);
    }
    // For a text this is the only test, since the result of answerGet below is not looked at.
    if (services_.waitingGets() == 0) throw Error("no GET is waiting");
    services_.answerGet({.status = status}, body);  // a file that cannot be written fails the GET
}

// The `store` rows share one action, as they share the command's name.
void Simulador::store(const Linea& l) {
    const auto& w = l.w;
    if (w.size() < 2) throw Error("store takes product, can, answer or send");
    const std::string& what = w[1];
    if (what == "product") {
        // ID|TITLE|PRICE: the title and the price may hold spaces
        const std::string producto = l.resto(2);
        // For `gold|100 coins|0.99` a is 4 and b is 14: the title is the 9 characters from 5, the
        // price all from 15, further bars included. Without a first bar b is npos too.
        const auto a = producto.find('|'), b = a == std::string::npos ? a : producto.find('|', a + 1);
        if (b == std::string::npos || a == 0) throw Error("store product takes ID|TITLE|PRICE");
        services_.addProduct({producto.substr(0, a), producto.substr(a + 1, b - a - 1), producto.substr(b + 1)});
    } else if (what == "can") {
        if (w.size() < 3) throw Error("store can takes load=0|1 and/or buy=0|1");
        for (size_t i = 2; i < w.size(); ++i) {
            // A word without "=" is all key with an empty value, so `load` alone fails in flag.
            const auto eq = w[i].find('=');
            const std::string k = w[i].substr(0, eq), v = eq == std::string::npos ? "" : w[i].substr(eq + 1);
            if (k == "load") services_.canLoad = flag(v, "load");
            else if (k == "buy") services_.canBuy = flag(v, "buy");
            else throw Error("store can takes load=0|1 and/or buy=0|1, not " + w[i]);
        }
    } else if (what == "answer") {
        // The subcommand counts as an argument: `answer` and its one word make 2.
        l.exige(2);
        // The words `products` and `error` go to the product request; any other is read as a
        // transaction state for the purchase, and an unknown state is reported before a missing
        // purchase.
        if (w[2] == "products" || w[2] == "error") {
            if (!services_.answerProducts(w[2] == "error")) throw Error("no product request is waiting");
        } else if (!services_.answerPurchase(estado(w[2]))) {
            throw Error("no purchase is waiting");
        }
    } else if (what == "send") {
        l.exige(3);
        services_.send(estado(w[2]), w[3]);
    } else {
        throw Error("store takes product, can, answer or send, not " + what);
    }
}

// run finds a row by the first word of its usage alone, and the last match wins. Rows that begin
// alike must therefore share their action, their time and the flag for text to the end of the
// line, as the `store` and the `download` rows do; their own usage and meaning serve only the
// help.
std::vector<Comando> Simulador::comandosServicios() {
    using C = Comando;
    auto store = [](Simulador& s, const Linea& l) { s.store(l); };
    auto download = [](Simulador& s, const Linea& l) { s.download(l); };
    // A bar in the texts is printed with a backslash before it, which keeps it from ending a cell
    // of the help's Markdown table.
    return {
        {"services", C::Siempre, false,
         "the calls made to the outside services since the last `services`, one a line: `service: gamenet init`, "
         "`signin`, `player`, `show`, `score ID VALUE`, `unlock ID`; `service: social install APPID`; "
         "`service: ads setup`, `banner X Y`, `hide`, `interstitial PLACEMENT`; `service: store init`, "
         "`consume IDS`, `load IDS` (in list order), `buy ID`, `finish ID STATE`; `service: tcp HOST`; "
         "`service: http get URL`; `service: open URL`, `storepage ID`; `service: capture NAME`, `save FILE`; "
         "`service: share mail SUBJECT \\| BODY \\| LINK \\| FILE` (line breaks as `\\n`), `share web NETWORK URL`; "
         "`services: none` when there was none",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             // take hands the calls over and starts the list anew, also for `get services`.
             auto calls = s.services_.take();
             if (calls.empty()) s.out_ << "services: none\n";
             for (auto& c : calls) s.out_ << "service: " << c << "\n";
         }},
        {"reach 0\\|1", C::Siempre, false, "whether the reachability probe finds the network (default 1)",
         [](Simulador& s, const Linea& l) {
             // First, since it makes sure that w[1] exists.
             l.exige(1);
             s.services_.reachable = flag(l.w[1], "reach");
         }},
        {"gamenet ok\\|fail\\|hold", C::Siempre, false,
         "hold (the default): the game network's sign-in and requests wait; ok or fail answers the waiting one "
         "and every later one",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             using A = eng::HeadlessServices::Answer;
             if (l.w[1] == "ok") s.services_.setGamenet(A::Ok);
             else if (l.w[1] == "fail") s.services_.setGamenet(A::Fail);
             else if (l.w[1] == "hold") s.services_.setGamenet(A::Hold);
             else throw Error("gamenet takes ok, fail or hold, not " + l.w[1]);
         }},
        {"store product ID\\|TITLE\\|PRICE", C::Siempre, false,
         "a product the store will report (the title and the price may hold spaces)", store},
        {"store can load=0\\|1 buy=0\\|1", C::Siempre, false,
         "whether the store can load products and make purchases (default 1)", store},
        {"store answer products\\|error", C::Siempre, false,
         "answers the waiting product request with the products asked for, or with an error mark", store},
        {"store answer STATE", C::Siempre, false,
         "answers the waiting purchase: `purchased`, `failed`, `cancelled`, `restored` or `refunded`", store},
        {"store send STATE ID", C::Siempre, false, "a transaction the store sends unasked (also `consumed`)", store},
        {"download STATUS png W H", C::Siempre, true,
         "answers the oldest waiting GET with that status and a generated picture of W x H pixels (1 to 8192)",
         download},
        {"download fail", C::Siempre, true, "answers the oldest waiting GET with a transport error", download},
        {"download STATUS text TEXT", C::Siempre, true,
         "answers the oldest waiting GET with that status (100 to 599) and the text, to the end of the line, as "
         "its body",
         download},
        {"open fail", C::Siempre, false, "the next link or store page is not opened", [](Simulador& s, const Linea& l) {
             l.exige(1);
             if (l.w[1] != "fail") throw Error("open takes fail, not " + l.w[1]);
             s.services_.failNextOpen = true;
         }},
        {"capture fail", C::Siempre, false, "the next capture or saved picture is not made",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             if (l.w[1] != "fail") throw Error("capture takes fail, not " + l.w[1]);
             s.services_.failNextPicture = true;
         }},
        {"mail 0\\|1", C::Siempre, false, "whether the device has a mail client (default 1); without, a mail is "
         "not available",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             s.services_.mailClient = flag(l.w[1], "mail");
         }},
        {"share fail", C::Siempre, false, "the next share call (mail or web page) fails", [](Simulador& s, const Linea& l) {
             l.exige(1);
             if (l.w[1] != "fail") throw Error("share takes fail, not " + l.w[1]);
             s.services_.failNextShare = true;
         }},
    };
}

}  // namespace sim
