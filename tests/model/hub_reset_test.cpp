// ResetStaticState: hub state registers itself, so a reset reaches a hub nobody listed, and every
// hub of the game is back at its start afterwards while the settings store is left alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hubs/game_controller.h"
#include "hubs/hub_state.h"
#include "hubs/level_session.h"
#include "hubs/main_controller.h"
#include "menu/process_reset.h"
#include "services/ads_manager.h"
#include "services/board_sound.h"
#include "tests/model/model_fixture.h"

using namespace hexpop;
namespace Prefs = engine::PlayerPrefs;

namespace {

// What a hub added later would declare.
struct TallyState {
    // The defaults differ from zero and from an empty name, so a reset that merely cleared the
    // memory would fail the checks.
    int count = 3;
    std::string name = "fresh";
    std::vector<int> seen;
};
struct NewHub {
    static inline HubState<TallyState> state;
    static inline HubEvent<int> changed;
};
// Function-local hub state registers when first used.
TallyState& LazyTally() {
    static HubState<TallyState> tally;
    return tally;
}

class HubResetTest : public model_testing::ModelTest {};

}  // namespace

// Changes a static hub, a function-local one and an event, then resets without naming any of them.
// The state must return to its declared defaults and the event must lose its handler.
TEST_F(HubResetTest, ANewHubIsResetWithoutBeingListedAnywhere) {
    NewHub::state.count = 9;
    NewHub::state.name = "used";
    NewHub::state.seen = {1, 2};
    // The first call constructs the state and so registers it; it has to happen before the reset
    // for the reset to reach it.
    LazyTally().count = 40;
    int heard = 0;
    auto sub = NewHub::changed.Subscribe([&](int v) { heard += v; });
    NewHub::changed.Raise(1);
    // Proves that the handler was connected, so a count still at 1 after the reset means it was
    // dropped.
    ASSERT_EQ(heard, 1);

    ResetStaticState();
    EXPECT_EQ(NewHub::state.count, 3);
    EXPECT_EQ(NewHub::state.name, "fresh");
    EXPECT_TRUE(NewHub::state.seen.empty());
    EXPECT_EQ(LazyTally().count, 3);
    NewHub::changed.Raise(1);
    EXPECT_EQ(heard, 1) << "the handler was dropped";
}

// Loads values from the store, changes them in memory, disturbs the other hubs and resets. Memory
// must match freshly built defaults, while the keys keep what was last written.
TEST_F(HubResetTest, LoadedAndChangedStateComesBackToItsDefaultsButTheStoreKeepsIt) {
    Prefs::SetInt("user-coin", 500);
    Prefs::SetString("hard-levels", "3,4");
    Prefs::SetInt("GIFT_FREE_COUNT", 4);
    MainModel::LoadUserInfo();
    RemoteConfig::ReadStoredCopies();
    ASSERT_EQ(MainModel::player.totalCoin, 500);
    ASSERT_EQ(MainModel::player.hardLevels, (std::vector<int>{3, 4}));
    ASSERT_EQ(RemoteConfig::values.giftFreeCount, 4);
    // Writes through to the store: 500 + 25 = 525, the figure the last checks still find there
    // after the reset.
    MainModel::UpdateTotalCoin(25);
    MainModel::attempt.currentScore = 900;
    RemoteConfig::values.levelShowQuest = 2;

    // One change in each of the other hubs.
    int raised = 0;
    auto a = GameController::onScoreUpdateEvent.Subscribe([&](int) { ++raised; });
    auto b = MainController::noticeEvent.Subscribe([&](const std::string&) { ++raised; });
    auto c = SystemController::configLoadedEvt.Subscribe([&] { ++raised; });
    SystemVariable::flags.servicesReady = true;
    LevelSession::FailLoad("no such level");
    AdsManager::ShowInterstitial("RETRY");
    std::vector<std::string> sunk;
    BoardSound::SetSink([&](std::string_view clip, bool, bool) { sunk.emplace_back(clip); });
    // Three days on the test clock. The check after the reset asks for more than 365 days, which
    // only a different clock can give.
    UseClock(86400 * 3);

    ResetStaticState();
    // The cast picks the plain data struct out of the hub wrapper, so it can be compared as a
    // whole with a default-built one.
    EXPECT_EQ(static_cast<const PlayerProgress&>(MainModel::player), PlayerProgress{});
    EXPECT_EQ(MainModel::attempt.currentScore, 0);
    EXPECT_EQ(static_cast<const RemoteValues&>(RemoteConfig::values), RemoteValues{});
    GameController::onScoreUpdateEvent.Raise(1);
    MainController::noticeEvent.Raise("hello");
    SystemController::configLoadedEvt.Raise();
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(SystemVariable::flags.servicesReady);
    EXPECT_EQ(LevelSession::phase(), LevelSession::Phase::Loading);
    EXPECT_TRUE(LevelSession::loadError().empty());
    EXPECT_TRUE(AdsManager::requestedInterstitials().empty());
    BoardSound::Play("bubble_pop1");
    EXPECT_TRUE(sunk.empty()) << "the sink is gone";
    EXPECT_GT(GameClock::Now(), 86400 * 365.0) << "the system clock is back";

    EXPECT_EQ(Prefs::GetInt("user-coin"), 525);
    EXPECT_EQ(Prefs::GetInt("GIFT_FREE_COUNT"), 4);
}
