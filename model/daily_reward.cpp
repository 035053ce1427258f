/*
 * Derives what the seven-day calendar shows and pays from two stored keys and the clock. Load and
 * Reanchored read the keys, HasReward compares local calendar days, and LayOut turns a count and
 * that answer into tile states. RewardsOf prices a day and WriteClaim records it. No state is held
 * between calls, so the store stays the one source.
 */
#include "model/daily_reward.h"

#include <string>
#include <tuple>

#include "model/clock.h"
#include "model/stored_keys.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop::DailyReward {

namespace {
constexpr int kCoinIndex = 4;  // the reward popup's small coin heap
constexpr int kBomb = 1, kLightning = 3, kBeam = 5, kRainbow = 7;
constexpr std::array<int, kDays> kCoins{20, 30, 40, 60, 70, 80, 100};

// Year comes first, so tuples compare in calendar order: the last day of one year sorts before the
// first of the next.
std::tuple<int, int> Day(double timestamp) {
    const LocalTime t = GameClock::Current().ToLocal(timestamp);
    return {t.year, t.dayOfYear};
}
}  // namespace

std::vector<Payout> RewardsOf(int day, int ratio) {
    if (day < 0 || day >= kDays) return {};
    // Coins lead, then boosters: day 6 at ratio 2 gives 200 coins and two of each booster.
    std::vector<Payout> out{{kCoinIndex, kCoins[static_cast<std::size_t>(day)] * ratio}};
    if (day == 1) out.push_back({kBomb, ratio});
    if (day == 2) out.push_back({kRainbow, ratio});
    if (day == 6)
        for (int booster : {kBomb, kLightning, kBeam, kRainbow}) out.push_back({booster, ratio});
    return out;
}

Calendar Load() {
    Calendar c;
    c.count = StoredKeys::Peek(StoredKeys::dailyRewardsCount);
    if (c.count < -1 || c.count >= kDays) {
        engine::Debug::LogWarning("DailyReward: stored day " + std::to_string(c.count) +
                                  " is not a day of the cycle; starting from day 1");
        // Corrects the returned copy alone; the stored count stays until a claim overwrites it.
        c.count = -1;
    }
    c.time = StoredKeys::Read(StoredKeys::dailyRewardsTime);
    return c;
}

bool HasReward(double claimTime) { return Day(GameClock::Now()) > Day(claimTime); }

bool HasReward() { return HasReward(StoredKeys::Read(StoredKeys::dailyRewardsTime)); }

double Reanchored() {
    const double stored = StoredKeys::Read(StoredKeys::dailyRewardsTime);
    const double now = GameClock::Now();
    if (Day(stored) <= Day(now)) return stored;
    engine::Debug::LogWarning(
        "DailyReward: the last claim lies after today (the clock was set back); "
        "today counts as claimed");
    StoredKeys::Write(StoredKeys::dailyRewardsTime, now);
    engine::PlayerPrefs::Save();
    return now;
}

Layout LayOut(int storedCount, bool waiting) {
    Layout l;
    // A finished cycle (count 6) becomes -1, so a waiting reward lands on tile 0. Count 2 while
    // waiting gives today 3: tiles 0 to 2 claimed, 4 to 6 covered.
    int today = storedCount > kDays - 2 || storedCount < -1 ? -1 : storedCount;
    if (waiting) ++today;
    l.waiting = waiting;
    l.today = today;
    for (int i = 0; i < kDays; ++i) {
        const auto k = static_cast<std::size_t>(i);
        l.glow[k] = i == today;
        l.claimed[k] = i == today ? !waiting : i < today;
        l.covered[k] = i > today;
    }
    return l;
}

void WriteClaim(int day, const double* claimTime) {
    StoredKeys::Write(StoredKeys::dailyRewardsCount, day);
    // A null time leaves the old stamp, so HasReward's answer is unchanged by this claim.
    if (claimTime) StoredKeys::Write(StoredKeys::dailyRewardsTime, *claimTime);
}

int NextDay(int day) { return day + 1 > kDays - 1 ? 0 : day + 1; }

}  // namespace hexpop::DailyReward
