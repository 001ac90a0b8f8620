// GETs through curl's multi interface, each into a file of its own under a temporary name.
#include "engine/desktop/curl_http.hpp"

#include <curl/curl.h>

#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/late_library.hpp"

namespace eng {

namespace fs = std::filesystem;

namespace {

// libcurl and what it brings along (TLS, Kerberos, LDAP: some fifty libraries) is loaded at
// the first download rather than with the program: loading them all was a fifth of the time
// to the first frame, and most launches download nothing in their first seconds.
struct Curl {
    // The types come from curl's header, so the compiler checks these calls like direct ones,
    // while the addresses are looked up at run time.
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    std::string error;  // why it could not be loaded; then the pointers are null
};

// The static is filled on the first call and kept for the rest of the run, a failure included: a
// later download does not try to load the library again.
const Curl& curl() {
    static const Curl lib = [] {
        Curl c{};
        LateLibrary so("libcurl.so.4");
        auto find = [&so](auto& fn, const char* name) { so.find(fn, name); };
        find(c.global_init, "curl_global_init");
        find(c.global_cleanup, "curl_global_cleanup");
        find(c.multi_init, "curl_multi_init");
        find(c.multi_cleanup, "curl_multi_cleanup");
        find(c.multi_add_handle, "curl_multi_add_handle");
        find(c.multi_remove_handle, "curl_multi_remove_handle");
        find(c.multi_perform, "curl_multi_perform");
        find(c.multi_info_read, "curl_multi_info_read");
        find(c.easy_init, "curl_easy_init");
        find(c.easy_cleanup, "curl_easy_cleanup");
        find(c.easy_setopt, "curl_easy_setopt");
        find(c.easy_getinfo, "curl_easy_getinfo");
        find(c.easy_strerror, "curl_easy_strerror");
        // One problem clears the whole table, so callers need to test only error and not each
        // pointer.
        if (std::string why = so.error(" the downloads need"); !why.empty()) c = Curl{.error = why};
        return c;
    }();
    return lib;
}

}  // namespace

// One download from get to finish, holding its curl handle and its open file. curl keeps raw
// pointers to this object (write data, error buffer, private pointer), so it must stay at one
// address: the list holds it by unique_ptr, and moving list entries does not move it.
struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    fs::path file, part;
    std::FILE* out = nullptr;
    long long written = 0, limit = 0;
    bool tooLarge = false, writeFailed = false;
    char error[CURL_ERROR_SIZE] = {};
    std::function<void(const HttpAnswer&)> done;
    std::optional<HttpAnswer> answer;  // an answer known before the transfer ran

    // curl hands over each piece of the body here. Returning fewer bytes than were given makes it
    // end the transfer, and the flag set just before tells finish which reason to report.
    static size_t write(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        // Tested before writing, so the file never grows past the limit. With a limit of 2097152
        // and 2097000 bytes written, a piece of 152 still fits and one of 153 stops the transfer.
        if (t.written + (long long)n > t.limit) {
            t.tooLarge = true;
            return 0;  // curl stops with a write error
        }
        if (std::fwrite(data, 1, n, t.out) != n) {
            t.writeFailed = true;
            return 0;
        }
        t.written += (long long)n;
        return n;
    }
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {}

// Loads libcurl and starts its multi interface the first time; false when that cannot be done.
bool CurlHttp::start() {
    if (multi_) return true;
    const Curl& c = curl();
    if (!c.error.empty()) return false;
    // Kept apart from multi_: if only multi_init fails, the next call retries that step without a
    // second global start, and the destructor still knows to undo the first.
    if (!initialised_) initialised_ = c.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialised_) multi_ = c.multi_init();
    return multi_ != nullptr;
}

// Gives up what is still running: no done is called and the partial files are removed. The order
// matters to curl: each handle leaves the multi handle before it is freed, then the multi handle
// goes, then the global state. When the library never loaded, the handles are null and no curl
// function is called.
CurlHttp::~CurlHttp() {
    std::error_code ec;
    for (auto& t : transfers_) {
        if (t->easy) {
            curl().multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
            curl().easy_cleanup(t->easy);
        }
        if (t->out) std::fclose(t->out);
        if (!t->part.empty()) fs::remove(t->part, ec);
    }
    if (multi_) curl().multi_cleanup(static_cast<CURLM*>(multi_));
    if (initialised_) curl().global_cleanup();
}

