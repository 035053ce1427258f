#pragma once
// PopupTreasureKeyItem: one chest of the treasure room. Shut, it idles and takes taps; opened with
// a gift, it plays "open", then shows the gift's picture and "+quantity" in its place and tells
// the room (which spends the key and pays the gift at that moment).

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupTreasureKeyItem : public engine::Cloneable<PopupTreasureKeyItem> {
  public:
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kOpen = "open";
    static constexpr float kIdleSeconds = 1.6f, kOpenSeconds = 0.6f;

    engine::SkeletonAnimation* m_cover = nullptr;  ///< child "chest": the chest and its animations
    engine::Image* m_coverImage = nullptr;
    engine::GameObject* m_gift = nullptr;  ///< child "fx": the gift, with "icon" and "text"
    engine::Image* m_giftIcon = nullptr;
    engine::Text* m_text = nullptr;
    engine::Button* button = nullptr;  ///< the tap target
    int rewardIndex = -1;              ///< what the opened chest paid through the reward popup; -1: coins
    int giftCode = -1;                 ///< the gift inside once chosen; -1 while shut

    /// Shut, gift hidden, tappable, idling from the next frame.
    void ResetChest();
    /// Opens with gift `code` (its picture `sprite`, "+quantity"); `opened` runs when the chest
    /// has opened and before the gift shows.
    void Open(int code, engine::SpritePtr sprite, int quantity, std::function<void()> opened);
    bool IsOpening() const { return opening_; }
    bool IsOpen() const { return giftCode >= 0 && !opening_; }

    /// Builds a chest of `size` at `at` under `parent`.
    static PopupTreasureKeyItem* Build(engine::Transform* parent, int index, engine::Vec2 size,
                                       engine::Vec2 at);

  protected:
    void OnDisable() override;

  private:
    void Opened();

    engine::Subscription complete_;
    std::function<void()> opened_;
    bool opening_ = false;
};

}  // namespace hexpop
