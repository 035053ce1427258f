#pragma once
// PopupBonusGiftItem: one chest of the bonus gift. Its card is the tap target; the closed chest
// ("cover") rocks while it waits ("idle", looped) and springs open ("open", once); the gift it
// held ("gift-glow": the reward's picture and "+amount") then takes its place. The animations
// run on a SkeletonAnimation for their timing; this component gives them their motion.

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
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

class PopupBonusGiftItem : public engine::Cloneable<PopupBonusGiftItem> {
  public:
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kOpen = "open";

    engine::SkeletonAnimation* m_cover = nullptr;  ///< on the closed chest ("cover")
    engine::GameObject* m_gift = nullptr;          ///< "gift-glow", with "icon-reward" and "text"
    engine::Image* m_giftIcon = nullptr;
    engine::Text* m_text = nullptr;
    engine::Image* m_background = nullptr;    ///< the card: free or for a video
    engine::GameObject* m_adsMark = nullptr;  ///< "icon-ads"
    engine::Button* m_button = nullptr;
    int value = 0;         ///< what the opened chest paid
    int rewardIndex = -1;  ///< and as which reward (-1 while closed)

    /// Shut, tappable, on the free card; the idle rocking starts on the chest's next frame.
    void Reset();
    /// The card and mark of a chest that costs a video (or the free card again).
    void SetVideo(bool video);
    bool Opened() const { return rewardIndex >= 0; }
    /// Shows `picture` and "+amount" (none for 1) in the gift, plays "open" once and, when it has
    /// ended, hides the chest, shows the gift and runs `opened`.
    void Open(int reward, int amount, engine::SpritePtr picture, std::function<void()> opened);

    /// Builds a chest of `size` at `at` under `parent`.
    static PopupBonusGiftItem* Build(engine::Transform* parent, int index, engine::Vec2 size,
                                     engine::Vec2 at);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Move(const std::string& name, bool loop);
    engine::Transform* CoverTransform() const;

    engine::Subscription started_, completed_;
    std::function<void()> opened_;
};

}  // namespace hexpop
