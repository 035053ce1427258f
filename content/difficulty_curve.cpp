#include "content/difficulty_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace hexpop::content {

namespace {

// Entries must stay in ascending level order, because FreshFeature takes the last match as the
// newest. A level that TutorialPlan handles cannot introduce a kind, since that plan is returned
// first.
struct Introduction {
    Feature feature;
    int level;
};
// Each kind has a level of its own. 7, 15 and 69 show the "Check It!" picture; the others come
// between the booster tutorials and get a plain board around them.
constexpr std::array<Introduction, kFeatureCount> kIntroductions{{
    {Feature::Metal, 7},
    {Feature::Plus, 11},
    {Feature::Ice, 15},
    {Feature::Wood, 23},
    {Feature::Minus, 26},
    {Feature::Key, 33},
    {Feature::Soap, 37},
    {Feature::Paint, 42},
    {Feature::Duo, 47},
    {Feature::Ghost, 53},
    {Feature::Cloud, 59},
    {Feature::BlackHole, 69},
    {Feature::Morph, 74},
    {Feature::Captive, 81},
    {Feature::SwitchHole, 86},
    {Feature::Random, 96},
}};

/// A small integer hash, so choices look varied but stay fixed per level.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b) {
    // Unsigned arithmetic wraps by definition, so the result is the same on every platform.
    // Changing a constant reshuffles the kinds and shapes of the levels that draw from it.
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    return h ^ (h >> 16);
}

/// Progress along the curve, 0 at level 1 and 1 from level 450 on, with a slow drift after.
double Progress(int level) { return std::min(1.0, (level - 1) / 450.0); }

// Strictly earlier levels only: a kind joins the pool on the level after its introduction.
std::vector<Feature> Introduced(int level) {
    std::vector<Feature> out;
    for (auto& i : kIntroductions)
        if (i.level < level) out.push_back(i.feature);
    return out;
}

/// The most recently introduced kind while it is still fresh (shown again on the next levels).
std::optional<Feature> FreshFeature(int level) {
    // Later matches overwrite earlier ones. At level 16 metal (7), plus (11) and ice (15) are all
    // within nine levels, and ice wins.
    std::optional<Feature> fresh;
    for (auto& i : kIntroductions)
        if (i.level < level && level - i.level <= 9) fresh = i.feature;
    return fresh;
}

std::vector<Feature> PickFeatures(int level, int want) {
    std::vector<Feature> pool = Introduced(level);
    std::vector<Feature> out;
    // The empty pool, up to level 7, must leave here because the hash is taken modulo the pool
    // size below.
    if (pool.empty() || want <= 0) return out;
    // Levels divisible by three skip the guaranteed fresh kind, though the hash may still draw it.
    if (auto fresh = FreshFeature(level); fresh && level % 3 != 0) out.push_back(*fresh);
    // Repeated draws are discarded, so the cap of 16 tries ends the loop when the pool holds fewer
    // kinds than wanted. The result can then be shorter than asked.
    for (std::uint32_t k = 0; out.size() < static_cast<std::size_t>(want) && k < 16; ++k) {
        Feature f = pool[Hash(static_cast<std::uint32_t>(level), k) % pool.size()];
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    }
    return out;
}

Shape PickShape(int level, bool metal) {
    // Mostly boards that hang from the whole ceiling: a drop is earned by cutting many links.
    // Single-colour bands are left to the lightning tutorials, where a row clearing is the point.
    static constexpr std::array<Shape, 8> kEarly{Shape::Wide,       Shape::Pyramid, Shape::Funnel,
                                                 Shape::Chandelier, Shape::Diamond, Shape::Wide,
                                                 Shape::Columns,    Shape::Pockets};
    static constexpr std::array<Shape, 10> kLater{
        Shape::Wide,    Shape::Pyramid, Shape::Funnel,  Shape::Chandelier, Shape::Diamond,
        Shape::Columns, Shape::Wide,    Shape::Pockets, Shape::MetalWall,  Shape::Funnel};
    std::uint32_t h = Hash(static_cast<std::uint32_t>(level), 0x5A);
    return metal ? kLater[h % kLater.size()] : kEarly[h % kEarly.size()];
}

