#pragma once
// MapController: the level map of the menu scene — its page records, the recycling page list,
// the star reward sequence after a passed level and the draw-order pass. One live instance.

#include <array>
#include <vector>

#include "menu/map_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace hexpop {

class LevelButton;
class MapScrollView;

class MapController : public engine::Cloneable<MapController> {
  public:
    /// Raised once per flying star: (level − 1, star 0..2, the flying copy).
    engine::Event<int, int, engine::Transform*> starEvent;
    MapScrollView* m_scrollView = nullptr;
    /// The node the avatar marks: the highest completed level among the nodes bound into view.
    engine::Ref<LevelButton> activeButton;
    engine::RectTransform* parentCanvas = nullptr;          ///< the map's area
    engine::Transform* levelStarPanel = nullptr;            ///< the level-stars popup's star panel
    std::array<engine::Transform*, 3> stars{};              ///< the popup's three big stars
    std::array<engine::GameObject*, 3> starSfx{};           ///< their bursts
    engine::GameObject* m_maskLockBtn = nullptr;            ///< swallows taps on the map while shown
    int currentLevel = 0;                                   ///< the level whose stars fly in
    std::vector<engine::Ref<engine::GameObject>> starObjs;  ///< the flying copies
    int totalStarsCount = 0;
    int jumpEntry = 0;  ///< the entry holding the next level to play

    MapController() = default;
    /// A copy hears no stars of its own yet and flies none.
    MapController(const MapController& o)
        : Cloneable(o),
          m_scrollView(o.m_scrollView),
          parentCanvas(o.parentCanvas),
          m_maskLockBtn(o.m_maskLockBtn),
          currentLevel(o.currentLevel),
          totalStarsCount(o.totalStarsCount),
          jumpEntry(o.jumpEntry) {}

    /// The live map (null when no menu scene is open).
    static MapController* Instance();
    /// The page list is moving (its speed is above 0.1 canvas units a second).
    bool scrolling() const;
    /// Eases the page holding the next level to play into the middle of the view (the menu's
    /// Home key); nothing while the star sequence holds the map.
    void JumpToNextLevel();

    /// Builds the records, shows them centred on the next level to play, raises the star total
    /// when the map counts more, then starts the star sequence and the draw-order pass.
    void Init();
    /// The star reward sequence after a newly passed level; ends by letting taps through.
    engine::Routine SetGlow();
    /// Two frames after the build: cells nearer the top are drawn over the ones below.
    engine::Routine ISort();

    /// After a page is bound: the active button is the node of the highest completed level among
    /// the pages now bound (whatever order the list bound them in), or none.
    void UpdateActiveButton();

    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Start() override { Init(); }
    void OnDestroy() override;

  private:
    /// Holds the map still and deaf to taps (the mask shown, no keys), or lets it go.
    void Lock(bool locked);
    /// Takes the level-stars popup's pieces; false when the menu has none.
    bool FindPopupStars();
    /// The node of `level` as the store says now (its stars are no longer held back).
    void RefreshNode(int level);
    void ScrollToEntry(int entry, float seconds);

    bool locked_ = false;
};

/// Builds the level map under `parent`: its view is `size` canvas units centred at `at`.
MapController* BuildLevelMap(engine::Transform* parent, engine::Vec2 size, engine::Vec2 at);

}  // namespace hexpop
