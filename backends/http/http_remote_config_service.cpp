/*
 * Picks where the remote configuration document comes from, loads it on a worker thread and hands
 * the result to the waiting callers. Fetch starts the worker, which runs Load: Download or
 * ReadLocal fills the body and ParseRemoteConfigDocument turns it into values. The worker then
 * posts Finish to the queue, so the service's state and the callbacks are touched only where that
 * queue is run. The two threads share just the options, the queue and the abort flag. Destroying
 * the service raises that flag and joins the worker.
 */
#include "backends/http/http_remote_config_service.h"

#include <curl/curl.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "backends/http/remote_config_document.h"
#include "platform/engine/log.h"

namespace engine {

HttpRemoteConfigOptions RemoteConfigOptionsFrom(int argc, const char* const* argv, const char* environmentUrl,
                                                const std::filesystem::path& dataDir) {
    HttpRemoteConfigOptions options;
    // The bound i + 1 < argc means a trailing --remote-config without a value is ignored. If the
    // flag is repeated, the last one wins, because each match overwrites the address.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--remote-config") options.url = argv[i + 1];
    // The environment address is used only if the arguments gave none. If both are missing the
    // address stays empty, which makes Load read the local file.
    if (options.url.empty() && environmentUrl) options.url = environmentUrl;
    options.localFile = dataDir / "remote-config.json";
    return options;
}

namespace {

bool CurlReady() {
    // A function-local static is initialised once even when threads race, so the main thread
    // (CheckDependencies) and a worker (Download) can both call this. A failed start is remembered
    // too and not retried.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// What a worker hands back to the main thread.
struct FetchResult {
    std::optional<RemoteConfigValues> values;
    std::string what;  // for the log: where from, or why it failed
};

class HttpRemoteConfigService final : public QueuedRemoteConfigService {
  public:
    explicit HttpRemoteConfigService(HttpRemoteConfigOptions options) : options_(std::move(options)) {}
    ~HttpRemoteConfigService() override {
        // The flag must be set before the join: OnProgress sees it and ends a running download,
        // where the join would otherwise last until the transfer finished or timed out. The queue
        // belongs to the base class and so outlives this join, which lets the worker still post
        // its result.
        abort_ = true;
        if (worker_.joinable()) worker_.join();
    }

    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        DependencyStatus status = CurlReady() ? DependencyStatus::Available : DependencyStatus::Unavailable;
        // Posted even though the answer is already known, so the callback runs from the queue like
        // those of Fetch and not inside this call.
        queue_.Post([done = std::move(done), status] { done(status); });
    }

    void Fetch(double, std::function<void(bool)> done) override {
        // Every fetch goes to the source (no cache). A request made while one is in flight shares
        // its result, so Fetch never waits for the network.
        waiting_.push_back(std::move(done));
        // Three calls before Finish runs start one thread, and all three callbacks get the same
        // result.
        if (inFlight_) return;
        inFlight_ = true;
        status_ = RemoteConfigFetchStatus::Pending;
        if (worker_.joinable()) worker_.join();  // the previous worker has posted its result already
        worker_ = std::thread([this] {
            // Held by pointer, the result is not copied along with the queued function, and Finish
            // gets a modifiable object to move the values out of.
            auto result = std::make_shared<FetchResult>(Load());
            queue_.Post([this, result] { Finish(*result); });
        });
    }

  private:
    // Main thread.
    void Finish(FetchResult& result) {
        bool ok = result.values.has_value();
        if (ok) {
            // Only a successful fetch replaces the values; after a failure those of an earlier
            // fetch stay in place.
            values_.SetFetched(std::move(*result.values));
            Debug::Log("remote config: fetched " + result.what);
        } else {
            Debug::LogWarning("remote config: fetch failed: " + result.what);
        }
        status_ = ok ? RemoteConfigFetchStatus::Success : RemoteConfigFetchStatus::Failure;
        // Cleared before the callbacks run, so a callback may call Fetch again and start a new
        // worker.
        inFlight_ = false;
        // The list is moved out first because a callback that calls Fetch appends to waiting_,
        // which would invalidate the loop's iterators.
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& done : waiting)
            if (done) done(ok);
    }

