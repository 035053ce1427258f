/*
 * Routes analytics and attribution events into one shared set of sinks: a local file and, when an
 * address is known, an HTTP collector. Two thin services turn their calls into recorded events and
 * pass them to the same EventSinks object, so the opt-out set through either one holds for both.
 * Poll has to be called regularly on both services, because the analytics one drives the
 * collector's results and the attribution one runs its queued callbacks.
 */
#include "backends/analytics/analytics_sinks.h"

#include <deque>
#include <functional>
#include <string_view>

#include "platform/engine/log.h"
#include "platform/random_id.h"

namespace engine::analytics {

SinkOptions SinkOptionsFrom(int argc, const char* const* argv, const char* environmentUrl,
                            const char* environmentKey, const std::filesystem::path& dataDir) {
    SinkOptions options;
    options.dataDir = dataDir;
    if (environmentUrl) options.collectorUrl = environmentUrl;
    if (environmentKey) options.collectorKey = environmentKey;
    // Arguments are read after the environment and so override it. If a flag is given twice, the
    // later value wins.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The last argument has no value after it, so a flag in that place is ignored.
        if (i + 1 >= argc) continue;
        if (arg == "--analytics-url") options.collectorUrl = argv[i + 1];
        if (arg == "--analytics-key") options.collectorKey = argv[i + 1];
    }
    return options;
}

// The options are moved in first, and enabled_ is then read from the member. It must be set before
// the body runs, since StartCollector looks at it.
EventSinks::EventSinks(SinkOptions options)
    : options_(std::move(options)), session_(RandomUuid()), enabled_(options_.enabled) {
    if (options_.localFile) file_.emplace(options_.dataDir / kEventsFile, session_);
    if (!options_.collectorUrl.empty()) StartCollector(options_.collectorUrl);
}

void EventSinks::StartCollector(const std::string& url) {
    // A second call changes nothing while a collector exists, even with another address.
    if (collector_ || url.empty()) return;
    CollectorOptions collector = options_.collector;
    collector.url = url;
    collector.apiKey = options_.collectorKey;
    collector.outbox = options_.dataDir / kOutboxFile;
    collector_ = std::make_unique<HttpEventCollector>(std::move(collector));
    // With collection off, events left in the outbox by an earlier run are deleted instead of
    // sent.
    if (!enabled_) collector_->DeleteUnsent();
    Debug::Log("analytics: events also go to " + url);
}

void EventSinks::Record(const RecordedEvent& event) {
    if (!enabled_) return;
    if (file_) file_->Append(event);
    // The install id is read at this moment, so events recorded before SetInstallId go to the
    // collector with an empty one.
    if (collector_) collector_->Add(event, installId_);
}

void EventSinks::SetEnabled(bool enabled) {
    // Switching off also drops what waits for the collector; lines already in the local file stay.
    if (!enabled && collector_) collector_->DeleteUnsent();
    enabled_ = enabled;
}

void EventSinks::Poll() {
    if (collector_) collector_->Poll();
}

namespace {

class SinkAnalytics final : public AnalyticsService {
  public:
    explicit SinkAnalytics(std::shared_ptr<EventSinks> sinks) : sinks_(std::move(sinks)) {}
    void LogEvent(const std::string& name) override { LogEvent(name, {}); }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        sinks_->Record(FromAnalytics(Clock::now(), name, parameters));
    }
    void SetCollectionEnabled(bool enabled) override { sinks_->SetEnabled(enabled); }
    void SetInstallId(const std::string& id) override { sinks_->SetInstallId(id); }
    void Poll() override { sinks_->Poll(); }

  private:
    std::shared_ptr<EventSinks> sinks_;
};

/// Attribution without an attribution network: its events are recorded like the analytics ones,
/// and the conversion data it is asked for is answered with an error (every install is organic).
class SinkAttribution final : public AttributionService {
  public:
    explicit SinkAttribution(std::shared_ptr<EventSinks> sinks) : sinks_(std::move(sinks)) {}
    void SetDebug(bool debug) override { debug_ = debug; }
    void Init(const std::string& devKey, const std::string& appId, AttributionCallbacks callbacks) override {
        callbacks_ = std::move(callbacks);
        if (debug_)
            Debug::Log(std::string("attribution: init, app id ") + (appId.empty() ? "(none)" : appId) +
                       (devKey.empty() ? ", no developer key" : ", developer key set"));
    }
    void Start() override {
        if (callbacks_.conversionDataFailed)
            pending_.push_back([failed = callbacks_.conversionDataFailed] {
                failed("no attribution network; the install counts as organic");
            });
    }
    void SendEvent(const std::string& name, const AttributionValues& values) override {
        sinks_->Record(FromAttribution(Clock::now(), name, values));
    }
    void SetCollectionEnabled(bool enabled) override { sinks_->SetEnabled(enabled); }
    void Poll() override {
        // Callbacks run from here, never inside the call that asked for them.
        std::deque<std::function<void()>> due;
        // Swapping the queue out first lets a callback call Start again: the new entry waits for
        // the next Poll and does not disturb this loop.
        due.swap(pending_);
        for (auto& run : due) run();
    }

  private:
    std::shared_ptr<EventSinks> sinks_;
    AttributionCallbacks callbacks_;
    std::deque<std::function<void()>> pending_;
    bool debug_ = false;
};

}  // namespace

Services MakeServices(SinkOptions options) {
    Services made;
    // Both services share ownership, so the sinks live until the last holder lets go.
    made.sinks = std::make_shared<EventSinks>(std::move(options));
    made.analytics = std::make_shared<SinkAnalytics>(made.sinks);
    made.attribution = std::make_shared<SinkAttribution>(made.sinks);
    return made;
}

}  // namespace engine::analytics
