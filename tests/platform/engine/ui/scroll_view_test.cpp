// The recycling scroll view: pooled cells, alignment, drag with inertia and spring, taps in cells,
// the wheel and the page keys, all through the headless pointer.

#include "platform/engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "platform/engine/engine_all.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_events.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

constexpr int kRecords = 188;
constexpr float kCell = 200, kView = 1000;
// The scroll position at which the last record touches the bottom of the view: 188 * 200 - 1000 =
// 36600.
constexpr float kMax = kRecords * kCell - kView;

// The screen is the default 1080 × 1920 viewport, so screen pixels = canvas units + half the canvas.
Vec2 ScreenAt(Vec2 canvas) { return {canvas.x + kCanvasWidth / 2, canvas.y + kCanvasHeight / 2}; }

/// A 600 × 1000 view at the canvas centre over 188 records of 200 units; each cell is a button.
class ScrollViewTest : public testing_support::EngineTest {
  public:
    ScrollViewTest() {
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("list", &canvas->transform());
        go->AddComponent<RectTransform>()->Set({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {600, kView}, {0, 0});
        go->AddComponent<Image>();  // the gaps between cells take the pointer too
        view = go->AddComponent<ScrollView>();
        // The view calls the first function when it needs another cell and the second whenever a
        // cell is to show a record. `made` and `bound` record those calls, and the tests compare
        // them with what the view reports.
        view->Setup(
            kRecords, kCell,
            [this](Transform& parent) {
                GameObject* cell = GameObject::Create("cell", &parent);
                cell->AddComponent<RectTransform>();
                cell->AddComponent<Image>();
                auto* button = cell->AddComponent<Button>();
                // The record is looked up at the moment of the click, because a pooled cell shows
                // many records in its life; an index captured here would soon be out of date.
                subscriptions.push_back(
                    button->onClick.Subscribe([this, cell] { clicked.push_back(bound[cell]); }));
                ++made;
                return cell;
            },
            [this](GameObject& cell, int index) { bound[&cell] = index; });
    }

    /// Presses at `from`, moves in `steps` frames to `to`, and releases there.
    void Drag(Vec2 from, Vec2 to, int steps) {
        // The press gets a frame of its own, so that the view sees the pointer go down at `from`
        // before it moves.
        backend.SetPointer(ScreenAt(from), true);
        RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // The position is computed from the start for each step, so the last step, i = steps,
            // ends at `to`, and the speed is the distance divided by the number of frames.
            backend.SetPointer(ScreenAt(from + (to - from) * (static_cast<float>(i) / steps)), true);
            RunFrames(1);
        }
        backend.ReleasePointer();
        RunFrames(1);
    }

    /// Every record in view (and one either side) has a cell bound to it, laid out where it belongs.
    void ExpectCellsInPlace() {
        const float p = view->scrollPosition();
        const int first = std::max(0, static_cast<int>(p / kCell) - 1);
        // The small amount taken off keeps out a record that only touches the bottom edge. At p =
        // 0 the view ends at 1000, the top of record 5: the last visible record is then 4, and 5
        // is the extra one.
        const int last = std::min(kRecords - 1, static_cast<int>((p + kView - 1e-3f) / kCell) + 1);
        for (int i = first; i <= last; ++i) {
            GameObject* cell = view->CellFor(i);
            // A failed ASSERT leaves this helper but not the test that called it, so the test
            // carries on.
            ASSERT_NE(cell, nullptr) << "record " << i << " at " << p;
            EXPECT_EQ(bound[cell], i);
            EXPECT_TRUE(cell->activeInHierarchy());
            Rect r = cell->GetComponent<RectTransform>()->canvasRect();
            // Canvas y grows upwards and r.y is the lower edge, so the sum is the top of the cell.
            // At p = 0 record 0 has its top at 500 and record 1 at 300.
            EXPECT_NEAR(r.y + r.height, kView / 2 - (i * kCell - p), 1e-2) << "record " << i;
            EXPECT_NEAR(r.height, kCell, 1e-3);
        }
    }

    ScrollView* view;
    std::map<GameObject*, int> bound;
    std::vector<int> clicked;
    std::vector<Subscription> subscriptions;
    int made = 0;
};

