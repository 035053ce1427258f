/*
 * Turns a reward row and an amount into a picture, a caption and a payment, each chosen by the
 * row's kind, so the fields meant for other kinds are ignored. It keeps no state of its own:
 * payments go to MainController, and the queue lives in containers the caller passes in.
 * BuildRewardDisplay uses the same picture for the hidden panel it makes.
 */
#include "popups/reward_display.h"

#include <algorithm>
#include <limits>

#include "art/ball_sprites.h"
#include "art/reward_sprites.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

engine::SpritePtr RewardPicture(const RewardRow& row) {
    switch (row.kind) {
        case RewardKind::Coins:
            return art::Rewards().coinPile[static_cast<std::size_t>(row.coinPicture)];
        case RewardKind::Booster: {
            const auto& icons = art::Balls().boosterIcon;
            auto it = icons.find(Name(row.booster));
            // A booster without an icon gives a null picture instead of failing.
            return it == icons.end() ? nullptr : it->second;
        }
        case RewardKind::Spin:
            return art::Rewards().spinTicket;
    }
    return nullptr;
}

// The amount is printed as given: a 0 is not replaced by the row's defaultAmount here, nor in
// PayReward.
std::string RewardCaption(const RewardRow& row, int amount) {
    switch (row.kind) {
        case RewardKind::Coins:
            return "+" + ui::CoinToString(amount);
        case RewardKind::Booster:
            return "+" + std::to_string(amount) + " " + std::string(Name(row.booster));
        case RewardKind::Spin:
            // Only exactly 1 takes the singular; 0 and 2 both read "FREE SPINS".
            return "+" + std::to_string(amount) + (amount == 1 ? " FREE SPIN" : " FREE SPINS");
    }
    return {};
}

void PayReward(const RewardRow& row, int amount) {
    switch (row.kind) {
        case RewardKind::Coins:
            MainController::BonusCoin(amount);
            break;
        case RewardKind::Booster:
            MainController::BonusItems(row.booster, amount, nullptr);
            break;
        case RewardKind::Spin:
            MainController::BonusSpin(amount);
            // BonusSpin leaves the spin count to the next save; a reward does not wait for one.
            MainModel::SaveAllInfo();
            break;
    }
}

int SaturatingSum(int a, int b) {
    // Widened before adding, since overflow in int is undefined. INT_MAX and 1 give INT_MAX; 5 and
    // -8 give 0.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

// The vector keeps the order and the map the totals. Reward 2 with 25, reward 0 with 100, then
// reward 2 with 25 again leave the order 2, 0 with 50 and 100 waiting. A new key starts from 0 in
// the map.
void QueueReward(std::vector<int>& order, std::map<int, int>& amounts, int reward, int amount) {
    if (std::find(order.begin(), order.end(), reward) == order.end()) order.push_back(reward);
    amounts[reward] = SaturatingSum(amounts[reward], amount);
}

engine::GameObject* BuildRewardDisplay(engine::Transform* parent, int rewardIndex,
                                       const RewardDisplayLayout& layout) {
    // The index is used unchecked, so the caller must pass 0 to 8; RewardFor is the lookup that
    // tolerates others.
    const RewardRow& row = kRewards[static_cast<std::size_t>(rewardIndex)];
    engine::RectTransform* panel =
        ui::Node("reward-" + std::to_string(rewardIndex), parent, layout.size, layout.at);
    const engine::Vec2 iconSize = row.kind == RewardKind::Coins     ? layout.coinIcon
                                  : row.kind == RewardKind::Booster ? layout.boosterIcon
                                                                    : layout.ticketIcon;
    ui::MakeImage("icon", &panel->transform(), iconSize, {0, 0}, engine::Color::White(), RewardPicture(row))
        ->raycastTarget = false;
    // Left empty because the amount is not known when the display is built.
    ui::MakeText("text", &panel->transform(), "", layout.labelSize, layout.labelAt, 84, true, Palette::kGold,
                 Palette::kOutlineColor);
    panel->gameObject().SetActive(false);
    return &panel->gameObject();
}

}  // namespace hexpop
