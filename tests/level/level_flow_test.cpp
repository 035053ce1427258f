// A whole attempt through the level scene: the win with its bonus and result, the empty-board test
// before the moves test, obstacles at the win, "next" on the last map level, a level file that
// does not load.

#include <gtest/gtest.h>

#include "board/ball_object.h"
#include "platform/engine/ui/slider.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

/// Straight up from the launch point: the bullet snaps into row 0, column 5 (between the pair).
constexpr engine::Vec2 kStraightUp{0, 3};

// Plays whole attempts headlessly and checks what they leave in the session, the model, the stored
// prefs and the result screen. A test copies a fixture in with UseLevel and seeds the top level
// where it matters, both before StartLevel, because opening the scene reads them. Most then fire a
// single bullet and poll LevelSession's phase frame by frame, as the bonus, falls and fades take
// time. Phase, model and grid are static state, which the base fixture resets around each test.
class LevelFlowTest : public LevelSceneTest {};

TEST_F(LevelFlowTest, ClearingTheBoardWinsRecordsTheResultAndRaisesTheTopLevel) {
    UseLevel("one-shot", 4);
    // Stored one below the level played, so that the win has something to raise: 3 becomes 4 in
    // the GetTopLevel check below.
    engine::PlayerPrefs::SetInt("top-level", 3);
    StartLevel(4);
    ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
    EXPECT_EQ(scene().remainBall, 2);
    EXPECT_EQ(MainModel::attempt.bulletPool, 3);

    Shoot(kStraightUp);
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Won; }, 15));
    // Two moves were left: 500 points each on top of the pops.
    EXPECT_GE(MainModel::attempt.currentScore, 2 * 500);
    // Of the 3 bullets one was fired, and the win bonus used up the other two, so the pool is
    // empty once the phase is Won.
    EXPECT_EQ(MainModel::attempt.bulletPool, 0);
    EXPECT_TRUE(menu().resultShown());
    EXPECT_TRUE(Visible(menu().resultPopup, "content/win"));
    EXPECT_FALSE(Visible(menu().resultPopup, "content/lose"));
    EXPECT_EQ(TextAt(menu().resultPopup, "content/title"), "LEVEL 4");
    // Asserted rather than expected, because the lines below dereference the optional.
    ASSERT_TRUE(MainModel::attempt.levelResult.has_value());
    EXPECT_TRUE(MainModel::attempt.levelResult->isComplete);
    EXPECT_EQ(MainModel::attempt.levelResult->mapLevel, 4);
    EXPECT_EQ(MainModel::attempt.levelResult->currentPlaythroughStars, 3);
    EXPECT_EQ(MainModel::GetLevelStar(4), 3);
    EXPECT_EQ(MainModel::GetTopLevel(), 4);
    EXPECT_TRUE(MainModel::attempt.passLevel);
    EXPECT_EQ(MainModel::GetLevelScore(), MainModel::attempt.currentScore);
    // The bonus emptied the pool, and an empty pool on a cleared board must not bring up the offer
    // of more moves.
    EXPECT_FALSE(IsOpen(PopupType::MovesCoin));
}

TEST_F(LevelFlowTest, ClearingTheBoardWithTheLastMoveWinsWithoutAContinueOffer) {
    UseLevel("last-move", 4);
    StartLevel(4);
    // With a pool of 1 the shot empties the board and the pool together, so the win holds only if
    // the board is tested before the moves.
    ASSERT_EQ(MainModel::attempt.bulletPool, 1);
    Shoot(kStraightUp);
    // Waits for an end of whatever kind, so that a wrong outcome shows as a phase mismatch below
    // and not as a timeout.
    ASSERT_TRUE(RunUntil([] { return LevelSession::ended(); }, 15));
    EXPECT_EQ(LevelSession::phase(), LevelSession::Phase::Won);
    EXPECT_EQ(MainModel::attempt.FailRetryCounter, 0);
    EXPECT_FALSE(Popup(PopupType::MovesCoin)->activeSelf());
}