/// The tutorial levels: each board is built for what its tutorial shows.
std::optional<LevelPlan> TutorialPlan(int level) {
    LevelPlan p;
    p.level = level;
    p.colours = 3;
    p.slack = 0.8;
    switch (level) {
        case 1:
            p.intent = Intent::WideEasy, p.shape = Shape::Wide, p.rows = 5, p.density = 100, p.blob = 3;
            p.budget = 0.8;
            return p;
        case 2:
            p.intent = Intent::SwapHelps, p.shape = Shape::Swap, p.rows = 7, p.density = 100, p.blob = 3;
            p.budget = 0.8;
            return p;
        case 3:
            p.intent = Intent::DropCharge, p.shape = Shape::Chandelier, p.rows = 9, p.density = 100,
            p.blob = 3;
            p.budget = 0.7;
            return p;
        case 4:
            p.intent = Intent::BankShots, p.shape = Shape::Pockets, p.rows = 8, p.density = 100, p.blob = 3;
            p.budget = 0.8;
            return p;
        case 9:
            p.intent = Intent::ComboSeven, p.shape = Shape::Wide, p.rows = 7, p.density = 100, p.blob = 4;
            p.budget = 0.7;
            return p;
        case 19:
        case 20:
            p.intent = Intent::RainbowBoard, p.shape = level == 19 ? Shape::Diamond : Shape::Wide;
            p.colours = 4, p.rows = level == 19 ? 10 : 12, p.density = 100, p.blob = 3, p.budget = 0.65;
            return p;
        case 29:
        case 30:
            p.intent = Intent::LightningBoard, p.shape = Shape::Stripes, p.colours = 4;
            p.rows = level == 29 ? 10 : 13, p.density = 100, p.blob = 3, p.budget = 0.6;
            return p;
        default:
            return std::nullopt;
    }
}

}  // namespace

int IntroductionLevel(Feature f) {
    for (auto& i : kIntroductions)
        if (i.feature == f) return i.level;
    return 0;
}

// Hard levels run 38, 48 and so on to 1108. They fall on place 7 of the run of ten, so they never
// meet the relief place, 5.
bool IsHardLevel(int level) { return level > 30 && level <= kMapLevels && level % 10 == 8; }

bool IsReliefLevel(int level) { return level > 30 && level <= kMapLevels && level % 10 == 9; }

double TargetWinRate(int level) {
    if (level >= kFirstChallengeLevel) return 0.6;  // a daily challenge: a fair fight, not a wall
    level = std::clamp(level, 1, kMapLevels);
    // Early success: the tutorial levels are meant to be won at once.
    if (level <= 10) return 0.97 - 0.002 * (level - 1);
    // A slow descent to 70 % by level 100, then a slower drift to 62 % at the map's end.
    const double base =
        level <= 100 ? 0.95 - 0.25 * (level - 10) / 90.0 : 0.70 - 0.08 * (level - 100) / (kMapLevels - 100.0);
    if (level <= 30) return base;
    // The tooth of a run of ten: a climb to the hard level, the relief after it. Half as deep
    // before level 100, while the player is still learning.
    // By place in the run: the first six climb, the seventh is the hard level (set below), the
    // eighth the relief, and the tenth eases back in.
    static constexpr std::array<double, 10> kTooth{0.05,  0.03,  0.01, -0.01, -0.03,
                                                   -0.05, -0.07, 0,    0.15,  0.07};
    const double depth = level <= 100 ? 0.5 : 1.0;
    double rate = base + depth * kTooth[static_cast<std::size_t>((level - 1) % 10)];
    if (IsHardLevel(level)) rate = level <= 100 ? 0.55 : 0.50 - 0.10 * (level - 100) / (kMapLevels - 100.0);
    return std::clamp(rate, 0.25, 0.97);
}

