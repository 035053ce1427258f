#pragma once
// The reward indices every reward feature passes to MainController::ShowRewardPopup(index, value),
// one row each: what the reward is, the amount a request of 0 stands for, its picture and the
// sound of its collection.

#include <array>
#include <string_view>

#include "hubs/booster.h"

namespace hexpop {

enum class RewardKind { Coins, Booster, Spin };

struct RewardRow {
    RewardKind kind;
    int defaultAmount;       ///< paid when a request says 0
    Booster booster;         ///< for RewardKind::Booster (the booster's icon is the picture)
    int coinPicture;         ///< for RewardKind::Coins: art::Rewards().coinPile index, biggest heap 0
    std::string_view sound;  ///< "common_getcoin" plays once per coin
};

/// Indexed by the reward index 0–8.
inline constexpr std::array<RewardRow, 9> kRewards{{
    {RewardKind::Coins, 100, Booster::Bomb, 0, "common_getcoin"},
    {RewardKind::Booster, 1, Booster::Bomb, 0, "item_fire"},
    {RewardKind::Coins, 25, Booster::Bomb, 1, "common_getcoin"},
    {RewardKind::Booster, 1, Booster::Lightning, 0, "item_lightning"},
    {RewardKind::Coins, 15, Booster::Bomb, 2, "common_getcoin"},
    {RewardKind::Booster, 1, Booster::Beam, 0, "item_firecracker"},
    {RewardKind::Coins, 10, Booster::Bomb, 3, "common_getcoin"},
    {RewardKind::Booster, 1, Booster::Rainbow, 0, "item_rainbow"},
    {RewardKind::Spin, 1, Booster::Bomb, 0, "reward_get"},
}};

/// The row of a reward index; null outside 0–8.
constexpr const RewardRow* RewardFor(int index) {
    return index >= 0 && index < static_cast<int>(kRewards.size())
               ? &kRewards[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace hexpop
