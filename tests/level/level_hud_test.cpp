// The level HUD during play: the score bar's stars, the moves counter after a continue, the
// treasure keys flying from the board to their slots.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/score_calculator.h"
#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "level/game_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/device.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_events.h"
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

// ---- the pause button, tapped as a player taps it ----

struct PauseCase {
    const char* when;
    bool lastShotFirst;  ///< fire the shot that clears the one-shot board just before the tap
    bool opens;
};

class LevelPauseTest : public LevelHudTest, public ::testing::WithParamInterface<PauseCase> {
  protected:
    /// Touches the middle of `button` for a frame and lets go (the real input path).
    void Tap(const engine::Button& button) {
        const engine::Vec2 canvas =
            button.gameObject().GetComponent<engine::RectTransform>()->canvasRect().center();
        const float w = static_cast<float>(engine::Screen::width()),
                    h = static_cast<float>(engine::Screen::height());
        const engine::Vec2 screen{(canvas.x + engine::kCanvasWidth / 2) * w / engine::kCanvasWidth,
                                  (canvas.y + engine::kCanvasHeight / 2) * h / engine::kCanvasHeight};
        backend.SetPointer(screen, true);
        RunFrames(1);
        backend.SetPointer(screen, false);
        RunFrames(1);
    }
};

TEST_P(LevelPauseTest, ATapOnThePauseButtonOpensThePanelOnlyWhileThePlayerMayAim) {
    const PauseCase& c = GetParam();
    UseLevel("one-shot", 7);  // the pause button shows from level 7, for a player who has reached it
    engine::PlayerPrefs::SetInt("top-level", 6);
    SkipTutorials();
    StartLevel(7);
    ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
    if (c.lastShotFirst) Shoot({0, 3});
    engine::Button* pause = scene().m_btnPause;
    ASSERT_TRUE(pause && pause->gameObject().activeInHierarchy());
    Tap(*pause);
    RunSeconds(0.5f);
    EXPECT_EQ(IsOpen(PopupType::PauseSetting), c.opens);
    if (c.lastShotFirst) {
        // The shot goes on to the win, whose panel is not left under a pause panel.
        ASSERT_TRUE(RunUntil([this] { return menu().resultShown(); }, 6));
        EXPECT_FALSE(IsOpen(PopupType::PauseSetting));
    }
}

INSTANTIATE_TEST_SUITE_P(States, LevelPauseTest,
                         ::testing::Values(PauseCase{"aiming", false, true},
                                           PauseCase{"last_shot", true, false}),
                         [](const auto& info) { return std::string(info.param.when); });

struct KeyCase {
    int held;  // keys held before the one that flies
    int slot;  // the slot it lands on
};

class LevelKeysTest : public LevelHudTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(LevelKeysTest, AKeyFromTheBoardFliesToItsSlotWhichThenShowsItFilled) {
    const KeyCase& c = GetParam();
    UseLevel("long", 5);
    MainModel::player.keyQuantity = c.held;
    StartLevel(5);
    GameScene& s = scene();
    ASSERT_EQ(s.m_spriteTreasureKeys.size(), 2u) << "a filled and an empty key";
    engine::GameObject* icon = engine::GameObject::Create("key-icon");
    icon->AddComponent<engine::SpriteRenderer>()->sprite = s.m_spriteTreasureKeys[0];
    icon->transform().set_position({0, 0, 0});
    engine::Ref<engine::GameObject> flying(icon);
    GameController::UpdateTreasureKey(1, &icon->transform());
    RunSeconds(0.68f);
    ASSERT_TRUE(flying);
    // Where it is on the screen is where its slot is on the HUD.
    const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(flying->transform().position());
    const engine::Vec2 at = engine::UiEvents::ScreenToCanvas({screen.x, screen.y});
    const engine::Vec2 slot = s.treasureKeys[static_cast<std::size_t>(c.slot)]
                                  ->gameObject()
                                  .GetComponent<engine::RectTransform>()
                                  ->canvasRect()
                                  .center();
    EXPECT_NEAR(at.x, slot.x, 30);
    EXPECT_NEAR(at.y, slot.y, 30);
    RunSeconds(1.5f);
    EXPECT_FALSE(flying) << "the flying key is gone once it landed";
    for (std::size_t i = 0; i < s.treasureKeys.size(); ++i)
        EXPECT_EQ(s.treasureKeys[i]->sprite,
                  s.m_spriteTreasureKeys[static_cast<int>(i) <= std::min(c.held, 2) ? 0 : 1])
            << "slot " << i;
}

INSTANTIATE_TEST_SUITE_P(Holdings, LevelKeysTest,
                         ::testing::Values(KeyCase{0, 0}, KeyCase{2, 2},
                                           KeyCase{4, 2}));  // more than the slots

}  // namespace
}  // namespace level_testing
