// Captive bubbles: which side they cheer on, how their skeleton plays while they wait, and the
// jump, "thanks" and "hit" once they are freed.

#include <gtest/gtest.h>

#include "board/rescue_girl_object.h"
#include "tests/board/board_fixture.h"

namespace {

using hexpop::RescueGirlObject;

// Follows captives from waiting on the board to cheering after IsRescued, by reading the animation
// on track 0 of their skeleton. A rescue moves the captive from its cell to the cheer point's
// transform, so the tests fetch their pointers by cell beforehand and keep using those. Time is
// then run forward in steps to meet each stage: in the air, landed with "thanks", and finally
// "hit".
class CaptiveTest : public board_testing::BoardTest {
  protected:
    // The captive component sits on the same object as the cell's ball, which is dereferenced at
    // once, so the cell has to be occupied.
    static RescueGirlObject* Captive(int x, int y) {
        return Ball(x, y)->gameObject().GetComponent<RescueGirlObject>();
    }
    static std::string Playing(RescueGirlObject* c) { return c->skeleton->currentAnimationName(0); }
    static bool Loops(RescueGirlObject* c) { return c->skeleton->GetCurrent(0)->loop; }
};

TEST_F(CaptiveTest, LeftOfColumnFiveItIsMirroredAndIdlesElseItCallsForHelp) {
    LoadBoard("captives");
    struct Case {
        int x, y;
        bool left;
        const char* animation;
    };
    // Columns 4 and 5 straddle the limit. Both are tried in row 1 too, where cells sit half a step
    // further right, to show that the column number decides.
    for (Case c : {Case{4, 0, true, "idle"}, Case{5, 0, false, "help"}, Case{4, 1, true, "idle"},
                   Case{5, 1, false, "help"}}) {
        RescueGirlObject* captive = Captive(c.x, c.y);
        ASSERT_TRUE(captive && captive->skeleton) << c.x << "," << c.y;
        EXPECT_EQ(captive->isOnLeft, c.left) << c.x << "," << c.y;
        EXPECT_EQ(captive->transform().localScale().x < 0, c.left) << "mirrored on the left only";
        EXPECT_EQ(Playing(captive), c.animation);
        EXPECT_TRUE(Loops(captive));
    }
    RunSeconds(3);
    EXPECT_EQ(Playing(Captive(4, 0)), "idle") << "waiting loops on";
}

TEST_F(CaptiveTest, AFreedCaptiveJumpsToItsCheerPointSaysThanksOnceThenLoopsHit) {
    LoadBoard("captives");
    auto* cheer = engine::GameObject::Create("cheer-left");
    cheer->transform().set_position({-3, -8, 0});
    RescueGirlObject* first = Captive(4, 0);
    RescueGirlObject* second = Captive(4, 1);
    const engine::Vec3 before = first->transform().position();

    first->IsRescued(&cheer->transform(), 2);
    EXPECT_EQ(first->transform().parent(), &cheer->transform());
    EXPECT_NEAR(first->transform().position().x, before.x, 1e-4f) << "world position kept";
    // The second rescue starts while the first captive is still jumping, so landing spots are
    // shared out at the call and not on arrival: -3, then -3 + 2 = -1.
    second->IsRescued(&cheer->transform(), 2);
    EXPECT_FLOAT_EQ(first->finalJumpPos.x, -3) << "the first lands on the point";
    EXPECT_FLOAT_EQ(second->finalJumpPos.x, -1) << "the next lands 2 towards the middle";

    RunSeconds(0.5f);
    EXPECT_EQ(Playing(first), "idle") << "still in the air";
    // The jump ends between 0.5 and 0.7 seconds after the rescue.
    RunSeconds(0.2f);
    EXPECT_NEAR(first->transform().position().x, -3, 1e-3f);
    EXPECT_NEAR(first->transform().position().y, -8, 1e-3f);
    EXPECT_EQ(Playing(first), "thanks");
    EXPECT_FALSE(Loops(first));
    // Now 1.8 seconds after the rescue, the single "thanks" has ended and given way to the loop.
    RunSeconds(1.1f);
    EXPECT_EQ(Playing(first), "hit");
    EXPECT_TRUE(Loops(first));
    RunSeconds(2);
    EXPECT_EQ(Playing(first), "hit");
}

TEST_F(CaptiveTest, OnTheRightTheNextCaptiveLandsTowardsTheMiddleToo) {
    LoadBoard("captives");
    auto* cheer = engine::GameObject::Create("cheer-right");
    cheer->transform().set_position({9, -8, 0});
    RescueGirlObject* first = Captive(5, 0);
    RescueGirlObject* second = Captive(5, 1);
    first->IsRescued(&cheer->transform(), 2);
    second->IsRescued(&cheer->transform(), 2);
    EXPECT_FLOAT_EQ(first->finalJumpPos.x, 9);
    // On this side the spacing is subtracted, 9 - 2 = 7, where the left side adds it.
    EXPECT_FLOAT_EQ(second->finalJumpPos.x, 7);
    RunSeconds(0.7f);
    EXPECT_EQ(Playing(second), "thanks");
}

}  // namespace
