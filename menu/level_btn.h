#pragma once
// LevelBtn: a node of the challenge screen — the challenge's number, its stars or a lock, the hard
// marker. Tapping one within the challenges open so far plays its map level.

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class LevelBtn : public engine::Cloneable<LevelBtn> {
  public:
    engine::Button* button = nullptr;
    engine::Text* numberText = nullptr;
    engine::GameObject* Lock = nullptr;
    engine::GameObject* HardLevel = nullptr;
    std::array<engine::Image*, 3> Stars{};
    int levelIndex = 0;      ///< the challenge's number (1-based)
    int challengeLevel = 0;  ///< the map level it plays

    /// Shows challenge `levelIndex`, which plays map level `challengeLevel`. `active` and
    /// `isPassed` are not shown; the stars are only set while the lock is hidden.
    void SetUpLevelBtn(int levelIndex, int challengeLevel, bool active, bool isHard, int activeStarsCount,
                       bool isPassed);
    /// The tap: plays the challenge when its number is within MainModel's challengeMaxLevel.
    void OnClick();

    void RemapReferences(const engine::CloneMap& map) override;

  private:
    engine::Subscription click_;
};

/// A challenge node of `size` at `at` under `parent`, its lock shown.
LevelBtn* MakeLevelBtn(engine::Transform* parent, engine::Vec2 size, engine::Vec2 at);

}  // namespace hexpop
