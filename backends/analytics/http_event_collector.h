#pragma once
// The HTTP sink: events sent in batches to a collector speaking the batch-capture format
// (POST <url>/batch/ with {"api_key":…,"batch":[{"event":…,"properties":{…},"timestamp":…}]}).
// A worker thread owns the outbox (event_outbox.h) and the connection: a batch goes when
// `batchSize` events wait or the oldest has waited `batchSeconds`; a failed send is retried after
// a pause that doubles from `firstRetrySeconds` up to `maxRetrySeconds`; an event leaves the
// outbox only once the collector has acknowledged it (2xx). Results come back to the main thread
// through Poll().

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backends/analytics/recorded_event.h"
#include "platform/remote_config_service.h"

namespace engine::analytics {

struct CollectorOptions {
    std::string url;               ///< the collector's base address; batches go to <url>/batch/
    std::string apiKey;            ///< the project key, sent in each batch
    std::filesystem::path outbox;  ///< the outbox database (empty: in memory)
    int batchSize = 50;
    double batchSeconds = 10;
    double firstRetrySeconds = 1;
    double maxRetrySeconds = 300;
    double timeoutSeconds = 10;  ///< a request without an answer by then has failed
};

/// What the main thread knows of the worker's work (counts since start).
struct CollectorStats {
    std::int64_t sent = 0;      ///< events acknowledged
    std::int64_t failures = 0;  ///< batches that failed
    double retrySeconds = 0;    ///< the pause after the last failure
};

/// The pause after a failed send: `first`, then doubling up to `max` (`previous` 0: none yet).
double NextRetryPause(double previous, double first, double max);

/// One element of a batch: the event with `distinct_id` among its properties and a unique id
/// (the collector can drop a batch it receives twice).
std::string BatchElement(const RecordedEvent& event, const std::string& distinctId);
/// The request body for these elements.
std::string BatchBody(const std::string& apiKey, const std::vector<std::string>& elements);

class HttpEventCollector {
  public:
    explicit HttpEventCollector(CollectorOptions options);
    /// Stores what is still waiting and ends the worker (an unanswered request is abandoned).
    ~HttpEventCollector();
    HttpEventCollector(const HttpEventCollector&) = delete;
    HttpEventCollector& operator=(const HttpEventCollector&) = delete;

    /// Hands an event over (main thread; never waits for the network).
    void Add(const RecordedEvent& event, const std::string& distinctId);
    /// Drops everything not yet acknowledged, the outbox included.
    void DeleteUnsent();
    /// Runs the worker's results on the main thread (logs, stats).
    void Poll();
    const CollectorStats& stats() const { return stats_; }

  private:
    struct Attempt;
    void Run();
    Attempt Send(const std::string& body);

    CollectorOptions options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::string> incoming_;  // guarded by mutex_
    bool deleteUnsent_ = false;          // guarded by mutex_
    bool stop_ = false;                  // guarded by mutex_
    std::atomic<bool> abort_{false};     // read by a request in flight
    MainThreadQueue results_;
    CollectorStats stats_;  // main thread
    std::thread worker_;
};

}  // namespace engine::analytics
