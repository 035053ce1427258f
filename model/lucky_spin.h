#pragma once
// The lucky spin's rules: the wheel's segments and where a spin lands, the daily spin-progress
// chests at 2, 6 and 10 spins, the spin gift's 14 prizes, the interstitial on closing, and the
// stored state (tickets, progress, chests). The popups are popups/popup_lucky_spin*.

#include <array>
#include <string_view>
#include <vector>

#include "model/slot_prizes.h"

namespace hexpop::LuckySpin {

inline constexpr int kSegments = 10;
inline constexpr float kSegmentDegrees = 360.f / kSegments;
/// The reward index (of the reward popup) each segment pays, anticlockwise from the one under the
/// pointer at rest.
inline constexpr std::array<int, kSegments> kWheel{0, 6, 1, 4, 3, 8, 2, 5, 6, 7};
/// The chests' thresholds, chest 1 first.
inline constexpr std::array<int, 3> kChests{2, 6, 10};
inline constexpr int kMaxProgress = 10;
/// A spin advances the wheel by 60..68 segments: six turns and 0..8 more.
inline constexpr int kFewestSegments = 60, kMostSegments = 68;

/// The segment under the pointer when the wheel's rotation about z is `degrees` (a whole number
/// of segments, as every spin ends; clockwise turns are negative).
int SegmentAt(float degrees);

/// A spin decided before it is shown: where the wheel ends and what it pays.
struct Spin {
    int advance = 0;       ///< segments passed under the pointer
    float endDegrees = 0;  ///< the wheel's rotation when it stops
    int segment = 0;
    int rewardIndex = 0;
};
/// Draws a spin from the wheel's rotation `fromDegrees`.
Spin DrawSpin(float fromDegrees);
/// The spin that passes `advance` segments from `fromDegrees`.
Spin SpinBy(float fromDegrees, int advance);

/// Analytics name of a wheel reward: "COIN100", "BOMB" … for indices 0–7, empty otherwise.
std::string_view PrizeName(int rewardIndex);

/// The chest flag index of a threshold: 2 for 10, 1 for 6, 0 for any other value.
int ChestFlag(int maxCount);
/// The chest of `maxCount` can be opened: the progress has reached it and it is not yet opened.
bool CanOpenChest(int maxCount);
/// Opens it: marks it claimed and saves. False (nothing changes) when it cannot be opened.
bool OpenChest(int maxCount);

using Payout = SlotPrizes::Payout;
inline constexpr int kGiftPrizes = SlotPrizes::kPrizes;
/// The prize a chest's gift draws: chest 1 (2 spins) 0..6, chest 2 (6) 0..13, chest 3 (10)
/// 7..13; any other value leaves `current`.
int DrawGiftPrize(int maxCount, int current);
/// What prize `prize` pays (prize 9 draws its coins and its booster); nothing outside 0..13.
std::vector<Payout> GiftPayout(int prize);

/// Closing the wheel shows the "BACK_SPIN_FREE" interstitial: some spin was made, the last one
/// used a ticket, the remote switch is on, and either more than one ticket spin was made in this
/// opening or this is not the first closing since the game started.
bool InterstitialOnClose(int spins, bool lastWasTicket, int ticketSpins, bool firstClosing);

/// Uses one ticket (saved at once) when there is one; false without a ticket.
bool UseTicket();
/// A ticket from the free-spin countdown, written without a flush: the countdown's end commits it
/// together with the deletion of its keys, so a kill can never lose it or grant it twice.
void GrantCountdownTicket();
/// One more spin on today's progress, saved.
void AddProgress();
/// The menu's daily reset of the progress: on a new local calendar day since the stored stamp,
/// stamps it, sets the progress to 0 and closes the three chests. A clock set back before the
/// stamp's day resets nothing (that would open the chests again) and pulls the stamp back to
/// now, so the next reset comes the next day. Returns the stamp now stored.
double ResetProgressIfNewDay();

}  // namespace hexpop::LuckySpin
