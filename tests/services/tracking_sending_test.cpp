// The tracking queues and their sending routine: nothing leaves before the app services are
// ready, then one event per service per frame, oldest first; a full queue drops its oldest and
// says so once; the player's opt-out empties the queues and forgets the install id.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/stored_keys.h"
#include "model/system_variable.h"
#include "platform/engine/game_object.h"
#include "platform/settings_store.h"
#include "services/tracking_manager.h"
#include "tests/support/support.h"

namespace {

using hexpop::TrackingManager;

// Stands in for the analytics service and keeps what it is told, in call order, so tests can check
// what was sent and when.
struct RecordingAnalytics : engine::AnalyticsService {
    std::vector<std::string> names;
    std::vector<engine::AnalyticsParameters> parameters;
    std::vector<bool> collecting;
    std::string installId;
    // Forwards with an empty list so that names and parameters grow together and share an index.
    void LogEvent(const std::string& name) override { LogEvent(name, {}); }
    void LogEvent(const std::string& name, const engine::AnalyticsParameters& p) override {
        names.push_back(name);
        parameters.push_back(p);
    }
    void SetCollectionEnabled(bool on) override { collecting.push_back(on); }
    void SetInstallId(const std::string& id) override { installId = id; }
};

// Records names and collection switches only; the values are dropped, as the catalogue tests
// already check them in the queue.
struct RecordingAttribution : engine::AttributionService {
    std::vector<std::string> names;
    std::vector<bool> collecting;
    void SetDebug(bool) override {}
    void Init(const std::string&, const std::string&, engine::AttributionCallbacks) override {}
    void Start() override {}
    void SendEvent(const std::string& name, const engine::AttributionValues&) override {
        names.push_back(name);
    }
    void SetCollectionEnabled(bool on) override { collecting.push_back(on); }
};

// Puts a recorder in place of each service for the length of one test.
class TrackingSendingTest : public testing_support::EngineTest {
  protected:
    // The recorders already exist here, because member initialisers run before the constructor
    // body.
    TrackingSendingTest() {
        engine::AnalyticsServices::SetService(analytics);
        engine::AttributionServices::SetService(attribution);
    }
    // Unregisters the recorders so that later tests do not report into them.
    ~TrackingSendingTest() override {
        engine::AnalyticsServices::SetService(nullptr);
        engine::AttributionServices::SetService(nullptr);
    }
    // Opens the gate the sending routine waits for. Tests call it late to keep events queued
    // first.
    void Ready() { hexpop::SystemVariable::flags.servicesReady = true; }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
};

TEST_F(TrackingSendingTest, EventsReportedBeforeTheServicesAreReadyGoOutOnePerFrameInTheirOrder) {
    TrackingManager::LoadingStart();
    TrackingManager::StartLevel(7);  // two events: LEVEL_START and its twin
    ASSERT_NE(engine::GameObject::Find("tracking"), nullptr) << "made on first use";
    // Many frames, to show that time alone releases nothing.
    RunFrames(30);
    EXPECT_TRUE(analytics->names.empty()) << "held until the app services are ready";
    EXPECT_TRUE(attribution->names.empty());

    Ready();
    RunFrames(1);
    EXPECT_EQ(analytics->names, std::vector<std::string>{"LOADING_START"});
    EXPECT_EQ(attribution->names, std::vector<std::string>{"LOADING_START"});
    EXPECT_EQ(analytics->collecting, std::vector<bool>{true}) << "the player's choice is confirmed first";
    EXPECT_EQ(analytics->installId, TrackingManager::InstallId());
    RunFrames(1);
    EXPECT_EQ(analytics->names, (std::vector<std::string>{"LOADING_START", "LEVEL_START"}));
    EXPECT_EQ(analytics->parameters[1], (engine::AnalyticsParameters{{"game_level", std::int64_t{7}}}));
    EXPECT_TRUE(analytics->parameters[0].empty()) << "a bare event";
    // More frames than events left: only LEVEL_START_7 remains, and the spare frames must send
    // nothing twice.
    RunFrames(5);
    EXPECT_EQ(analytics->names, (std::vector<std::string>{"LOADING_START", "LEVEL_START", "LEVEL_START_7"}));
    EXPECT_EQ(attribution->names, analytics->names);
}

TEST_F(TrackingSendingTest, AFullQueueDropsItsOldestAndReportsTheCountOnceBeforeTheRest) {
    constexpr std::size_t kMax = hexpop::TrackingQueues::kMaxQueued;
    // Each call queues one event, numbered from 0 to kMax + 2. The last three push out 0, 1 and 2,
    // leaving LV1_SHOOT3 in front.
    for (std::size_t i = 0; i < kMax + 3; ++i) TrackingManager::BehaviourShootLevel1(static_cast<int>(i));
    EXPECT_EQ(TrackingManager::queues().m_analyticsQueue.size(), kMax);
    EXPECT_EQ(TrackingManager::queues().m_analyticsQueue.front().name, "LV1_SHOOT3")
        << "the three oldest went";

    Ready();
    // The drop report takes a frame of its own, so two frames send it and then the oldest
    // survivor.
    RunFrames(2);
    ASSERT_EQ(analytics->names.size(), 2u) << "one per frame, the first frame included";
    EXPECT_EQ(analytics->names[0], "EVENTS_DROPPED");
    EXPECT_EQ(analytics->parameters[0], (engine::AnalyticsParameters{{"count", std::int64_t{3}}}));
    EXPECT_EQ(analytics->names[1], "LV1_SHOOT3");
    EXPECT_EQ(attribution->names[0], "EVENTS_DROPPED");
    // Had the count not been cleared after the first frame, the second would have reported it
    // again.
    EXPECT_EQ(std::count(analytics->names.begin(), analytics->names.end(), "EVENTS_DROPPED"), 1);
}

TEST_F(TrackingSendingTest, TheInstallIdIsMadeOnceKeptAndForgottenWithTheOptOut) {
    const std::string id = TrackingManager::InstallId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(TrackingManager::InstallId(), id);
    EXPECT_EQ(hexpop::StoredKeys::Read(hexpop::StoredKeys::analyticsInstallId), id);

    TrackingManager::LoadingStart();
    Ready();
    // Sends LOADING_START before the opt-out, so the later check can tell sent events from deleted
    // ones.
    RunFrames(1);
    // Leaves LEVEL_START and its twin unsent, giving the opt-out something to delete.
    TrackingManager::StartLevel(1);
    TrackingManager::SetCollecting(false);
    EXPECT_TRUE(TrackingManager::queues().m_analyticsQueue.empty()) << "the unsent events are deleted";
    EXPECT_TRUE(TrackingManager::queues().m_attributionQueue.empty());
    EXPECT_EQ(analytics->collecting.back(), false);
    EXPECT_EQ(attribution->collecting.back(), false);
    // The fallback -1 would show that the choice was never stored; 0 is the stored "off".
    EXPECT_EQ(engine::PlayerPrefs::GetInt("analytics-setting", -1), 0);
    EXPECT_EQ(TrackingManager::InstallId(), "");
    EXPECT_EQ(engine::PlayerPrefs::GetString("analytics-install-id", "none"), "");

    // Reported while off, and the frames after it give it every chance to leak out.
    TrackingManager::FailLevel(1);
    RunFrames(5);
    EXPECT_EQ(analytics->names, std::vector<std::string>{"LOADING_START"}) << "nothing is reported while off";

    TrackingManager::SetCollecting(true);
    EXPECT_EQ(analytics->collecting.back(), true);
    EXPECT_NE(analytics->installId, id) << "a new id after an opt-out";
    // The service must hold the same id that InstallId returns, not a second new one.
    EXPECT_EQ(analytics->installId, TrackingManager::InstallId());
}

TEST_F(TrackingSendingTest, AStoredOptOutHoldsFromTheFirstReport) {
    // Written before the first report, as if left by an earlier session, so the first use must
    // read it.
    engine::PlayerPrefs::SetInt("analytics-setting", 0);
    TrackingManager::LoadingStart();
    EXPECT_TRUE(TrackingManager::queues().m_analyticsQueue.empty());
    Ready();
    RunFrames(2);
    // One entry after two frames: the choice is passed on once, not every frame.
    EXPECT_EQ(analytics->collecting, std::vector<bool>{false}) << "the sinks hear of it too";
    EXPECT_TRUE(analytics->names.empty());
}

}  // namespace
