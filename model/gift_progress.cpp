/*
 * Fills a bar by one per counted win and pays coins once it reaches the remote limit. The bar
 * lives in MainModel::player and the claim counter in the store; Owed compares the bar with the
 * limit and gates Claim. SetUpAtLevelStart recomputes the bar from the top level, keeping a full
 * one.
 */
#include "model/gift_progress.h"

#include <algorithm>
#include <limits>

#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "model/stored_keys.h"
#include "services/tracking_manager.h"

namespace hexpop::GiftProgress {

namespace {
constexpr int kReportedLevels[] = {8, 16};

bool Reported(int mapLevel) {
    return std::find(std::begin(kReportedLevels), std::end(kReportedLevels), mapLevel) !=
           std::end(kReportedLevels);
}

int Limit() { return RemoteConfig::values.giftProgressLimit; }
}  // namespace

int ProgressAtLevelStart(int topLevel, int limit, int stored) {
    if (limit <= 0) return 0;
    // A full bar is a gift not yet claimed: it stays full, whatever was won since.
    if (stored >= limit) return limit;
    // The second modulo keeps the result in 0 to limit - 1 even for a negative top level; level 23
    // with limit 5 gives 3.
    return ((topLevel % limit) + limit) % limit;
}

int SetUpAtLevelStart() {
    const int progress =
        ProgressAtLevelStart(MainModel::player.topLevel, Limit(), MainModel::player.playerGiftProgress);
    MainModel::UpdateGiftProgress(progress, true);
    return progress;
}

bool CountWin() {
    const int limit = Limit();
    if (limit <= 0) return false;
    // Capped at the limit, so wins made while a gift is owed are not saved up for the next one.
    MainModel::UpdateGiftProgress(std::min(MainModel::player.playerGiftProgress + 1, limit), true);
    return Owed();
}

bool Owed() { return Limit() > 0 && MainModel::player.playerGiftProgress >= Limit(); }

// A negative stored counter reads as no claims.
int Claims() { return std::max(0, StoredKeys::Peek(StoredKeys::giftCounter)); }

bool FreeClaim() { return Claims() < RemoteConfig::values.giftFreeCount; }

bool Claim(int coins, bool counted, int mapLevel) {
    if (!Owed()) return false;
    // Bar, counter and coins in one save: the coin credit flushes them all.
    MainModel::player.playerGiftProgress = 0;
    // At the largest int the counter stays put instead of overflowing.
    if (counted && Claims() < std::numeric_limits<int>::max())
        StoredKeys::Write(StoredKeys::giftCounter, Claims() + 1);
    MainController::BonusCoin(coins);
    if (Reported(mapLevel)) {
        if (counted)
            TrackingManager::BehaviourGiftClaim(mapLevel);
        else
            TrackingManager::BehaviourGiftClaimX3(mapLevel);
    }
    return true;
}

void ClaimTripledForVideo(int mapLevel) {
    // Passes counted as false, so the tripled claim uses up none of the free ones; the video is
    // tracked only if coins were paid.
    if (Claim(kGiftCoins * kVideoMultiplier, false, mapLevel)) TrackingManager::WatchAdsGiftProgressClaimX3();
}

}  // namespace hexpop::GiftProgress
