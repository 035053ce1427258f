/*
 * Scrolls a long list with a small pool of cells by keeping one number, the scroll position, and
 * placing cells from it. Each frame, Update lets the pointer act first, then the wheel and page
 * keys, and last the easing, spring or inertia. Position changes go through SetPosition, which
 * lays out the cells before raising onScrolled; Setup does the same steps itself. Layout gives
 * records in range a cell, reusing idle ones before calling the factory, and parks what is left
 * over.
 */
#include "platform/engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_events.h"

namespace engine {

namespace {
constexpr float kSpring = 10;         // over-scroll falls by e^-kSpring per second once let go
constexpr float kOverDrag = 0.5f;     // past an end, the content follows the finger at half speed
constexpr float kMaxVelocity = 8000;  // canvas units per second
constexpr float kMinVelocity = 10;    // slower than this, inertia stops
constexpr float kPageSeconds = 0.2f;
}  // namespace

void ScrollView::Setup(int count, float cellHeight, CellFactory factory, CellBinder bind) {
    count_ = std::max(0, count);
    // At least 1, because Layout divides by the cell height.
    cellHeight_ = std::max(1.f, cellHeight);
    factory_ = std::move(factory);
    bind_ = std::move(bind);
    for (Cell& cell : cells_) cell.index = -1;  // every record binds afresh
    tracking_ = dragging_ = animating_ = false;
    velocity_ = 0;
    // The position is reset directly because SetPosition would skip the layout when it is already
    // 0, and the new records need binding either way. Listeners hear of it only if the position
    // changed.
    const bool moved = position_ != 0;
    position_ = 0;
    Layout();
    if (moved) onScrolled.Raise(position_);
}

void ScrollView::Setup(int count, float cellHeight, const GameObject& cellTemplate, CellBinder bind) {
    Setup(
        count, cellHeight, [&cellTemplate](Transform& parent) { return Instantiate(cellTemplate, &parent); },
        std::move(bind));
}

float ScrollView::viewHeight() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? rt->rect().height : 0;
}

float ScrollView::maxScroll() const { return std::max(0.f, count_ * cellHeight_ - viewHeight()); }

// With cells of 100, a view of 600 and index 10, Top gives 1000, Center 1000 + 50 - 300 = 750 and
// Bottom 1000 + 100 - 600 = 500. The final clamp keeps records near either end from opening a gap,
// and an index out of range means the nearest record.
float ScrollView::TargetFor(int index, Align align) const {
    if (count_ == 0) return 0;
    const float top = std::clamp(index, 0, count_ - 1) * cellHeight_;
    float target = top;
    if (align == Align::Center) target = top + cellHeight_ / 2 - viewHeight() / 2;
    if (align == Align::Bottom) target = top + cellHeight_ - viewHeight();
    return std::clamp(target, 0.f, maxScroll());
}

void ScrollView::JumpTo(int index, Align align) { ScrollToPosition(TargetFor(index, align), 0); }

void ScrollView::ScrollTo(int index, Align align, float seconds) {
    ScrollToPosition(TargetFor(index, align), seconds);
}

void ScrollView::ScrollToPosition(float position, float seconds) {
    const float target = std::clamp(position, 0.f, maxScroll());
    // Leftover inertia would otherwise carry the content on from the target. Zero or negative
    // seconds jump at once, so a running animation has a positive duration to divide by.
    velocity_ = 0;
    animating_ = seconds > 0;
    if (!animating_) {
        SetPosition(target);
        return;
    }
    animFrom_ = position_;
    animTo_ = target;
    animTime_ = 0;
    animSeconds_ = seconds;
}

GameObject* ScrollView::CellFor(int index) const {
    // Parked cells hold -1, so the index >= 0 test keeps a request for -1 from returning one of
    // them.
    for (const Cell& cell : cells_)
        if (cell.index == index && index >= 0) return cell.object.get();
    return nullptr;
}

void ScrollView::SetPosition(float position) {
    if (position == position_) return;
    position_ = position;
    Layout();
    onScrolled.Raise(position_);
}