    // Worker thread: touches nothing but its own locals and the options.
    FetchResult Load() {
        std::string body, error;
        // A set address is the sole source: when its download fails, the local file is not tried.
        if (!options_.url.empty()) {
            if (!Download(body, error)) return {std::nullopt, options_.url + ": " + error};
        } else if (!ReadLocal(body, error)) {
            return {std::nullopt, error};
        }
        std::string parseError;
        auto values = ParseRemoteConfigDocument(body, &parseError);
        if (!values) return {std::nullopt, "the document is " + parseError};
        return {std::move(values), options_.url.empty() ? options_.localFile.string() : options_.url};
    }

    bool ReadLocal(std::string& body, std::string& error) {
        std::error_code ec;
        if (options_.localFile.empty() || !std::filesystem::is_regular_file(options_.localFile, ec)) {
            error = "no address set and no " + options_.localFile.string() + "; the defaults apply";
            return false;
        }
        // The size is checked before reading, so an oversized file is never loaded into memory. A
        // file of exactly maxBytes passes.
        auto size = std::filesystem::file_size(options_.localFile, ec);
        if (ec || size > options_.maxBytes) {
            error = options_.localFile.string() + " is unreadable or too large";
            return false;
        }
        std::ifstream in(options_.localFile, std::ios::binary);
        body.assign(std::istreambuf_iterator<char>(in), {});
        if (in.bad()) {
            error = "cannot read " + options_.localFile.string();
            return false;
        }
        return true;
    }

    // What the two static libcurl callbacks need, passed through their user pointer. It lives on
    // Download's stack, which is enough because curl_easy_perform blocks until the transfer ends.
    struct Transfer {
        std::string* body;
        std::size_t maxBytes;
        bool tooLarge = false;
        const std::atomic<bool>* abort;
    };
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::size_t n = size * count;
        // Checked before appending, so the body never exceeds the limit. With a limit of 1048576
        // and 1048000 bytes held, a block of 1000 would make 1049000 and is refused.
        if (t->body->size() + n > t->maxBytes) {
            t->tooLarge = true;
            return 0;  // stops the transfer
        }
        t->body->append(data, n);
        return n;
    }
    // A non-zero return makes libcurl abort the transfer, and curl_easy_perform then returns an
    // error.
    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
    }

    bool Download(std::string& body, std::string& error) {
        if (!CurlReady()) {
            error = "libcurl did not start";
            return false;
        }
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        if (!curl) {
            error = "libcurl handle unavailable";
            return false;
        }
        Transfer transfer{&body, options_.maxBytes, false, &abort_};
        char errorText[CURL_ERROR_SIZE] = {};
        long timeoutMs = static_cast<long>(options_.timeoutSeconds * 1000);
        CURL* c = curl.get();
        curl_easy_setopt(c, CURLOPT_URL, options_.url.c_str());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
        // Limits the whole transfer, connecting and redirects included; 10 seconds becomes 10000.
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM from a worker thread
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnData);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
        // libcurl calls the progress function only when this is 0, so without it the destructor
        // could not interrupt a download.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(c, CURLOPT_USERAGENT, "hexpop");
        CURLcode code = curl_easy_perform(c);
        if (code != CURLE_OK) {
            // A refused block reaches us as a general write error, so the flag is asked first to
            // give the real reason.
            error = transfer.tooLarge ? "the document is larger than the limit"
                    : code == CURLE_OPERATION_TIMEDOUT
                        ? "no answer within " + std::to_string(options_.timeoutSeconds) + " s"
                        : std::string(errorText[0] ? errorText : curl_easy_strerror(code));
            return false;
        }
        long status = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
        // libcurl reports a 404 page as a successful transfer, so the status must be checked or
        // the error page would be parsed as the document.
        if (status < 200 || status >= 300) {
            error = "HTTP status " + std::to_string(status);
            return false;
        }
        return true;
    }

    HttpRemoteConfigOptions options_;
    std::vector<std::function<void(bool)>> waiting_;  // main thread only
    bool inFlight_ = false;                           // main thread only
    // At most one worker at a time. It has to be joined before it is assigned again, since
    // overwriting a joinable std::thread terminates the program.
    std::thread worker_;
    std::atomic<bool> abort_{false};
};

}  // namespace

std::unique_ptr<RemoteConfigService> MakeHttpRemoteConfigService(HttpRemoteConfigOptions options) {
    return std::make_unique<HttpRemoteConfigService>(std::move(options));
}

}  // namespace engine
