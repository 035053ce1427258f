#include "content/level_generator.h"

#include <algorithm>
#include <cmath>

#include "board/ball_type.h"
#include "content/board_painter.h"
#include "content/difficulty_curve.h"
#include "content/shape_makers.h"
#include "platform/engine/random.h"

namespace hexpop::content {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

std::pair<int, int> DuoColours(int kind) {
    auto d = kDuoColors[static_cast<std::size_t>(std::clamp(kind, 53, 67) - 53)];
    return {d.first, d.second};
}

/// A bubble with nothing directly below it: the launcher can hit it without a bounce.
bool Exposed(const HexBoard& b, Cell c) {
    return !b.Filled(HexBoard::Neighbour(c, 2)) && !b.Filled(HexBoard::Neighbour(c, 3));
}

/// Colours a bullet may usefully have, with weights: each bubble of that colour counts, exposed
/// ones triple. Two-colour bubbles count for both colours.
std::vector<int> ColourWeights(const HexBoard& b) {
    std::vector<int> weight(6, 0);
    for (Cell c : b.FilledCells()) {
        int kind = b.at(c), w = Exposed(b, c) ? 3 : 1;
        if (int colour = ColourOf(kind); colour >= 0) weight[colour] += w;
        if (kind >= 53 && kind <= 67) {
            auto [first, second] = DuoColours(kind);
            weight[first] += w, weight[second] += w;
        }
    }
    return weight;
}

int Draw(const std::vector<int>& weight, engine::Rng& rng) {
    int total = 0;
    for (int w : weight) total += w;
    if (total <= 0) return 0;
    int r = rng.Range(0, total);
    for (int c = 0; c < 6; ++c) {
        if (r < weight[c]) return c;
        r -= weight[c];
    }
    return 0;
}

std::vector<int> MakeBullets(const LevelPlan& plan, const HexBoard& b, int bandColour, int count,
                             engine::Rng& rng) {
    std::vector<int> weight = ColourWeights(b);
    std::vector<int> lower = weight;
    if (bandColour >= 0) lower[bandColour] = 0;
    int present = 0;
    for (int w : weight) present += w > 0;
    std::vector<int> out;
    while (static_cast<int>(out.size()) < count) {
        const int i = static_cast<int>(out.size());
        int colour;
        if (plan.intent == Intent::SwapHelps && bandColour >= 0 && i < 12) {
            // The loaded bullet belongs to the hidden band, the next one to the groups below.
            colour = i % 3 == 0 ? bandColour : Draw(lower, rng);
        } else {
            colour = Draw(weight, rng);
            // No colour three times in a row while others are on the board.
            if (present > 1 && i >= 2 && out[i - 1] == colour && out[i - 2] == colour) {
                std::vector<int> other = weight;
                other[colour] = 0;
                colour = Draw(other, rng);
            }
        }
        out.push_back(colour);
    }
    return out;
}

int RoundTo50(double v) { return std::max(50, static_cast<int>(std::lround(v / 50.0)) * 50); }

}  // namespace

int EstimateMoveLimit(const LevelPlan& plan, int countedBubbles) {
    return std::clamp(static_cast<int>(std::ceil(countedBubbles * plan.budget)) + 3, 8, 150);
}

std::array<int, 3> EstimateStars(int countedBubbles, int moveLimit) {
    // A shot scores about 15 a bubble on average with streaks and drops; a third of the moves are
    // left over on a good game.
    const double base = countedBubbles * 15.0;
    return {RoundTo50(base), RoundTo50(base * 2 + 500.0 * moveLimit / 8),
            RoundTo50(base * 3 + 500.0 * moveLimit / 3)};
}

GeneratedLevel GenerateLevel(const GeneratorKey& key) {
    GeneratedLevel out;
    out.plan = PlanLevel(key.level);
    std::uint64_t seed = Mix(
        Mix(Mix(key.seed, static_cast<std::uint64_t>(key.version)), static_cast<std::uint64_t>(key.level)),
        static_cast<std::uint64_t>(key.attempt));
    engine::Rng rng(seed);
    const LevelPlan& plan = out.plan;
    out.palette = ChoosePalette(plan.colours, rng);
    HexBoard board(std::max(2, plan.rows));
    MakeShape(plan, rng, board);
    const int band = plan.shape == Shape::Swap ? out.palette[0] : -1;
    PaintColours(board, out.palette, plan.blob, rng, band);
    PlaceFeatures(plan, out.palette, rng, board);
    board.DropUnanchored();
    board.TrimBottom();

    LevelFile& file = out.file;
    file.rows = board.FileRows();
    file.hard = plan.hard;
    const int counted = CountedBubbles(file);
    file.moveLimit = EstimateMoveLimit(plan, counted);
    file.stars = EstimateStars(counted, file.moveLimit);
    // Long enough for the calibration's generous budget; FinishLevel cuts it.
    file.definedBullets =
        MakeBullets(plan, board, band, 3 * file.moveLimit + 2 * PlusBubbles(file) + 10, rng);
    return out;
}

LevelFile FinishLevel(const GeneratedLevel& level, int moveLimit, const std::array<int, 3>& stars) {
    LevelFile file = level.file;
    file.moveLimit = moveLimit;
    file.stars = stars;
    std::size_t want = static_cast<std::size_t>(moveLimit + 2 * PlusBubbles(file));
    // A limit above the generated list repeats the list from its start.
    for (std::size_t i = 0; file.definedBullets.size() < want; ++i)
        file.definedBullets.push_back(level.file.definedBullets.empty()
                                          ? 0
                                          : level.file.definedBullets[i % level.file.definedBullets.size()]);
    file.definedBullets.resize(want);
    return file;
}

}  // namespace hexpop::content
