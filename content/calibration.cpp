#include "content/calibration.h"

#include <algorithm>
#include <cmath>

#include "content/difficulty_curve.h"
#include "content/level_summary.h"

namespace hexpop::content {

namespace {

int RoundTo50(double v) { return std::max(50, static_cast<int>(std::lround(v / 50.0)) * 50); }

struct Trial {
    int wins = 0;
    std::vector<int> shots, scores;  ///< of the winning runs
};

Trial PlayAll(const std::string& text, int level, const PlayFn& play, const CalibrationSettings& s) {
    Trial t;
    for (int i = 0; i < s.seeds; ++i) {
        BotRun run = play(text, level, s.firstSeed + static_cast<std::uint64_t>(i));
        if (!run.won) continue;
        ++t.wins;
        t.shots.push_back(run.shots);
        t.scores.push_back(run.score);
    }
    std::sort(t.shots.begin(), t.shots.end());
    std::sort(t.scores.begin(), t.scores.end());
    return t;
}

int Median(const std::vector<int>& sorted) { return sorted.empty() ? 0 : sorted[sorted.size() / 2]; }

/// The move limit: the curve's budget for the board, unless the bot needed more. What the bot
/// needed is the most it took on a level that must be won on every seed or most seeds, the median
/// on hard levels, plus the plan's slack. (The bot aims better than a person, so its need is a
/// floor, not the budget.)
int LimitFromShots(const LevelPlan& plan, int designed, const std::vector<int>& shots) {
    const int base = plan.hard ? Median(shots) : shots.back();
    const int extra = plan.level <= 30 ? 3 : 1;
    const int needed = static_cast<int>(std::ceil(base * (1.0 + plan.slack))) + extra;
    return std::clamp(std::max(designed, needed), 5, 150);
}

}  // namespace

int RequiredWins(int level, bool hard, int seeds) {
    if (level <= 30) return seeds;
    if (hard) return 1;
    return seeds / 2 + 1;
}

std::array<int, 3> StarsFromScores(std::vector<int> scores) {
    if (scores.empty()) return {0, 0, 0};
    std::sort(scores.begin(), scores.end());
    int one = RoundTo50(0.5 * scores.front());
    int two = RoundTo50(0.85 * Median(scores));
    int three = RoundTo50(scores.back());
    two = std::max(two, one + 50);
    three = std::max(three, two + 50);
    return {one, two, three};
}

CalibratedLevel CalibrateLevel(GeneratorKey key, const PlayFn& play, const CalibrationSettings& s) {
    CalibratedLevel best;
    int bestWins = -1;
    for (int attempt = 0; attempt < s.maxAttempts; ++attempt) {
        key.attempt = attempt;
        const GeneratedLevel g = GenerateLevel(key);
        const int required = RequiredWins(key.level, g.plan.hard, s.seeds);
        // First a generous budget, to learn how many moves the bot needs.
        const int generous = std::clamp(2 * g.file.moveLimit, 30, 150);  // the curve's budget, doubled
        Trial open = PlayAll(WriteLevelText(FinishLevel(g, generous, g.file.stars)), key.level, play, s);
        if (open.wins < required) {
            if (open.wins > bestWins) {
                bestWins = open.wins;
                LevelFile f = FinishLevel(g, generous, g.file.stars);
                best.text = WriteLevelText(f);
                best.record = DescribeLevel(g, f, attempt);
                best.record.wins = open.wins, best.record.seeds = s.seeds;
            }
            continue;
        }
        // Then the real limit, played again: the queue's random draws depend on it. A limit
        // that turns out too tight is raised a little, a few times.
        int limit = LimitFromShots(g.plan, g.file.moveLimit, open.shots);
        for (int raise = 0; raise < 4; ++raise) {
            LevelFile f = FinishLevel(g, limit, g.file.stars);
            Trial final = PlayAll(WriteLevelText(f), key.level, play, s);
            if (final.wins >= required) {
                f.stars = StarsFromScores(final.scores);
                CalibratedLevel out;
                out.accepted = true;
                out.text = WriteLevelText(f);
                out.record = DescribeLevel(g, f, attempt);
                out.record.wins = final.wins, out.record.seeds = s.seeds;
                out.record.medianScore = Median(final.scores);
                out.record.medianMoves = Median(final.shots);
                return out;
            }
            limit = std::min(150, limit + std::max(2, limit / 10));
        }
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
