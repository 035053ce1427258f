// The level HUD during play: the score bar's stars, the moves counter after a continue.

#include <gtest/gtest.h>

#include "board/score_calculator.h"
#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "level/game_scene.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

class LevelHudTest : public LevelSceneTest {
  protected:
    ScoreCalculator* Score() {
        engine::GameObject* bar = engine::GameObject::Find("hud-canvas/score-panel/score-bar");
        return bar ? bar->GetComponent<ScoreCalculator>() : nullptr;
    }
    bool Lit(ScoreCalculator& s, int i) {
        auto* image = s.stars[static_cast<std::size_t>(i)]->GetComponent<engine::Image>();
        return image && image->sprite == s.m_spriteStars[0];
    }
};

TEST_F(LevelHudTest, EachStarLightsWhenTheScorePassesItsThreshold) {
    UseLevel("long", 5);
    StartLevel(5);
    ScoreCalculator* s = Score();
    ASSERT_NE(s, nullptr);
    struct Step {
        int points;
        int lit;
    } steps[] = {{900, 0}, {100, 1}, {1500, 2}, {7200, 3}};
    for (const Step& step : steps) {
        GameController::UpdateScore(step.points);
        RunSeconds(3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Lit(*s, i), i < step.lit) << "star " << i << " at " << s->score;
    }
}

TEST_F(LevelHudTest, MovesAddedByTheContinueShowAtOnce) {
    UseLevel("long", 5);
    StartLevel(5);
    const int before = MainModel::attempt.bulletPool;
    MainController::AddMovesAds(3);
    RunFrames(1);
    EXPECT_EQ(MainModel::attempt.bulletPool, before + 3);
    EXPECT_EQ(scene().m_textAmmo->text, std::to_string(before + 3));
}

}  // namespace
}  // namespace level_testing
