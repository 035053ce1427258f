// The loading scene: how long it lasts and how its bar runs, which scene it opens, the order of
// the service start events, the screen settings, and the remote values that arrive meanwhile.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "hubs/system_controller.h"
#include "model/remote_config.h"
#include "model/system_variable.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/slider.h"
#include "tests/menu/menu_fixture.h"

namespace menu_testing {
namespace {

// Runs the game headless from its loading scene and checks what happens between the first frame
// and the first real scene. A test prepares the world first (level file, settings, device, remote
// service), then calls StartGame() and steps frames until a moment of game time or a scene change.
// Results are read from LoadingScene's fields, from hub events that the test subscribed to, and
// from the settings store. Tests that loop over cases call NewProcess() at the top of each pass,
// which swaps the engine, empties the store and resets the hubs, so all preparation has to come
// after it.
class LoadingSceneTest : public FlowTest {};

TEST_F(LoadingSceneTest, TheScreenStaysEightSecondsThoughTheSceneIsReadyAtOnceThenTheBarJumpsToTheEnd) {
    UseOneShotLevel(1);
    StartGame();
    engine::Ref<LoadingScene> loading(Loading());
    ASSERT_TRUE(loading);
    // The bar runs linearly to 0.85 in 3 s, then on towards 1 over 15 s.
    const struct {
        double at;
        // Past 3 s the bar gains 0.15 over 15 s, which is 0.01 per second: at 6.0 s it is 0.85 +
        // 0.03 = 0.88, at 7.9 s 0.85 + 0.049 = 0.899.
        float bar;
    } samples[] = {{1.5, 0.425f}, {3.0, 0.85f}, {6.0, 0.88f}, {7.9, 0.899f}};
    for (const auto& s : samples) {
        // Stops on the first frame at or after the sample time, so the reading can be up to a
        // frame late. On the steep part a sixtieth of a second moves the bar by about 0.0047,
        // which the 0.006 tolerance below absorbs.
        RunUntil([&] { return Now() >= s.at; }, 10);
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(loading->m_process, s.bar, 0.006f);
        EXPECT_NEAR(loading->m_slider->value(), loading->m_process, 1e-6f);
        EXPECT_FALSE(loading->m_resourceComplete) << "the scene was loaded at once, but 8 s have not passed";
    }
    ASSERT_TRUE(RunUntil([&] { return loading->m_resourceComplete; }, 1));
    EXPECT_GE(Now() - loading->m_startTime, LoadingScene::kMinimumSeconds);
    EXPECT_LT(Now(), 8.1);
    // At 8 s the slow run has reached about 0.90. A value under 0.92 shows that the bar had not
    // been hurried before the wait ended.
    EXPECT_LT(loading->m_process, 0.92f) << "the bar jumps from wherever it is";
    EXPECT_EQ(Scene(), "Loading");

    double reachedEnd = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The lambda keeps running across the scene change, so the reference is tested before
            // it is used. The test for 0 keeps the first frame at the end of the bar and makes the
            // inner check run once.
            if (loading && loading->m_simulateComplete && reachedEnd == 0) {
                reachedEnd = Now();
                EXPECT_FLOAT_EQ(loading->m_process, 1.f);
            }
            return Scene() == "Level";
        },
        1));
    EXPECT_GT(reachedEnd, 8.05);
    EXPECT_LT(Now(), 8.3) << "the next scene follows the bar's last 0.1 s";
}

// The menu opens when top-level + 1 is greater than levelBackToMain. With a limit of 6, top level
// 5 gives 6 and stays in the level, while 6 gives 7 and opens the menu; raising the limit to 9
// keeps top level 8 in the level.
TEST_F(LoadingSceneTest, TheFirstSceneIsTheMenuOnceTheNextLevelIsPastLevelBackToMain) {
    struct Case {
        const char* name;
        int topLevel;
        int levelBackToMain;
        // Empty means the key is not written at all, which differs from a stored 0. Both must lead
        // to map level 1.
        std::optional<int> storedMapLevel;
        const char* scene;
        int mapLevel;
    };
    const Case cases[] = {
        {"first launch", 0, 6, std::nullopt, "Level", 1},
        {"first launch, map level 0", 0, 6, 0, "Level", 1},
        {"first launch, map level below 0", 0, 6, -4, "Level", 1},
        {"next level 6 is still in the level", 5, 6, 6, "Level", 6},
        {"next level 7", 6, 6, 7, "Main", 7},
        {"top level 8", 8, 6, 9, "Main", 9},
        {"top level 8, levelBackToMain 9", 8, 9, 9, "Level", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProcess();
        // The file is written for the level the case expects to open, and it has to exist before
        // the loading scene moves on.
        UseOneShotLevel(c.mapLevel);
        engine::PlayerPrefs::SetInt("top-level", c.topLevel);
        if (c.storedMapLevel) engine::PlayerPrefs::SetInt("map-level", *c.storedMapLevel);
        RemoteConfig::values.levelBackToMain = c.levelBackToMain;
        StartGame();
        ASSERT_TRUE(RunUntil([] { return Scene() != "Loading"; }, 9));
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("map-level", 1), c.mapLevel);
    }
}

