// In-level popups besides the continue offer: the add-moves offer without a video, the booster
// purchase, the pause panel and its switches, and requests for kinds this build does not host.

#include <gtest/gtest.h>

#include "platform/engine/tween.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

// Opens the popups of a running level with its own buttons or through the controllers, and checks
// what they leave in MainModel. SetUp starts level 12 and insists on the Playing phase, as the
// popups are opened over a level in play. Their animations take time, so the tests let it run
// between a click and the check of what is open. When a popup closes,
// MainModel::attempt.isShooting must be false again, which here means that play goes on. The
// booster purchase has a fixture of its own, which starts level 31.
class LevelPopupsTest : public LevelSceneTest {
  protected:
    LevelPopupsTest() : LevelSceneTest("popups/fixtures") {}
    void SetUp() override {
        UseLevel("stuck", 12);
        engine::PlayerPrefs::SetInt("top-level", 11);
        StartLevel(12);
        ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
    }
};

TEST_F(LevelPopupsTest, TheAddMovesOfferWithoutAVideoGivesTheButtonsBack) {
    engine::Button* hud = scene().m_btnAddMovesAds;
    MainModel::attempt.bulletPool = 4;
    // The offer is made from this call when it finds four moves left, so the pool is set just
    // before it.
    GameController::GetMovesLeft();
    RunSeconds(1);
    EXPECT_GT(hud->transform().localScale().x, 0.9f) << "offered at exactly four moves";
    hud->Click();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen(PopupType::MovesAds));
    // The mark is set as soon as the offer is opened, before any video was watched. The end of the
    // test relies on it.
    EXPECT_TRUE(MainModel::attempt.levelAdsAddMove);
    engine::Button* watch = ButtonAt(Popup(PopupType::MovesAds), "content/watch");
    // No ad network is set up here, so the request fails within the click: the button is usable
    // again without a frame run, and the four moves stay four.
    watch->Click();
    EXPECT_TRUE(watch->IsInteractable());
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_EQ(MainModel::attempt.bulletPool, 4);
    ButtonAt(Popup(PopupType::MovesAds), "content/close")->Click();
    RunSeconds(1);
    EXPECT_FALSE(MainModel::attempt.isShooting);

    // Taken once: not offered again at four moves in this attempt.
    engine::DOKill(hud->transform());
    hud->transform().set_localScale({0, 0, 1});
    GameController::GetMovesLeft();
    RunSeconds(1);
    EXPECT_EQ(hud->transform().localScale().x, 0.f);
}

// Opens the same offer twice, first to leave it and then to buy. Leaving keeps all 1000 coins;
// buying takes 300, which leaves 700, and adds three bombs.
TEST_F(LevelPopupsTest, BuyingABoosterTakesItsPriceAndClosingBuysNothing) {
    MainModel::player.totalCoin = 1000;
    GameController::OpenBuySpecialMovesPanel(Booster::Bomb, nullptr, "Blast", 300);
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen(PopupType::SpecialMovesCoin));
    EXPECT_TRUE(popups().m_userCoin->activeSelf()) << "the coin badge shows over the purchase";
    ButtonAt(Popup(PopupType::SpecialMovesCoin), "content/close")->Click();
    RunSeconds(1);
    EXPECT_EQ(MainModel::player.totalCoin, 1000);
    EXPECT_FALSE(IsOpen(PopupType::SpecialMovesCoin));
    EXPECT_FALSE(MainModel::attempt.isShooting);

    // Read after the cancelled offer, so the three bombs counted below can come from the purchase
    // alone.
    const int bombs = MainModel::player.boosterPool[Booster::Bomb];
    GameController::OpenBuySpecialMovesPanel(Booster::Bomb, nullptr, "Blast", 300);
    RunSeconds(0.5f);
    popups().specialPopup.m_btnBuy->Click();
    RunSeconds(1);
    EXPECT_EQ(MainModel::player.totalCoin, 700);
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], bombs + 3);
    EXPECT_FALSE(IsOpen(PopupType::SpecialMovesCoin));
}

// Each booster from its button to its shot: without charges the press offers that booster at its
// price, buying takes the coins, adds three charges and loads it, and its shot takes one charge.
class BoosterPurchaseTest : public LevelSceneTest, public ::testing::WithParamInterface<Booster> {
  protected:
    BoosterPurchaseTest() : LevelSceneTest("popups/fixtures") {}
};

