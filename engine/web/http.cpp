// Downloads in the browser: a page may fetch only from servers that allow its origin, which the
// game's download addresses do not, so every GET is answered with a transport error that says
// so, on the next frame, and nothing is written.
#include "engine/desktop/curl_http.hpp"

namespace eng {

struct CurlHttp::Transfer {
    std::function<void(const HttpAnswer&)> done;
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {}
CurlHttp::~CurlHttp() = default;

void CurlHttp::get(const std::string&, const std::filesystem::path&, std::function<void(const HttpAnswer&)> done) {
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    transfers_.push_back(std::move(t));
}

void CurlHttp::deliver() {
    auto ended = std::move(transfers_);
    transfers_.clear();
    for (auto& t : ended)
        if (t->done) t->done({"downloads are not available in the browser", 0});
}

void CurlHttp::finish(Transfer&, int) {}

}  // namespace eng
