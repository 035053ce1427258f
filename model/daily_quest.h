#pragma once
// DailyQuest: the rules of the day's quest over the stored triple (type, step, counter). A quest
// has three steps with rising goals; a step whose counter reached its goal is claimed for a coin
// reward and a booster, and claiming saves the next step (counter 0) together with the payment,
// so a claim can never be paid twice, whatever happens to the popup afterwards.

#include <array>
#include <functional>

namespace hexpop::DailyQuest {

inline constexpr int kSteps = 3;
inline constexpr int kTypes = 8;  ///< 0–5 bubbles of that colour popped, 6 bomb shots, 7 beam shots

/// One reward of a step, as MainController::ShowRewardPopup takes it.
struct QuestReward {
    int rewardIndex;
    int value;
};
using StepRewards = std::array<QuestReward, 2>;  ///< coins first, then the booster

/// The day's start (the menu, once the quest is unlocked): on a local calendar day later than
/// that of `stamp` (the last start, 0: never) a new quest of type `drawType()` (the menu draws it
/// uniformly from 0 … kTypes - 1, only then) begins at step 0 and is
/// due to be introduced; `stamp` becomes now. A clock set back to an earlier day starts nothing and
/// keeps the quest in progress; a stamp more than a day ahead of the clock is brought back to now,
/// so a clock that was wrong holds the next quest back a day at most. A stored quest out of range
/// (type or step) is replaced at once, with a log line. True when a quest began.
bool StartIfDue(double& stamp, const std::function<int()>& drawType);

/// The goal of `step` (0–2) for quest `type`; 0 outside the steps.
int Goal(int type, int step);
/// The rewards of `step` (0–2); both empty (value 0, index -1) outside the steps.
StepRewards Rewards(int step);
/// Types 6 and 7 count booster shots rather than bubbles.
bool CountsShots(int type);

/// All three steps are claimed: no quest until the next day.
bool Finished();
/// The current step's counter has reached its goal (whether or not the quest was introduced).
bool StepReached();
/// The current step's counter as shown: within 0 … goal.
int ShownCount();

/// Claims the current step when it is reached: pays its two rewards (coins, then the booster) and
/// saves the next step with its counter at 0, in that order and at once. Returns the step
/// claimed, or -1 (nothing paid) when it was not reached.
int Claim();

}  // namespace hexpop::DailyQuest
