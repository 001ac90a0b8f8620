// The network's file download: one GET whose body goes into a file. The answer comes back on
// the frame loop, never inside the call that asked for it.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

// How a GET ended: a transport error (no answer, or one that could not be taken), or the
// status of the final answer after the redirects.
struct HttpAnswer {
    std::string error;  // the transport error in words; empty when an answer came
    int status = 0;     // the final answer's status code; 0 with a transport error
    bool transportError() const { return !error.empty(); }
};

class Http {
public:
    virtual ~Http() = default;
    // Fetches `url` (http or https only) into `file`, whatever the status: the file holds the
    // final answer's body, whole, and is left as it was unless an answer came.
    virtual void get(const std::string& url, const std::filesystem::path& file,
                     std::function<void(const HttpAnswer&)> done) = 0;
};

}  // namespace eng
