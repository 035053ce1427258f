// The exits of a won level with an ad network: the next scene waits for the interstitial, and the
// level goes on at once when none may show.

#include <gtest/gtest.h>

#include "backends/headless/scripted_ad_service.h"
#include "platform/ad_service.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

class LevelExitAdsTest : public LevelSceneTest {
  protected:
    LevelExitAdsTest() {
        engine::AdServices::SetMediation(mediation);
        UseLevel("one-shot", 8);
        UseLevel("one-shot", 9);
        engine_->time().unscaledTime = 100;  // past the first interstitial's wait
    }
    ~LevelExitAdsTest() override { engine::AdServices::SetMediation(nullptr); }

    /// Level 8 won and its result screen up, with the ads started as the game starts them.
    void WinLevel8() {
        StartLevel(8);
        SystemController::InitAds();
        RunFrames(2);
        Shoot({0, 3});
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Won; }, 15));
        RunSeconds(2);  // stars and the gift bar
    }
    bool UntilLevel9() {
        return RunUntil(
            [] {
                return LevelSession::phase() == LevelSession::Phase::Playing &&
                       MainModel::attempt.currentLevel == 9;
            },
            10);
    }

    std::shared_ptr<engine::ScriptedMediationService> mediation =
        std::make_shared<engine::ScriptedMediationService>();
};

TEST_F(LevelExitAdsTest, TheNextLevelLoadsOnlyAfterTheInterstitialClosed) {
    mediation->showSeconds = 3;
    WinLevel8();
    menu().m_resultNextBtn->Click();
    EXPECT_EQ(mediation->Count("ShowInterstitial:NEXT_LEVEL"), 1);
    RunSeconds(2.5f);
    EXPECT_EQ(LevelSession::phase(), LevelSession::Phase::Won) << "the level stays behind the interstitial";
    ASSERT_TRUE(UntilLevel9());
}

TEST_F(LevelExitAdsTest, WithoutAnInterstitialTheNextLevelLoadsAtOnce) {
    mediation->interstitialLoadFailures = {"no fill", "no fill", "no fill"};
    WinLevel8();
    menu().m_resultNextBtn->Click();
    EXPECT_EQ(mediation->Count("ShowInterstitial"), 0);
    EXPECT_EQ(AdsManager::requestedInterstitials(), std::vector<std::string>{"NEXT_LEVEL"});
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() != LevelSession::Phase::Won; }, 1));
    ASSERT_TRUE(UntilLevel9());
}

}  // namespace
}  // namespace level_testing
