#pragma once
// PopupBoosterAds in the level scene: at level start it flies one icon per pending booster onto
// that booster's HUD button. A gifted charge (rainbow on 20, lightning on 30) is credited and saved
// when the popup opens, before any icon moves, so leaving mid-flight keeps it; the flights are only
// the picture. A booster armed by the menu's video offer shows its boosted mark when its icon lands.

#include <array>
#include <vector>

#include "hubs/booster.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupBoosterAds : public engine::Cloneable<PopupBoosterAds> {
  public:
    engine::Image* m_icon = nullptr;  ///< the template each flying icon is copied from
    /// Where each booster's icon lands, by button index (the HUD buttons).
    std::array<engine::Transform*, kBoosterCount> targets{};

    /// Flies the pending list's icons, then closes and lets play (or the tutorial) start.
    engine::Routine StartMove(std::vector<Booster> pending);

    /// Builds the popup under the popup canvas, inactive; `targets` by button index.
    static engine::GameObject* Build(engine::Transform* canvas,
                                     const std::array<engine::Transform*, kBoosterCount>& targets);

  protected:
    void OnEnable() override;

  private:
    void Fly(Booster booster);
    static void Landed(Booster booster, bool boosted);
    static void CreditGifts(const std::vector<Booster>& pending);
    static void Finish();

    std::vector<engine::Ref<engine::GameObject>> flying_;  ///< the icons in the air
};

}  // namespace hexpop
