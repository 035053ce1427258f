// The score bar: star fractions, stars earned, star awards, the score text, a won level's stars.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/score_calculator.h"
#include "hubs/game_controller.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "services/board_sound.h"
#include "tests/board/board_fixture.h"

using hexpop::GameController;
using hexpop::MainModel;

namespace {

// Builds a score bar on a headless board and drives it by setting its progress value, by
// GameController::UpdateScore or by completing the level. The thresholds travel through the static
// MainModel::attempt, so Bar fills them in before it builds the bar. Tests then read the stars,
// sounds, text and events that come out.
class ScoringTest : public board_testing::BoardTest {
  protected:
    hexpop::ScoreCalculator* Bar(int star1, int star2, int max) {
        MainModel::attempt.levelStar1 = star1;
        MainModel::attempt.levelStar2 = star2;
        MainModel::attempt.levelMaxScore = max;
        auto* hud = engine::GameObject::Create("hud");
        auto* calc = hexpop::BuildScoreBar(hud->transform());
        // One frame passes before any test reads the markers or changes the progress.
        RunFrames(1);
        return calc;
    }
};

TEST_F(ScoringTest, StarsEarnedAgainstTheThresholds) {
    auto* calc = Bar(1000, 3000, 6000);
    // Markers are fractions of the maximum: 1000/6000 is one sixth and 3000/6000 is one half.
    EXPECT_FLOAT_EQ(calc->starScore1, 1.f / 6);
    EXPECT_FLOAT_EQ(calc->starScore2, 0.5f);
    // Thresholds are inclusive: 999 earns nothing and 1000 earns the first star. Going past the
    // maximum still gives three.
    for (auto [value, stars] :
         {std::pair{999, 0}, {1000, 1}, {2999, 1}, {3000, 2}, {5999, 2}, {6000, 3}, {9000, 3}}) {
        calc->scoreProgress->set_value(static_cast<float>(value));
        EXPECT_EQ(calc->GetStarIndex(), stars) << value;
    }
}

TEST_F(ScoringTest, MissingThresholdsSitAtTenAndSixtyPercentAndNoMaximumGivesNoStars) {
    auto* calc = Bar(0, 0, 5000);
    EXPECT_FLOAT_EQ(calc->starScore1, 0.1f);
    EXPECT_FLOAT_EQ(calc->starScore2, 0.6f);
    EXPECT_FLOAT_EQ(calc->starProgress2->value(), 0.6f);
    // With a maximum of 0 there is nothing to measure against, so even a progress of 100 earns no
    // star.
    calc->SetMaxScore(0);
    calc->scoreProgress->set_value(100);
    EXPECT_EQ(calc->GetStarIndex(), 0);
}

TEST_F(ScoringTest, ABurstCrossingTwoMarkersAwardsBothStarsOnceInOrder) {
    std::vector<std::string> played;
    // The sink gets every board sound, so other clips are filtered out by prefix. It holds a
    // reference to the local list and must be removed before the test returns.
    hexpop::BoardSound::SetSink([&](std::string_view clip, bool, bool) {
        if (clip.rfind("play_star", 0) == 0) played.emplace_back(clip);
    });
    auto* calc = Bar(1000, 3000, 6000);
    // One jump from 0 to 3500 passes 1000 and 3000 but not 6000, so two stars are due at once.
    GameController::UpdateScore(3500);
    RunSeconds(3);
    hexpop::BoardSound::SetSink({});
    EXPECT_EQ(played, (std::vector<std::string>{"play_star1", "play_star2"}));
    EXPECT_TRUE(calc->checkStars[0] && calc->checkStars[1] && !calc->checkStars[2]);
    EXPECT_EQ(calc->txt_score->text, "3,500");
}

TEST_F(ScoringTest, ScoreTextGroupsThousandsAndHidesZero) {
    for (auto [score, text] :
         {std::pair{0, ""}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}})
        EXPECT_EQ(hexpop::FormatScore(score), text);
}

TEST_F(ScoringTest, AWonLevelRecordsBetterStars) {
    auto* calc = Bar(1000, 3000, 6000);
    calc->currentLevel = 4;
    calc->scoreProgress->set_value(3000);
    // -1 is no possible star count, so a popup event that never fires cannot pass for one that
    // reports 0.
    int results = 0, popupStars = -1;
    // The handlers must be in place before OnLevelComplete, which raises both events.
    auto a = GameController::onLevelResultOpenEvent.Subscribe([&] { ++results; });
    auto b = GameController::onLevelStarPopupEvent.Subscribe([&](int n) { popupStars = n; });
    MainModel::attempt.currentLevel = 4;
    calc->OnLevelComplete();
    EXPECT_EQ(MainModel::attempt.levelResult->currentPlaythroughStars, 2);
    // The result keeps the best from before this win, 0, while the stored stars for level 4
    // already rise to 2.
    EXPECT_EQ(MainModel::attempt.levelResult->highestStars, 0);
    EXPECT_EQ(MainModel::GetLevelStar(4), 2);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(popupStars, 2);
}

}  // namespace
