/*
 * Turns newly earned stars into a capped coin balance and pays it out once full; each balance
 * change goes through MainModel::UpdatePiggyBalance, which clamps and saves it.
 */
#include "model/piggy_bank.h"

#include <algorithm>
#include <limits>

#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "services/tracking_manager.h"

namespace hexpop::PiggyBank {

int Capacity() { return RemoteConfig::values.piggyMaxBalanceRemote; }

int Portion() { return std::max(0, RemoteConfig::values.piggyPerLevelStar); }

int Balance() { return MainModel::player.playerPiggyBalance; }

bool IsFull() { return Capacity() > 0 && Balance() >= Capacity(); }

// With a previous best of 2, star 2 drops a portion (2 < 3) and star 1 does not (2 < 2 fails).
bool StarDropsCoin(int star, int previousBest) { return previousBest < star + 1; }

int DropPortions(int count) {
    if (count > 0)
        MainModel::UpdatePiggyBalance(static_cast<int>(
            std::min<long long>(static_cast<long long>(Portion()) * count, std::numeric_limits<int>::max())));
    return Balance();
}

int Break() {
    if (!IsFull()) return 0;
    // Read once, so the coins paid, the amount withdrawn and the result are the same number.
    const int paid = Capacity();
    MainController::BonusCoin(paid);
    MainModel::UpdatePiggyBalance(-paid);
    return paid;
}

void BreakForVideo() {
    if (Break() <= 0) return;
    TrackingManager::WatchAdsPiggy();
    MainController::BreakPiggy();
}

}  // namespace hexpop::PiggyBank
