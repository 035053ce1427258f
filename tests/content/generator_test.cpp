// The generator: same inputs give the same file, the curve shows each special kind first on its
// own level, and the tutorial boards are built for what their tutorial teaches.

#include <gtest/gtest.h>

#include <set>

#include "board/ball_type.h"
#include "board/level_parser.h"
#include "content/board_painter.h"
#include "content/difficulty_curve.h"
#include "content/hex_board.h"
#include "content/level_generator.h"
#include "content/level_summary.h"

using namespace hexpop::content;

namespace {

// Generates levels in memory and checks them as text, as boards and as plans from the difficulty
// curve. A GeneratorKey goes through GenerateLevel and FinishLevel to a LevelFile, which is
// written out for byte comparison and parsing, or copied into a HexBoard to see what falls. The
// curve tests read PlanMapLevel directly or scan finished levels for their special kinds. No test
// reads a level from disk.
std::string Text(const GeneratorKey& key) {
    GeneratedLevel g = GenerateLevel(key);
    return WriteLevelText(FinishLevel(g, g.file.moveLimit, g.file.stars));
}

HexBoard BoardOf(const LevelFile& f) {
    HexBoard b(static_cast<int>(f.rows.size()));
    // Width(y) is one less on odd rows, so the closing empty entry that the file keeps there is
    // left out of the board.
    for (int y = 0; y < b.rows(); ++y)
        for (int x = 0; x < HexBoard::Width(y); ++x) b.set({x, y}, f.rows[y][x]);
    return b;
}

/// Bubbles that fall when every bubble of `colour` that is joined to `start` is popped.
int DropsAfterPopping(HexBoard b, Cell start) {
    // The start cell must hold a bubble. On an empty cell the colour would equal kEmpty, cleared
    // cells would go on matching and the loop would not end.
    const int colour = b.at(start);
    std::vector<Cell> open{start};
    int popped = 0;
    while (!open.empty()) {
        Cell c = open.back();
        open.pop_back();
        // A cell can be pushed by several neighbours. Clearing it on the first visit makes later
        // visits fail this test, so no separate visited set is needed.
        if (b.at(c) != colour) continue;
        b.set(c, kEmpty);
        ++popped;
        for (Cell n : b.Neighbours(c)) open.push_back(n);
    }
    // Counted after the popping, so the result holds only the bubbles that fall, not the popped
    // ones.
    const int before = b.CountFilled();
    b.DropUnanchored();
    return before - b.CountFilled();
}

/// Colours a bullet can match on the board: plain, plus, minus, paint, ghost and both colours of
/// two-colour bubbles.
std::set<int> BoardColours(const LevelFile& f) {
    std::set<int> out;
    for (const auto& row : f.rows)
        for (int v : row) {
            // A negative result means the value has no single colour to match, so it adds nothing.
            if (int c = ColourOf(v); c >= 0) out.insert(c);
            // Values 53 to 67 index the colour pairs from 0: 53 reads entry 0 and 67 reads entry
            // 14. Both colours count, as either can be matched.
            if (v >= 53 && v <= 67) {
                out.insert(hexpop::kDuoColors[v - 53].first);
                out.insert(hexpop::kDuoColors[v - 53].second);
            }
        }
    return out;
}

// Uses attempt 0 with the move limit and stars the generator itself proposes, not those recorded
// in the designers' table.
LevelFile Shipped(int level) {
    GeneratedLevel g = GenerateLevel({kDefaultSeed, kGeneratorVersion, level, 0});
    return FinishLevel(g, g.file.moveLimit, g.file.stars);
}

bool Has(const LevelFile& f, const std::string& kind) {
    std::string kinds = KindsOnBoard(f);
    // Separators are put around both the list and the name so that only whole names match.
    // Otherwise "black hole" would also be found inside "switching black hole". This relies on
    // KindsOnBoard joining names with a comma and a space.
    return (", " + kinds + ",").find(", " + kind + ",") != std::string::npos;
}

}  // namespace

TEST(LevelGenerator, SameKeySameBytesAndEachInputChangesTheLevel) {
    const GeneratorKey key{kDefaultSeed, kGeneratorVersion, 140, 0};
    EXPECT_EQ(Text(key), Text(key));
    // Each copy differs from the key in one field, so a failing comparison points at the input
    // that was ignored.
    GeneratorKey otherSeed = key, otherAttempt = key, otherLevel = key;
    otherSeed.seed += 1;
    otherAttempt.attempt = 1;
    otherLevel.level = 141;
    EXPECT_NE(Text(key), Text(otherSeed));
    EXPECT_NE(Text(key), Text(otherAttempt));
    EXPECT_NE(Text(key), Text(otherLevel));
}

