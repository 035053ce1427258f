/*
 * Sends recorded events to a collector in batches over HTTP from one worker thread. Add turns an
 * event into JSON on the caller's thread and queues it; the worker moves the queue into the
 * outbox, waits until a batch is full or old enough, posts it, and removes the rows once the
 * server answers with a 2xx status. Failed batches stay stored and are tried again after growing
 * pauses. The queue and its flags are guarded by mutex_, while results go back as closures that
 * run when the owner calls Poll.
 */
#include "backends/analytics/http_event_collector.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "backends/analytics/event_outbox.h"
#include "platform/engine/log.h"
#include "platform/random_id.h"

namespace engine::analytics {

namespace {
using Steady = std::chrono::steady_clock;

bool CurlReady() {
    // The static runs curl_global_init once per process and remembers the result, so a failure is
    // not tried again.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

Steady::duration Seconds(double s) {
    return std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(s));
}

// Trailing slashes are cut first, so "host" and "host//" both become "host/batch/".
std::string BatchUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + "/batch/";
}

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

std::string Dump(const Params& json) {
    // Invalid UTF-8 in a name or value is replaced; the library's default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

// Doubles up to the limit. With first 2 and max 10 the pauses are 2, 4, 8, 10, 10. A previous
// pause of 0 means the last attempt did not fail.
double NextRetryPause(double previous, double first, double max) {
    return previous <= 0 ? std::min(first, max) : std::min(previous * 2, max);
}

std::string BatchElement(const RecordedEvent& event, const std::string& distinctId) {
    Params properties = event.params;
    // Set after the copy, so these two replace parameters of the same name.
    properties["service"] = event.service;
    properties["distinct_id"] = distinctId;
    Params element = Params::object();
    element["event"] = event.name;
    element["properties"] = std::move(properties);
    element["timestamp"] = IsoTime(event.time);
    // The id is made once and stored with the element, so a repeated send carries the same one.
    element["uuid"] = RandomUuid();
    return Dump(element);
}

// The elements are already JSON and are joined as text. Key k with elements A and B gives
// {"api_key":"k","batch":[A,B]}.
std::string BatchBody(const std::string& apiKey, const std::vector<std::string>& elements) {
    std::string body = "{\"api_key\":" + Dump(Params(apiKey)) + ",\"batch\":[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) body += ',';
        body += elements[i];
    }
    return body + "]}";
}

// Outcome of one send. An aborted one is neither success nor failure: it leaves the counters and
// the retry pause alone.
struct HttpEventCollector::Attempt {
    bool ok = false;
    bool aborted = false;
    std::string error;
};

HttpEventCollector::HttpEventCollector(CollectorOptions options) : options_(std::move(options)) {
    // Started in the body, when the other members have been initialised, because Run uses them
    // immediately.
    worker_ = std::thread([this] { Run(); });
}

HttpEventCollector::~HttpEventCollector() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep. It also comes before abort_, so a worker that sees the abort finds stop_ set
        // on its next round.
        stop_ = true;
    }
    abort_ = true;
    wake_.notify_all();
    worker_.join();
}

void HttpEventCollector::Add(const RecordedEvent& event, const std::string& distinctId) {
    std::string element = BatchElement(event, distinctId);
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(element));
    }
    wake_.notify_one();
}

void HttpEventCollector::DeleteUnsent() {
    {
        std::lock_guard lock(mutex_);
        incoming_.clear();
        // The outbox belongs to the worker, so this leaves a request for it. Events added after
        // this call are kept, since the worker wipes before it stores new arrivals.
        deleteUnsent_ = true;
    }
    wake_.notify_one();
}

void HttpEventCollector::Poll() { results_.Drain(); }