// Never calls done itself. Each way out puts the transfer on the list, a failed start with its
// answer already set, so the caller hears of success and failure alike from deliver.
void CurlHttp::get(const std::string& url, const fs::path& file, std::function<void(const HttpAnswer&)> done) {
    auto t = std::make_unique<Transfer>();
    t->file = file;
    t->part = file.string() + ".part";
    t->limit = limits_.bytes;
    t->done = std::move(done);
    if (!start()) {
        const std::string& why = curl().error;
        t->answer = HttpAnswer{.error = "the download could not be started" + (why.empty() ? "" : ": " + why)};
        transfers_.push_back(std::move(t));
        return;
    }
    t->out = std::fopen(t->part.c_str(), "wb");
    t->easy = curl().easy_init();
    // Either one may have failed alone; finish releases whichever was made.
    if (!t->out || !t->easy) {
        t->answer = HttpAnswer{.error = "the file could not be written: " + t->part.string()};
        transfers_.push_back(std::move(t));
        return;
    }
    CURL* e = t->easy;
    curl().easy_setopt(e, CURLOPT_URL, url.c_str());
    curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // The list above covers the address asked for, this one the addresses that redirects lead to.
    curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(e, CURLOPT_MAXREDIRS, limits_.redirects);
    // easy_setopt takes variable arguments and converts nothing, so each value must already have
    // the type curl reads: long here, curl_off_t for the size.
    curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(limits_.connect.count()));
    curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, long(limits_.total.count()));
    // When the server announces no size, the count in Transfer::write keeps the limit.
    curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits_.bytes));  // refused early when announced
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl().easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl().easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Lets deliver get from a finished curl handle back to its Transfer.
    curl().easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl().multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK)
        t->answer = HttpAnswer{.error = "the download could not be started"};
    transfers_.push_back(std::move(t));
}

void CurlHttp::deliver() {
    if (transfers_.empty()) return;
    // answers known at the call come first, still never inside the call that asked
    for (size_t i = 0; i < transfers_.size();) {
        if (!transfers_[i]->answer) {
            ++i;
            continue;
        }
        // The index stays put after the erase because the next entry slides into its place. The
        // size is read anew each round, so a transfer that done adds is seen too.
        finish(*transfers_[i], -1);
        transfers_.erase(transfers_.begin() + long(i));
    }
    if (transfers_.empty()) return;
    // Whatever is left has no answer yet, so start succeeded for it and multi_ is set.
    auto* multi = static_cast<CURLM*>(multi_);
    int active = 0;
    curl().multi_perform(multi, &active);
    int left = 0;
    while (CURLMsg* m = curl().multi_info_read(multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl().easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
        // Copied first: the message is no longer valid once its handle is removed from the multi
        // handle.
        const int code = m->data.result;
        curl().multi_remove_handle(multi, m->easy_handle);
        for (size_t i = 0; i < transfers_.size(); ++i)
            if (transfers_[i].get() == t) {
                // Taken off the list before finish runs, so done may ask for another download, and
                // waiting no longer counts this one.
                auto ended = std::move(transfers_[i]);
                transfers_.erase(transfers_.begin() + long(i));
                finish(*ended, code);
                break;
            }
    }
}

// Closes the file, keeps it only when whole, and answers. `code` is curl's, or -1 when the
// answer was known already.
void CurlHttp::finish(Transfer& t, int code) {
    HttpAnswer a;
    if (t.answer) {
        a = *t.answer;
    } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        a.error = "the answer is larger than " + std::to_string(limits_.bytes / (1024 * 1024)) + " MB";
    } else if (t.writeFailed) {
        a.error = "the file could not be written: " + t.part.string();
    } else if (code != CURLE_OK) {
        // The buffer holds the more exact text; curl may leave it empty, and then the code's
        // general wording serves.
        a.error = t.error[0] ? std::string(t.error) : curl().easy_strerror(CURLcode(code));
    } else {
        // An HTTP failure such as 404 also arrives here, since curl was not told to treat it as an
        // error; it is reported by its status.
        long status = 0;
        curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        a.status = int(status);
    }
    if (t.easy) curl().easy_cleanup(t.easy);
    t.easy = nullptr;
    std::error_code ec;
    // Closing writes out what is still buffered, so a full disk may show only now. This must come
    // before the rename, or a cut-off file could take the final name.
    if (t.out && std::fclose(t.out) != 0 && !a.transportError())
        a = HttpAnswer{.error = "the file could not be written: " + t.part.string()};
    t.out = nullptr;
    if (!a.transportError()) {
        fs::rename(t.part, t.file, ec);
        if (ec) a = HttpAnswer{.error = "the file could not be written: " + t.file.string() + ": " + ec.message()};
    }
    if (ec || a.transportError()) fs::remove(t.part, ec);
    t.part.clear();
    // Called last, when the handle is freed and the file already has its final name.
    if (t.done) t.done(a);
}

}  // namespace eng
