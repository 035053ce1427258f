#pragma once
// ChallengeMode: the daily challenge screen inside the menu scene — the ten step buttons of the
// day's set, the star counter, and the two-stage progress under them: a cloud that fills to 15
// stars and flies away from the chest, and the chest that opens at 30 for its reward. The stars
// won since the last visit fly into the cloud and the chest when the screen starts. The rules
// are model/challenge_day.*.

#include <array>
#include <vector>

#include "model/challenge_day.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/skeleton_animation.h"
#include "platform/engine/tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class LevelBtn;

class ChallengeMode : public engine::Cloneable<ChallengeMode> {
  public:
    static constexpr const char* kChestIdle = "idle";
    static constexpr const char* kChestOpen = "open";

    // ---- state ----
    std::array<LevelBtn*, ChallengeDay::kSteps> levelBtn{};
    std::vector<int> challengeLevels;
    int challengeTopLevel = 0;  ///< the highest step unlocked (1 … 10)
    int totalStar = 0;          ///< the stars of the day's levels
    bool isClaimed = false;     ///< the chest was opened in this screen

    // ---- scene elements ----
    engine::Text* m_challengeStars = nullptr;
    engine::GameObject* m_nextStep = nullptr;  ///< the light behind the first step without stars
    engine::Transform* m_starIcon = nullptr;   ///< where the flying stars leave from
    engine::GameObject* m_iconCloud = nullptr;
    engine::GameObject* m_iconCloudCount = nullptr;  ///< the cloud's "text-count"
    engine::Text* m_iconCloudTextStars = nullptr;
    engine::RectTransform* m_cloudFill = nullptr;  ///< the bar under the cloud's count
    std::vector<engine::Transform*> m_iconClouds;
    engine::GameObject* m_chestLock = nullptr;  ///< the padlock; its parent is the lock display
    engine::GameObject* m_chestReadySfx = nullptr;
    engine::Text* m_chestTextStar = nullptr;
    engine::Button* m_btnChest = nullptr;
    engine::GameObject* m_chestPopup = nullptr;
    engine::SkeletonAnimation* m_chest = nullptr;
    engine::Image* m_chestPicture = nullptr;  ///< what the chest's skeleton shows (shut, then open)
    engine::Button* m_btnOpen = nullptr;
    engine::Button* m_btnBack = nullptr;
    engine::GameObject* m_star = nullptr;  ///< the flying star's template
    engine::Transform* m_cloudTarget = nullptr;
    engine::Transform* m_chestTarget = nullptr;

    /// The cloud, the lock and the chest-ready effect for the counted stars.
    void UpdateUI();
    /// The day's set on the steps with their stars and labels; then the star flight.
    void Init();
    /// Moves the decorative clouds away and shows the chest's lock.
    void MoveCloud();
    void ChestOnClick();
    void OpenChest();
    void OnComplete(engine::TrackEntry& entry);

    /// Builds the screen under `content` (the menu's challenge content) around the menu's
    /// `steps` node; `back` is the screen's close button, hidden while the chest is opened.
    static ChallengeMode* Build(engine::Transform* content, engine::Transform* steps, engine::Button* back);

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Routine StarFly();
    engine::Routine DelayChangeScene(float delay);
    void FlyStar(int runningCount);
    void OpenLock();
    void ShowCounts(int count);

    std::vector<engine::Vec3> cloudHome_;  ///< the decorative clouds' places before they left
    std::vector<engine::TweenRef> tweens_;
    std::vector<engine::Ref<engine::GameObject>> flying_;  ///< the stars in the air
    engine::TweenRef rays_;
};

}  // namespace hexpop