TEST(LevelGenerator, EveryLevelParsesHangsTogetherAndLoadsOnlyItsOwnColours) {
    std::vector<int> levels;
    for (int l = 1; l <= kMapLevels; ++l) levels.push_back(l);
    for (int i = 0; i < kChallengeLevels; ++i) levels.push_back(kFirstChallengeLevel + i);
    for (int number : levels) {
        LevelFile f = Shipped(number);
        auto parsed = hexpop::ParseLevelText(WriteLevelText(f), "level-" + std::to_string(number));
        ASSERT_TRUE(parsed.ok()) << parsed.error().Message();
        ASSERT_GT(CountedBubbles(f), 5) << number;
        HexBoard b = BoardOf(f);
        const int filled = b.CountFilled();
        b.DropUnanchored();
        ASSERT_EQ(b.CountFilled(), filled) << "level " << number << " has bubbles that hang on nothing";
        const std::set<int> colours = BoardColours(f);
        for (int bullet : f.definedBullets)
            ASSERT_TRUE(colours.count(bullet)) << "level " << number << " loads colour " << bullet;
        ASSERT_EQ(f.definedBullets.size(), static_cast<std::size_t>(f.moveLimit + 2 * PlusBubbles(f)))
            << number;
        ASSERT_EQ(f.hard, IsHardLevel(number)) << number;
        // No row of metal seals off the rows above it: a shot must find a way through.
        for (int y = 1; y < b.rows(); ++y) {
            int open = 0;
            for (int x = 0; x < HexBoard::Width(y); ++x) open += b.at({x, y}) != 6;
            ASSERT_GE(open, 2) << "level " << number << ": row " << y << " is a metal shelf";
        }
    }
}

TEST(DifficultyCurve, EachSpecialKindFirstAppearsOnItsIntroductionLevelAndThenRecurs) {
    const std::vector<std::pair<Feature, std::string>> kinds{{Feature::Metal, "metal"},
                                                             {Feature::Ice, "ice"},
                                                             {Feature::Plus, "plus"},
                                                             {Feature::Wood, "wood"},
                                                             {Feature::Minus, "minus"},
                                                             {Feature::Key, "key"},
                                                             {Feature::Soap, "soap"},
                                                             {Feature::Paint, "paint"},
                                                             {Feature::Duo, "two-colour"},
                                                             {Feature::Ghost, "ghost"},
                                                             {Feature::Cloud, "cloud"},
                                                             {Feature::BlackHole, "black hole"},
                                                             {Feature::Morph, "morph"},
                                                             {Feature::Captive, "captive"},
                                                             {Feature::SwitchHole, "switching black hole"},
                                                             {Feature::Random, "random colour"}};
    // Built once, because the loop below scans the levels again for each of the kinds. Level l is
    // at index l - 1.
    std::vector<LevelFile> map;
    for (int l = 1; l <= kMapLevels; ++l) map.push_back(Shipped(l));
    std::set<int> introductionLevels;
    for (auto& [feature, name] : kinds) {
        const int intro = IntroductionLevel(feature);
        ASSERT_GT(intro, 0) << name;
        // insert reports false when the level is already in the set, which catches two kinds
        // introduced together.
        EXPECT_TRUE(introductionLevels.insert(intro).second) << name << " shares its level";
        // Comparing the whole list, not using Has, also refuses a second special kind on the
        // introduction level.
        EXPECT_EQ(KindsOnBoard(map[intro - 1]), name) << "level " << intro << " shows " << name << " alone";
        for (int l = 1; l < intro; ++l)
            ASSERT_FALSE(Has(map[l - 1], name)) << name << " appears early on " << l;
        int later = 0;
        // Has adds 1 for each level that shows the kind, so this counts levels, not bubbles.
        for (int l = intro + 1; l <= kMapLevels; ++l) later += Has(map[l - 1], name);
        EXPECT_GE(later, 40) << name << " is rarely used after its introduction";
    }
    // The "Check It!" levels introduce a kind each.
    for (int level : {7, 15, 69}) EXPECT_TRUE(introductionLevels.count(level)) << level;
}

TEST(DifficultyCurve, HardLevelsAreAboutEveryTenthAndGetTighterBudgets) {
    int hard = 0;
    for (int l = 1; l <= kMapLevels; ++l) {
        LevelPlan p = PlanMapLevel(l);
        if (!p.hard) continue;
        ++hard;
        EXPECT_GT(l, 30) << "the first thirty levels are the tutorial run";
        // A hard level is measured against the one just before it, since the curve itself moves
        // over the map and gives no fixed limit to compare with.
        EXPECT_LT(p.budget, PlanMapLevel(l - 1).budget) << l;
        EXPECT_LT(p.slack, PlanMapLevel(l - 1).slack) << l;
    }
    // The count may be up to 15 away from a tenth of the map in either direction.
    EXPECT_NEAR(hard, kMapLevels / 10, 15);
}

