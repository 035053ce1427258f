// Events: order, scoped subscriptions, changes while raising.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/random.h"

using namespace engine;

TEST(EventTest, RunsHandlersInSubscriptionOrderAndForgetsResetOnes) {
    Event<int> e;
    std::vector<int> seen;
    auto a = e.Subscribe([&](int v) { seen.push_back(v * 10 + 1); });
    Subscription b = e.Subscribe([&](int v) { seen.push_back(v * 10 + 2); });
    e.Raise(1);
    b.Reset();
    e.Raise(2);
    // Each entry is value × 10 + handler number: the first raise gives 11 and 12, the second gives
    // 21 alone because b was reset.
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 21}));
    {
        auto scoped = e.Subscribe([&](int) { seen.push_back(99); });
    }
    e.Raise(3);
    EXPECT_EQ(seen.back(), 31);
}

TEST(EventTest, AHandlerMayUnsubscribeItselfAndSubscribeOthersWhileRaising) {
    Event<> e;
    int first = 0, late = 0;
    Subscription self, added;
    self = e.Subscribe([&] {
        ++first;
        // The handler goes on using its captures after this reset, so the event must keep the
        // callable alive until it returns. Both subscriptions are declared outside the lambda so
        // that they outlast the call.
        self.Reset();
        added = e.Subscribe([&] { ++late; });
    });
    e.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0) << "handlers added while raising wait for the next raise";
    e.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
}

TEST(EventTest, ASubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    // The event is already gone here, so Reset must cope without reaching into it.
    s.Reset();
    EXPECT_FALSE(s.active());
}

TEST(RandomTest, RangesAreInBoundsAndRepeatableFromASeed) {
    Rng a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int v = a.Range(0, 6);
        EXPECT_EQ(v, b.Range(0, 6));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 6);
        float f = a.Range(0.5f, 0.8f);
        // The result is dropped, but b has to draw as often as a or the two sequences would fall
        // out of step.
        b.Range(0.5f, 0.8f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 0.8f);
    }
    // An empty integer range gives its lower bound, although the upper bound is otherwise
    // excluded.
    EXPECT_EQ(a.Range(3, 3), 3);
}
