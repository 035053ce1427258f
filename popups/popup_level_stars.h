#pragma once
// PopupLevelStars: the stars of the level just passed (PopupType::LevelStars), shown by the level
// map's star reward sequence. It is only a stage: three big stars in slots and their bursts; the
// map's sequence pops the stars in one by one, hides the panel and flies copies of them to the
// level's node, then closes the popup. It has no close button, and it opens only while a star
// sequence runs.

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupManager;

/// A light that flares and fades where a star lands, each time it is shown; it hides itself.
class StarBurst : public engine::Cloneable<StarBurst> {
  public:
    static constexpr float kSeconds = 0.6f;

  protected:
    void OnEnable() override;
};

/// A StarBurst picture of `size` at `at` under `parent`, hidden until shown.
engine::GameObject* MakeStarBurst(engine::Transform* parent, engine::Vec2 size, engine::Vec2 at);

class PopupLevelStars : public engine::Cloneable<PopupLevelStars> {
  public:
    /// The three stars are drawn this much larger than their size (a flown copy keeps the look).
    static constexpr float kStarScale = 2.5f;

    engine::Transform* m_panel = nullptr;  ///< holds the stars; its parent is "content"
    std::array<engine::Transform*, 3> stars{};
    std::array<engine::GameObject*, 3> starSfx{};
    engine::Text* m_title = nullptr;

    /// The popup of the menu scene now loaded (null: none built).
    static PopupLevelStars* Current();
    /// The header names the level whose stars are shown.
    void SetLevel(int level);

    /// Builds the popup under the host and registers it as PopupType::LevelStars.
    static PopupLevelStars* Build(PopupManager& host);

  protected:
    /// Each opening starts from empty slots: the panel shown, the stars at scale 0, no bursts.
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace hexpop
