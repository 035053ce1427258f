// The house ads through the flow driver, as a player out of moves meets them: a video watched in
// the continue offer brings the moves; without a video the offer stays as it was; coins paid for
// a video are stored once, even when the game is killed while they burst onto the badge.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/hexpop-sim/flow_runner.h"
#include "backends/house_ads/house_ad_layer.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "level/level_scene.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/overlay.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "popups/ingame_popup_ads_coin.h"
#include "popups/ingame_popup_manager.h"
#include "popups/popup_moves_coin.h"
#include "tests/app/hexpop-sim/menu_flow_support.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop;
using namespace hexpop::simapp;
using houseads::HouseAdKind;
using houseads::HouseAdLayer;
using testing_support::TempDir;

constexpr engine::Vec2 kPlayButton{0, -850};      // the menu's play button
constexpr engine::Vec2 kStartPopupPlay{0, -230};  // the level-start popup's play button
constexpr float kMenuMask = 7.5f;  // the menu takes taps 7.3 s after it opens (the ads start at 5 s)
constexpr float kVideoSeconds = 15;

FlowSetup OneMoveLevel(const TempDir& data) {
    // Level 10 of the fixture has one move; a player who has lost before, so the offer has its video.
    return {data.path(),
            {{"top-level", 9}, {"map-level", 10}, {"user-fail", 0}, {"spin-quantity", 0}},
            1,
            testing_support::SourceDir() / "tests/app/hexpop-sim/fixtures/lose-level",
            true};
}

engine::Vec2 CanvasCentre(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>()->canvasRect().center();
}

template <typename T>
T* Popup(PopupType type) {
    IngamePopupManager* popups = CurrentLevelScene().popups.get();
    if (!popups || !popups->IsOpen(type)) return nullptr;
    return popups->popups.at(type)->GetComponent<T>();
}

/// From the menu into level 10 and its one move away: the continue offer, or null.
PopupMovesCoin* OutOfMoves(FlowSession& flow) {
    flow.Wait(kMenuMask);
    flow_testing::ClaimTheCalendar(flow);
    flow.Wait(3);  // whatever the calendar held back opens and is let go
    flow.Tap(kPlayButton);
    flow.Wait(0.6f);
    flow.Tap(kStartPopupPlay);
    flow.Wait(6);        // the intro
    flow.Tap({0, 400});  // straight up, far from the only pair
    flow.Wait(4);
    return Popup<PopupMovesCoin>(PopupType::MovesCoin);
}

const HouseAdLayer* AdOnScreen() { return dynamic_cast<const HouseAdLayer*>(engine::Overlays::Top()); }

TEST(HouseAdsFlow, APlayerOutOfMovesWatchesAVideoToTheEndAndGetsTheMoves) {
    TempDir data;
    std::ostringstream out;
    FlowSession flow(OneMoveLevel(data), out);
    PopupMovesCoin* offer = OutOfMoves(flow);
    ASSERT_NE(offer, nullptr) << out.str();
    ASSERT_EQ(MainModel::attempt.bulletPool, 0);
    flow.Tap(CanvasCentre(*offer->m_btnWatch));
    const HouseAdLayer* video = AdOnScreen();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->kind(), HouseAdKind::RewardedVideo);

    const double paused = flow.time();
    flow.Wait(kVideoSeconds + 0.2f);
    EXPECT_EQ(flow.time(), paused) << "the level stands still under the video";
    ASSERT_EQ(AdOnScreen(), video) << "the video waits for the player to close it";
    EXPECT_TRUE(video->rewardGranted());
    flow.Tap(houseads::kCloseAt);
    EXPECT_EQ(AdOnScreen(), nullptr);
    flow.Wait(1);
    EXPECT_EQ(MainModel::attempt.bulletPool, GameConstant::MOVES_AMOUNT_ADS);
    EXPECT_EQ(Popup<PopupMovesCoin>(PopupType::MovesCoin), nullptr) << "the offer closed";
}

TEST(HouseAdsFlow, WithoutAVideoThePlayerSeesTheNoticeAndLosesNothing) {
    TempDir data;
    std::ostringstream out;
    AdOptions ads;
    ads.settings.fillRate = 0;
    FlowSession flow(OneMoveLevel(data), out, ads);
    std::vector<std::string> notices;
    engine::Subscription watch =
        MainController::noticeEvent.Subscribe([&](const std::string& m) { notices.push_back(m); });
    PopupMovesCoin* offer = OutOfMoves(flow);
    ASSERT_NE(offer, nullptr) << out.str();
    const int coins = MainModel::player.totalCoin;
    flow.Tap(CanvasCentre(*offer->m_btnWatch));
    flow.Wait(0.5f);
    EXPECT_EQ(AdOnScreen(), nullptr);
    EXPECT_EQ(notices, std::vector<std::string>{"No Video ads are available at the moment"});
    EXPECT_EQ(Popup<PopupMovesCoin>(PopupType::MovesCoin), offer) << "the offer is still open";
    EXPECT_TRUE(offer->m_btnWatch->interactable);
    EXPECT_EQ(MainModel::attempt.bulletPool, 0);
    EXPECT_EQ(MainModel::player.totalCoin, coins);
}

/// The first run, in a process of its own that is killed (SIGKILL: no saving at exit) while the
/// video's coins burst onto the badge. Exits with a code of its own where the way there fails.
[[noreturn]] void WatchForCoinsAndDie(const TempDir& data) {
    std::ostringstream out;
    FlowSession flow(OneMoveLevel(data), out);
    PopupMovesCoin* offer = OutOfMoves(flow);
    // The coins the day's calendar paid; too few for the 100 of the continue.
    const int before = MainModel::player.totalCoin;
    if (!offer || before >= 100) _exit(10);
    std::ofstream(data.path() / "coins-before.txt") << before;
    flow.Tap(CanvasCentre(*offer->m_btnBuy));  // 100 coins it does not have: the coin offer
    flow.Wait(0.6f);
    auto* coinAds = Popup<IngamePopupAdsCoin>(PopupType::CoinAds);
    if (!coinAds) _exit(11);
    flow.Tap(CanvasCentre(*coinAds->m_btnClaimReward));
    if (!AdOnScreen()) _exit(12);
    flow.Wait(kVideoSeconds + 0.2f);
    flow.Tap(houseads::kCloseAt);
    flow.Wait(0.3f);
    if (MainModel::player.totalCoin != before + IngamePopupAdsCoin::kVideoCoins) _exit(13);
    if (!Popup<IngamePopupAdsCoin>(PopupType::CoinAds)) _exit(14);  // still bursting
    std::raise(SIGKILL);
    _exit(15);
}

TEST(HouseAdsFlow, CoinsForAVideoAreStoredOnceWhenTheGameIsKilledDuringTheirBurst) {
    TempDir data;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WatchForCoinsAndDie(data);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the first run stopped early with code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

    int before = -1;
    std::ifstream(data.path() / "coins-before.txt") >> before;
    ASSERT_GE(before, 0);
    std::ostringstream out;
    FlowSession again({data.path(), {}, 1, {}, true}, out);
    EXPECT_EQ(MainModel::player.totalCoin, before + IngamePopupAdsCoin::kVideoCoins);
    again.Wait(kMenuMask + 3);  // nothing pays the video a second time
    EXPECT_EQ(MainModel::player.totalCoin, before + IngamePopupAdsCoin::kVideoCoins);
}

}  // namespace
