#include "model/gift_drop.h"

#include <array>

#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/random.h"

namespace hexpop::GiftDrop {

namespace {
constexpr int kLightning = 3, kBeam = 5, kRainbow = 7;
/// The strip's coin slots 0, 2, 4, 6 and 8.
constexpr std::array<int, 5> kCoins{150, 125, 100, 75, 50};
// Up to these map levels the booster is not unlocked yet, so the prize showing it is redrawn.
constexpr int kLightningFrom = 28, kBeamFrom = 8, kRainbowFrom = 18;
}  // namespace

bool IntroLevel() {
    return static_cast<long long>(MainModel::player.topLevel) + 1 == RemoteConfig::values.levelShowGiftDrop;
}

bool DropsThisLevel() { return IntroLevel() || MainModel::CanShowGiftDrop(); }

int DrawPrize(int mapLevel, int lowest, int count) {
    if (count <= lowest) return lowest;
    auto locked = [mapLevel](int prize) {
        return (prize == kLightning && mapLevel <= kLightningFrom) ||
               (prize == kBeam && mapLevel <= kBeamFrom) || (prize == kRainbow && mapLevel <= kRainbowFrom);
    };
    // Redrawn until it is none of the locked ones: redrawing each in turn only once could land a
    // lightning again after a beam was redrawn. A range of locked prizes only keeps its draw.
    bool any = false;
    for (int prize = lowest; prize < count && !any; ++prize) any = !locked(prize);
    int prize = engine::Random::Range(lowest, count);
    while (any && locked(prize)) prize = engine::Random::Range(lowest, count);
    return prize;
}

std::vector<Payout> PrizePayout(int prize) { return SlotPrizes::For(prize, kCoins); }

}  // namespace hexpop::GiftDrop
