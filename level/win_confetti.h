#pragma once
// The win burst: confetti flakes and small stars that spring up from the win panel, then drift down
// and fade. It plays each time its object becomes active, unless the player chose reduced motion.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace hexpop {

class WinConfetti : public engine::Cloneable<WinConfetti> {
  public:
    /// Makes `count` flakes under `parent` (canvas units) and adds the component to it.
    static WinConfetti* Build(engine::Transform& parent, int count);

    struct Flake {
        engine::Ref<engine::Image> image;
        engine::Vec2 position, velocity;
        float spin = 0, angle = 0, age = 0, life = 1;
        engine::Color color;
    };
    std::vector<Flake> flakes;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    // Its own source: the burst's look must not move the game's seeded draws.
    engine::Rng rng_{7};
    bool still_ = false;  ///< reduced motion when the burst would have started
};

}  // namespace hexpop
