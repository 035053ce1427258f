#pragma once
// IngamePopupPiggy: the level's piggy bank (PopupType::Piggy), shown after a win that raised the
// level's best stars, before the result screen. The attempt's stars appear one by one and each
// star beyond the previous best drops a coin into the bank (the portions are added and saved as
// the popup starts; the coins only show it). A bank that is full afterwards can be broken for a
// rewarded video, which pays its capacity (saved at once) and bursts coins onto the badge; or
// skipped. Every path ends by handing over to the result screen and its star popup, once.

#include <array>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "popups/coin_burst.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class PiggyBankView;

class IngamePopupPiggy : public engine::Cloneable<IngamePopupPiggy> {
  public:
    int maxBalance = 0;       ///< the capacity, read as the popup opens
    int stars = 0;            ///< the attempt's stars
    bool piggyReady = false;  ///< the bank can be broken now
    std::array<engine::GameObject*, 3> levelStars{};
    std::array<engine::GameObject*, 3> levelStarsSfx{};
    std::array<engine::GameObject*, 3> coinsByStars{};  ///< a coin under each star
    PiggyBankView* m_piggy = nullptr;
    engine::Text* m_piggyBalance = nullptr;
    engine::Button* m_btnClaim = nullptr;
    engine::Button* m_btnSkip = nullptr;
    CoinBurst coins;  ///< the coin picture, the scatter area, the badge's coin and figure

    void ClaimOnclick();
    void SkipOnClick();
    /// onGetPiggyEvent: the video was watched and the bank paid; it bursts.
    void StartBreakPig();
    /// noticeEvent: no video could be shown (or none finished): break or skip again.
    void OnNoVideoAds(const std::string& message);
    /// The star sequence has ended and the popup waits for break or skip.
    bool Waiting() const { return piggyReady; }

    /// The balance as a coin figure, "/", and the capacity grouped with ",".
    static std::string BalanceText(int balance, int capacity);

    /// Builds the popup under the popup canvas, inactive; `coinBadge`/`coinText`: the host's badge.
    static engine::GameObject* Build(engine::Transform* canvas, engine::GameObject* coinBadge,
                                     engine::Text* coinText);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine StarSequence(int before, int after);
    void DropCoin(int star, int shownFrom, int shownTo, bool bounces);
    void ShowBalance(int balance);
    engine::Routine Burst();
    engine::Routine ToNextPopup(float delay);
    void SetButtons(bool shown, float seconds);

    engine::Subscriptions hub_;
    engine::Subscription brokenEnd_;
    engine::Ref<engine::GameObject> coinTarget_;  ///< the host's coin badge
    bool watching_ = false;
    bool handedOver_ = false;
    int shownBalance_ = 0;
};

}  // namespace hexpop