void ScrollView::Layout() {
    laidOutHeight_ = viewHeight();
    // Runs before any slot numbers are collected below, since erasing shifts the cells after it.
    std::erase_if(cells_, [](const Cell& c) { return !c.object; });  // someone destroyed a cell
    int first = 0, last = -1;
    if (count_ > 0 && factory_) {
        // One spare cell on each side, so a cell is bound before it slides into view.
        first = std::max(0, static_cast<int>(std::floor(position_ / cellHeight_)) - 1);
        // At position 0 with cells of 100 and a view of 600, 599.999 / 100 floors to 5, plus the
        // spare makes 6. Without the small subtraction, a cell that only touches the bottom edge
        // would count as visible.
        last = std::min(count_ - 1,
                        static_cast<int>(std::floor((position_ + laidOutHeight_ - 1e-3f) / cellHeight_)) + 1);
    }
    // Cells already showing a record in range keep it; the others are rebound to the records
    // that lack a cell, and only a shortfall makes new cells.
    const auto inRange = [&](int index) { return index >= first && index <= last; };
    // With no records or no factory the range is 0 to -1, so this is empty and every cell ends up
    // parked.
    std::vector<bool> covered(static_cast<std::size_t>(std::max(0, last - first + 1)), false);
    std::vector<std::size_t> spare;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (inRange(cells_[i].index))
            covered[static_cast<std::size_t>(cells_[i].index - first)] = true;
        else
            spare.push_back(i);
    }
    std::size_t nextSpare = 0;
    for (int index = first; index <= last; ++index) {
        if (covered[static_cast<std::size_t>(index - first)]) continue;
        std::size_t slot;
        if (nextSpare < spare.size()) {
            slot = spare[nextSpare++];
        } else {
            GameObject* made = factory_(transform());
            // A null result leaves this record without a cell; the next Layout that covers it asks
            // again.
            if (!made) continue;
            if (made->transform().parent() != &transform()) made->transform().SetParent(&transform(), false);
            // The placement loop below uses the RectTransform without a null check, so a new cell
            // must have one.
            if (!made->GetComponent<RectTransform>()) made->AddComponent<RectTransform>();
            slot = cells_.size();
            cells_.push_back({made, -1});
        }
        cells_[slot].index = index;
        GameObject& object = *cells_[slot].object;
        if (!object.activeSelf()) object.SetActive(true);
        if (bind_) bind_(object, index);
    }
    for (Cell& cell : cells_) {
        GameObject& object = *cell.object;
        // Cells beyond the need are hidden but kept, ready for a later Layout.
        if (!inRange(cell.index)) {
            cell.index = -1;
            if (object.activeSelf()) object.SetActive(false);
            continue;
        }
        // The cell hangs from the view's top edge with y pointing up: at position 250, record 3 of
        // height 100 gets 250 - 300 = -50, so its top is 50 below the view's top.
        object.GetComponent<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, cellHeight_},
                                                  {0, position_ - cell.index * cellHeight_});
    }
}

bool ScrollView::PointerOverView() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt ||
        !rt->canvasRect().Contains(UiEvents::ScreenToCanvas(Engine::Current().input().mousePosition())))
        return false;
    // Something drawn over the list (a popup) takes the pointer.
    GameObject* hovered = UiEvents::Get().hoveredObject();
    return !hovered || hovered->transform().IsChildOf(transform());
}

void ScrollView::Update() {
    const float dt = Time::unscaledDeltaTime();
    // Comparing positions around Move catches every kind of motion made in it, while a jump made
    // by a caller between updates stays out of the speed.
    const float before = position_;
    Move(dt);
    speed_ = dt > 0 ? std::abs(position_ - before) / dt : 0;
}

