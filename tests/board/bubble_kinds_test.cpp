// Special bubbles: plus and minus, two-colour, ghosts, thawing, black holes, keys, clouds.

#include <gtest/gtest.h>

#include "board/ball_type.h"
#include "board/duo_object.h"
#include "board/ghost_object.h"
#include "board/key_object.h"
#include "board/moves_ball_objects.h"
#include "board/soap_cloud_objects.h"
#include "platform/engine/physics2d.h"
#include "platform/engine/sprite_renderer.h"
#include "tests/board/board_fixture.h"

using hexpop::MainModel;

namespace {

// Calls the event methods of special bubbles directly, such as OnShoot, DoSnap or
// SnapBlackHoleBall, and then reads their flags, their sprite or the shared values in
// MainModel::attempt. Apart from the cloud test they all load the same level, so the coordinates
// here are tied to that file's layout. Some effects show at once, while others, such as a ghost's
// phase switch or a swallowed bubble leaving its cell, are read only after frames have run.
class SpecialBallTest : public board_testing::BoardTest {};

TEST_F(SpecialBallTest, PlusAndMinusChangeTheMovesWithinLimits) {
    LoadBoard("mixed-kinds");
    int regenerated = 0;
    auto sub = hexpop::GameController::onGenerateMovesEvent.Subscribe([&] { ++regenerated; });
    struct Case {
        int x, start, after;
    };
    // Column 3 adds two (3 becomes 5) and column 0 takes two (5 becomes 3); from 1 the count stops
    // at 0 and does not reach -1. Column 0 is shot twice with no frame in between, so its bubble
    // is still there the second time.
    for (Case c : {Case{3, 3, 5}, Case{0, 1, 0}, Case{0, 5, 3}}) {
        MainModel::attempt.bulletPool = c.start;
        Ball(c.x, 0)->OnShoot(10);
        EXPECT_EQ(MainModel::attempt.bulletPool, c.after) << "x " << c.x << " from " << c.start;
    }
    // The shot that was cut off at 0 raises the event as well.
    EXPECT_EQ(regenerated, 3);
    RunSeconds(1.5f);  // the "+2" / "-2" labels play out and go
}

TEST_F(SpecialBallTest, ATwoColourBubbleLosesOneColourPerMatchingPop) {
    LoadBoard("mixed-kinds");
    auto* duo = dynamic_cast<hexpop::DuoObject*>(Ball(9, 1));
    ASSERT_TRUE(duo);
    EXPECT_TRUE(hexpop::ColorsEqual(duo->color, hexpop::M_COLOR_ORANGE));
    EXPECT_TRUE(hexpop::ColorsEqual(duo->color2, hexpop::M_COLOR_BLUE));
    duo->m_popped = true;
    // The second argument is the popping colour's index. Blue is 0, so orange, index 4, is what
    // remains as colour, index and sprite.
    duo->DoSnap(10, 0);  // popped by blue
    EXPECT_EQ(duo->numColor, 1);
    EXPECT_EQ(duo->colorIndex, 4);
    // isDuo stays true with one colour left, so numColor is what tells how many pops are still
    // needed.
    EXPECT_TRUE(duo->isDuo());
    EXPECT_TRUE(hexpop::ColorsEqual(duo->color, hexpop::M_COLOR_ORANGE));
    EXPECT_EQ(duo->m_spriteRenderer->sprite, hexpop::ConfigLoader::assets().GetBallSprite(4)->sprite);
    duo->DoSnap(10, 4);
    EXPECT_EQ(duo->numColor, 0);
}

TEST_F(SpecialBallTest, GhostsSwitchPhaseOneFrameAfterEveryLanding) {
    LoadBoard("mixed-kinds");
    auto* ghost = dynamic_cast<hexpop::GhostObject*>(Ball(7, 0));
    ASSERT_TRUE(ghost);
    auto* collider = ghost->GetComponent<engine::CircleCollider2D>();
    // Phased out means collider off and half opacity, solid means the reverse. Each pass checks
    // the present phase and then raises one landing for the next pass.
    for (bool phasedOut : {true, false, true}) {
        EXPECT_EQ(ghost->IsPhasedOutGhost(), phasedOut);
        EXPECT_EQ(collider->enabled(), !phasedOut);
        EXPECT_FLOAT_EQ(ghost->m_spriteRenderer->color.a, phasedOut ? 0.5f : 1.f);
        hexpop::GameController::OnImpact();
        // The switch is deferred, so whatever reads the phase in the landing's own frame still
        // gets the old one.
        EXPECT_EQ(ghost->IsPhasedOutGhost(), phasedOut) << "not in the same frame";
        RunFrames(2);
    }
}

TEST_F(SpecialBallTest, IceThawsIntoThePoppingColourUnlessThePopperHasNoColour) {
    for (bool colourless : {false, true}) {
        LoadBoard("mixed-kinds");
        auto* popper = Ball(1, 1);
        if (colourless) popper->colorIndex = hexpop::kNoColor;
        // The argument is the colour handed to the ice. A popper whose own index is kNoColor
        // leaves the ice frozen, even though 3 is passed.
        popper->SnapFrozenBall(3);
        auto* ice = Ball(0, 1);
        EXPECT_EQ(ice->isFrozen(), colourless);
        if (!colourless) {
            EXPECT_EQ(ice->colorIndex, 3);
            EXPECT_TRUE(ice->MatchesColor(hexpop::M_COLOR_RED));
            EXPECT_EQ(ice->m_spriteRenderer->sprite, hexpop::ConfigLoader::assets().GetBallSprite(3)->sprite);
        }
        // Thawing alters the ice, so the second case needs a fresh board; the board and both walls
        // are separate objects and go one by one.
        engine::Destroy(frame.board);
        engine::Destroy(frame.leftWall);
        engine::Destroy(frame.rightWall);
        RunFrames(1);
    }
}

TEST_F(SpecialBallTest, ABlackHoleSwallowsANeighbour) {
    LoadBoard("mixed-kinds");
    auto* pink = Ball(8, 0);
    // Called on the neighbour, not on the hole. The removed flag is set at once, while the object
    // is gone from its cell only after the half second.
    pink->SnapBlackHoleBall();
    EXPECT_TRUE(pink->IsRemoved());
    RunSeconds(0.5f);
    EXPECT_EQ(Ball(8, 0), nullptr);
    auto* lone = Ball(10, 0);
    lone->SnapBlackHoleBall();
    EXPECT_FALSE(lone->IsRemoved()) << "no black hole next to it";
}

TEST_F(SpecialBallTest, AFallingKeyGrantsAKeyOnlyBelowThree) {
    LoadBoard("mixed-kinds");
    auto* key = Ball(6, 1)->GetComponent<hexpop::KeyObject>();
    ASSERT_TRUE(key);
    int raised = 0;
    auto sub = hexpop::GameController::updateTreasureKeyEvent.Subscribe([&](int, engine::Transform* icon) {
        ++raised;
        EXPECT_NE(icon, nullptr);
    });
    // At three keys the shot changes nothing and raises no event; from two it goes to three and
    // raises one.
    MainModel::attempt.levelTreasureKeys = 3;
    key->OnShoot(20);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(MainModel::attempt.levelTreasureKeys, 3);
    MainModel::attempt.levelTreasureKeys = 2;
    key->OnShoot(20);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(MainModel::attempt.levelTreasureKeys, 3);
}

TEST_F(SpecialBallTest, ACloudAmongRemovedBubblesPushesNothingOff) {
    LoadBoard("cloud");
    auto* cloud = Ball(1, 1);
    ASSERT_TRUE(cloud->isCloudFloating());
    // The cloud at (1, 1) has (1, 2) and (2, 2) below it. One is marked as leaving by hand, so
    // only the other may be set floating.
    Ball(1, 2)->m_removed = true;
    cloud->OnShoot(10);
    EXPECT_FALSE(Ball(1, 2)->IsFloated());
    EXPECT_TRUE(Ball(2, 2)->IsFloated());
}

}  // namespace
