/*
 * Keeps the day's count of coin videos and turns it into payouts. The count lives in
 * MainModel::player and is only reset here, not raised. The reset has to run before the count is
 * read on a new day, because the other functions do not look at the clock.
 */
#include "model/coin_videos.h"

#include <algorithm>
#include <tuple>

#include "model/clock.h"
#include "model/daily_reset.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop::CoinVideos {

namespace {
std::tuple<int, int> Day(double timestamp) {
    const LocalTime t = GameClock::Current().ToLocal(timestamp);
    // Tuples compare the year first, so day 1 of 2024 comes after day 365 of 2023.
    return {t.year, t.dayOfYear};
}
}  // namespace

double ResetIfNewDay() {
    const StoredKeys::SecondsKey& key = StoredKeys::adsCoinRewardsTime;
    const double stamp = StoredKeys::Read(key);
    const double now = GameClock::Now();
    if (Day(stamp) > Day(now)) {
        engine::Debug::LogWarning(
            "CoinVideos: the last reset lies after today (the clock was set back); "
            "today's count stays");
        StoredKeys::Write(key, now);
        engine::PlayerPrefs::Save();
        return now;
    }
    if (!DailyReset::IsNewDay(stamp)) return stamp;
    // The stamp first: whatever the reset sets off finds today already done.
    const double stamped = DailyReset::Stamp(key);
    MainModel::UpdateCoinAdsProgress(0, true);
    return stamped;
}

int Watched() { return std::clamp(MainModel::player.playerCoinAdsProgress, 0, kCountedVideos); }

bool Special() { return MainModel::player.playerCoinAdsProgress >= kCountedVideos; }

std::vector<Payout> PayoutsAfter(int watched, int boosterPick) {
    // The count excludes the video being paid: 4 still gives a booster and 20 coins, 5 gives the
    // super reward alone.
    if (watched >= kCountedVideos) return {{kSuperIndex, 0}};
    const int pick = std::clamp(boosterPick, 0, static_cast<int>(kBoosters.size()) - 1);
    return {{kBoosters[static_cast<std::size_t>(pick)], 1}, {kCoinIndex, kCoinsPerVideo}};
}

}  // namespace hexpop::CoinVideos
