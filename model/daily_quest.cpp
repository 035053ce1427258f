#include "model/daily_quest.h"

#include <algorithm>

#include "hubs/main_controller.h"
#include "model/main_model.h"

namespace hexpop::DailyQuest {

namespace {
// Reward indices: 6 coins, 7 rainbow, 1 bomb, 5 beam.
constexpr std::array<StepRewards, kSteps> kRewardTable{{
    {{{6, 20}, {7, 1}}},
    {{{6, 50}, {1, 1}}},
    {{{6, 100}, {5, 1}}},
}};

bool InSteps(int step) { return step >= 0 && step < kSteps; }
}  // namespace

int Goal(int type, int step) { return InSteps(step) ? MainModel::QuestObjectiveTarget(type, step) : 0; }

StepRewards Rewards(int step) {
    return InSteps(step) ? kRewardTable[static_cast<std::size_t>(step)] : StepRewards{{{-1, 0}, {-1, 0}}};
}

bool CountsShots(int type) { return type == kQuestBombShots || type == kQuestBeamShots; }

bool Finished() { return MainModel::player.playerQuestProgress >= kSteps; }

bool StepReached() {
    const PlayerProgress& p = MainModel::player;
    return InSteps(p.playerQuestProgress) &&
           p.playerQuestObjectiveProgress >= Goal(p.playerQuestType, p.playerQuestProgress);
}

int ShownCount() {
    const PlayerProgress& p = MainModel::player;
    return std::clamp(p.playerQuestObjectiveProgress, 0, Goal(p.playerQuestType, p.playerQuestProgress));
}

int Claim() {
    if (!StepReached()) return -1;
    const PlayerProgress& p = MainModel::player;
    const int step = p.playerQuestProgress;
    for (const QuestReward& r : Rewards(step)) MainController::ShowRewardPopup(r.rewardIndex, r.value);
    // The surplus over the goal goes with the step.
    MainModel::UpdateQuestProgress(p.playerQuestType, step + 1, 0, true);
    return step;
}

}  // namespace hexpop::DailyQuest