TEST_P(BoosterPurchaseTest, APressWithoutChargesOffersItAndWhatIsBoughtIsLoadedAndShot) {
    // The expected name, description, price and button index come from the booster's own row, so
    // the test follows the table when a price or text changes.
    const BoosterRow& row = Row(GetParam());
    UseLevel("stuck", 31);  // every booster unlocked, none unlimited or gifted
    engine::PlayerPrefs::SetInt("top-level", 30);
    StartLevel(31);
    ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
    MainModel::player.totalCoin = 1000;

    scene().specialBulletButtons[static_cast<std::size_t>(row.buttonIndex)]->Click();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen(PopupType::SpecialMovesCoin));
    const SpecialPopup& offer = popups().specialPopup;
    EXPECT_EQ(offer.m_name->text, row.name);
    EXPECT_EQ(offer.m_description->text, row.description);
    EXPECT_EQ(offer.m_price->text, std::to_string(row.price));
    // Offering the booster must not load it yet: until it is paid for, the shot stays the normal
    // one.
    EXPECT_EQ(MainModel::attempt.bulletType, kBulletNormal);

    offer.m_btnBuy->Click();
    RunSeconds(1);
    EXPECT_FALSE(IsOpen(PopupType::SpecialMovesCoin));
    EXPECT_EQ(MainModel::player.totalCoin, 1000 - row.price);
    // Whole arrays are compared, with 3 in the bought booster's place and the others left as
    // constructed, so a charge added to another pool fails too.
    EXPECT_EQ(MainModel::player.boosterPool, [&] {
        PerBooster<int> pools;
        pools[row.booster] = 3;
        return pools;
    }()) << "only its own pool";
    // Stops here if the booster is not loaded, because the shot below would then be a normal one
    // and say nothing about charges.
    ASSERT_EQ(MainModel::attempt.bulletType, BulletTypeOf(row.booster));

    Shoot({0, 3});
    RunSeconds(3);
    // Loading costs nothing: the pool still held 3 with the booster loaded, and the shot brings it
    // to 2.
    EXPECT_EQ(MainModel::player.boosterPool[row.booster], 2);
}

INSTANTIATE_TEST_SUITE_P(Level, BoosterPurchaseTest,
                         ::testing::Values(Booster::Bomb, Booster::Rainbow, Booster::Lightning,
                                           Booster::Beam),
                         [](const auto& info) { return std::string(Name(info.param)); });

TEST_F(LevelPopupsTest, ThePausePanelSwitchesPersistAndRestartReloadsTheLevel) {
    ASSERT_TRUE(scene().m_btnPause->gameObject().activeInHierarchy());
    scene().m_btnPause->Click();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen(PopupType::PauseSetting));
    engine::GameObject* pause = Popup(PopupType::PauseSetting);
    ButtonAt(pause, "content/music")->Click();
    ButtonAt(pause, "content/sound")->Click();
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_FALSE(SoundManager::IsSoundOn());
    // The default of 1 means on, so reading 0 proves that the click stored the value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music-setting", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound-setting", 1), 0);
    EXPECT_TRUE(Visible(pause, "content/music/icon-off"));

    ButtonAt(pause, "content/restart")->Click();
    // The retry is counted in the click itself, before the scene starts to reload.
    EXPECT_EQ(MainModel::attempt.levelPauseRetryCount, 1);
    // The first wait must see the old level leave the Playing phase. Without it the second wait
    // would be met at once by the level that is still running.
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() != LevelSession::Phase::Playing; }, 5))
        << "the scene reloads";
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 10));
    EXPECT_FALSE(IsOpen(PopupType::PauseSetting)) << "a fresh scene";
}

// The settings page and the panel behind it both have a music switch for the same setting. Turning
// it off on the page must show on the panel's switch after going back.
TEST_F(LevelPopupsTest, ThePausePanelsSettingsPageHasEverySwitchAndBackShowsWhatItChanged) {
    scene().m_btnPause->Click();
    RunSeconds(0.5f);
    engine::GameObject* pause = Popup(PopupType::PauseSetting);
    ButtonAt(pause, "content/settings")->Click();
    ASSERT_TRUE(Visible(pause, "content/settings-page"));
    EXPECT_EQ(TextAt(pause, "content/title"), "SETTINGS");
    const std::string page = "content/settings-page/settings/";
    for (const char* name : {"music", "sound", "vibration", "colorblind", "fullscreen"})
        EXPECT_NE(ButtonAt(pause, page + name), nullptr) << name;

    ButtonAt(pause, page + "music")->Click();
    ButtonAt(pause, page + "fullscreen")->Click();
    // The window mode reaches the backend with the next frame, so its record is read after one has
    // run.
    RunFrames(1);
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_EQ(backend.windowModes(), std::vector<bool>{true});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("fullscreen-setting", -1), 1);

    ButtonAt(pause, "content/settings-page/back")->Click();
    EXPECT_FALSE(Visible(pause, "content/settings-page"));
    EXPECT_EQ(TextAt(pause, "content/title"), "PAUSED");
    EXPECT_TRUE(Visible(pause, "content/music/icon-off")) << "the panel's own switch follows";
    ButtonAt(pause, "content/close")->Click();
    EXPECT_TRUE(RunUntil([] { return !MainModel::attempt.isShooting; }, 3)) << "play resumes";
}

// Any open popup would do; this one is opened through the controller, so no offer has to be earned
// first.
TEST_F(LevelPopupsTest, PauseDoesNothingWhileAPopupIsOpen) {
    MainController::OpenPopup(PopupType::MovesAds, false);
    RunSeconds(0.5f);
    scene().m_btnPause->Click();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsOpen(PopupType::PauseSetting));
}

// A request that cannot be shown must leave no trace, as there would be no popup whose closing
// could undo it. The list of previous popups is checked at once, and the flags that hold up play a
// second later.
TEST_F(LevelPopupsTest, ARequestForAKindThisBuildDoesNotHostLeavesPlayRunning) {
    MainController::OpenPopup(PopupType::TreasureKeys, true);
    EXPECT_TRUE(popups().m_prev.empty());
    RunSeconds(1);
    EXPECT_FALSE(MainModel::attempt.isShooting);
    EXPECT_FALSE(MainModel::attempt.showingPopup);
}

}  // namespace
}  // namespace level_testing
