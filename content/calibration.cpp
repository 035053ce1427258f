#include "content/calibration.h"

#include <algorithm>
#include <cmath>

#include "content/difficulty_curve.h"
#include "content/level_summary.h"

namespace hexpop::content {

namespace {

int RoundTo50(double v) { return std::max(50, static_cast<int>(std::lround(v / 50.0)) * 50); }
int FloorTo50(double v) { return std::max(50, static_cast<int>(std::floor(v / 50.0)) * 50); }

constexpr int kMinLimit = 5, kMaxLimit = 150;

struct Games {
    int wins = 0;
    std::vector<int> needed;  ///< per game: movesNeeded, 0 for a game not won
    std::vector<int> scores;  ///< of the won games
};

Games PlayAll(const std::string& text, int level, Player who, int seeds, const PlayFn& play,
              const CalibrationSettings& s) {
    Games g;
    for (int i = 0; i < seeds; ++i) {
        BotRun run = play(text, level, s.firstSeed + static_cast<std::uint64_t>(i), who);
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
    const int want = std::max(1, static_cast<int>(std::ceil(rate * movesNeeded.size() - 1e-9)));
    if (static_cast<int>(won.size()) < want) return std::nullopt;
    std::sort(won.begin(), won.end());
    return won[static_cast<std::size_t>(want - 1)];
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
        Games open = PlayAll(WriteLevelText(f), key.level, Player::Model, n, play, s);
        std::optional<int> chosen = LimitForRate(open.needed, target);
        if (!chosen && generous < kMaxLimit) {  // too few games ended: the most the format allows
            f = FinishLevel(g, kMaxLimit, g.file.stars);
            open = PlayAll(WriteLevelText(f), key.level, Player::Model, n, play, s);
            chosen = LimitForRate(open.needed, target);
        }
        int limit = std::clamp(chosen.value_or(generous), kMinLimit, kMaxLimit);
        // Played again under the chosen limit: that is the level as shipped (the queue's random
        // draws may differ from the generous game's). A limit that comes out tight is eased.
        Games final;
        for (int round = 0; round < 3; ++round) {
            f = FinishLevel(g, limit, g.file.stars);
            final = PlayAll(WriteLevelText(f), key.level, Player::Model, n, play, s);
            const double rate = static_cast<double>(final.wins) / n;
            if (rate >= target - 0.05 || limit >= kMaxLimit || !chosen) break;
            limit = std::min(kMaxLimit, limit + 1 + static_cast<int>((target - rate) * limit / 2));
        }
        Games bot = PlayAll(WriteLevelText(f), key.level, Player::Bot, s.seeds, play, s);
        const int required = RequiredWins(key.level, g.plan.hard, s.seeds);
        if (bot.wins < required && attempt + 1 == s.maxAttempts) {
            // The last attempt: the expert bot's proof comes first, so the limit rises until the
            // bot wins, even above the curve; the player model's games are played again under it.
            while (bot.wins < required && limit < kMaxLimit) {
                limit = std::min(kMaxLimit, limit + std::max(2, limit / 8));
                f = FinishLevel(g, limit, g.file.stars);
                bot = PlayAll(WriteLevelText(f), key.level, Player::Bot, s.seeds, play, s);
            }
            final = PlayAll(WriteLevelText(f), key.level, Player::Model, n, play, s);
            if (bot.wins >= required && !bestProved) bestMiss = 1e9;  // proved beats unproved
        }
        const double rate = static_cast<double>(final.wins) / n;
        const bool passes =
            chosen && final.wins > 0 && std::abs(rate - target) <= 0.1 && bot.wins >= required;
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
