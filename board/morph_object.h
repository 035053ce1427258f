#pragma once
// Morph bubbles take a new colour after every shot.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace hexpop {

class BallObject;

class MorphObject : public engine::Cloneable<MorphObject> {
  public:
    engine::SpriteRenderer* morphColor = nullptr;  ///< child "morph-color": the inner colour disc
    BallObject* ballObj = nullptr;

    /// Hub onShootFinishedEvent: shrink the disc, take a random colour, grow it back.
    void ChangeColor(int bulletPool);
    /// The disc's sprite (the level flow counts remaining colours by it).
    engine::SpritePtr GetMorphBall() const;
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { shootFinished_.Reset(); }

  private:
    engine::Subscription shootFinished_;
};

}  // namespace hexpop
