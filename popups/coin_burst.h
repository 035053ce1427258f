#pragma once
// CoinBurst: the coin collection both in-level coin popups play (the reward presenter and the
// coins-for-a-video popup). Ten coins scatter over an area, then one after the other fly to the
// coin badge ("common_getcoin" each), swell and fade; the badge's figure counts up meanwhile.
// Purely a picture: the coins are paid before it starts.

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class CoinBurst {
  public:
    static constexpr int kCoins = 10;  ///< whatever the amount
    static constexpr engine::Vec2 kCoinSize{84, 84};

    /// Makes the scatter area (`areaSize` at `areaAt`) and the hidden coin picture under `parent`;
    /// the coins fly to the "coin" child of `coinBadge` and `coinText` counts them.
    void Build(engine::Transform* parent, engine::Vec2 areaSize, engine::Vec2 areaAt,
               engine::GameObject* coinBadge, engine::Text* coinText);

    engine::GameObject* coin = nullptr;     ///< the coin picture each flying coin copies
    engine::RectTransform* area = nullptr;  ///< the coins scatter over it (its parent holds them)
    engine::Transform* target = nullptr;    ///< where they fly: the badge's coin
    engine::Text* figure = nullptr;         ///< the badge's figure
    int shown = 0;                          ///< the figure it shows

    /// Spawns the coins at world point `from` with `scale`, 0.05 s apart, each scattering over
    /// 0.1 s; the collection starts on `owner` when the last has scattered. Ends after the last spawn.
    engine::Routine Spawn(engine::Component& owner, engine::Vec3 from, float scale);
    /// Counts the figure up to `coins` over 1.5 s after 1 s (at once when it shows them already).
    void CountTo(int coins, engine::GameObject& owner);
    /// Removes every coin still in flight and stops the count.
    void Stop();

  private:
    engine::Routine Collect(std::vector<engine::Ref<engine::GameObject>> batch);

    std::vector<engine::Ref<engine::GameObject>> coins_;
    engine::TweenRef counter_;
};

}  // namespace hexpop
