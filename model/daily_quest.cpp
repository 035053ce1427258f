/*
 * Carries a quest through its three steps on the progress stored in MainModel::player. StartIfDue
 * opens the quest at step 0; the counter is raised elsewhere and only compared here with the goal
 * that MainModel supplies. Claim pays a reached step and moves on to the next, until the step
 * number equals kSteps and nothing more can be claimed before a new quest starts.
 */
#include "model/daily_quest.h"

#include <algorithm>
#include <string>

#include "hubs/main_controller.h"
#include "model/clock.h"
#include "model/daily_reset.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/engine/log.h"

namespace hexpop::DailyQuest {

namespace {
// Reward indices: 6 coins, 7 rainbow, 1 bomb, 5 beam.
constexpr std::array<StepRewards, kSteps> kRewardTable{{
    {{{6, 20}, {7, 1}}},
    {{{6, 50}, {1, 1}}},
    {{{6, 100}, {5, 1}}},
}};

constexpr double kSecondsPerDay = 24 * 60 * 60;

bool InSteps(int step) { return step >= 0 && step < kSteps; }

/// Local calendar days in order (not their count): year, then day of the year.
int DayOrder(double stamp) {
    const LocalTime t = GameClock::Current().ToLocal(stamp);
    return t.year * 1000 + t.dayOfYear;
}
}  // namespace

bool StartIfDue(double& stamp, const std::function<int()>& drawType) {
    const double now = GameClock::Now();
    const PlayerProgress& p = MainModel::player;
    // A stored quest no level could ever count (a type or step out of range) is replaced today.
    const bool unusable = p.playerQuestType < 0 || p.playerQuestType >= kTypes || p.playerQuestProgress < 0 ||
                          p.playerQuestProgress > kSteps;
    // A step equal to kSteps passes as usable, because that is how a finished quest is stored;
    // rejecting it would start a second quest on the same day.
    if (unusable)
        engine::Debug::LogWarning("DailyQuest: stored quest " + std::to_string(p.playerQuestType) + "," +
                                  std::to_string(p.playerQuestProgress) +
                                  " is not a quest; a new one starts");
    if (unusable || stamp <= 0 || DayOrder(now) > DayOrder(stamp)) {
        stamp = DailyReset::Stamp(StoredKeys::questRewardsTime);
        MainModel::ResetDailyQuestPopup(true);
        MainModel::UpdateQuestProgress(std::clamp(drawType(), 0, kTypes - 1), 0, 0, true);
        return true;
    }
    // A stamp three days ahead is brought back to now, while one ten hours ahead is within the
    // limit and stays.
    if (stamp - now > kSecondsPerDay) stamp = DailyReset::Stamp(StoredKeys::questRewardsTime);
    return false;
}

int Goal(int type, int step) { return InSteps(step) ? MainModel::QuestObjectiveTarget(type, step) : 0; }

StepRewards Rewards(int step) {
    return InSteps(step) ? kRewardTable[static_cast<std::size_t>(step)] : StepRewards{{{-1, 0}, {-1, 0}}};
}

bool CountsShots(int type) { return type == kQuestBombShots || type == kQuestBeamShots; }

bool Finished() { return MainModel::player.playerQuestProgress >= kSteps; }

bool StepReached() {
    const PlayerProgress& p = MainModel::player;
    // The range check guards the comparison: a finished quest has step 3, whose goal is 0, and a
    // counter of 0 would otherwise count as reached.
    return InSteps(p.playerQuestProgress) &&
           p.playerQuestObjectiveProgress >= Goal(p.playerQuestType, p.playerQuestProgress);
}

int ShownCount() {
    const PlayerProgress& p = MainModel::player;
    // Once the quest is finished the goal is 0, so the shown count is 0 too.
    return std::clamp(p.playerQuestObjectiveProgress, 0, Goal(p.playerQuestType, p.playerQuestProgress));
}

int Claim() {
    if (!StepReached()) return -1;
    const PlayerProgress& p = MainModel::player;
    // Copied because p refers to the live progress, which the update below moves on, while the
    // claimed step is still needed for the return value.
    const int step = p.playerQuestProgress;
    for (const QuestReward& r : Rewards(step)) MainController::ShowRewardPopup(r.rewardIndex, r.value);
    // The surplus over the goal goes with the step.
    MainModel::UpdateQuestProgress(p.playerQuestType, step + 1, 0, true);
    return step;
}

}  // namespace hexpop::DailyQuest