// Compares frame numbers between two fresh engines. If the app-open event came in frame 3,
// attribution would follow in frame 4; without app-open ads it would come in frame 5.
TEST_F(LoadingSceneTest, AppOpenAdsAndAttributionStartOneFrameApart) {
    struct Case {
        const char* name;
        bool appOpenAllowed;
    };
    // Declared outside the loop because the last check compares the two cases with each other.
    std::optional<long> attributionWithAppOpen, attributionWithout;
    for (const Case& c : {Case{"app-open ads allowed", true}, Case{"not allowed", false}}) {
        SCOPED_TRACE(c.name);
        NewProcess();
        UseOneShotLevel(1);
        if (c.appOpenAllowed) {
            engine::PlayerPrefs::SetInt("SHOW_APP_OPEN", 1);
            engine::PlayerPrefs::SetInt("day-count",
                                        0);  // no day of the year: the first launch was another day
        }
        std::optional<long> appOpen, attribution;
        engine::Subscriptions watch;
        watch += SystemController::initAppOpenEvent.Subscribe([&] { appOpen = engine::Time::frameCount(); });
        watch += SystemController::initAttributionEvent.Subscribe(
            [&] { attribution = engine::Time::frameCount(); });
        StartGame();
        RunSeconds(1);
        ASSERT_TRUE(attribution);
        if (c.appOpenAllowed) {
            ASSERT_TRUE(appOpen);
            EXPECT_EQ(*attribution, *appOpen + 1);
            attributionWithAppOpen = attribution;
        } else {
            EXPECT_FALSE(appOpen);
            attributionWithout = attribution;
        }
    }
    EXPECT_EQ(*attributionWithout, *attributionWithAppOpen + 1);
}

// The cap is the smaller of the refresh rate and 60, and a rate of 0 or below counts as unknown
// and gives 60. A 50 Hz display therefore runs at 50 and a 144 Hz one at 60.
TEST_F(LoadingSceneTest, TheScreenStaysAwakeWithoutVsyncAndTheFrameRateIsCappedAtTheDisplayOr60) {
    const struct {
        int refresh;
        int cap;
    } cases[] = {{144, 60}, {60, 60}, {50, 50}, {0, 60}, {-1, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refresh);
        NewProcess();
        engine_->device().refreshRate = c.refresh;
        // Starts at 1 so that the 0 expected below must have been set by the game.
        engine_->device().vSyncCount = 1;
        StartGame();
        EXPECT_TRUE(engine::Screen::keepScreenAwake());
        EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.cap);
    }
}

/// A service that takes the fetch and never answers (a network that hangs).
class SilentFetchService final : public engine::QueuedRemoteConfigService {
  public:
    void CheckDependencies(std::function<void(engine::DependencyStatus)> done) override {
        // The answer is queued instead of given inside the call, so the callback is moved into the
        // lambda that outlives it. Answering Available is what lets the start get as far as Fetch.
        queue_.Post([done = std::move(done)] { done(engine::DependencyStatus::Available); });
    }
    void Fetch(double, std::function<void(bool)>) override {}
};

TEST_F(LoadingSceneTest, NoRemoteServiceHoldsTheLoadingScreenBackAndAFaultyValueKeepsItsInitialValue) {
    struct Case {
        const char* name;
        // A factory, so each case builds its service after NewProcess() and no state passes from
        // one case to the next.
        std::function<std::shared_ptr<engine::RemoteConfigService>()> make;
        bool applied;
    };
    const Case cases[] = {
        {"no service", [] { return nullptr; }, false},
        {"dependencies unavailable",
         [] {
             auto s = std::make_shared<engine::LocalRemoteConfigService>();
             s->SetDependencyStatus(engine::DependencyStatus::Unavailable);
             return s;
         },
         false},
        {"the fetch never answers", [] { return std::make_shared<SilentFetchService>(); }, false},
        {"a document with a negative NOT_BACK_TO_MAIN",
         [] {
             auto s = std::make_shared<engine::LocalRemoteConfigService>();
             // One bad and one good value in the same document: -3 is refused and leaves
             // levelBackToMain at 6, while 12 is still applied.
             s->SetDocument(engine::RemoteConfigValues{{"NOT_BACK_TO_MAIN", std::int64_t{-3}},
                                                       {"LEVEL_SHOW_PIGGY", std::int64_t{12}}});
             return s;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProcess();
        UseOneShotLevel(1);
        engine::RemoteConfigServices::SetService(c.make());
        std::vector<std::string> warnings;
        engine::Debug::SetSink([&](engine::LogLevel level, std::string_view line) {
            // The line arrives as a view, so its text is copied into a string to be kept until the
            // checks.
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        int loaded = 0;
        engine::Subscription watch = SystemController::configLoadedEvt.Subscribe([&] { ++loaded; });
        StartGame();
        ASSERT_TRUE(RunUntil([] { return Scene() != "Loading"; }, 9));
        // The same limit as for a start without remote trouble, so waiting on a service would show
        // up here.
        EXPECT_LT(Now(), 8.3);
        EXPECT_EQ(Scene(), "Level");
        EXPECT_EQ(loaded, c.applied ? 1 : 0);
        EXPECT_EQ(RemoteConfig::values.levelBackToMain, 6);
        if (c.applied) {
            EXPECT_TRUE(SystemVariable::flags.servicesReady);
            EXPECT_EQ(RemoteConfig::values.levelShowPiggy, 12);
            ASSERT_FALSE(warnings.empty());
            EXPECT_NE(warnings.back().find("NOT_BACK_TO_MAIN -3"), std::string::npos) << warnings.back();
        }
        // The sink refers to the local list of warnings and has to be removed before that list
        // goes out of scope.
        engine::Debug::SetSink(nullptr);
    }
}

}  // namespace
}  // namespace menu_testing
