// A challenge step in the level scene: named by its step, its win recorded as a step (not as map
// progress), and each way out asking for the challenge's interstitial and going back to the menu
// (which opens on the challenge screen) or into the step again.

#include <gtest/gtest.h>

#include <string>

#include "hubs/scene_index.h"
#include "model/challenge_day.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "services/ads_manager.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

class ChallengeExitsTest : public LevelSceneTest {
  protected:
    ChallengeExitsTest() { Prepare(); }
    /// A player with today's set on the challenge screen, in a process of their own.
    void Prepare() {
        MainModel::player.challengeLevels = ChallengeDay::DrawSet(2027001);
        step3_ = MainModel::player.challengeLevels[2];
        UseLevel("one-shot", step3_);
        MainModel::player.topLevel = 30;
        MainModel::SaveAllInfo();
        MainModel::attempt.isChallengeLevel = true;  // played from the challenge screen
    }
    void WinStep3() {
        StartLevel(step3_);
        Shoot({0, 3});
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Won; }, 15));
        RunSeconds(2);
    }
    void NewProcess() {
        engine_.reset();
        engine::PlayerPrefs::SetStore(nullptr);
        ResetAllHubState();
        engine_ = std::make_unique<engine::Engine>(&backend);
        engine_->set_assetsRoot(assets_.path());
        engine::Random::InitState(3);
        Prepare();
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }

    int step3_ = 0;
};

TEST_F(ChallengeExitsTest, AWonStepCountsAsAStepAndLeavesMapProgressAlone) {
    WinStep3();
    EXPECT_EQ(scene().m_levelLabel->text, "LEVEL 3");
    EXPECT_EQ(menu().txt_mapLevel->text, "LEVEL 3");
    EXPECT_EQ(MainModel::GetChallengeTopLevel(), 1) << "one step more, whichever it was";
    EXPECT_EQ(MainModel::GetTopLevel(), 30);
    EXPECT_GE(MainModel::GetLevelStar(step3_), 1) << "recorded under its own level number";
}

TEST_F(ChallengeExitsTest, EachWayOutAsksForTheChallengesInterstitialAndGoesWhereItShould) {
    const struct {
        const char* what;
        bool won;
        void (GameSceneMenu::*exit)();
        const char* placement;
        const char* scene;
        int mapLevel;  ///< the step whose level is stored (1-based)
    } cases[] = {
        {"next", true, &GameSceneMenu::NextLevel, "NEXT_LEVEL_CHALLENGE", "Main", 4},
        {"home after a win", true, &GameSceneMenu::LoadMainScene, "BACK_HOME_CHALLENGE", "Main", 3},
        {"replay after a win", true, &GameSceneMenu::Restart, "REPLAY_CHALLENGE", "Level", 3},
        {"retry after a loss", false, &GameSceneMenu::Restart, "RETRY_CHALLENGE", "Level", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewProcess();
        if (c.won) {
            WinStep3();
        } else {
            StartLevel(step3_);
            menu().GameOver();
            RunSeconds(1);
            EXPECT_EQ(menu().txt_mapLevel->text, "LEVEL 3");
        }
        const std::size_t asked = AdsManager::requestedInterstitials().size();
        (menu().*c.exit)();
        ASSERT_EQ(AdsManager::requestedInterstitials().size(), asked + 1);
        EXPECT_EQ(AdsManager::requestedInterstitials().back(), c.placement);
        EXPECT_EQ(MainModel::GetMapLevel(),
                  MainModel::player.challengeLevels[static_cast<std::size_t>(c.mapLevel - 1)]);
        RunUntil([] { return false; }, 2);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_TRUE(MainModel::attempt.isChallengeLevel) << "still in the challenge track";
    }
}

}  // namespace
}  // namespace level_testing
