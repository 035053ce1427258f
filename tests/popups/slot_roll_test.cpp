// The slot roll: how long it rolls before it rests on the item chosen, and what it shows.

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "popups/slot_roll.h"
#include "tests/support/support.h"

namespace {

using hexpop::SlotRoll;

TEST(SlotRollSteps, AtLeastTwoRoundsAndNeverMoreThanThree) {
    struct Case {
        int count, target, steps;
    };
    const Case cases[] = {
        {14, 0, 28},  {14, 9, 37},  {14, 13, 41},  // round twice, then on to the prize
        {14, 14, 42}, {14, -1, 42},                // not an item: three rounds
        {1, 0, 2},    {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlotRoll::StepsToStop(c.count, c.target), c.steps)
            << c.count << " items, target " << c.target;
}

class SlotRollTest : public testing_support::EngineTest {
  protected:
    struct Strip : engine::Cloneable<Strip> {};
};

TEST_F(SlotRollTest, TheRollShowsOneItemAtATimeAndRestsOnTheTarget) {
    auto* strip = engine::GameObject::Create("strip")->AddComponent<Strip>();
    std::vector<engine::Ref<engine::GameObject>> items;
    for (int i = 0; i < 4; ++i) items.emplace_back(engine::GameObject::Create("item", &strip->transform()));
    std::vector<int> shown;
    strip->StartRoutine(SlotRoll::Roll(items, 2, 0.05f, [&](int item) { shown.push_back(item); }));
    RunSeconds(1);
    ASSERT_EQ(shown.size(), 10u);  // two rounds of four, then two more
    EXPECT_EQ(shown.front(), 1);
    EXPECT_EQ(shown.back(), 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)]->activeSelf(), i == 2) << i;
}

}  // namespace
