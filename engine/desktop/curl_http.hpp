// The download of a real device, by libcurl's multi interface: `deliver`, once a frame, moves
// every transfer on as far as it can without waiting, so no frame is ever held by the network.
// http and https only, at most 3 redirects, 5 s to connect and 15 s in all, at most 2 MB of
// body (a larger one is a transport error). The body goes into "FILE.part", renamed to the file
// when it is whole; the final status is reported exactly, the transport error in curl's words.
#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include "engine/http.hpp"

namespace eng {

struct HttpLimits {
    std::chrono::milliseconds connect{5000}, total{15000};
    long redirects = 3;
    long long bytes = 2 * 1024 * 1024;
};

class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void get(const std::string& url, const std::filesystem::path& file,
             std::function<void(const HttpAnswer&)> done) override;
    // Moves the transfers on and answers those that ended. Cheap when none is running.
    void deliver();
    bool waiting() const { return !transfers_.empty(); }

private:
    struct Transfer;
    void finish(Transfer& t, int code);
    HttpLimits limits_;
    bool start();
    void* multi_ = nullptr;  // CURLM
    bool initialised_ = false;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace eng
