/*
 * Turns three-star wins into chest gifts: wins raise a streak in MainModel::menu, a due gift
 * spends it, and the caller keeps the gift list, which shrinks with each successful opening.
 */
#include "model/bonus_gift.h"

#include <algorithm>

#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/log.h"

namespace hexpop::BonusGift {

void CountWin(int stars) {
    if (stars > 2) ++MainModel::menu.level3StarsStreak;
}

bool TakeIfDue() {
    if (!MainModel::CanShowBonusGift()) return false;
    int& streak = MainModel::menu.level3StarsStreak;
    if (streak < RemoteConfig::values.streakBonusGift) return false;
    // Wins beyond the threshold are dropped here, not carried towards the next gift.
    streak = 0;
    return true;
}

std::vector<int> Gifts(int booster) { return {booster, kCoinGift, kCoinGift, kCoinGift}; }

Reward Open(std::vector<int>& gifts, int giftType, int coinPick) {
    auto it = std::find(gifts.begin(), gifts.end(), giftType);
    if (it == gifts.end()) {
        engine::Debug::LogWarning("BonusGift: no gift " + std::to_string(giftType) + " left to open");
        return {};
    }
    // Erases one matching entry only, so three coin heaps become two.
    gifts.erase(it);
    if (giftType != kCoinGift) return {giftType, 1};
    // An out-of-range pick moves to the nearest end: 9 becomes 3 and pays 100.
    const int pick = std::clamp(coinPick, 0, static_cast<int>(kCoinReward.size()) - 1);
    return {kCoinGift, kCoinReward[static_cast<std::size_t>(pick)]};
}

}  // namespace hexpop::BonusGift
