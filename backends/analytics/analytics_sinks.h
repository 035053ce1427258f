#pragma once
// The game's analytics and attribution services on the desktop: every event they are sent goes
// to the local file (events.jsonl in the data folder) and, when a collector address is set, to
// the HTTP collector. The player's opt-out stops both sinks at once and deletes what the
// collector has not acknowledged.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backends/analytics/http_event_collector.h"
#include "backends/analytics/jsonl_event_file.h"
#include "platform/analytics_service.h"
#include "platform/attribution_service.h"

namespace engine::analytics {

struct SinkOptions {
    std::filesystem::path dataDir;  ///< events.jsonl and the collector's outbox live here
    bool localFile = true;
    std::string collectorUrl;  ///< empty: no HTTP collector
    std::string collectorKey;
    /// The player's stored choice at start (the game confirms it once its services are ready).
    bool enabled = true;
    /// Collector timings (tests shorten them).
    CollectorOptions collector;
};

/// `--analytics-url URL` / `--analytics-key KEY` in the arguments, else the environment's
/// HEXPOP_ANALYTICS_URL / HEXPOP_ANALYTICS_KEY (either may be null). (--no-analytics makes no
/// services at all; the app checks it.)
SinkOptions SinkOptionsFrom(int argc, const char* const* argv, const char* environmentUrl,
                            const char* environmentKey, const std::filesystem::path& dataDir);

/// The file name of the collector's outbox in the data folder.
inline constexpr const char* kOutboxFile = "analytics-outbox.sqlite";
inline constexpr const char* kEventsFile = "events.jsonl";

/// What both services write into.
class EventSinks {
  public:
    explicit EventSinks(SinkOptions options);

    void Record(const RecordedEvent& event);
    void SetEnabled(bool enabled);
    void SetInstallId(const std::string& id) { installId_ = id; }
    void Poll();
    /// Starts the HTTP collector at `url` when none runs yet (a remote value may name one late).
    void StartCollector(const std::string& url);

    bool enabled() const { return enabled_; }
    const std::string& session() const { return session_; }
    JsonlEventFile* file() { return file_ ? &*file_ : nullptr; }
    HttpEventCollector* collector() { return collector_.get(); }

  private:
    SinkOptions options_;
    std::string session_;
    std::string installId_;
    bool enabled_;
    std::optional<JsonlEventFile> file_;
    std::unique_ptr<HttpEventCollector> collector_;
};

struct Services {
    std::shared_ptr<EventSinks> sinks;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AttributionService> attribution;
};

/// Both services over one set of sinks.
Services MakeServices(SinkOptions options);

}  // namespace engine::analytics