TEST_F(LevelFlowTest, ObstaclesLeftAtTheWinFallAndTheLevelIsWon) {
    UseLevel("obstacles", 8);
    StartLevel(8);
    EXPECT_EQ(scene().remainBall, 2) << "metal and wood are not counted";
    Shoot(kStraightUp);
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Won; }, 15));
    for (const TileRow& row : HexGridLayout::CurrentGrid())
        for (const TilePtr& tile : row) {
            // A bubble already marked as removed counts as gone even if its cell still points to
            // it.
            BallObject* b = tile ? tile->GetBallObj() : nullptr;
            // The message may use tile without a null check: it is built only on failure, which
            // needs a non-null b and therefore a tile.
            EXPECT_TRUE(!b || b->IsRemoved())
                << "cell " << tile->x << "," << tile->y << " still holds a bubble";
        }
}

TEST_F(LevelFlowTest, NextOnTheLastMapLevelPlaysTheLastLevelAgain) {
    UseLevel("one-shot", 1115);
    engine::PlayerPrefs::SetInt("top-level", 1114);
    StartLevel(1115);
    ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing) << LevelSession::loadError();
    Shoot(kStraightUp);
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Won; }, 15))
        << static_cast<int>(LevelSession::phase()) << " pool " << MainModel::attempt.bulletPool << " remain "
        << scene().remainBall;
    RunSeconds(2);  // stars and the gift bar
    ASSERT_TRUE(menu().m_resultNextBtn->IsInteractable());
    menu().m_resultNextBtn->Click();
    // Read straight after the click with no frame in between, so the handler itself must store the
    // level, and it stays at 1115 instead of moving to 1116.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("map-level", 0), 1115);
    // The phase had reached Won before the click, so Playing here means a newly started attempt.
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 15))
        << "the level scene comes back after the fade";
    EXPECT_EQ(scene().currentLevel, 1115);
    EXPECT_FALSE(menu().resultShown());
}

TEST_F(LevelFlowTest, NextOnAnOrdinaryLevelPlaysTheNextOne) {
    UseLevel("one-shot", 11);
    // The next level is loaded from the same temporary assets, so its file has to be there before
    // the click.
    UseLevel("one-shot", 12);
    engine::PlayerPrefs::SetInt("top-level", 10);
    StartLevel(11);
    Shoot(kStraightUp);
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Won; }, 15));
    RunSeconds(2);
    menu().m_resultNextBtn->Click();
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 15));
    EXPECT_EQ(scene().currentLevel, 12);
    // Winning 11 raised the top level from 10; merely opening 12 does not raise it again.
    EXPECT_EQ(MainModel::GetTopLevel(), 11);
}

TEST_F(LevelFlowTest, ALevelFileThatDoesNotLoadShowsTheLoadersMessageAndARetry) {
    struct Case {
        const char* name;
        const char* fixture;  // null: no file at all
        const char* expected;
    };
    const Case cases[] = {{"missing", nullptr, "level-5"}, {"broken", "bad", "line 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case left behind; removing a file that does not exist is no error
        // here.
        fs::remove(assets_.path() / "Levels" / "level-5.txt");
        if (c.fixture) UseLevel(c.fixture, 5);
        StartLevel(5);
        ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::LoadFailed);
        EXPECT_NE(LevelSession::loadError().find(c.expected), std::string::npos) << LevelSession::loadError();
        ASSERT_TRUE(scene().m_loadErrorPanel->activeInHierarchy());
        EXPECT_EQ(scene().m_loadErrorText->text, LevelSession::loadError());
        // Since the flag stays true, the final wait in StartLevel runs its full 3 seconds (180
        // frames) before these checks.
        EXPECT_TRUE(MainModel::attempt.isShooting) << "nothing can be fired at a board that is not there";
        ASSERT_NE(ButtonAt(scene().m_loadErrorPanel, "retry"), nullptr);
    }
    // Retry once the file is there.
    UseLevel("one-shot", 5);
    // The broken file of the last case has just been overwritten, so the same button now finds a
    // level that loads.
    ButtonAt(scene().m_loadErrorPanel, "retry")->Click();
    RunFrames(1);
    ASSERT_NE(LevelSession::phase(), LevelSession::Phase::LoadFailed);
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 10));
    EXPECT_EQ(scene().remainBall, 2);
}

}  // namespace
}  // namespace level_testing
