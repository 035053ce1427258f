/*
 * Draws the gifts of a room, turns gift codes into prizes and moves keys, rewards and coins
 * between the player's progress and the stored purse. A code drawn by DrawGifts and picked by
 * TakeGift is meant for OpenChest, where PrizeOf decides between a reward paid at once through Pay
 * and coins added to the purse. ClaimPurse later pays the purse out through the same Pay. The
 * balances live in MainModel::player and the treasurePurse key, so nothing here remembers a room
 * between calls.
 */
#include "model/treasure_keys.h"

#include <algorithm>
#include <array>
#include <limits>

#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "services/tracking_manager.h"

namespace hexpop::TreasureKeys {

namespace {
// PrizeOf pays these codes as rewards and the ones in kCoinCodes as purse coins; both draws use a
// literal 4 that must match the array sizes.
constexpr std::array<int, 4> kBoosters{1, 3, 5, 7};
constexpr std::array<int, 4> kCoinCodes{0, 2, 4, 6};

// Sums in 64 bits and then clamps, so 2147483600 + 100 gives 2147483647 instead of overflowing.
int Add(int a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, 0, std::numeric_limits<int>::max()));
}

/// What the player holds of the reward `rewardIndex` pays.
int Held(int rewardIndex) {
    const PlayerProgress& p = MainModel::player;
    switch (rewardIndex) {
        case 1:
            return p.boosterPool[Booster::Bomb];
        case 3:
            return p.boosterPool[Booster::Lightning];
        case 5:
            return p.boosterPool[Booster::Beam];
        case 7:
            return p.boosterPool[Booster::Rainbow];
        case kSpinTicket:
            return p.spinQuantity;
        default:
            // Other codes, such as the 0 that ClaimPurse pays with, are measured by the coin
            // total.
            return p.totalCoin;
    }
}

/// Pays through the reward popup, which credits and saves as it takes the request; when no
/// presenter took it (none is listening) it is paid here, so the store never misses a prize.
void Pay(int rewardIndex, int amount) {
    // A changed holding is the only sign that the popup paid, so the credit has to happen inside
    // ShowRewardPopup; one arriving later would come on top of the payment below.
    const int before = Held(rewardIndex);
    MainController::ShowRewardPopup(rewardIndex, amount);
    if (Held(rewardIndex) != before) return;
    engine::Debug::LogWarning("TreasureKeys: no reward popup took reward " + std::to_string(rewardIndex) +
                              "; paid without it");
    // An amount of 0 means one item: OpenChest passes 0, so a booster chest gives 1. Coins use the
    // amount as it is.
    const int value = amount > 0 ? amount : 1;
    switch (rewardIndex) {
        case 1:
            MainController::BonusItems(Booster::Bomb, value, nullptr);
            break;
        case 3:
            MainController::BonusItems(Booster::Lightning, value, nullptr);
            break;
        case 5:
            MainController::BonusItems(Booster::Beam, value, nullptr);
            break;
        case 7:
            MainController::BonusItems(Booster::Rainbow, value, nullptr);
            break;
        case kSpinTicket:
            MainController::BonusSpin(value);
            break;
        default:
            MainController::BonusCoin(amount);
            break;
    }
    MainModel::SaveAllInfo();
}
}  // namespace

int DrawFeatured() { return kBoosters[static_cast<std::size_t>(engine::Random::Range(0, 4))]; }

std::vector<int> DrawGifts(int featured) {
    std::vector<int> gifts{featured, kSpinTicket};
    // Coin codes are drawn independently, so one code may fill several chests. The fixed order of
    // the list does not show, because TakeGift picks at random.
    while (static_cast<int>(gifts.size()) < kChests)
        gifts.push_back(kCoinCodes[static_cast<std::size_t>(engine::Random::Range(0, 4))]);
    return gifts;
}

int TakeGift(std::vector<int>& gifts) {
    if (gifts.empty()) return -1;
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(gifts.size())));
    const int gift = gifts[at];
    gifts.erase(gifts.begin() + static_cast<std::ptrdiff_t>(at));
    return gift;
}

ChestPrize PrizeOf(int code) {
    switch (code) {
        case 0:
            return {0, 100, -1, 100};
        case 2:
            return {2, 25, -1, 25};
        case 4:
            return {4, 15, -1, 15};
        case 6:
            return {6, 10, -1, 10};
        case 1:
        case 3:
        case 5:
        case 7:
        case kSpinTicket:
            return {code, 1, code, 0};
        default:
            // Unknown codes still give a prize: the -1 of an empty TakeGift would be worth 5
            // coins.
            return {6, 5, -1, 5};
    }
}

std::string PrizeText(int code, bool opened) {
    if (code == kSpinTicket && opened) return "+1 Spin";
    const int quantity = PrizeOf(code).quantity;
    return quantity > 0 ? "+" + std::to_string(quantity) : "";
}

int Keys() { return MainModel::player.keyQuantity; }

// A negative stored value reads as an empty purse.
int Purse() { return std::max(0, StoredKeys::Peek(StoredKeys::treasurePurse)); }

bool OpenChest(int code) {
    if (Keys() < 1) return false;
    const ChestPrize prize = PrizeOf(code);
    // The key goes with the save its prize makes: in memory now, flushed by the payment.
    MainModel::player.keyQuantity = Keys() - 1;
    if (prize.rewardIndex >= 0) {
        Pay(prize.rewardIndex, 0);
    } else {
        StoredKeys::Write(StoredKeys::treasurePurse, Add(Purse(), prize.coins));
    }
    // A coin chest has not gone through Pay, so this call is what saves its lowered key count. The
    // event follows, so listeners see the key already spent.
    MainModel::SaveAllInfo();
    MainController::updateTreasureKeyEvent.Raise();
    return true;
}

int ClaimPurse(int multiplier) {
    // A purse of 120 with multiplier 2 gives 240. A negative multiplier counts as 0, which returns
    // early and leaves the purse as it was.
    const int coins = static_cast<int>(std::clamp<long long>(
        static_cast<long long>(Purse()) * std::max(multiplier, 0), 0, std::numeric_limits<int>::max()));
    if (coins <= 0) return 0;
    // Emptied in the transaction that pays it (the coin credit saves).
    StoredKeys::Write(StoredKeys::treasurePurse, 0);
    Pay(0, coins);
    return coins;
}

void GrantVideoKeys(int videos) {
    MainController::UpdateTreasureKey(kKeysPerVideo);
    TrackingManager::WatchAdsTreasureKeys(videos);
}

void ClaimDoubledForVideo() {
    // The result is ignored, so the report and the closing also follow when the purse was empty.
    ClaimPurse(2);
    TrackingManager::WatchAdsTreasureClaimX2();
    MainController::ClosePopup(PopupType::TreasureKeys, false);
}

}  // namespace hexpop::TreasureKeys
