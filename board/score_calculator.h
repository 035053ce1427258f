#pragma once
// ScoreCalculator: the score bar of the level HUD. It turns the running score into the bar, the
// three star marks and the stars of the attempt, and records the stars of a won level.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class ScoreCalculator : public engine::Cloneable<ScoreCalculator> {
  public:
    int score = 0;
    int currentLevel = 0;
    float starScore1 = 0, starScore2 = 0;
    engine::Slider* scoreProgress = nullptr;
    engine::Slider* starProgress1 = nullptr;
    engine::Slider* starProgress2 = nullptr;
    engine::Text* txt_score = nullptr;
    std::array<engine::GameObject*, 3> stars{};
    engine::GameObject* tmpStars = nullptr;
    std::array<engine::GameObject*, 3> starsSfx{};
    std::vector<engine::SpritePtr> m_spriteStars;  ///< [0] is the lit star
    std::array<bool, 3> checkStars{};

    /// Places the star markers at their fractions and sizes the bar to `levelMaxScore`.
    void SetMaxScore(int levelMaxScore);
    void AddScore(int point);
    void OnGetStars();
    /// Stars earned by the bar's current value (0–3).
    int GetStarIndex() const;
    void MoveStar(int i);
    void OnLevelComplete();
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { subscriptions_.Clear(); }

  private:
    engine::Vec3 tmpStarStart_;
    engine::Subscriptions subscriptions_;
};

/// A score as the bar shows it: thousands grouped with ","; 0 shows as an empty string.
std::string FormatScore(int score);

/// Builds the score bar under `parent` (a UI canvas object): bar, markers, stars, text.
ScoreCalculator* BuildScoreBar(engine::Transform& parent);

}  // namespace hexpop