LevelPlan PlanMapLevel(int level) {
    level = std::clamp(level, 1, kMapLevels);
    if (auto t = TutorialPlan(level)) return *t;

    const double t = Progress(level);
    const int pos = (level - 1) % 10;  // place inside a run of ten: climb, hard, relief
    static constexpr std::array<int, 10> kRowWave{0, 0, 1, 1, 2, 2, 3, 3, -2, 0};
    LevelPlan p;
    p.level = level;
    p.hard = IsHardLevel(level);
    const bool relief = pos == 8;

    // Colours: 3 on the first levels, 4 from level 6, 5 from about 80, 6 on the later climbs.
    p.colours = level < 6 ? 3 : level <= 60 ? 4 : level <= 220 ? (pos >= 6 ? 5 : 4 + (level > 120)) : 5;
    if (level > 220 && pos >= 3 && pos <= 7) p.colours = 6;
    if (relief) p.colours = std::max(3, p.colours - 1);

    p.rows = 6 + static_cast<int>(std::lround(9 * t)) + kRowWave[pos] + (level > 700 ? 1 : 0);
    p.density = std::min(97, 78 + static_cast<int>(std::lround(18 * t)) - (relief ? 8 : 0));
    // Small groups: a pop takes a few bubbles, and most shots go into building the next group.
    p.blob = std::max(2, 4 - static_cast<int>(std::lround(2 * t))) + (relief ? 1 : 0);
    p.budget = 0.72 - 0.30 * t;
    p.slack = level <= 30 ? 0.6 : 0.45 - 0.25 * t;
    if (relief) p.budget *= 1.15, p.slack += 0.15, p.intent = Intent::Relief;
    if (p.hard) p.budget *= 0.85, p.slack = 0.06, p.intent = Intent::Hard;

    // Special kinds: the introduction level shows one kind alone on a gentle board.
    for (auto& i : kIntroductions)
        if (i.level == level) {
            p.intent = Intent::Introduction;
            p.features = {i.feature};
            p.rows = std::max(6, p.rows - 2);
            p.colours = std::max(3, p.colours - (level > 20 ? 1 : 0));
            p.budget *= 1.1;
            p.slack = std::max(p.slack, 0.5);
            p.shape = i.feature == Feature::Metal     ? Shape::MetalWall
                      : i.feature == Feature::Captive ? Shape::Chandelier
                      : i.feature == Feature::Cloud   ? Shape::Chandelier
                                                      : Shape::Wide;
            p.featureCells = i.feature == Feature::Key ? 3 : 7;
            return p;
        }

    const int want = level < 50 ? 1 : level < 160 ? 1 + (pos % 2) : 1 + static_cast<int>(pos % 3);
    if (!relief) p.features = PickFeatures(level, want);
    const bool metalKnown = level > IntroductionLevel(Feature::Metal);
    // The first levels hang from the whole ceiling: a new player learns to pop before dropping.
    p.shape = level <= 12 ? Shape::Wide : PickShape(level, metalKnown);
    if (p.shape == Shape::MetalWall &&
        std::find(p.features.begin(), p.features.end(), Feature::Metal) == p.features.end())
        p.features.insert(p.features.begin(), Feature::Metal);
    p.featureCells = 4 + static_cast<int>(std::lround(8 * t)) + (p.hard ? 2 : 0);
    return p;
}

LevelPlan PlanChallengeLevel(int fileNumber) {
    // Files 9001 to 9020 give i = 0 to 19, and so map levels 41 to 231. All of these sit at place
    // 0, so none is a relief or hard level.
    const int i = std::clamp(fileNumber - kFirstChallengeLevel, 0, kChallengeLevels - 1);
    // Moderate: the difficulty of map levels 40–230, each with a different shape and two kinds.
    LevelPlan p = PlanMapLevel(41 + i * 10);
    static constexpr std::array<Shape, 10> kShapes{
        Shape::Chandelier, Shape::MetalWall, Shape::Pyramid, Shape::Pockets, Shape::Diamond,
        Shape::Stripes,    Shape::Funnel,    Shape::Columns, Shape::Wide,    Shape::Chandelier};
    p.level = fileNumber;
    p.hard = false;
    p.intent = Intent::Plain;
    p.shape = kShapes[static_cast<std::size_t>(i) % kShapes.size()];
    static constexpr std::array<Feature, kFeatureCount> kKinds{
        Feature::Ice,        Feature::Metal,     Feature::Plus,  Feature::Wood,
        Feature::Soap,       Feature::Paint,     Feature::Duo,   Feature::Ghost,
        Feature::Cloud,      Feature::BlackHole, Feature::Morph, Feature::Captive,
        Feature::SwitchHole, Feature::Key,       Feature::Minus, Feature::Random};
    // The offset of 7 is not a multiple of the 16 kinds, so the two always differ: i = 0 gives ice
    // and ghost.
    p.features = {kKinds[static_cast<std::size_t>(i) % kKinds.size()],
                  kKinds[static_cast<std::size_t>(i + 7) % kKinds.size()]};
    // Replaces the second kind to keep the pair at two. For i = 11 the wall comes with captive and
    // plus, and plus gives way to metal.
    if (p.shape == Shape::MetalWall && p.features[0] != Feature::Metal && p.features[1] != Feature::Metal)
        p.features[1] = Feature::Metal;
    p.rows += 3;  // a little more board than the map level of the same rank
    p.featureCells = 6;
    p.slack = 0.3;
    return p;
}

LevelPlan PlanLevel(int level) {
    // A number between the map's end and 9001 goes to the map planner and is clamped to the last
    // map level.
    return level >= kFirstChallengeLevel ? PlanChallengeLevel(level) : PlanMapLevel(level);
}

}  // namespace hexpop::content
