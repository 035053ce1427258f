#pragma once
// IngamePopupReward: the level scene's reward presenter (PopupType::Gift). It answers
// MainController::ShowRewardPopup(index, value) during a level: it pays each reward at once
// (credited and saved through MainController before anything moves), then shows the pending
// rewards one after the other — coins scatter and fly to the coin badge while it counts up, a
// booster's icon flies onto its HUD button, whose count then shows the new charges — and closes
// itself after the last. The lucky-spin ticket (index 8) has no picture here: it is paid and
// logged, nothing is shown.

#include <array>
#include <map>
#include <vector>

#include "hubs/booster.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "popups/coin_burst.h"
#include "popups/reward_table.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class IngamePopupReward : public engine::Cloneable<IngamePopupReward> {
  public:
    /// The indices the level shows: coins 0, 2, 4, 6 and boosters 1, 3, 5, 7.
    static constexpr int kShownRewards = 8;

    std::array<engine::GameObject*, kShownRewards> rewards{};  ///< a display per index: "icon", "text"
    /// The HUD's booster buttons by button index (bomb 0, rainbow 1, lightning 2, beam 3).
    std::array<engine::Transform*, kBoosterCount> m_itemsFinishPos{};
    CoinBurst coins;  ///< the coin picture, the scatter area, the badge's coin and figure

    std::vector<int> m_curentRewardsIndex;   ///< indices waiting to be shown, each once
    std::map<int, int> m_dictCurentRewards;  ///< index → amount waiting to be shown (paid already)
    int index = -1;                          ///< the index being shown, -1 between rewards

    /// popupRewardsEvent: pays `value` of reward `reward` (0: the table's amount) and queues it.
    void DisplayGiftPopup(int reward, int value);
    /// Rewards are on screen or waiting.
    bool Showing() const { return pass_.running(); }

    /// Builds the presenter under the popup canvas, inactive. `targets`: the HUD's booster
    /// buttons by button index; `coinBadge`/`coinText`: the host's coin badge.
    static engine::GameObject* Build(engine::Transform* canvas,
                                     const std::array<engine::Transform*, kBoosterCount>& targets,
                                     engine::GameObject* coinBadge, engine::Text* coinText);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ShowPending();
    engine::Routine ShowCoins(int amount);
    engine::Routine ShowBooster(const RewardRow& row, int amount);
    /// The coin figure once every coin reward shown so far has landed.
    int CoinsShownSoFar() const;

    engine::RoutineHandle pass_;
    engine::Subscription rewards_;
    std::vector<engine::Ref<engine::GameObject>> flying_;  ///< booster icons in flight
};

}  // namespace hexpop
