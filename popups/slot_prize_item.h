#pragma once
// The pieces the spin gift and the gift drop share around their slot strip: one prize's picture
// and caption in the slot window, and paying a drawn prize (through the reward popup, or at once
// when the popup is going away).

#include <vector>

#include "model/slot_prizes.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexpop {

/// The slot window's size: each prize item fills it.
inline constexpr engine::Vec2 kSlotPrizeSize{400, 400};

/// What a strip's prize pays (GiftDrop::PrizePayout, LuckySpin::GiftPayout).
using SlotPayoutFn = std::vector<SlotPrizes::Payout> (*)(int prize);

/// Prize `prize`'s item under `parent`, hidden (the roll shows one at a time), pictured by what
/// `payout` says it pays. The surprise prize 9 is not asked: its coins and booster are drawn when
/// it is paid, so it shows a gift.
engine::GameObject* BuildSlotPrizeItem(engine::Transform* parent, int prize, SlotPayoutFn payout,
                                       engine::Vec2 captionSize);

/// Pays each reward of a drawn prize: shown in the reward popup, or (`show` false) paid at once.
void PaySlotPrize(const std::vector<SlotPrizes::Payout>& pays, bool show);

}  // namespace hexpop
