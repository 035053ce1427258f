/*
 * Turns a prize number into the rewards it pays, with the coin amounts of the strip supplied by
 * the caller. Only prize 9 uses the random generator, so repeated calls for it can differ; keep
 * the result instead of asking twice.
 */
#include "model/slot_prizes.h"

#include "platform/engine/random.h"

namespace hexpop::SlotPrizes {

namespace {
constexpr int kPlainCoins = 0, kBomb = 1, kLightning = 3, kBeam = 5, kRainbow = 7;
constexpr std::array<int, 5> kCoinDraw{100, 200, 300, 400, 500};
constexpr std::array<int, 4> kBoosterDraw{kBomb, kLightning, kBeam, kRainbow};
// The reward row (its picture) of coin slots 0, 2, 4, 6 and 8: bigger piles for bigger amounts.
constexpr std::array<int, 5> kCoinRows{0, 2, 4, 6, 6};
}  // namespace

std::vector<Payout> For(int prize, const std::array<int, 5>& coins) {
    switch (prize) {
        case 0:
        case 2:
        case 4:
        case 6:
        case 8:
            // Halving maps the even prizes to indices 0 to 4: prize 6 pays coins[3] with row 6.
            return {
                {kCoinRows[static_cast<std::size_t>(prize / 2)], coins[static_cast<std::size_t>(prize / 2)]}};
        case 1:
        case 3:
        case 5:
        case 7:
            // The prize number doubles as the reward index here, matching kBomb, kLightning, kBeam
            // and kRainbow; renumbering either side breaks this.
            return {{prize, 1}};
        case 9: {
            const int amount = kCoinDraw[static_cast<std::size_t>(engine::Random::Range(0, 5))];
            const int booster = kBoosterDraw[static_cast<std::size_t>(engine::Random::Range(0, 4))];
            return {{kPlainCoins, amount}, {booster, 1}};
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

}  // namespace hexpop::SlotPrizes
