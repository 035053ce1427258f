// Reduced motion in the level: the pause panel's motion switch beside the symbols stores it, the
// camera's glide down the board is cut short, and the win shows no confetti; with the option off
// both play in full.

#include <gtest/gtest.h>

#include "level/win_confetti.h"
#include "model/reduced_motion.h"
#include "platform/engine/ui/image.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

constexpr engine::Vec2 kStraightUp{0, 3};

class ReducedMotionTest : public LevelSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReducedMotionTest, TheIntroIsShortAndTheWinHasNoConfettiOnlyWhenReduced) {
    const bool reduced = GetParam();
    ReducedMotion::Set(reduced);
    UseLevel("one-shot", 4);
    MainModel::SaveMapLevel(4, false);
    RegisterScenes();
    StartServices();
    engine::SceneManager::LoadScene(SceneIndex::Level);
    const float start = engine::Time::time();
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 10));
    const float intro = engine::Time::time() - start;
    if (reduced)
        EXPECT_LT(intro, 2.f);
    else
        EXPECT_GT(intro, 2.7f);  // the glide's 1.8 s and the 1 s gate

    RunUntil([] { return !MainModel::attempt.isShooting; }, 3);
    Shoot(kStraightUp);
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Won; }, 15));
    ASSERT_TRUE(RunUntil([this] { return Visible(menu().resultPopup, "content/win"); }, 10));
    RunSeconds(0.5f);
    auto* confetti = menu().resultPopup->FindChild("content/win/confetti")->GetComponent<WinConfetti>();
    ASSERT_NE(confetti, nullptr);
    int shown = 0;
    for (const auto& flake : confetti->flakes)
        if (flake.image && flake.image->color.a > 0) ++shown;
    if (reduced)
        EXPECT_EQ(shown, 0);
    else
        EXPECT_GT(shown, 0);
}

TEST_F(LevelSceneTest, ThePausePanelsMotionSwitchStoresReducedMotionBesideTheSymbols) {
    UseLevel("one-shot", 7);  // the pause button shows from level 7, for a player who has reached it
    engine::PlayerPrefs::SetInt("top-level", 6);
    SkipTutorials();
    StartLevel(7);
    ASSERT_TRUE(scene().m_btnPause->gameObject().activeInHierarchy());
    scene().m_btnPause->Click();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsOpen(PopupType::PauseSetting));
    engine::GameObject* pause = Popup(PopupType::PauseSetting);
    engine::Button* motion = ButtonAt(pause, "content/motion");
    ASSERT_NE(motion, nullptr);
    ASSERT_NE(ButtonAt(pause, "content/colorblind"), nullptr);
    EXPECT_TRUE(Visible(pause, "content/motion/icon"));

    motion->Click();
    EXPECT_TRUE(ReducedMotion::IsOn());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("reduced-motion", -1), 1);
    EXPECT_TRUE(Visible(pause, "content/motion/icon-off"));
    motion->Click();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("reduced-motion", -1), 0);
    EXPECT_TRUE(Visible(pause, "content/motion/icon"));
}

INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
}  // namespace level_testing
