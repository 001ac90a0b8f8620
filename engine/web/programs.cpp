// The desktop's programs in the browser: the URL opener is a new tab, given http(s) addresses
// only (a folder of the file system has no tab to show it in); there is no mail composer, so a
// mail is "not available". Ends are heard at the next deliver, as on the desktop.
#include "engine/desktop/programs.hpp"

#include <emscripten.h>

namespace eng {

namespace {

bool abrirPestana(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
    return EM_ASM_INT(
               {
                   const w = window.open(UTF8ToString($0), "_blank");
                   if (w) w.opener = null;
                   return w ? 1 : 0;
               },
               url.c_str()) != 0;
}

}  // namespace

void Programs::run(const std::vector<std::string>& argv, std::function<void(const ProgramEnd&)> done) {
    ProgramEnd end;  // not started: no such program here
    if (argv.size() == 2 && argv[0] == "xdg-open") {
        end.how = ProgramEnd::Exited;
        end.status = abrirPestana(argv[1]) ? 0 : 1;
    }
    ended_.push_back([done = std::move(done), end] {
        if (done) done(end);
    });
}

void Programs::deliver() {
    auto ended = std::move(ended_);
    ended_.clear();
    for (auto& f : ended) f();
}

}  // namespace eng
