/*
 * Queues events for the analytics and attribution services and sends them a little at a time. A
 * report makes the persistent instance if needed, checks the player's choice and adds to the
 * shared queues; the instance's routine waits for the app services, tells them the choice, then
 * empties the queues frame by frame. The queues and the choice live in s_queues, not in the
 * instance, so events can be collected before sending begins.
 */
#include "services/tracking_manager.h"

#include <utility>

#include "model/stored_keys.h"
#include "model/system_variable.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/random_id.h"
#include "platform/settings_store.h"

namespace hexpop {

namespace {
/// Sent (and logged) in place of what a full queue had to let go.
constexpr const char* kDroppedEvent = "EVENTS_DROPPED";

// Makes room by letting the oldest event go, so a full queue keeps the newest ones and never grows
// past kMaxQueued. The count of losses stays with the caller's queue until SendNext reports it.
template <typename Event>
void Push(std::deque<Event>& queue, Event event, std::size_t& dropped) {
    if (queue.size() >= TrackingQueues::kMaxQueued) {
        queue.pop_front();
        ++dropped;
    }
    queue.push_back(std::move(event));
}
}  // namespace

void TrackingManager::EnsureInstance() {
    // Without a running engine no object can be made; the report is still queued, and the next one
    // tries again.
    if (s_queues.m_instance || !engine::Engine::HasCurrent()) return;
    engine::GameObject* object = engine::GameObject::Create("tracking");
    engine::DontDestroyOnLoad(object);
    s_queues.m_instance = engine::Ref<TrackingManager>(object->AddComponent<TrackingManager>());
}

bool TrackingManager::IsCollecting() {
    // The stored choice is read once and then remembered; SetCollecting replaces the remembered
    // value.
    if (!s_queues.collecting) s_queues.collecting = StoredKeys::Peek(StoredKeys::analyticsSetting);
    return *s_queues.collecting;
}

void TrackingManager::Report(QueuedAnalyticsEvent analytics, QueuedAttributionEvent attribution) {
    EnsureInstance();  // its routine tells the services the player's choice either way
    if (!IsCollecting()) return;
    Push(s_queues.m_analyticsQueue, std::move(analytics), s_queues.analyticsDropped);
    Push(s_queues.m_attributionQueue, std::move(attribution), s_queues.attributionDropped);
}

void TrackingManager::ReportAnalytics(QueuedAnalyticsEvent event) {
    EnsureInstance();  // its routine tells the services the player's choice either way
    if (!IsCollecting()) return;
    Push(s_queues.m_analyticsQueue, std::move(event), s_queues.analyticsDropped);
}

void TrackingManager::ReportAttribution(QueuedAttributionEvent event) {
    EnsureInstance();  // its routine tells the services the player's choice either way
    if (!IsCollecting()) return;
    Push(s_queues.m_attributionQueue, std::move(event), s_queues.attributionDropped);
}

// Takes at most one item from each queue per call, so three waiting events need three frames. The
// two queues advance independently.
void TrackingManager::SendNext() {
    TrackingQueues& q = s_queues;
    engine::AnalyticsService* analytics = engine::AnalyticsServices::Current();
    engine::AttributionService* attribution = engine::AttributionServices::Current();
    // A drop is told before the events that came after it, and takes that frame's turn.
    if (q.analyticsDropped > 0) {
        engine::Debug::LogWarning("tracking: events dropped: " + std::to_string(q.analyticsDropped) +
                                  " (analytics queue full)");
        if (analytics)
            analytics->LogEvent(kDroppedEvent, {{"count", static_cast<std::int64_t>(q.analyticsDropped)}});
        q.analyticsDropped = 0;
    } else if (!q.m_analyticsQueue.empty()) {
        // Taken off the queue before the service is checked, so with no service the event is
        // discarded rather than kept.
        QueuedAnalyticsEvent event = std::move(q.m_analyticsQueue.front());
        q.m_analyticsQueue.pop_front();
        if (analytics) {
            if (event.parameters)
                analytics->LogEvent(event.name, *event.parameters);
            else
                analytics->LogEvent(event.name);
        }
    }
    if (q.attributionDropped > 0) {
        engine::Debug::LogWarning("tracking: events dropped: " + std::to_string(q.attributionDropped) +
                                  " (attribution queue full)");
        if (attribution)
            attribution->SendEvent(kDroppedEvent, {{"count", std::to_string(q.attributionDropped)}});
        q.attributionDropped = 0;
    } else if (!q.m_attributionQueue.empty()) {
        QueuedAttributionEvent event = std::move(q.m_attributionQueue.front());
        q.m_attributionQueue.pop_front();
        if (attribution) attribution->SendEvent(event.name, event.values);
    }
}

std::string TrackingManager::InstallId() {
    // Comes before the id is read or made, so no id is created for a player who has opted out.
    if (!IsCollecting()) return {};
    std::string id = StoredKeys::Read(StoredKeys::analyticsInstallId);
    if (id.empty()) {
        id = engine::RandomUuid();
        StoredKeys::Write(StoredKeys::analyticsInstallId, id);
        // Saved at once so that later starts find the same id.
        engine::PlayerPrefs::Save();
    }
    return id;
}

void TrackingManager::ApplyChoiceToServices() {
    const bool on = IsCollecting();
    const std::string id = InstallId();
    if (auto* analytics = engine::AnalyticsServices::Current()) {
        // The id is set before collection is switched on; when collection is off the id is empty
        // and is not passed.
        if (on) analytics->SetInstallId(id);
        analytics->SetCollectionEnabled(on);
    }
    if (auto* attribution = engine::AttributionServices::Current()) attribution->SetCollectionEnabled(on);
}

void TrackingManager::SetCollecting(bool on) {
    // Set first because InstallId and ApplyChoiceToServices, called below, decide by this value.
    s_queues.collecting = on;
    StoredKeys::Write(StoredKeys::analyticsSetting, on);
    if (!on) {
        // Nothing of this install is kept: the unsent events and the id go, a later opt-in gets
        // a new id.
        s_queues.m_analyticsQueue.clear();
        s_queues.m_attributionQueue.clear();
        s_queues.analyticsDropped = s_queues.attributionDropped = 0;
        StoredKeys::Write(StoredKeys::analyticsInstallId, {});
    }
    engine::PlayerPrefs::Save();
    engine::Debug::Log(on ? "tracking: the player allows analytics"
                          : "tracking: the player opted out of analytics");
    // Runs after the stored id has been cleared or left alone; on an opt-in with no id stored,
    // this is where InstallId makes one.
    ApplyChoiceToServices();
}

// EnsureInstance has already done this for its own object; here it also covers a component added
// some other way.
void TrackingManager::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void TrackingManager::Start() { StartRoutine(Sending()); }

// Polling does not wait for servicesReady, unlike the sending routine.
void TrackingManager::Update() {
    if (auto* analytics = engine::AnalyticsServices::Current()) analytics->Poll();
    if (auto* attribution = engine::AttributionServices::Current()) attribution->Poll();
}

engine::Routine TrackingManager::Sending() {
    // Events reported during this wait stay in the queues, up to their limit.
    co_await engine::WaitUntil([] { return SystemVariable::flags.servicesReady; });
    engine::Debug::Log("tracking: the app services are ready; sending starts");
    ApplyChoiceToServices();
    // Matches no real frame number, so the first pass sends.
    long lastFrame = -1;
    for (;;) {
        // Once per frame, even when the routine is resumed twice in its first frame.
        if (const long frame = engine::Time::frameCount(); frame != lastFrame) {
            lastFrame = frame;
            SendNext();
        }
        co_await engine::NextFrame();
    }
}

}  // namespace hexpop