TEST_F(ScrollViewTest, OnlyTheCellsInViewPlusTwoExistAndTheSameObjectsAreReboundThroughEveryRecord) {
    // Five whole cells fit the view, a shifted view shows parts of six, and one spare on either
    // side makes 8.
    const int pool = static_cast<int>(kView / kCell) + 1 + 2;  // a view may show a part of 6 cells
    std::set<int> seen;
    // A step of 37 is no divisor of 200, so cells are checked at many different offsets. The loop
    // also runs up to 250 units past the end of the content.
    for (float p = 0; p <= kMax + 250; p += 37) {
        view->ScrollToPosition(p, 0);
        ExpectCellsInPlace();
        // A cell resting in the pool keeps its last index in `bound`, so only active cells count
        // as showing a record.
        for (auto& [cell, index] : bound)
            if (cell->activeInHierarchy()) seen.insert(index);
        ASSERT_LE(made, pool) << "at " << p;
    }
    for (float p = kMax; p >= 0; p -= 411) {  // and back up, by jumps longer than the pool
        view->ScrollToPosition(p, 0);
        ExpectCellsInPlace();
    }
    view->ScrollToPosition(0, 0);
    ExpectCellsInPlace();
    // The count must still be exactly 8 after the way down and back, which shows that cells were
    // bound again and not created anew.
    EXPECT_EQ(made, pool);
    EXPECT_EQ(view->pooledCells(), pool);
    EXPECT_EQ(view->transform().childCount(), pool) << "nothing made or destroyed besides the pool";
    EXPECT_EQ(static_cast<int>(seen.size()), kRecords) << "every record was shown";
}

TEST_F(ScrollViewTest, JumpToAndScrollToAlignARecordWithinTheContent) {
    using A = ScrollView::Align;
    struct Case {
        int index;
        A align;
        float position;
    };
    // Record 10 starts at 2000. Centring takes off half the free height, (1000 - 200) / 2 = 400,
    // and Bottom takes off all 800. Results outside 0 to kMax are clamped: record 2 at the bottom
    // would be 400 - 800 = -400. Record 183 is the last that can reach the top, and -4 and 900 are
    // not records at all.
    const Case cases[] = {
        {10, A::Top, 2000},     {10, A::Center, 1600},  {10, A::Bottom, 1200}, {0, A::Top, 0},
        {0, A::Center, 0},      {0, A::Bottom, 0},      {2, A::Bottom, 0},     {187, A::Top, kMax},
        {187, A::Center, kMax}, {187, A::Bottom, kMax}, {183, A::Top, kMax},   {-4, A::Center, 0},
        {900, A::Top, kMax},
    };
    for (const Case& c : cases) {
        // Starting at record 93, position 18600, keeps the start away from all expected positions,
        // so a jump that did nothing would fail.
        view->JumpTo(93, A::Top);
        view->JumpTo(c.index, c.align);
        EXPECT_FLOAT_EQ(view->scrollPosition(), c.position) << "jump to " << c.index;
        ExpectCellsInPlace();

        view->JumpTo(93, A::Top);
        view->ScrollTo(c.index, c.align, 0.3f);
        // Six frames are 0.1 s of the 0.3 s scroll, so the list must be on its way, at neither the
        // start nor the goal.
        RunFrames(6);
        const float between = view->scrollPosition();
        EXPECT_TRUE(between != 93 * kCell && between != c.position) << "eases, scroll to " << c.index;
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(view->scrollPosition(), c.position) << "scroll to " << c.index;
    }
}

TEST_F(ScrollViewTest, InertiaCarriesTheListOnAfterReleaseAndStops) {
    view->JumpTo(50, ScrollView::Align::Top);
    std::vector<float> reported;
    Subscription sub = view->onScrolled.Subscribe([&](float p) { reported.push_back(p); });
    Drag({0, -300}, {0, 100}, 8);  // a quick flick upwards: further down the list
    const float released = view->scrollPosition();
    EXPECT_GT(released, 50 * kCell + 300);
    RunFrames(10);
    const float coasting = view->scrollPosition();
    EXPECT_GT(coasting, released + 100) << "carries on";
    RunFrames(1);
    EXPECT_NEAR(view->speed(), (view->scrollPosition() - coasting) * 60, 1) << "units a second, last frame";
    RunSeconds(4);
    const float stopped = view->scrollPosition();
    EXPECT_GT(stopped, coasting);
    RunSeconds(1);
    EXPECT_EQ(view->scrollPosition(), stopped) << "and stops";
    EXPECT_EQ(view->speed(), 0);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), stopped);
    ExpectCellsInPlace();
    view->JumpTo(10, ScrollView::Align::Top);
    RunFrames(1);
    EXPECT_EQ(view->speed(), 0) << "a jump is no motion";
}

