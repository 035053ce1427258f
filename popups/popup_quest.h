#pragma once
// PopupQuest: the daily quest (PopupType::Quest). The first opening of the day introduces the
// quest; later ones show its objective and its three steps. A step whose goal is reached is
// claimed with the claim button: both rewards are paid and the next step saved at once (the
// reward popup shows them), then the step's marks animate and the popup and the menu refresh.

#include <array>
#include <string>

#include "model/daily_quest.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hexpop {

class PopupManager;
class PopupQuestItems;

class PopupQuest : public engine::Cloneable<PopupQuest> {
  public:
    int m_currentQuestType = 0, m_questProgress = 0, m_questProgressCount = 0;
    bool isComplete = false;  ///< the current step's goal is reached and waits to be claimed
    engine::SpritePtr objectiveSprite;
    std::string objectiveName;
    std::array<int, DailyQuest::kSteps> objectiveGoals{};
    std::array<DailyQuest::StepRewards, DailyQuest::kSteps> rewards{};

    engine::GameObject* m_normalObjective = nullptr;   ///< colour quests: "icon", "goal"
    engine::GameObject* m_specialObjective = nullptr;  ///< booster-shot quests: "icon", "goal"
    engine::Text* m_questObjectiveText = nullptr;
    engine::GameObject* m_questObjectiveGO = nullptr;
    engine::GameObject* m_questRewardGO = nullptr;
    engine::Text* m_questRewardText = nullptr;
    engine::Button* m_btnClose = nullptr;
    engine::Button* m_btnClaim = nullptr;
    engine::Text* m_btnClaimText = nullptr;
    std::array<PopupQuestItems*, DailyQuest::kSteps> m_questItems{};

    /// updateQuestEvent, and every opening: reads the quest and lays the popup out.
    void InitQuest();
    /// completeQuestEvent: the current step's goal is reached.
    void CompleteQuest(int type, int oldProgress, int count);
    void ClaimOnclick();
    void CloseOnclick();
    /// A claim's animation is running (its payment is already saved).
    bool Claiming() const { return claim_.running(); }

    /// "Red", "Bomb": the quest's bubble as the popup names it.
    static std::string ObjectiveName(int type);
    static std::string IntroductionText(int type);

    /// Builds the popup under the host and registers it as PopupType::Quest.
    static PopupQuest* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowClaimState();
    engine::Routine Claim(int step);

    engine::Subscriptions hub_;
    engine::RoutineHandle claim_;
    bool refreshOwed_ = false;  ///< a claim ended early: the menu still shows the claimed step
};

}  // namespace hexpop
