#pragma once
// The two queues behind TrackingManager: what callers have reported and the services have not
// been sent yet, oldest first. Each is bounded: past kMaxQueued the oldest event is dropped and
// counted, and the count is reported once when sending resumes.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "hubs/hub_state.h"
#include "platform/analytics_service.h"
#include "platform/attribution_service.h"
#include "platform/engine/ref.h"

namespace hexpop {

class TrackingManager;

struct QueuedAnalyticsEvent {
    std::string name;
    std::optional<engine::AnalyticsParameters> parameters;  ///< none: a bare event

    bool operator==(const QueuedAnalyticsEvent&) const = default;
};

struct QueuedAttributionEvent {
    std::string name;
    engine::AttributionValues values;

    bool operator==(const QueuedAttributionEvent&) const = default;
};

struct TrackingQueues {
    static constexpr std::size_t kMaxQueued = 10000;

    engine::Ref<TrackingManager> m_instance;  ///< the "tracking" object, made on first use
    std::deque<QueuedAnalyticsEvent> m_analyticsQueue;
    std::deque<QueuedAttributionEvent> m_attributionQueue;
    std::size_t analyticsDropped = 0, attributionDropped = 0;
    /// The player's choice, read from the store on first use.
    std::optional<bool> collecting;
};

}  // namespace hexpop