TEST_F(ScrollViewTest, TheSpringBringsAnOverDraggedListBackToItsEnd) {
    struct Case {
        const char* name;
        float start, dragBy, end;
    };
    // Dragging down at the top and up at the bottom both pull the list away from its content, by
    // 500 units of pointer travel.
    const Case cases[] = {{"top", 0, -500, 0}, {"bottom", kMax, 500, kMax}};
    for (const Case& c : cases) {
        view->ScrollToPosition(c.start, 0);
        Drag({0, 0}, {0, c.dragBy}, 20);
        // The overshoot is negative at the top and positive at the bottom, so the checks use its
        // absolute value. It must lie between 100 and the 500 the pointer moved, because the list
        // gives way less than the pointer asks.
        const float over = view->scrollPosition() - c.end;
        EXPECT_GT(std::abs(over), 100) << c.name << ": follows the finger past the end";
        EXPECT_LT(std::abs(over), std::abs(c.dragBy)) << c.name << ": but only softly";
        RunSeconds(1.5f);
        // The spring must settle on the end itself and not merely close to it.
        EXPECT_EQ(view->scrollPosition(), c.end) << c.name;
        ExpectCellsInPlace();
    }
}

TEST_F(ScrollViewTest, ADragCancelsTheTapOfTheCellButtonAndAShortPressTaps) {
    struct Case {
        const char* name;
        float moveBy;  // then back to the press point before the release
        std::vector<int> clicks;
    };
    const Case cases[] = {
        {"still", 0, {2}},
        {"a jitter", ScrollView::kDragThreshold - 2, {2}},
        {"a drag", 80, {}},
        {"a drag that comes back", -80, {}},
    };
    for (const Case& c : cases) {
        view->JumpTo(0, ScrollView::Align::Top);
        clicked.clear();
        // Record 2 covers 400 to 600 units from the top of the view, so its middle is 500 down,
        // which is canvas y = 0.
        const Vec2 onRecord2{0, kView / 2 - 2.5f * kCell};
        backend.SetPointer(ScreenAt(onRecord2), true);
        RunFrames(1);
        Button* held = UiEvents::Get().pressedButton();
        ASSERT_NE(held, nullptr);
        // The pointer leaves the press point for one frame and is back on it at release. All cases
        // end over the same spot, so it is the distance moved in between that decides between a
        // tap and a drag.
        backend.SetPointer(ScreenAt(onRecord2 + Vec2{0, c.moveBy}), true);
        RunFrames(1);
        backend.SetPointer(ScreenAt(onRecord2), false);
        RunFrames(1);
        EXPECT_EQ(clicked, c.clicks) << c.name;
        // A cancelled press must also undo the button's pressed look, although no click follows.
        EXPECT_FLOAT_EQ(held->transform().localScale().x, 1) << c.name << ": not left pressed down";
        RunSeconds(1);
    }
}

TEST_F(ScrollViewTest, TheWheelAndThePageKeysScrollIt) {
    backend.SetPointer(ScreenAt({0, 0}), false);
    RunFrames(1);
    backend.ScrollWheel(-2);  // down the list
    RunFrames(1);
    // Wheel values are lines and negative means down, so -2 moves the position by two lines; the
    // 0.5 that follows takes half a line back.
    EXPECT_FLOAT_EQ(view->scrollPosition(), 2 * view->wheelLine);
    backend.ScrollWheel(0.5f);  // a touchpad's fraction of a line
    RunFrames(1);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 1.5f * view->wheelLine);
    backend.ScrollWheel(5);
    RunFrames(1);
    EXPECT_EQ(view->scrollPosition(), 0) << "clamped at the top";

    // The list is 600 wide and reaches to x = 300, so the pointer at 500 is on the screen but off
    // the list.
    backend.SetPointer(ScreenAt({500, 0}), false);  // beside the list
    RunFrames(1);
    backend.ScrollWheel(-2);
    RunFrames(1);
    EXPECT_EQ(view->scrollPosition(), 0) << "the wheel scrolls what the pointer is over";

    backend.PressKey(KeyCode::PageDown);
    RunFrames(1);
    // The second press comes one frame into the first scroll. It must add a page to the goal of
    // that scroll, 1000 + 1000 = 2000; counting from the current position would stop short. The
    // pointer is still beside the list, which does not matter to the keys.
    backend.PressKey(KeyCode::PageDown);  // before the first page has arrived
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 2 * kView);
    backend.PressKey(KeyCode::PageUp);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(view->scrollPosition(), kView);
    ExpectCellsInPlace();

    view->ScrollToTop();
    RunSeconds(0.5f);
    EXPECT_EQ(view->scrollPosition(), 0);
}

}  // namespace
