#pragma once
// The seven-day login calendar: which day is due, what each day pays and how a claim is stored.
// The state is two stored keys, the last claimed day (0..6, -1 before the first claim) and the
// time of the last plain or doubled claim; the popup (popups/popup_daily_reward.*) shows it.

#include <array>
#include <vector>

namespace hexpop::DailyReward {

inline constexpr int kDays = 7;

/// One reward of a day: a reward index of the reward popup and its amount.
struct Payout {
    int rewardIndex;
    int amount;
    bool operator==(const Payout&) const = default;
};

/// Day `day`'s rewards (0 = day 1) times `ratio`, in the order they are shown; none outside 0..6.
std::vector<Payout> RewardsOf(int day, int ratio);

/// What the store holds.
struct Calendar {
    int count = -1;   ///< last claimed day, -1 before the first claim
    double time = 0;  ///< seconds since 1970 UTC of the last plain or doubled claim
};
Calendar Load();

/// A reward waits when today (local calendar) is a later day than the last claim's. A clock set
/// back before the last claim's day grants nothing: that day still counts as claimed.
bool HasReward(double claimTime);
/// As above, for the stored claim time.
bool HasReward();

/// The stored claim time, pulled back to now when the clock has been set back before its day:
/// today then counts as claimed, and tomorrow's reward waits for tomorrow rather than for a date
/// that may be years away. Written when it changes.
double Reanchored();

/// What the popup shows: the day it marks as today and whether that day can be claimed.
struct Layout {
    int today = -1;  ///< 0..6, or -1 when no day is today (day 7 claimed earlier today)
    bool waiting = false;
    std::array<bool, kDays> glow{}, claimed{}, covered{};
};
/// The layout for the stored count (past day 7 the cycle starts again) and `waiting` (HasReward):
/// today's tile glows, the days before it are ticked (today's too once claimed), the days after
/// it keep their covers; today's tile shows its reward.
Layout LayOut(int storedCount, bool waiting);

/// Stores a claim: the day claimed and, for a plain or doubled claim, the claim time (written in
/// the store's own encoding). Written without a flush: the reward's payment that follows commits
/// it in the same transaction.
void WriteClaim(int day, const double* claimTime);

/// The day after `day` in the cycle (6 wraps to 0).
int NextDay(int day);

}  // namespace hexpop::DailyReward
