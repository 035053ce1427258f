#pragma once
// The treasure-key bubble: when it falls the player gains a key (while holding fewer than three).

#include "platform/engine/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexpop {

class BallObject;

/// Most keys a player holds during a level.
inline constexpr int kMaxLevelKeys = 3;

class KeyObject : public engine::Cloneable<KeyObject> {
  public:
    engine::Transform* m_icon = nullptr;  ///< child "key-icon": flies to the key counter
    engine::GameObject* m_sfx = nullptr;  ///< child "Key_fx"
    BallObject* ballObj = nullptr;

    /// The key has fallen: show its effect and, below three keys, grant one.
    void OnShoot(int score);
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
};

}  // namespace hexpop
