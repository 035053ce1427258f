#pragma once
// A vertical list of equal-height cells bound to records. Only the cells in view plus one above and
// one below exist; a cell that scrolls out is rebound to the record that scrolls in, so scrolling a
// long list makes and destroys nothing once the pool is full.
//
// The object needs a RectTransform: its rect is the view. Cells are its children, stretched across
// its width. The pointer drags the list (with inertia after release and a spring past either end),
// the wheel and Page Up / Page Down scroll it. A drag longer than kDragThreshold cancels the tap of
// the button under the pointer.

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace engine {

class GameObject;
class Transform;

class ScrollView : public Cloneable<ScrollView> {
  public:
    enum class Align { Top, Center, Bottom };
    /// Makes one cell object under `parent` (the view).
    using CellFactory = std::function<GameObject*(Transform& parent)>;
    /// Shows record `index` in `cell`.
    using CellBinder = std::function<void(GameObject& cell, int index)>;

    static constexpr float kDragThreshold = 12;  ///< canvas units before a press becomes a drag
    float wheelLine = 120;                       ///< canvas units per wheel line
    float deceleration = 4;   ///< inertia: the speed is multiplied by e^-deceleration each second
    bool pageKeys = true;     ///< Page Up / Page Down scroll this view
    Event<float> onScrolled;  ///< the new scroll position

    ScrollView() = default;
    ScrollView(const ScrollView& o)
        : Cloneable(o), wheelLine(o.wheelLine), deceleration(o.deceleration), pageKeys(o.pageKeys) {}

    /// Binds `count` records to cells of `cellHeight` made by `factory`; starts at the top.
    void Setup(int count, float cellHeight, CellFactory factory, CellBinder bind);
    /// As Setup, the cells being copies of `cellTemplate` (which must outlive the view).
    void Setup(int count, float cellHeight, const GameObject& cellTemplate, CellBinder bind);

    /// Canvas units from the top of the content to the top of the view.
    float scrollPosition() const { return position_; }
    /// The largest resting scroll position (0 when everything fits).
    float maxScroll() const;
    float viewHeight() const;
    int count() const { return count_; }
    float cellHeight() const { return cellHeight_; }

    /// Shows record `index` at once at the top, centre or bottom of the view (within the content).
    void JumpTo(int index, Align align);
    /// As JumpTo, easing there over `seconds`.
    void ScrollTo(int index, Align align, float seconds);
    /// Eases to a scroll position (clamped to the content) over `seconds`.
    void ScrollToPosition(float position, float seconds);
    /// Back to the first record (the owner maps Home to it).
    void ScrollToTop(float seconds = 0.25f) { ScrollToPosition(0, seconds); }
    /// The cell showing record `index` now (null: the record is out of view).
    GameObject* CellFor(int index) const;
    /// Every cell object made so far (live or parked).
    int pooledCells() const { return static_cast<int>(cells_.size()); }
    /// The pointer dragged the current press past kDragThreshold.
    bool dragging() const { return dragging_; }
    /// How fast the content moved over the last frame, canvas units a second (any cause: drag,
    /// inertia, spring, an eased scroll; a jump does not count).
    float speed() const { return speed_; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    struct Cell {
        Ref<GameObject> object;
        int index = -1;  // -1: parked
    };
    float TargetFor(int index, Align align) const;
    void SetPosition(float position);
    void Layout();
    void Move(float dt);
    void HandlePointer(float dt);
    void Settle(float dt);
    bool PointerOverView() const;

    int count_ = 0;
    float cellHeight_ = 100;
    CellFactory factory_;
    CellBinder bind_;
    std::vector<Cell> cells_;
    float position_ = 0;
    float laidOutHeight_ = -1;

    bool tracking_ = false;  // a press began over the view
    bool dragging_ = false;
    float pressY_ = 0, lastY_ = 0;
    float velocity_ = 0;  // canvas units per second, positive = towards the end
    float speed_ = 0;

    bool animating_ = false;
    float animFrom_ = 0, animTo_ = 0, animTime_ = 0, animSeconds_ = 0;
};

}  // namespace engine
