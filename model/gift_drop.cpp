#include "model/gift_drop.h"

#include <array>

#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/random.h"

namespace hexpop::GiftDrop {

namespace {
constexpr int kBomb = 1, kLightning = 3, kBeam = 5, kRainbow = 7;
constexpr std::array<int, 5> kCoinReward{100, 200, 300, 400, 500};
constexpr std::array<int, 4> kBulletReward{kBomb, kLightning, kBeam, kRainbow};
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

std::vector<Payout> PrizePayout(int prize) {
    switch (prize) {
        case 0:
            return {{0, 150}};
        case 1:
            return {{kBomb, 1}};
        case 2:
            return {{2, 125}};
        case 3:
            return {{kLightning, 1}};
        case 4:
            return {{4, 100}};
        case 5:
            return {{kBeam, 1}};
        case 6:
            return {{6, 75}};
        case 7:
            return {{kRainbow, 1}};
        case 8:
            return {{6, 50}};
        case 9: {
            const int coins = kCoinReward[static_cast<std::size_t>(engine::Random::Range(0, 5))];
            const int booster = kBulletReward[static_cast<std::size_t>(engine::Random::Range(0, 4))];
            return {{0, coins}, {booster, 1}};
        }
        case 10:
            return {{kBomb, 2}};
        case 11:
            return {{kLightning, 2}};
        case 12:
            return {{kBeam, 2}};
        case 13:
            return {{kRainbow, 2}};
        default:
            return {};
    }
}

}  // namespace hexpop::GiftDrop
