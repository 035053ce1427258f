#pragma once
// PopupTreasureKey: the treasure room (PopupType::TreasureKeys), nine chests opened with keys.
// A tapped chest takes the key of the last lit slot, which flies to it; the chest opens and only
// then is the key spent, with the chest's gift paid in the same save (model/treasure_keys.*).
// Boosters and the spin ticket go through the reward popup at once; coins gather in the purse,
// paid on leaving, plain or doubled for a video. Each key used fills the gauge by one; a full
// gauge gives three more keys for a video while chests remain shut. Holdings above three show as
// a count beside the three slots, and every key held opens a chest.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupManager;
class PopupTreasureKeyItem;

class PopupTreasureKey : public engine::Cloneable<PopupTreasureKey> {
  public:
    static constexpr float kHintDelay = 3, kHintSeconds = 3;
    static constexpr float kFlightSeconds = 0.5f, kGaugeSeconds = 0.5f;
    static constexpr float kRaise = 120;

    int m_item = 1;                                    ///< the featured booster of this opening
    int m_spin = 8;                                    ///< the spin ticket's gift code
    std::vector<int> m_gifts;                          ///< the gifts still shut away
    std::vector<PopupTreasureKeyItem*> m_objectItems;  ///< the nine chests
    std::array<engine::Image*, 3> m_imageKeys{};       ///< the key slots (lit: held)
    std::array<engine::GameObject*, 3> m_keySfx{};     ///< a sparkle per slot
    engine::Text* m_keyCount = nullptr;                ///< "x5" beside the slots above three keys
    engine::Image* m_tmpKey = nullptr;                 ///< the key picture that flies (copied)
    engine::Image* m_imageItem = nullptr;              ///< the featured booster's picture
    engine::Slider* m_sliderGetKeys = nullptr;         ///< the more-keys gauge, 0..3
    engine::GameObject* glowBlink = nullptr;           ///< its glow when full
    engine::Button* m_btnGetKeys = nullptr;
    engine::Button* m_btnNoThank = nullptr;
    engine::Button* m_btnClaimReward = nullptr;
    engine::Button* m_btnClaimRewardX2 = nullptr;
    engine::Text* m_textClaimReward = nullptr;
    engine::Text* m_textClaimRewardX2 = nullptr;
    engine::Button* m_btnClose = nullptr;
    engine::GameObject* m_hand = nullptr;            ///< the pointing hint
    std::array<engine::SpritePtr, 9> m_spriteGifts;  ///< by gift code

    bool m_canGetAds = false;   ///< shut chests remain
    bool canOpen = true;        ///< no key in flight
    bool isOpening = false;     ///< a key in flight or a chest opening
    bool getKeysReady = false;  ///< the gauge is full
    int countAds = 0;           ///< key videos watched in this opening
    int m_openTime = 0;         ///< chests opened in this opening
    int m_closeCounter = 0;     ///< 0: the close button says no thanks; 1: it claims; 2: spent
    bool adjustBtn = false;     ///< the get-keys button is raised
    int totalCoinReward = 0;    ///< the purse as the room shows it (a killed room's coins included)
    PopupTreasureKeyItem* clickedItem = nullptr;
    int giftType = -1;

    void ItemOnclick(PopupTreasureKeyItem* item);
    void GetKeyOnclick();
    void NoThankOnclick();
    void ClaimRewardOnclick();
    void ClaimRewardX2Onclick();
    void CloseOnclick();
    /// updateTreasureKeyEvent and every refresh: the buttons for the keys held and chests left.
    void OnUpdateKey();
    /// noticeEvent (and a video closed early): the offer that asked for it comes back.
    void OnNoVideoAds(const std::string& message);

    /// The gauge's value as it stands (the tween's end when one runs).
    int Gauge() const { return gauge_; }
    /// Keys shown lit: those held less one in flight, at most three.
    int LitKeys() const;

    /// Builds the room under the host and registers it as PopupType::TreasureKeys.
    static PopupTreasureKey* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    enum class Watching { None, Keys, Double };
    void ResetRoom();
    void ShowClaimLabels();
    void SetGauge(int value, bool animate);
    engine::Routine UpdateKeys();
    engine::Routine Hint();
    void FlyKey(int slot);
    void KeyArrived();
    void ChestOpened(PopupTreasureKeyItem* item, int code);
    void Pop(engine::Button* button, bool in, float delay = 0);
    void RaiseGetKeys(bool raise);

    engine::Subscriptions hub_;
    engine::RoutineHandle keys_, hint_;
    engine::TweenRef gaugeTween_, flight_;
    engine::Ref<engine::GameObject> flying_;
    std::array<bool, 3> lit_{};
    float getKeysY_ = 0;
    int gauge_ = 0;
    Watching watching_ = Watching::None;
};

}  // namespace hexpop
