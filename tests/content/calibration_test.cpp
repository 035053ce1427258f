// The calibration's choices from the games it is given: the limit that puts the player model's
// win rate on the curve, the stars from its winning scores, the expert bot's proof first. The
// games are faked: a seed needs a fixed number of moves, and wins under any limit that allows them.

#include <gtest/gtest.h>

#include <cstdlib>

#include "board/level_parser.h"
#include "content/calibration.h"
#include "content/difficulty_curve.h"

using namespace hexpop::content;

namespace {

int LimitOf(const std::string& text) {
    auto parsed = hexpop::ParseLevelText(text, "fake");
    return parsed.ok() ? parsed.level().moveLimit : 0;
}

/// Player seeds need 10, 11, 12 … moves, again from 10 every `players` seeds (the generous games
/// and the games under the limit are each one round); the bot needs `botNeeds`. A win scores
/// 1000 a move left.
PlayFn FakePlay(int botNeeds, int players) {
    return [botNeeds, players](const std::string& text, int, std::uint64_t seed, Player who) {
        const int limit = LimitOf(text);
        const int needs = who == Player::Bot ? botNeeds : 10 + static_cast<int>((seed - 1) % players);
        BotRun run;
        run.finished = true;
        run.won = needs <= limit;
        run.movesNeeded = run.won ? needs : 0;
        run.score = run.won ? 1000 * (limit - needs) + 5000 : 0;
        return run;
    };
}

}  // namespace

TEST(Calibration, TheLimitWinsTheCurvesShareOfTheGames) {
    struct Case {
        std::vector<int> needed;
        double rate;
        std::optional<int> limit;
    };
    const Case cases[] = {
        {{12, 10, 0, 11}, 0.5, 11},   // two of four: the second-fewest moves
        {{12, 10, 0, 11}, 0.75, 12},  // three of four
        {{12, 10, 0, 11}, 1.0, {}},   // a lost game: no limit wins them all
        {{7, 7, 7}, 0.1, 7},          // at least one game
        // The nearest share, not the first above: 5 of 10 is nearer 0.52 than 6 of 10.
        {{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 0.52, 14},
        {{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 0.58, 15},
        {{10, 11, 12, 13}, 0.375, 11},  // a quarter and a half are as near: the easier limit
        {{0, 0}, 0.3, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LimitForRate(c.needed, c.rate), c.limit) << c.rate;
}

TEST(Calibration, StarsAreAnyWinTheMedianAndTheNinetiethPercentile) {
    std::vector<int> scores;
    for (int i = 1; i <= 10; ++i) scores.push_back(1000 * i);  // 1000 … 10000
    EXPECT_EQ(StarsFromScores(scores, 100), (std::array<int, 3>{500, 6000, 9000}));
    // Star 1 stays within what any win scores (10 a bubble, halved), however well the games went.
    EXPECT_EQ(StarsFromScores({20000, 21000}, 40)[0], 200);
    // Always rising by at least 50, even when every win scored alike.
    EXPECT_EQ(StarsFromScores({3000, 3000, 3000}, 300), (std::array<int, 3>{1500, 3000, 3050}));
    EXPECT_EQ(StarsFromScores({}, 50), (std::array<int, 3>{0, 0, 0}));
}

TEST(Calibration, ALevelIsShippedAtTheLimitThatPutsThePlayerOnTheCurve) {
    CalibrationSettings settings;
    settings.playerSeeds = 20;  // seeds 1…20, and 21…40, need 10…29 moves
    settings.seeds = 3;
    for (int level : {5, 250, 498}) {
        SCOPED_TRACE(level);
        const CalibratedLevel c =
            CalibrateLevel({kDefaultSeed, kGeneratorVersion, level, 0}, FakePlay(8, 20), settings);
        ASSERT_TRUE(c.accepted);
        const double target = TargetWinRate(level);
        const int wins = static_cast<int>(std::floor(target * 20 + 0.5));  // a tie goes to the easier
        EXPECT_EQ(LimitOf(c.text), 9 + wins) << "the limit whose share of wins is nearest the target's";
        EXPECT_EQ(c.record.playerWins, wins);
        EXPECT_EQ(c.record.playerSeeds, 20);
        EXPECT_EQ(c.record.targetPercent, static_cast<int>(std::lround(100 * target)));
        EXPECT_EQ(c.record.wins, 3);
        EXPECT_EQ(c.record.medianMoves, 8);
        EXPECT_EQ(c.record.playerMedianMoves, 9 + (wins / 2 + 1));
        EXPECT_LT(c.record.stars[0], c.record.stars[1]);
        EXPECT_LT(c.record.stars[1], c.record.stars[2]);
    }
}

TEST(Calibration, TheExpertBotsProofComesBeforeTheCurve) {
    CalibrationSettings settings;
    settings.playerSeeds = 10;
    settings.seeds = 2;
    settings.maxAttempts = 2;
    // The bot needs more moves than the curve's limit gives: every attempt fails the curve's
    // limit, and the last one is shipped with its limit raised until the bot wins.
    const CalibratedLevel c =
        CalibrateLevel({kDefaultSeed, kGeneratorVersion, 300, 0}, FakePlay(40, 10), settings);
    EXPECT_TRUE(c.accepted);
    EXPECT_GE(LimitOf(c.text), 40);
    EXPECT_EQ(c.record.wins, 2);
    EXPECT_EQ(c.record.attempt, 1);
    EXPECT_EQ(c.record.playerWins, 10) << "the raised limit is kinder to the player than the curve";
    // A bot that wins nothing leaves the level unaccepted.
    EXPECT_FALSE(
        CalibrateLevel({kDefaultSeed, kGeneratorVersion, 300, 0}, FakePlay(1000, 10), settings).accepted);
}
