// What a shot adds to the daily quest: each booster shot for a booster-shot quest, and for a
// colour quest the bubbles of that colour the shot takes, booster shots included.

#include <gtest/gtest.h>

#include "tests/launcher/launcher_fixture.h"

namespace launcher_testing {
namespace {

struct QuestCase {
    const char* name;
    int questType;
    Booster booster;
    int reported;  // units the shot reports to the level
};

class QuestCountTest : public LauncherTest, public ::testing::WithParamInterface<QuestCase> {
  protected:
    /// The quest counts on any level from the start.
    void SetUp() override {
        RemoteConfig::values.levelBackToMain = 0;
        RemoteConfig::values.levelShowQuest = 0;
        reports_ = GameController::onQuestProgressEvent.Subscribe([this](int n) { reported += n; });
    }
    int reported = 0;

  private:
    engine::Subscription reports_;
};

// Each booster aimed just right of centre lands by the pair of reds at the top middle ("two-matches").
TEST_P(QuestCountTest, ABoosterShotReportsWhatTheQuestCounts) {
    const QuestCase& c = GetParam();
    MainModel::player.playerQuestType = c.questType;
    MainModel::player.playerQuestProgress = 0;
    StartLevel("two-matches");
    MainModel::player.boosterPool[c.booster] = 1;
    shooter_->OnChangeTo(c.booster);
    Shoot(Above(0.1f), 6);
    EXPECT_EQ(reported, c.reported);
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, QuestCountTest,
    ::testing::Values(QuestCase{"BombShotForABombQuest", kQuestBombShots, Booster::Bomb, 1},
                      QuestCase{"BeamShotForABeamQuest", kQuestBeamShots, Booster::Beam, 1},
                      QuestCase{"BombShotForABeamQuest", kQuestBeamShots, Booster::Bomb, 0},
                      // The aim's preview has already marked the reds it would take.
                      QuestCase{"RainbowTakingTheRedPair", 3, Booster::Rainbow, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace launcher_testing
