#pragma once
// IngamePopupManager: the level scene's popup host. It serves MainController's open and close
// requests for the kinds it holds, animates their "content" child, keeps the stack of open
// popups and the coin badge, resumes play when the last one closes, and runs the booster purchase
// panel (SpecialPopup).

#include <any>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hubs/booster.h"
#include "hubs/hub_state.h"
#include "hubs/popup_type.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

/// The booster purchase panel, and the offer it shows.
struct SpecialPopup {
    std::optional<Booster> booster;  ///< nothing until an offer is shown
    int price = 0;                   ///< coins for the offer
    engine::GameObject* m_popup = nullptr;
    engine::Text* m_name = nullptr;
    engine::Image* m_icon = nullptr;
    engine::Text* m_description = nullptr;
    engine::Text* m_price = nullptr;
    engine::Button* m_btnBuy = nullptr;
};

class IngamePopupManager : public engine::Cloneable<IngamePopupManager> {
  public:
    std::map<PopupType, engine::GameObject*> popups;  ///< one object per hosted kind
    std::vector<engine::GameObject*> m_prev;          ///< open popups, in opening order
    engine::GameObject* m_userCoin = nullptr;
    engine::Text* m_userCoinText = nullptr;
    SpecialPopup specialPopup;

    /// The kinds this build of the level scene can show.
    static bool Hosts(PopupType type);
    /// A popup of the running level scene is open (false when there is no level scene).
    static bool AnyOpen();

    void OnOpenPopup(PopupType type, const std::any& data);
    void OpenPopup(PopupType type, const std::any& data);
    void OnClosePopup(PopupType type);
    /// onSpecialPanelOpenEvent: fills and shows the booster purchase panel.
    void BuySpecialMovesPanel(Booster booster, const engine::SpritePtr& icon, const std::string& description,
                              int price);
    /// The purchase panel's buy button.
    void OnAddMoves();
    bool IsOpen(PopupType type) const;
    /// Builds the reward presenter (Gift) and the coins-for-a-video popup (CoinAds), which fly
    /// coins to the coin badge (built first) and booster icons to `boosterButtons` (by button index).
    void BuildRewardPopups(const std::array<engine::Transform*, kBoosterCount>& boosterButtons);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Ignored(PopupType type);
    engine::GameObject* Find(PopupType type) const;

    engine::Subscriptions hub_;
    std::vector<engine::GameObject*> closing_;  ///< open popups whose close animation runs
    struct Current {
        IngamePopupManager* host = nullptr;  ///< the running level scene's
    };
    static HubState<Current> s_current;
};

// Out of the class: the struct's member initializers are not usable inside it.
inline HubState<IngamePopupManager::Current> IngamePopupManager::s_current;

}  // namespace hexpop