void ScrollView::Move(float dt) {
    // A resized view shows a different range of records even when the position has not changed.
    if (viewHeight() != laidOutHeight_) Layout();
    HandlePointer(dt);
    if (tracking_) return;

    const InputState& input = Engine::Current().input();
    // Input during an animation adds to its target, not to the point reached so far, so two quick
    // Page Down presses move two full views, within the clamp.
    const float base = animating_ ? animTo_ : position_;
    if (input.wheelDelta() != 0 && PointerOverView()) {
        ScrollToPosition(base - input.wheelDelta() * wheelLine, 0);
        return;
    }
    if (pageKeys && input.keyDown(KeyCode::PageDown)) ScrollToPosition(base + viewHeight(), kPageSeconds);
    if (pageKeys && input.keyDown(KeyCode::PageUp)) ScrollToPosition(base - viewHeight(), kPageSeconds);
    Settle(dt);
}

void ScrollView::OnDisable() {
    // A hidden list forgets the press and the motion; it comes back at rest where it was.
    tracking_ = dragging_ = animating_ = false;
    velocity_ = speed_ = 0;
}

void ScrollView::HandlePointer(float dt) {
    const InputState& input = Engine::Current().input();
    const float y = UiEvents::ScreenToCanvas(input.mousePosition()).y;
    if (input.buttonDown(0) && PointerOverView()) {
        tracking_ = true;
        dragging_ = animating_ = false;
        pressY_ = lastY_ = y;
        velocity_ = 0;
    }
    if (!tracking_) return;
    if (!input.button(0)) {  // let go: inertia carries on from the last drag speed
        tracking_ = dragging_ = false;
        return;
    }
    // Below the threshold the press remains a tap, and the content stays still.
    if (!dragging_ && std::abs(y - pressY_) > kDragThreshold) {
        dragging_ = true;
        lastY_ = pressY_;  // the content catches up with the finger
        UiEvents::Get().CancelPress();
    }
    if (!dragging_) return;
    float dy = y - lastY_;  // the finger moving up pushes the content up, towards the end
    lastY_ = y;
    // Past an end, a 10 unit finger move shifts the content by 5. The halved step also feeds the
    // velocity below.
    if (position_ < 0 || position_ > maxScroll()) dy *= kOverDrag;
    SetPosition(position_ + dy);
    // Averaging with the previous value smooths jitter: steady steps of 500 units per second give
    // 250, then 375, then 437.5. A zero dt leaves the velocity alone.
    if (dt > 0) velocity_ = std::clamp(0.5f * velocity_ + 0.5f * dy / dt, -kMaxVelocity, kMaxVelocity);
}

void ScrollView::Settle(float dt) {
    if (animating_) {
        animTime_ += dt;
        const float t = std::min(1.f, animTime_ / animSeconds_);
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // out-cubic: fast start, soft landing
        animating_ = t < 1;
        // Halfway in time gives 1 - 0.125 = 0.875 of the distance. The last step assigns the
        // target itself, so rounding leaves no remainder.
        SetPosition(animating_ ? animFrom_ + (animTo_ - animFrom_) * eased : animTo_);
        return;
    }
    const float edge = std::clamp(position_, 0.f, maxScroll());
    if (position_ != edge) {
        // Past an end: what speed is left dies fast, and the spring pulls the content back.
        float next = position_ + velocity_ * dt;
        velocity_ *= std::exp(-30 * dt);
        // The exponential makes the pull independent of frame rate: 100 units past the end with no
        // speed left become about 37 after 0.1 s.
        next = edge + (next - edge) * std::exp(-kSpring * dt);
        // Exponential decay never quite arrives, so a small enough remainder snaps to the edge and
        // ends the motion.
        if (std::abs(next - edge) < 0.5f && std::abs(velocity_) < kMinVelocity) {
            next = edge;
            velocity_ = 0;
        }
        SetPosition(next);
        return;
    }
    if (velocity_ == 0) return;
    // Inertia is not clamped here: it may run past an end, and the spring branch takes over on the
    // next frame.
    SetPosition(position_ + velocity_ * dt);
    velocity_ *= std::exp(-deceleration * dt);
    if (std::abs(velocity_) < kMinVelocity) velocity_ = 0;
}

}  // namespace engine
