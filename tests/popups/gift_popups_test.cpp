// The level's two gift popups beyond their flows: the gift-progress popup's triple offer (a video
// watched pays 45 once, one closed early gives the offer back), the bar's button with no gift
// owed, and the gift drop for a video, without one, and closed with the level while it rolls.

#include <gtest/gtest.h>

#include <memory>

#include "backends/headless/scripted_ad_service.h"
#include "hubs/system_controller.h"
#include "model/gift_drop.h"
#include "model/gift_progress.h"
#include "model/remote_config.h"
#include "platform/ad_service.h"
#include "popups/popup_gift_drop.h"
#include "popups/popup_gift_progress.h"
#include "services/ads_manager.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

// Plays level 12 for a player whose top level is 11 and opens the gift-progress and gift-drop
// popups over it. SetUp leaves the session in Playing, so a test begins mid-level, sets the
// progress and coins it needs, opens a popup and runs frames until its animations have paid. Ads
// are absent unless a test calls UseVideos(), which makes the no-video path the default. Payments
// are checked in the model and in PlayerPrefs, and again after extra time where a second payment
// could follow.
class GiftPopupsTest : public LevelSceneTest {
  protected:
    GiftPopupsTest() : LevelSceneTest("popups/fixtures") {}
    // The mediation is held outside the fixture, so it is cleared here to keep one test's scripted
    // videos out of the next.
    ~GiftPopupsTest() override { engine::AdServices::SetMediation(nullptr); }
    void SetUp() override {
        UseLevel("stuck", 12);
        engine::PlayerPrefs::SetInt("top-level", 11);
        StartLevel(12);
        ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
    }
    // The service is installed before the ads manager is created and initialised. The caller keeps
    // a share of it to script the outcome of later shows.
    std::shared_ptr<engine::ScriptedMediationService> UseVideos() {
        auto mediation = std::make_shared<engine::ScriptedMediationService>();
        engine::AdServices::SetMediation(mediation);
        AdsManager::Create();
        SystemController::InitAds();
        RunFrames(2);
        return mediation;
    }
    PopupGiftProgress& Gift() { return *Popup(PopupType::GiftProgress)->GetComponent<PopupGiftProgress>(); }
    PopupGiftDrop& Drop() { return *Popup(PopupType::GiftDrop)->GetComponent<PopupGiftDrop>(); }
    // A null button counts as hidden, and so does an active one under an inactive parent, such as
    // a closed popup.
    static bool Shown(engine::Button* b) { return b && b->gameObject().activeInHierarchy(); }
};

TEST_F(GiftPopupsTest, AfterTheFreeGiftsTheTripleIsPaidOnceForAWatchedVideoAndComesBackForOneClosedEarly) {
    auto videos = UseVideos();
    RemoteConfig::values.giftProgressLimit = 8;
    MainModel::player.playerGiftProgress = 8;
    // The counter starts at the free limit, so no free gift remains and the claim and triple
    // buttons are offered instead.
    engine::PlayerPrefs::SetInt("user-gif-counter", RemoteConfig::values.giftFreeCount);
    MainModel::player.totalCoin = 100;
    MainController::OpenPopup(PopupType::GiftProgress, true);
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen(PopupType::GiftProgress));
    EXPECT_FALSE(Shown(Gift().m_btnClaimFree));
    ASSERT_TRUE(Shown(Gift().m_btnWatchAdsX3));
    EXPECT_TRUE(Shown(Gift().m_btnClaimReward));
    EXPECT_FALSE(Shown(Gift().m_btnClose)) << "a gift owed is claimed, not closed away";

    // The shows are used in order: the first click gets the video closed early, the second the
    // completed one.
    videos->videoShows = {engine::ScriptedShow::ClosedEarly, engine::ScriptedShow::Completed};
    Gift().m_btnWatchAdsX3->Click();
    RunSeconds(1.5f);
    EXPECT_EQ(Gift().bonusCoin, 15);
    EXPECT_TRUE(Shown(Gift().m_btnWatchAdsX3)) << "the offer is back";
    EXPECT_EQ(MainModel::player.totalCoin, 100);
    Gift().m_btnWatchAdsX3->Click();
    EXPECT_EQ(Gift().m_textGiftCoin->text, "45");
    RunSeconds(1.5f);
    // 100 coins plus three times the bonus of 15 gives 145; the check after closing guards against
    // a second payment.
    EXPECT_EQ(MainModel::player.totalCoin, 145);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-gift-progress", -1), 0);
    EXPECT_TRUE(RunUntil([this] { return !IsOpen(PopupType::GiftProgress); }, 6)) << "closes after the coins";
    EXPECT_EQ(MainModel::player.totalCoin, 145);
}

TEST_F(GiftPopupsTest, TheBarsButtonWithoutAGiftOwedOnlyShowsTheWayAndPaysNothing) {
    RemoteConfig::values.giftProgressLimit = 8;
    MainModel::player.playerGiftProgress = 5;
    const int coins = MainModel::player.totalCoin;
    menu().OpenGiftProgressPopup();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen(PopupType::GiftProgress));
    EXPECT_FALSE(Shown(Gift().m_btnClaimFree));
    EXPECT_FALSE(Shown(Gift().m_btnClaimReward));
    EXPECT_FALSE(Shown(Gift().m_btnWatchAdsX3));
    EXPECT_EQ(Gift().m_textInfo->text, "Win 3 new levels\nto open the gift!");
    // The handler is called directly because its button is hidden: it must itself refuse when only
    // 5 of 8 levels are won.
    Gift().ClaimRewardOnClick();  // no button for it; nothing owed either way
    EXPECT_EQ(MainModel::player.totalCoin, coins);
    Gift().m_btnClose->Click();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsOpen(PopupType::GiftProgress));
}

TEST_F(GiftPopupsTest, ThePresentForAVideoWithoutOneComesBackAndClosedWhileRollingPaysOnce) {
    // Level 12 of a player at 11: a gift-drop level past the introduction.
    ASSERT_FALSE(GiftDrop::Free());
    engine::Button* present = scene().m_btnGiftDropAds;
    GameController::OnLevelGiftDrop(0.5f);
    RunSeconds(1);
    ASSERT_TRUE(present->interactable);
    present->Click();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen(PopupType::GiftDrop));
    EXPECT_FALSE(Shown(Drop().btnClaimFree));
    ASSERT_TRUE(Shown(Drop().btnClaim));
    Drop().btnClaim->Click();  // no ad network
    EXPECT_TRUE(Shown(Drop().btnClaim));
    EXPECT_TRUE(Shown(Drop().btnBack));
    EXPECT_FALSE(Drop().Opening());

    // The video's answer; the level ends while the strip rolls.
    Drop().randGift = 1;  // a bomb
    const int bombs = MainModel::player.boosterPool[Booster::Bomb];
    // Raises the answer of a watched video directly, since this test installs no ad service.
    MainController::OpenGiftDrop();
    RunSeconds(1.2f);
    ASSERT_TRUE(Drop().Opening());
    Popup(PopupType::GiftDrop)->SetActive(false);
    // Six seconds would let a roll that was still alive finish, so exactly one bomb more shows
    // that deactivating the popup paid and ended it.
    RunSeconds(6);
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], bombs + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-bomb", -1), bombs + 1);
    EXPECT_FALSE(present->gameObject().activeSelf()) << "one present per level";
}

}  // namespace
}  // namespace level_testing
