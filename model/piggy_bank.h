#pragma once
// PiggyBank: the piggy bank's rules over the stored balance. The capacity and the portion a new
// star drops in are remote values read when asked; the bank is full once the balance reaches the
// capacity (a capacity lowered below the stored balance makes it full at once). Breaking it pays
// the capacity and empties it, both saved before anything is animated.

namespace hexpop::PiggyBank {

/// RemoteConfig piggyMaxBalanceRemote (0 or less: the bank can never fill).
int Capacity();
/// RemoteConfig piggyPerLevelStar, never below 0.
int Portion();
int Balance();
bool IsFull();
/// Star `star` (0-based) of an attempt drops a portion when it is beyond the level's previous best.
bool StarDropsCoin(int star, int previousBest);
/// Adds `count` portions (clamped to 0 … capacity, saved once); returns the new balance.
int DropPortions(int count);
/// A full bank pays its capacity in coins (MainController::BonusCoin) and empties; returns the
/// coins paid, 0 when it was not full (nothing changes).
int Break();
/// What a watched video does: breaks a full bank, then raises MainController::BreakPiggy so an
/// open piggy popup bursts. Nothing when the bank is not full (a late second answer pays nothing).
void BreakForVideo();

}  // namespace hexpop::PiggyBank
