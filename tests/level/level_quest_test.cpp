// The day's quest in the level scene: the bubbles of the quest colour a won level popped are added
// to the quest's counter (the shot's own bubble not among them); a finished quest counts nothing.

#include <gtest/gtest.h>

#include <string>

#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

constexpr int kLevel = 16;                 // the quest unlocks at 16
constexpr engine::Vec2 kStraightUp{0, 3};  // the blue bullet joins the blue pair: three pop

struct QuestCase {
    const char* name;
    int type, step, count;
    int countAfter;
};

class LevelQuestTest : public LevelSceneTest, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(LevelQuestTest, AWonLevelAddsTheQuestColourItPopped) {
    const QuestCase& c = GetParam();
    UseLevel("one-shot", kLevel);
    engine::PlayerPrefs::SetInt("top-level", kLevel - 1);
    MainModel::GetTopLevel();
    MainModel::UpdateQuestProgress(c.type, c.step, c.count, true);
    StartLevel(kLevel);
    ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
    Shoot(kStraightUp);
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Won; }, 15));
    RunSeconds(3);
    EXPECT_EQ(MainModel::player.playerQuestObjectiveProgress, c.countAfter);
    EXPECT_EQ(MainModel::player.playerQuestProgress, c.step);
}

INSTANTIATE_TEST_SUITE_P(Quests, LevelQuestTest,
                         ::testing::Values(QuestCase{"BlueQuestCountsTheBluePair", 0, 1, 40, 42},
                                           QuestCase{"RedQuestCountsNothingHere", 3, 0, 40, 40},
                                           QuestCase{"FinishedQuestCountsNothing", 0, 3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level_testing
