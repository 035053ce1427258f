#include "content/calibration.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/difficulty_curve.h"
#include "content/level_summary.h"

namespace hexpop::content {

namespace {

int RoundTo50(double v) { return std::max(50, static_cast<int>(std::lround(v / 50.0)) * 50); }
int FloorTo50(double v) { return std::max(50, static_cast<int>(std::floor(v / 50.0)) * 50); }

constexpr int kMinLimit = 5, kMaxLimit = 150;
/// How far a limit's win share may sit from the rate before another limit is tried.
constexpr double kCloseEnough = 0.025;
/// A board whose best limit still misses the rate by more than this is drawn again: a fresh
/// sample of players would scatter around its share by several points more.
constexpr double kAccepted = 0.06;
/// The share of wins a level's games must reach, less this, for any limit to be chosen.
constexpr double kRateSlack = 0.05;

struct Games {
    int wins = 0;
    std::vector<int> needed;  ///< per game: movesNeeded, 0 for a game not won
    std::vector<int> scores;  ///< of the won games
};

/// `seeds` games from `firstSeed` on.
Games PlayAll(const std::string& text, int level, Player who, int seeds, const PlayFn& play,
              std::uint64_t firstSeed) {
    Games g;
    for (int i = 0; i < seeds; ++i) {
        BotRun run = play(text, level, firstSeed + static_cast<std::uint64_t>(i), who);
        g.needed.push_back(run.won ? std::max(1, run.movesNeeded) : 0);
        if (!run.won) continue;
        ++g.wins;
        g.scores.push_back(run.score);
    }
    std::sort(g.scores.begin(), g.scores.end());
    return g;
}

int Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// A limit generous enough that most of the player model's games end by themselves: twice the
/// curve's budget, and at least one and a half moves a bubble.
int GenerousLimit(const GeneratedLevel& g) {
    return std::clamp(std::max(2 * g.file.moveLimit, CountedBubbles(g.file) * 3 / 2 + 10), 30, kMaxLimit);
}

}  // namespace

int RequiredWins(int level, bool, int seeds) { return level <= 30 ? seeds : std::min(1, seeds); }

std::optional<int> LimitForRate(const std::vector<int>& movesNeeded, double rate) {
    std::vector<int> won;
    for (int n : movesNeeded)
        if (n > 0) won.push_back(n);
    const double games = static_cast<double>(movesNeeded.size());
    // Too few wins to come within a few points of the rate under any limit.
    if (won.empty() || static_cast<double>(won.size()) < std::ceil((rate - kRateSlack) * games - 1e-9))
        return std::nullopt;
    std::sort(won.begin(), won.end());
    // Each distinct count of moves is a limit; its share is the games won within it. The nearest
    // share wins, the easier limit on a tie, so the limit sits on the rate rather than above it.
    std::optional<int> best;
    double bestMiss = 0;
    for (std::size_t i = 0; i < won.size(); ++i) {
        if (i + 1 < won.size() && won[i + 1] == won[i]) continue;
        const double miss = std::abs(static_cast<double>(i + 1) / games - rate);
        if (!best || miss <= bestMiss + 1e-12) best = won[i], bestMiss = miss;
    }
    return best;
}

std::array<int, 3> StarsFromScores(std::vector<int> scores, int countedBubbles) {
    if (scores.empty()) return {0, 0, 0};
    std::sort(scores.begin(), scores.end());
    // Every bubble scores at least 10 when it goes, so a win never scores under 5 a bubble.
    const int one = std::min(FloorTo50(0.5 * scores.front()), FloorTo50(5.0 * std::max(10, countedBubbles)));
    int two = RoundTo50(scores[scores.size() / 2]);
    int three = RoundTo50(scores[static_cast<std::size_t>(std::lround(0.9 * (scores.size() - 1)))]);
    two = std::max(two, one + 50);
    three = std::max(three, two + 50);
    return {one, two, three};
}

CalibratedLevel CalibrateLevel(GeneratorKey key, const PlayFn& play, const CalibrationSettings& s) {
    CalibratedLevel best;
    double bestMiss = 1e9;
    bool bestProved = false;
    const double target = TargetWinRate(key.level);
    const int n = std::max(1, s.playerSeeds);
    for (int attempt = 0; attempt < s.maxAttempts; ++attempt) {
        key.attempt = attempt;
        const GeneratedLevel g = GenerateLevel(key);
        const int counted = CountedBubbles(g.file);
        const int generous = GenerousLimit(g);
        LevelFile f = FinishLevel(g, generous, g.file.stars);
        // The generous games choose the limit; the games under it are played on the next n seeds,
        // so they are a second sample rather than the same players again.
        const std::uint64_t openSeeds = s.firstSeed, limitSeeds = s.firstSeed + static_cast<std::uint64_t>(n);
        Games open = PlayAll(WriteLevelText(f), key.level, Player::Model, n, play, openSeeds);
        std::optional<int> chosen = LimitForRate(open.needed, target);
        if (!chosen && generous < kMaxLimit) {  // too few games ended: the most the format allows
            f = FinishLevel(g, kMaxLimit, g.file.stars);
            open = PlayAll(WriteLevelText(f), key.level, Player::Model, n, play, openSeeds);
            chosen = LimitForRate(open.needed, target);
        }
        // A limit's share of wins from both samples: the generous games that needed no more moves,
        // and the games played under it.
        auto share = [&](int l, const Games& under) {
            const auto within =
                std::count_if(open.needed.begin(), open.needed.end(), [l](int m) { return m > 0 && m <= l; });
            return static_cast<double>(within + under.wins) / (2.0 * n);
        };
        int limit = std::clamp(chosen.value_or(generous), kMinLimit, kMaxLimit);
        // Played under the chosen limit: that is the level as shipped (the queue's random draws
        // differ from the generous game's). A limit whose share comes out off the rate is moved
        // towards it, and the nearest of the limits tried is kept (the easier on a tie).
        std::map<int, Games> tried;
        for (int round = 0; round < 3; ++round) {
            const Games& games = tried[limit] = PlayAll(WriteLevelText(FinishLevel(g, limit, g.file.stars)),
                                                        key.level, Player::Model, n, play, limitSeeds);
            const double off = share(limit, games) - target;
            if (!chosen || std::abs(off) <= kCloseEnough) break;
            const int step = std::max(1, static_cast<int>(std::lround(std::abs(off) * limit / 2)));
            const int next = std::clamp(off < 0 ? limit + step : limit - step, kMinLimit, kMaxLimit);
            if (tried.count(next)) break;
            limit = next;
        }
        double nearest = 1e9;
        for (const auto& [l, games] : tried) {
            const double miss = std::abs(share(l, games) - target);
            if (miss <= nearest + 1e-12) nearest = miss, limit = l;
        }
        Games final = tried[limit];
        f = FinishLevel(g, limit, g.file.stars);
        Games bot = PlayAll(WriteLevelText(f), key.level, Player::Bot, s.seeds, play, s.firstSeed);
        const int required = RequiredWins(key.level, g.plan.hard, s.seeds);
        if (bot.wins < required && attempt + 1 == s.maxAttempts) {
            // The last attempt: the expert bot's proof comes first, so the limit rises until the
            // bot wins, even above the curve; the player model's games are played again under it.
            while (bot.wins < required && limit < kMaxLimit) {
                limit = std::min(kMaxLimit, limit + std::max(2, limit / 8));
                f = FinishLevel(g, limit, g.file.stars);
                bot = PlayAll(WriteLevelText(f), key.level, Player::Bot, s.seeds, play, s.firstSeed);
            }
            final = PlayAll(WriteLevelText(f), key.level, Player::Model, n, play, limitSeeds);
            if (bot.wins >= required && !bestProved) bestMiss = 1e9;  // proved beats unproved
        }
        const double rate = share(limit, final);
        const bool passes =
            chosen && final.wins > 0 && std::abs(rate - target) <= kAccepted && bot.wins >= required;
        const double miss = std::abs(rate - target) + (bot.wins >= required ? 0.0 : 1.0);
        if (!passes && miss >= bestMiss) continue;
        f.stars = final.wins ? StarsFromScores(final.scores, counted) : g.file.stars;
        CalibratedLevel out;
        out.accepted = passes;
        out.text = WriteLevelText(f);
        out.record = DescribeLevel(g, f, attempt);
        out.record.wins = bot.wins, out.record.seeds = s.seeds;
        out.record.medianScore = Median(bot.scores);
        std::vector<int> botMoves, playerMoves;
        for (int m : bot.needed)
            if (m > 0) botMoves.push_back(m);
        for (int m : final.needed)
            if (m > 0) playerMoves.push_back(m);
        out.record.medianMoves = Median(botMoves);
        out.record.targetPercent = static_cast<int>(std::lround(100 * target));
        out.record.playerWins = final.wins, out.record.playerSeeds = n;
        out.record.playerMedianMoves = Median(playerMoves);
        if (passes) return out;
        // Kept when nothing passes: the expert bot's proof is what a shipped level must have; a win
        // rate off the curve shows in the table and the charts.
        out.accepted = bot.wins >= required;
        best = out;
        bestMiss = miss;
        bestProved = out.accepted;
    }
    return best;
}

std::string RebuildLevel(GeneratorKey key, const LevelRecord& record) {
    key.level = record.level;
    key.attempt = record.attempt;
    const GeneratedLevel g = GenerateLevel(key);
    return WriteLevelText(FinishLevel(g, record.moveLimit, record.stars));
}

}  // namespace hexpop::content
