// The booster fly-in at level start: a gift becomes saved charges as soon as the popup opens (so
// leaving mid-flight keeps it), play waits for the flights and resumes after, and a booster armed
// by the menu's video offer shows as boosted without taking a charge.

#include <gtest/gtest.h>

#include "model/booster_flags.h"
#include "platform/settings_store.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

class BoosterFlyInTest : public LevelSceneTest {
  protected:
    BoosterFlyInTest() : LevelSceneTest("popups/fixtures") {}

    /// Loads map level `level` and runs until the intro has opened the gate.
    void Intro(int level) {
        UseLevel("stuck", level);
        MainModel::SaveMapLevel(level, false);
        RegisterScenes();
        StartServices();
        engine::SceneManager::LoadScene(SceneIndex::Level);
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 10));
    }
    /// Runs until play is released after the flights.
    bool Resumed() {
        return RunUntil([] { return !MainModel::attempt.isShooting && !MainModel::attempt.showingPopup; },
                        10);
    }
    static int Saved(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }
};

struct GiftCase {
    int level;
    Booster booster;
    const char* pool;
    const char* gifted;
};

class LevelGiftTest : public BoosterFlyInTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(LevelGiftTest, AFreshPlayerHoldsTwoSavedChargesAndPlayResumesAfterTheFlights) {
    const GiftCase& c = GetParam();
    Intro(c.level);
    ASSERT_TRUE(IsOpen(PopupType::BoosterAds));
    EXPECT_TRUE(MainModel::attempt.isShooting) << "no shot while the icons fly";
    // Credited before the icons move.
    EXPECT_EQ(Saved(c.pool), kGiftCharges);
    EXPECT_EQ(Saved(c.gifted), 1);
    EXPECT_TRUE(MainModel::attempt.boostedItem.empty());

    ASSERT_TRUE(Resumed());
    EXPECT_FALSE(IsOpen(PopupType::BoosterAds));
    EXPECT_EQ(MainModel::player.boosterPool[c.booster], kGiftCharges);
    EXPECT_EQ(Saved(c.pool), kGiftCharges);
    EXPECT_FALSE(MainModel::attempt.boosted[c.booster]) << "a gift is charges, not an armed booster";
    EXPECT_EQ(popups().transform().Find("flying-icon"), nullptr) << "every flying icon is gone";
}

INSTANTIATE_TEST_SUITE_P(
    GiftLevels, LevelGiftTest,
    ::testing::Values(GiftCase{20, Booster::Rainbow, "user-rainbow", "rainbow-gift-level"},
                      GiftCase{30, Booster::Lightning, "user-lightning", "lightning-gift-level"}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(BoosterFlyInTest, AGiftTheMenuQueuedIsNotQueuedAgainByTheLevel) {
    QueueLevelGift(20);  // the level-start popup's play button
    Intro(20);
    ASSERT_TRUE(Resumed());
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Rainbow], kGiftCharges);
}

TEST_F(BoosterFlyInTest, LeavingMidFlightKeepsTheGiftAndItIsNotGivenTwice) {
    Intro(20);
    ASSERT_TRUE(IsOpen(PopupType::BoosterAds));
    RunSeconds(1);
    engine::SceneManager::LoadScene(SceneIndex::Level);  // the pause panel's restart
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() != LevelSession::Phase::Playing; }, 1));
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 10));
    EXPECT_FALSE(IsOpen(PopupType::BoosterAds)) << "nothing left to fly";
    ASSERT_TRUE(Resumed());
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Rainbow], kGiftCharges);
    EXPECT_EQ(Saved("user-rainbow"), kGiftCharges);
}

TEST_F(BoosterFlyInTest, ABoosterArmedByTheVideoOfferShowsBoostedAndTakesNoCharge) {
    MainController::OnBoostedItem(Booster::Bomb);
    Intro(12);
    ASSERT_TRUE(IsOpen(PopupType::BoosterAds));
    ASSERT_TRUE(Resumed());
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], 0);
    EXPECT_TRUE(MainModel::attempt.boosted[Booster::Bomb]);
    for (const SpecialBullet& sb : scene().specialBullets)
        EXPECT_EQ(sb.m_boostedFill && sb.m_boostedFill->activeSelf(), sb.booster == Booster::Bomb)
            << Name(sb.booster);
}

}  // namespace
}  // namespace level_testing
