#pragma once
// The charges a booster has besides its pool, where the four differ: bomb and beam are "ready"
// when their bar fills (drop bar, combo bar); rainbow and lightning are unlimited on their unlock
// level and are gifted once. The flags stay named fields of the model; this is the one place that
// maps a booster to them.

#include "hubs/booster.h"
#include "model/main_model.h"

namespace hexpop {

/// Bomb and beam fill a bar (bomb: dropped bubbles, beam: combos) that gives a free charge.
constexpr bool HasChargeBar(Booster b) { return b == Booster::Bomb || b == Booster::Beam; }

/// The free charge of a full bar; null for a booster without a bar.
inline bool* BoosterReady(Booster b) {
    switch (b) {
        case Booster::Bomb:
            return &MainModel::attempt.bombReady;
        case Booster::Beam:
            return &MainModel::attempt.beamReady;
        default:
            return nullptr;
    }
}

/// Unlimited this attempt (rainbow, lightning); null for a booster that never is.
inline bool* BoosterUnlimited(Booster b) {
    switch (b) {
        case Booster::Rainbow:
            return &MainModel::attempt.rainbowInfi;
        case Booster::Lightning:
            return &MainModel::attempt.lightningInfi;
        default:
            return nullptr;
    }
}

/// Its gift level's charges were given (rainbow, lightning); null for a booster without a gift.
inline const bool* BoosterGifted(Booster b) {
    switch (b) {
        case Booster::Rainbow:
            return &MainModel::player.rainbowGifted;
        case Booster::Lightning:
            return &MainModel::player.lightningGifted;
        default:
            return nullptr;
    }
}

/// Loading it now takes nothing from the pool: ready, unlimited, or armed by the level-start offer.
inline bool HasFreeCharge(Booster b) {
    const bool* ready = BoosterReady(b);
    const bool* unlimited = BoosterUnlimited(b);
    return (ready && *ready) || (unlimited && *unlimited) || MainModel::attempt.boosted[b];
}

/// Charges a booster's gift level gives once.
inline constexpr int kGiftCharges = 2;

/// Queues the gift of `level` as pending charges (they fly in at level start) unless it was given;
/// the level-start popup and the level scene both call it, and the saved mark keeps it to once.
inline void QueueLevelGift(int level) {
    for (const BoosterRow& row : kBoosters) {
        const bool* gifted = BoosterGifted(row.booster);
        if (gifted && !*gifted && level == row.giftLevel)
            MainModel::AddBoostedItems(row.booster, kGiftCharges, true);
    }
}

}  // namespace hexpop
