#pragma once
// What both reward presenters (the menu's PopupGift, the level's IngamePopupReward) share about a
// reward row: its picture and caption, how it is paid, how requests queue up, and its display.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/sprite.h"
#include "popups/reward_table.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexpop {

/// A coin heap, the booster's icon or the spin ticket.
engine::SpritePtr RewardPicture(const RewardRow& row);
/// "+25", "+1 BOMB", "+2 FREE SPINS".
std::string RewardCaption(const RewardRow& row, int amount);
/// Credits and saves through the hub, as every reward feature does.
void PayReward(const RewardRow& row, int amount);
/// a + b within 0 … INT_MAX: summed amounts never wrap.
int SaturatingSum(int a, int b);
/// Queues `reward` once, in arrival order, and adds `amount` to what waits under it.
void QueueReward(std::vector<int>& order, std::map<int, int>& amounts, int reward, int amount);

/// Where a presenter puts a reward's display (its parent's units).
struct RewardDisplayLayout {
    engine::Vec2 size, at;
    engine::Vec2 coinIcon, boosterIcon, ticketIcon;
    engine::Vec2 labelSize, labelAt;
};
/// A hidden display of reward `rewardIndex`: its picture ("icon") and an empty caption ("text").
engine::GameObject* BuildRewardDisplay(engine::Transform* parent, int rewardIndex,
                                       const RewardDisplayLayout& layout);

}  // namespace hexpop
