// The star reward sequence after a newly passed level: the popup's stars pop in with their
// sounds, fly into the level's node, and the map takes taps again only once it is all over.

#include <gtest/gtest.h>

#include "art/ui_sprites.h"
#include "hubs/level_result.h"
#include "menu/map_scene_data.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/image.h"
#include "popups/popup_level_stars.h"
#include "tests/menu/map_fixture.h"

namespace map_testing {
namespace {

// Plays the star sequence for a player who has just passed level 8 and checks it by the clock.
// PassLevelEight prepares progress and the attempt's result, loading scene 1 then builds the map,
// which starts the sequence by itself, and the tests step game time and look at node stars,
// sounds, popup and mask. The preparation must come before the scene load. The mask outlasts the
// popup, so its disappearance is what marks the end.
std::vector<bool> Lit(const LevelButton& b) {
    std::vector<bool> out;
    // A star counts as lit only when it is active in the hierarchy and carries the lit sprite, so
    // a hidden one reads as dark.
    for (const engine::Image* star : {b.LeftStar, b.MiddleStar, b.RightStar})
        out.push_back(star->gameObject().activeInHierarchy() && star->sprite == art::Ui().starLit);
    return out;
}

class MapStarSequenceTest : public MapTest {
  protected:
    /// The player has just passed level 8 with `stars` stars, as the level scene leaves it.
    void PassLevelEight(int stars) {
        // Level 7 is the control: its stars must show at once while those of level 8 are held
        // back.
        engine::PlayerPrefs::SetInt("7-stars", 3);
        engine::PlayerPrefs::SetInt("8-stars", stars);
        engine::PlayerPrefs::SetInt("top-level", 8);
        MainModel::LoadUserInfo();
        // These two fields make it a fresh pass: passLevel holds the node's stars back and the
        // result names level 8.
        MainModel::attempt.passLevel = true;
        MainModel::attempt.levelResult = LevelResult{true, 8, stars, stars};
    }
    static double Now() { return engine::Time::timeAsDouble(); }
    // `map` is set when the scene is built, so this is valid only after a scene load.
    bool MaskShown() const { return map->m_maskLockBtn->activeSelf(); }
};

TEST_F(MapStarSequenceTest, TwoEarnedStarsPopInFlyToTheNodeAndTapsWaitUntilAfterThePopupHasClosed) {
    PassLevelEight(2);
    // Game time is not negative, so -1 stands for "not closed yet".
    double closedAt = -1;
    auto closed = MainController::closePopupEvent.Subscribe([&](PopupType type) {
        if (type == PopupType::LevelStars) closedAt = Now();
    });
    engine::SceneManager::LoadScene(1);
    RunFrames(2);

    EXPECT_EQ(map->currentLevel, 8);
    ASSERT_NE(Node(8), nullptr);
    EXPECT_EQ(Lit(*Node(8)), (std::vector<bool>{false, false, false})) << "the stars are still to come";
    EXPECT_EQ(Lit(*Node(7)), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(popups->IsOpen(PopupType::LevelStars));
    EXPECT_EQ(Heard("clear_star1"), 1);
    EXPECT_EQ(Heard("clear_star2"), 0);
    EXPECT_TRUE(MaskShown());

    RunSeconds(0.6f);
    EXPECT_EQ(Heard("clear_star2"), 1);
    RunSeconds(1.7f);  // both popped, the panel gone, the first copy on its way
    EXPECT_EQ(Heard("clear_star3"), 0);
    // One flying copy for each earned star.
    ASSERT_EQ(map->starObjs.size(), 2u);
    EXPECT_FALSE(PopupLevelStars::Current()->m_panel->parent()->gameObject().activeSelf());

    RunSeconds(1.2f);  // both flights have landed
    EXPECT_EQ(Lit(*Node(8)), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(MaskShown());
    ASSERT_TRUE(RunUntil([&] { return closedAt >= 0; }, 2));
    EXPECT_FALSE(MainModel::attempt.passLevel);

    // The mask stays up this long after the close event; the tolerance of 0.05 s is three frames
    // at 60 per second.
    const double blocked = MapSceneData::kPerStar * 2 + MapSceneData::kBeforeClose;
    ASSERT_TRUE(RunUntil([&] { return !MaskShown(); }, 5));
    EXPECT_NEAR(Now() - closedAt, blocked, 0.05);
    RunSeconds(0.5f);
    EXPECT_FALSE(popups->IsOpen(PopupType::LevelStars));
    for (const auto& copy : map->starObjs) EXPECT_FALSE(copy) << "the copies are gone";

    // Back on the map later: the stars are simply there.
    backend.recordedAudio().Clear();
    // The load builds a new map, so Node and MaskShown now look at that one. passLevel was cleared
    // by the sequence, so nothing is played again.
    engine::SceneManager::LoadScene(1);
    RunFrames(3);
    EXPECT_EQ(Lit(*Node(8)), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(popups->IsOpen(PopupType::LevelStars));
    EXPECT_EQ(Heard("clear_star1"), 0);
    EXPECT_FALSE(MaskShown());
}

TEST_F(MapStarSequenceTest, TheNodeKeepsItsStarsWhenItsPageIsBoundAgainAfterTheSequence) {
    PassLevelEight(3);
    engine::SceneManager::LoadScene(1);
    RunFrames(2);
    ASSERT_TRUE(RunUntil([&] { return !MaskShown(); }, 10));
    // Level 8 is on entry 185, so entry 100 takes its page far out of view and the jump back has
    // to bind it anew. Stars painted only on the old cell would be lost.
    View().JumpTo(100, MapScrollView::Alignment::Middle);
    RunFrames(2);
    View().JumpTo(EntryForLevel(8), MapScrollView::Alignment::Middle);
    RunFrames(2);
    EXPECT_EQ(Lit(*Node(8)), (std::vector<bool>{true, true, true}));
}

TEST_F(MapStarSequenceTest, BehindAnOpenPopupTheSequenceKeepsItsTimeAndItsPopupNeverOpensLate) {
    PassLevelEight(2);
    // afterBuild runs before the map starts, so this popup is already open when the sequence asks
    // for its own.
    afterBuild = [this] { popups->OpenPopup(PopupType::PlayGame, {}); };
    engine::SceneManager::LoadScene(1);
    RunFrames(2);
    ASSERT_TRUE(popups->IsOpen(PopupType::PlayGame));
    EXPECT_FALSE(popups->IsOpen(PopupType::LevelStars)) << "it waits in the queue";
    EXPECT_EQ(Heard("clear_star1"), 1);
    RunSeconds(3.6f + 2 + 0.1f);  // the sequence's whole length
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(MainModel::attempt.passLevel);
    EXPECT_EQ(Lit(*Node(8)), (std::vector<bool>{true, true, false}));

    MainController::ClosePopup(PopupType::PlayGame, false);
    // Gives the queue time to open a leftover request, which must not happen once the sequence is
    // over.
    RunSeconds(1);
    EXPECT_FALSE(popups->IsOpen(PopupType::LevelStars));
    EXPECT_TRUE(popups->m_queue.empty());
    EXPECT_TRUE(popups->m_prev.empty());
}

TEST_F(MapStarSequenceTest, TapsOnTheMapWaitForTheSequence) {
    PassLevelEight(1);
    engine::SceneManager::LoadScene(1);
    RunFrames(2);
    RunSeconds(3.5f);  // the popup has closed by now
    // The point is used again for the tap at the end, which works because the map must not move in
    // between.
    const engine::Vec2 seven = Centre(*Node(7)->m_icon);
    Tap(seven);
    EXPECT_TRUE(loaded.empty()) << "the mask swallows the tap";
    const float still = View().scrollPosition();
    // A key and a direct call both try to move the map. Neither may shift it at all, hence the
    // exact comparison.
    backend.PressKey(engine::KeyCode::PageUp);
    map->JumpToNextLevel();
    RunFrames(20);
    EXPECT_EQ(View().scrollPosition(), still) << "and the map holds still";
    ASSERT_TRUE(RunUntil([&] { return !MaskShown(); }, 5));
    Tap(seven);
    // The same point now loads level 7, so the earlier tap did hit the node and was stopped by the
    // mask.
    EXPECT_EQ(loaded, std::vector<int>{7});
}

}  // namespace
}  // namespace map_testing
