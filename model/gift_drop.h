#pragma once
// The gift drop's rules: which levels a present descends into (the level that introduces it, and
// then every levelGiftDropCountDown-th level, as the launcher drops it), that it is free on the
// introducing level and costs a video after, and its 14 prizes with the draw that keeps boosters
// away from levels before they unlock. The popup is popups/popup_gift_drop.*.

#include <vector>

#include "model/slot_prizes.h"

namespace hexpop::GiftDrop {

inline constexpr int kPrizes = SlotPrizes::kPrizes;

/// The level being played is the one that introduces the present: top level + 1 is
/// levelShowGiftDrop.
bool IntroLevel();
/// A present descends into the level being played (the launcher's rule).
bool DropsThisLevel();
/// The present is opened for free (on its introducing level); elsewhere for a video.
inline bool Free() { return IntroLevel(); }

/// Draws the prize uniformly from `lowest` … `count` − 1, redrawn while it is a booster the map
/// level has not unlocked (a lightning up to level 28, a beam up to 8, a rainbow up to 18). An
/// empty range gives `lowest`.
int DrawPrize(int mapLevel, int lowest = 0, int count = kPrizes);

using Payout = SlotPrizes::Payout;
/// What prize `prize` pays (prize 9 draws its coins and its booster); nothing outside 0..13.
std::vector<Payout> PrizePayout(int prize);

}  // namespace hexpop::GiftDrop
