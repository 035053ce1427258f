#pragma once
// BallObject: the component on every bubble, on the board and in the launcher. It turns a kind
// into colour, flags and look, keeps the bubble's cell and its six neighbour cells, shows the pop
// effects and the score text, and offers the hooks the special kinds override.

#include <cstdint>
#include <memory>
#include <vector>

#include "board/tile.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

class BallObject : public engine::Cloneable<BallObject> {
  public:
    /// The bubble on `go`, or null (no object, or no bubble on it).
    static BallObject* Of(const engine::GameObject* go);

    // Kind flags. Some come with the template (normal, plus, minus, paint, ghost, switching),
    // the others are set by ColorGenerator.
    bool m_isNormalBall = false, m_isMetal = false, m_isFrozen = false, m_isBlackHole = false,
         m_isKey = false, m_isMorph = false, m_isRescueGirl = false, m_isPlusBall = false,
         m_isMinusBall = false, m_isBubbleSoap = false, m_isPaint = false, m_isWood = false,
         m_isGhost = false, m_isCloudFloating = false, m_isSwitchBlackHole = false, m_isDuoObject = false;
    bool m_removed = false, m_processed = false, m_floated = false, m_popped = false, m_isBullet = false;

    int x = 0, y = 0;
    int colorIndex = 0;
    bool m_hasSymbols = false;        ///< a colour-blind symbol child was made (it may be hidden)
    engine::Color color{1, 1, 1, 0};  ///< matched by colour searches; the default matches no play colour
    engine::Color color2{1, 1, 1, 0};
    /// Colour index before a rainbow range marked the bubble 99 (restored when aiming is cleared).
    int m_indexBeforeRainbow = -1;

    engine::SpriteRenderer* m_spriteRenderer = nullptr;
    engine::GameObject* m_txtScore = nullptr;  ///< child "text-value"
    engine::GameObject* m_trail = nullptr;     ///< child "trail"

    // Accessors under the names the rest of the game uses.
    const std::vector<TilePtr>& neighborList() const { return m_neighborList; }
    /// Replaces the whole neighbour list.
    void set_neighborList(std::vector<TilePtr> list);
    /// The grid of the board in play (empty when there is none).
    const TileGrid& tiles() const;
    bool IsRemoved() const { return m_removed; }
    void SetRemoved(bool v) { m_removed = v; }
    bool IsProcessed() const { return m_processed; }
    void SetProcessed(bool v) { m_processed = v; }
    bool IsFloated() const { return m_floated; }
    void SetFloated(bool v) { m_floated = v; }
    bool IsPopped() const { return m_popped; }
    void SetPopped(bool v) { m_popped = v; }
    bool isBullet() const { return m_isBullet; }
    bool isNormalBall() const { return m_isNormalBall; }
    bool isMetal() const { return m_isMetal; }
    bool isFrozen() const { return m_isFrozen; }
    bool isBlackHole() const { return m_isBlackHole; }
    bool isSwitchBlackHole() const { return m_isSwitchBlackHole; }
    bool isKey() const { return m_isKey; }
    bool isMorph() const { return m_isMorph; }
    bool isRescueGirl() const { return m_isRescueGirl; }
    bool isPlusBall() const { return m_isPlusBall; }
    bool isMinusBall() const { return m_isMinusBall; }
    bool isBubbleSoap() const { return m_isBubbleSoap; }
    bool isPaint() const { return m_isPaint; }
    bool isWood() const { return m_isWood; }
    bool isGhost() const { return m_isGhost; }
    bool isCloudFloating() const { return m_isCloudFloating; }
    bool isDuo() const { return m_isDuoObject; }

    /// Obstacles do not count as bubbles left and fall once no ordinary bubble remains.
    bool IsObstacle() const {
        return m_isWood || m_isBubbleSoap || m_isMetal || m_isFrozen || m_isBlackHole ||
               m_isSwitchBlackHole || m_isKey || m_isCloudFloating;
    }
    /// Skipped by every booster blast: metal, black holes (switching ones too) and keys.
    bool IsBoosterImmune() const { return m_isMetal || m_isBlackHole || m_isKey; }
    /// A ghost that is phased out (invisible to colour searches and booster ranges).
    bool IsPhasedOutGhost() const;
    /// Matches `target` by its colour, or a two-colour bubble by its second colour.
    bool MatchesColor(engine::Color target) const;

    /// Called when the bubble object is created: empty neighbour list, its parts.
    void OnObjectSpawn();
    /// Sets the bubble up as kind `rand` (9 and −1 draw a colour 0–5; above 67: colour index 99).
    virtual void ColorGenerator(int rand);
    /// Shows the score text when popped; special kinds take their hit here.
    virtual void DoSnap(int scoreValue, int bulletColorIndex);
    virtual void OnShoot(int score) { (void)score; }
    virtual void OnTrailActive(bool active);
    virtual void TryDestroy();

    /// Appends `tile` while the list has fewer than six entries, else replaces entry `index`.
    void SetNeighborList(int index, TilePtr tile);
    void ClearNeighborList();
    const std::vector<TilePtr>& GetNeighborList() const { return m_neighborList; }
    /// Moves whenever any bubble's neighbour list is written: the board's cell index keeps which
    /// bubbles list exactly the grid's own neighbours and looks again only after it moved.
    static std::uint64_t NeighbourListsVersion() { return neighbourListsVersion_; }
    engine::SpritePtr GetBallSprite(int index) const;
    /// The bubble in neighbour direction `direction`, or null.
    BallObject* NeighbourBall(int direction) const;

    void StartPopSfx(int index);
    void StartPopSfxWithColor(engine::Color startColor);
    void StartPopBubbleSfx();
    void StartPopCloudSfx();
    /// Thaws every ice neighbour into colour `snapObjIndex` (nothing for a colourless bubble).
    void SnapFrozenBall(int snapObjIndex);
    /// A black-hole neighbour swallows this bubble (the last one found wins).
    void SnapBlackHoleBall();

    void RemapReferences(const engine::CloneMap& map) override;

    /// Shows a copy of the score text, popped or not.
    void ShowScoreText(int scoreValue);

  protected:
    void Awake() override { OnObjectSpawn(); }
    /// Sets the bubble's look; the colour-blind symbol follows it.
    void SetSprite(const engine::SpritePtr& sprite);
    void SetSortingOrder(int order);
    /// Copies the child `name` under this bubble's parent at its position and shows it; with
    /// `tint`, its particles start in that colour.
    engine::GameObject* SpawnEffect(const char* name, const engine::Color* tint = nullptr);

  private:
    friend class CellIndex;
    /// Written only through the setters above, which also forget the verdict below.
    std::vector<TilePtr> m_neighborList;
    /// The cell index's last verdict on the list: whether it is the grid's own neighbours of the
    /// cell `listCheckedAt_` in the index's shape `listCheckedShape_`. It saves the index reading
    /// every list again after each shot; a copy of the bubble copies its list, so the verdict too.
    const Tile* listCheckedAt_ = nullptr;
    std::uint64_t listCheckedShape_ = 0;
    bool listIsGrids_ = false;
    static inline std::uint64_t neighbourListsVersion_ = 1;
};

}  // namespace hexpop