// Worker thread: owns the outbox; shares only the guarded fields, abort_ and results_.
void HttpEventCollector::Run() {
    EventOutbox outbox(options_.outbox);
    std::int64_t waiting = outbox.Count();
    if (waiting > 0) {
        results_.Post([waiting] {
            Debug::Log("analytics: " + std::to_string(waiting) +
                       " events from an earlier run wait for the collector");
        });
    }
    Steady::time_point waitingSince = Steady::now(), retryAt{};
    double pause = 0;
    // At least 1; with 0 the batch would count as full while the query returned no rows.
    const auto batchSize = static_cast<std::int64_t>(std::max(1, options_.batchSize));
    for (;;) {
        std::vector<std::string> arrived;
        bool wipe = false, stop = false;
        {
            std::unique_lock lock(mutex_);
            auto woken = [this] { return stop_ || deleteUnsent_ || !incoming_.empty(); };
            if (waiting == 0) {
                // Nothing is stored, so there is no deadline to wait for.
                wake_.wait(lock, woken);
            } else {
                // With a batch size of 50 and 10 seconds, 3 waiting events are due 10 seconds
                // after waitingSince and 50 are due at once. A later retryAt overrides both.
                Steady::time_point due =
                    std::max(retryAt, waiting >= batchSize ? Steady::now()
                                                           : waitingSince + Seconds(options_.batchSeconds));
                wake_.wait_until(lock, due, woken);
            }
            // Takes the whole queue in one swap, which keeps database and network work outside the
            // lock.
            arrived.swap(incoming_);
            std::swap(wipe, deleteUnsent_);
            stop = stop_;
        }
        if (wipe) {
            outbox.Clear();
            waiting = 0;
            pause = 0;
            retryAt = {};
        }
        if (!arrived.empty()) {
            // The clock starts with the first event into an empty outbox. Later arrivals do not
            // move it, so a steady trickle cannot put off the send.
            if (waiting == 0) waitingSince = Steady::now();
            if (outbox.Add(arrived)) waiting += static_cast<std::int64_t>(arrived.size());
        }
        // Checked after storing, so events queued just before shutdown reach the outbox, and
        // before sending, so shutdown does not start a new transfer.
        if (stop) return;

        const Steady::time_point now = Steady::now();
        // Tested again because the wait may have ended for a new event, well before the deadline
        // or during a retry pause.
        const bool due = waiting > 0 && now >= retryAt &&
                         (waiting >= batchSize || now - waitingSince >= Seconds(options_.batchSeconds));
        if (!due) continue;
        std::vector<OutboxRow> rows = outbox.Oldest(static_cast<int>(batchSize));
        std::vector<std::string> elements;
        elements.reserve(rows.size());
        // Moves the text out but leaves the ids, which is what Remove needs.
        for (OutboxRow& row : rows) elements.push_back(std::move(row.body));
        Attempt attempt = Send(BatchBody(options_.apiKey, elements));
        if (attempt.aborted) continue;  // stopping: the next wait returns at once
        if (attempt.ok) {
            outbox.Remove(rows);
            // Counted afresh, so rows that could not be removed still count as waiting and are
            // sent again.
            waiting = outbox.Count();
            pause = 0;
            retryAt = {};
            const auto sent = static_cast<std::int64_t>(rows.size());
            // stats_ is changed inside posted closures, not directly by the worker.
            results_.Post([this, sent] { stats_.sent += sent; });
        } else {
            pause = NextRetryPause(pause, options_.firstRetrySeconds, options_.maxRetrySeconds);
            retryAt = Steady::now() + Seconds(pause);
            results_.Post([this, error = std::move(attempt.error), pause] {
                ++stats_.failures;
                stats_.retrySeconds = pause;
                Debug::LogWarning("analytics: the collector did not take the batch (" + error +
                                  "); retry in " + std::to_string(pause) + " s");
            });
        }
    }
}

namespace {
struct Transfer {
    const std::atomic<bool>* abort;
};
// Reports every byte as taken; a smaller number would make libcurl fail the transfer. The answer's
// body is not used, just its status.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes libcurl give up, which lets the destructor end a running request
    // without waiting for the timeout.
    return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
}
}  // namespace

HttpEventCollector::Attempt HttpEventCollector::Send(const std::string& body) {
    if (!CurlReady()) return {false, false, "libcurl did not start"};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return {false, false, "libcurl handle unavailable"};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    const std::string url = BatchUrl(options_.url);
    Transfer transfer{&abort_};
    char errorText[CURL_ERROR_SIZE] = {};
    const long timeoutMs = static_cast<long>(options_.timeoutSeconds * 1000);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so body has to stay alive until the transfer
    // ends.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM from a worker thread
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Discard);
    // Progress calls are off by default; without this line OnProgress would not run.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "hexpop");
    const CURLcode code = curl_easy_perform(c);
    // Tested before the result code, so even a finished request counts as aborted during shutdown.
    // Its rows stay in the outbox.
    if (abort_) return {false, true, "stopped"};
    if (code != CURLE_OK)
        return {false, false,
                code == CURLE_OPERATION_TIMEDOUT
                    ? "no answer within " + SecondsText(options_.timeoutSeconds) + " s"
                    : std::string(errorText[0] ? errorText : curl_easy_strerror(code))};
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // Redirects are not followed, so a 3xx answer is a failure as well.
    if (status < 200 || status >= 300) return {false, false, "HTTP status " + std::to_string(status)};
    return {true, false, {}};
}

}  // namespace engine::analytics
