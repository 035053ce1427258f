#pragma once
// LevelButton: one level's node on the map — its badge and number, a lock or three stars, the
// hard, gift and gift-drop markers and the highlight on the next level to play. Tapping an open
// node selects its level. It hears the map's flying stars and takes in the ones meant for it.

#include <array>
#include <vector>

#include "menu/map_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/sprite.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class LevelButton : public engine::Cloneable<LevelButton> {
  public:
    engine::CanvasGroup* m_group = nullptr;    ///< alpha 1 shown, 0 hidden
    engine::GameObject* m_glow = nullptr;      ///< the highlight on the next level to play
    engine::Image* m_icon = nullptr;           ///< the badge
    std::vector<engine::SpritePtr> m_sprites;  ///< badges, one per 24 levels, cycling
    engine::Image* LeftStar = nullptr;
    engine::Image* MiddleStar = nullptr;
    engine::Image* RightStar = nullptr;
    std::array<engine::GameObject*, 3> StarSfx{};  ///< a burst per star, shown as a star lands
    engine::GameObject* Lock = nullptr;
    engine::GameObject* HardLevel = nullptr;
    engine::GameObject* GiftLevel = nullptr;
    engine::GameObject* GiftDropLevel = nullptr;
    engine::Button* button = nullptr;
    engine::Text* numberText = nullptr;
    bool Interactable = false;
    bool m_interact = false;  ///< a completed level (the avatar may mark it)
    int m_index = 0;

    /// Shows level `index` as the map's records describe it.
    void SetActive(int index, bool interact, bool isGift, bool isGiftDrop, bool isHard, int activeStarsCount,
                   bool isPassed);
    void SetActive(const LevelNodeData& node) {
        SetActive(node.index, node.interact, node.isGift, node.isGiftDrop, node.isHard, node.activeStarsCount,
                  node.isPassed);
    }
    /// Visible and tappable, or an invisible gap that keeps its place (the slot after the last level).
    void Show(bool active);
    /// MapController::starEvent: flies `starObj` into star `starIndex` when `levelIndex` + 1 is this level.
    void OnStar(int levelIndex, int starIndex, engine::Transform* starObj);
    /// The tap: selects this level (stored as the map level) and asks for it to be played.
    void Onclick();

    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    /// The highlight, its rays turning slowly while it is shown.
    void ShowGlow(bool shown);
    void StarAnim(engine::Image* target, int starIndex, engine::Transform& starObj);

    engine::Subscription stars_;
    engine::Subscription click_;
};

}  // namespace hexpop