TEST(DifficultyCurve, TheTargetWinRateStartsHighDescendsAndSawsBetweenHardAndRelief) {
    for (int l = 1; l <= 10; ++l) EXPECT_GE(TargetWinRate(l), 0.95) << l;
    EXPECT_NEAR(TargetWinRate(100), 0.70, 0.05);
    // Down level by level to 100, but for the relief levels and the tooth's start at 31.
    for (int l = 11; l <= 100; ++l) {
        if (IsReliefLevel(l) || l == 31) continue;
        EXPECT_LT(TargetWinRate(l), TargetWinRate(l - 1)) << l << " descends from the level before";
    }
    for (int l = 1; l <= kMapLevels; ++l) {
        EXPECT_GE(TargetWinRate(l), 0.25) << l;
        if (!IsHardLevel(l)) continue;
        if (l > 100) {
            EXPECT_TRUE(TargetWinRate(l) >= 0.395 && TargetWinRate(l) <= 0.505) << l;
        }
        EXPECT_LT(TargetWinRate(l), TargetWinRate(l - 1)) << l << " is the top of the climb";
        EXPECT_TRUE(IsReliefLevel(l + 1)) << l;
        EXPECT_GT(TargetWinRate(l + 1), TargetWinRate(l - 1)) << l + 1 << " is a relief";
        EXPECT_TRUE(PlanMapLevel(l + 1).intent == Intent::Relief ||
                    PlanMapLevel(l + 1).intent == Intent::Introduction)
            << l + 1;
    }
    EXPECT_LT(TargetWinRate(1000), TargetWinRate(200)) << "the base drifts down";
}

TEST(DifficultyCurve, ColoursAndSizeRiseFromTheFirstLevelsToTheLastOnes) {
    auto average = [](int from, int to, auto&& field) {
        double sum = 0;
        for (int l = from; l <= to; ++l) sum += field(PlanMapLevel(l));
        return sum / (to - from + 1);
    };
    auto colours = [](const LevelPlan& p) { return p.colours; };
    auto rows = [](const LevelPlan& p) { return p.rows; };
    EXPECT_EQ(PlanMapLevel(1).colours, 3);
    EXPECT_LT(average(1, 50, colours), average(200, 300, colours));
    EXPECT_LT(average(200, 300, colours), average(900, 1000, colours));
    EXPECT_EQ(PlanMapLevel(1000).colours <= 6, true);
    EXPECT_LT(average(1, 50, rows), average(300, 400, rows));
    // A relief level after a climb is smaller than the level before it.
    EXPECT_LT(PlanMapLevel(319).rows, PlanMapLevel(318).rows);
}

TEST(TutorialBoards, EachIsBuiltForWhatItsTutorialShows) {
    // Level 1: a wide, shallow board of three colours.
    LevelFile one = Shipped(1);
    EXPECT_EQ(BoardColours(one).size(), 3u);
    EXPECT_LE(one.rows.size(), 5u);
    for (int v : one.rows[0]) EXPECT_GE(v, 0) << "the top row spans the board";

    // Level 2: the first bullet belongs to the hidden top band and the second to the groups
    // below, so swapping puts a useful bullet first.
    LevelFile two = Shipped(2);
    const int band = two.rows[0][kColumns / 2];  // the band holds the middle of the ceiling
    EXPECT_EQ(two.definedBullets[0], band);
    EXPECT_NE(two.definedBullets[1], band);
    for (int v : two.rows.back()) EXPECT_NE(v, band) << "the band colour is not reachable at first";

    // Level 3: popping one stem drops enough bubbles to fill the bomb's bar of 20.
    LevelFile three = Shipped(3);
    HexBoard b3 = BoardOf(three);
    int best = 0;
    for (Cell c : b3.FilledCells()) best = std::max(best, DropsAfterPopping(b3, c));
    EXPECT_GE(best, 20);

    // Level 4: pockets whose way in is the gap at the wall.
    LevelFile four = Shipped(4);
    EXPECT_EQ(four.rows.back()[0], kEmpty);
    EXPECT_EQ(four.rows.back()[HexBoard::Width(static_cast<int>(four.rows.size()) - 1) - 1], kEmpty);

    // Level 29: full rows for the lightning.
    LevelFile lightning = Shipped(29);
    int fullRows = 0;
    for (int y = 0; y < static_cast<int>(lightning.rows.size()); ++y) {
        bool full = true;
        for (int x = 0; x < HexBoard::Width(y); ++x) full = full && lightning.rows[y][x] >= 0;
        fullRows += full;
    }
    EXPECT_GE(fullRows, 8);

    // The booster levels carry no special kinds that would distract from the booster.
    for (int level : {1, 2, 3, 4, 9, 19, 20, 29, 30}) EXPECT_EQ(KindsOnBoard(Shipped(level)), "") << level;
}
