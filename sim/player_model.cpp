/*
 * Picks moves for a simulated human player by sweeping the aiming fan, judging what each landing
 * would do and adding random error. A decision traces the fan into landings, scores them for the
 * bullet's colour, picks one under noisy judgement and then turns the chosen direction by an aim
 * error. Tracing stays apart from scoring because colour plays no part in it, so two bullets can
 * share one set of landings. The draws all come from one generator, so their number and order
 * matter: an added or skipped draw shifts what every later draw returns.
 */
#include "sim/player_model.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "board/ball_object.h"
#include "board/hex_grid_layout.h"
#include "launcher/aim_geometry.h"
#include "launcher/shooter.h"
#include "level/level_scene.h"
#include "model/main_model.h"

namespace hexpop::sim {

namespace {

constexpr float kClearValue = 1000.f;
// Lifts the smallest pop well clear of a pair: one popped bubble is worth at least 1 + 1 = 2,
// while a cluster of two that does not pop is worth 0.5 * 1 = 0.5.
constexpr float kPopBonus = 1.f;
constexpr float kPairWeight = 0.5f;
/// The judgement error grows with what is at stake: a person tells a pair from nothing at once,
/// a group of five from one of six not so well.
constexpr float kNoiseFloor = 0.1f, kNoisePerValue = 0.15f;
/// The next bullet must look this much better before the player swaps.
constexpr float kSwapMargin = 0.5f;
/// Below this a shot pops nothing.
constexpr float kPops = 1.f;

float DegreesOf(engine::Vec2 d) { return std::atan2(d.y, d.x) * engine::mathf::Rad2Deg; }

int Bounces(const AimPath& path) {
    int n = 0;
    for (const AimHit& h : path.hits) n += h.kind == AimHitKind::Wall;
    return n;
}

struct Sample {
    float degrees = 0;
    AimPath path;
    int bounces = 0;
};

}  // namespace

// Multiplies and shifts spread nearby seeds apart; unsigned overflow wraps, so any seed is valid.
// Without the added constant, seed 0 would stay 0 through every step. Changing a constant changes
// every seeded playthrough.
std::uint64_t PlayerSeed(std::uint64_t gameSeed) {
    std::uint64_t h = gameSeed * 0x9E3779B97F4A7C15ull + 0x5EEDull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

PlayerModel::PlayerModel(std::uint64_t seed, PlayerSettings settings) : settings_(settings), rng_(seed) {}

// The clear is tested first, so its drops count in full. Otherwise 5 popped and 4 fallen at a
// share of 0.6 give 5 + 2.4 + 1 = 8.4. The max keeps a cluster size of 0 from turning negative.
float PlayerModel::Perceived(const ShotOutcome& o) const {
    if (o.clearsBoard) return kClearValue + static_cast<float>(o.popped + o.fell);
    if (o.popped > 0) return static_cast<float>(o.popped) + settings_.dropsSeen * o.fell + kPopBonus;
    return kPairWeight * static_cast<float>(std::max(0, o.clusterSize - 1));
}

float PlayerModel::Normal(float sigma) {
    // Returns without drawing, so setting an error to zero also changes which numbers later
    // decisions get.
    if (sigma <= 0) return 0;
    // Box–Muller; u1 kept off zero.
    const float u1 = std::max(1e-7f, rng_.value());
    // Each call takes two draws, in separate statements so their order is fixed. With u1 held at
    // 1e-7 or more, the result stays within about 5.7 sigma.
    const float u2 = rng_.value();
    return sigma * std::sqrt(-2.f * std::log(u1)) * std::cos(2.f * engine::mathf::PI * u2);
}

engine::Vec2 PlayerModel::Jitter(engine::Vec2 direction) {
    const float a = DegreesOf(direction) + Normal(settings_.aimErrorDegrees);
    // Clamped after the error is added, since a shot meant near the edge could otherwise leave the
    // fan. Only the angle of the input matters, not its length.
    return AimDirection(std::clamp(a, kMinAimAngle + 0.01f, kMaxAimAngle - 0.01f));
}

/// A landing as the sweep found it, before its outcome is judged for a colour.
struct PlayerModel::Landing {
    // Outcome and value stay unset until Judged fills them in a copy.
    SeenShot shot;
    // Kept because a special bullet's range is worked out from the whole path, not just the
    // landing cell.
    AimPath path;
};

std::vector<PlayerModel::Landing> PlayerModel::Landings(const AimQuery& query,
                                                        const BoardSnapshot& snapshot) const {
    std::vector<Landing> out;
    const int mostBounces = settings_.bankShots ? 1 : 0;
    // The floor keeps the sweep finite: a step of zero or less would never reach the end of the
    // fan.
    const float step = std::max(0.05f, settings_.sweepStepDegrees);
    std::vector<Sample> samples;
    // Starts half a step in, so the edge of the fan itself is not sampled.
    for (float a = kMinAimAngle + step / 2; a < kMaxAimAngle; a += step) {
        Sample s{a, TraceAim(query.origin, AimDirection(a), query.bulletType, *query.grid), 0};
        s.bounces = Bounces(s.path);
        if (s.path.valid && s.bounces <= mostBounces) samples.push_back(std::move(s));
    }
    // Runs of neighbouring samples with the same landing: one shot each, aimed at its middle.
    // A cell reached by several runs keeps the straight one, then the widest.
    std::map<const Tile*, std::size_t> byCell;
    // Keeps one landing per cell. The map holds indexes into `out`, which stay right when the
    // vector grows, and a better landing replaces the old one in place, so the order of first
    // discovery is kept.
    auto offer = [&](const Sample& s, int width) {
        Landing landing;
        SeenShot& shot = landing.shot;
        shot.aim.direction = s.path.direction.Normalized();
        shot.aim.cell = s.path.cell;
        shot.aim.width = width;
        shot.bounces = s.bounces;
        landing.path = s.path;
        auto [it, fresh] = byCell.emplace(s.path.cell.get(), out.size());
        if (fresh) {
            out.push_back(std::move(landing));
            return;
        }
        SeenShot& held = out[it->second].shot;
        // A straight shot 2 samples wide beats a bank shot 9 wide; width decides only between
        // equal bounce counts.
        if (shot.bounces < held.bounces || (shot.bounces == held.bounces && shot.aim.width > held.aim.width))
            out[it->second] = std::move(landing);
    };
    // Samples 4 to 8 with the same cell and bounces give one shot aimed along sample 6, with width
    // 5. Comparing bounces too splits a cell reached both straight and off a wall into separate
    // runs.
    for (std::size_t i = 0; i < samples.size();) {
        std::size_t j = i;
        while (j + 1 < samples.size() && samples[j + 1].path.cell == samples[i].path.cell &&
               samples[j + 1].bounces == samples[i].bounces)
            ++j;
        offer(samples[(i + j) / 2], static_cast<int>(j - i + 1));
        i = j + 1;
    }
    if (query.bulletType == kBulletBeam) return out;
    // A gap a person sees straight ahead: aimed at its centre, even when the sweep stepped over it.
    for (int y = 0; y < snapshot.rows(); ++y)
        for (int x = 0; x < snapshot.columns(); ++x) {
            if (!snapshot.RestingCell(x, y)) continue;
            const TilePtr cell = CellAt(*query.grid, x, y);
            // Cells the sweep reached keep the aim found there; this pass only adds cells.
            if (!cell || !cell->go() || byCell.count(cell.get())) continue;
            const engine::Vec2 d = CellCentre(*cell) - query.origin;
            const float angle = DegreesOf(d);
            if (angle <= kMinAimAngle || angle >= kMaxAimAngle) continue;
            Sample s{angle, TraceAim(query.origin, d, query.bulletType, *query.grid), 0};
            s.bounces = Bounces(s.path);
            // The straight trace must end in this very cell; one that stops elsewhere means the
            // centre cannot be hit directly.
            if (!s.path.valid || s.path.cell != cell || s.bounces > 0) continue;
            offer(s, 0);
        }
    return out;
}

std::vector<SeenShot> PlayerModel::Judged(const std::vector<Landing>& landings, const AimQuery& query,
                                          const BoardSnapshot& snapshot) const {
    std::vector<SeenShot> out;
    out.reserve(landings.size());
    for (const Landing& landing : landings) {
        SeenShot shot = landing.shot;
        // Special bullets are judged by the cells they hit, normal ones by settling the colour in
        // the landing cell. Without a range function the outcome stays empty. Decide sends special
        // bullets to the bot, so here they arrive through Visible.
        if (query.bulletType != kBulletNormal)
            shot.aim.outcome =
                query.range ? snapshot.Blast(query.range(landing.path, snapshot)) : ShotOutcome{};
        else
            shot.aim.outcome = snapshot.Settle(shot.aim.cell->x, shot.aim.cell->y, query.colour);
        shot.aim.value = Perceived(shot.aim.outcome);
        out.push_back(std::move(shot));
    }
    return out;
}

// Makes no random draws, so calling it does not disturb the moves that follow.
std::vector<SeenShot> PlayerModel::Visible(const AimQuery& query) const {
    if (!query.grid) return {};
    const BoardSnapshot snapshot(*query.grid);
    return Judged(Landings(query, snapshot), query, snapshot);
}

// `judged` gets the noisy value of the pick and is left alone when `shots` is empty. The first
// shot is taken whatever its value, and a tie keeps the earlier one.
std::optional<SeenShot> PlayerModel::Choose(const std::vector<SeenShot>& shots, float& judged) {
    std::optional<SeenShot> pick;
    for (const SeenShot& s : shots) {
        // A clear is never misjudged; everything else is judged with a person's uncertainty.
        const float sigma = settings_.judgementNoise * (kNoiseFloor + kNoisePerValue * s.aim.value);
        const float v = s.aim.outcome.clearsBoard ? s.aim.value : s.aim.value + Normal(sigma);
        if (!pick || v > judged) {
            pick = s;
            judged = v;
        }
    }
    return pick;
}

BotMove PlayerModel::Decide(const Shooter& shooter, bool canSwap) {
    BotMove move;
    AimQuery query;
    query.origin = shooter.spawnPos.xy();
    query.grid = &HexGridLayout::CurrentGrid();
    query.bulletType = MainModel::attempt.bulletType;
    if (query.bulletType != kBulletNormal) {
        // A booster the level loaded: fired where the bot would, by this player's hand.
        query.range = RangeOfLoadedBullet(shooter);
        std::optional<AimChoice> aim = Bot().BestAim(query);
        move.kind = aim ? BotMove::Kind::Shoot : BotMove::Kind::Cancel;
        if (aim) move.aim = *aim, move.aim.direction = Jitter(aim->direction);
        return move;
    }
    // With no ball loaded the default move goes back and nothing is drawn.
    const BallObject* loaded = BallObject::Of(shooter.bullet.get());
    if (!loaded) return move;
    query.colour = loaded->color;
    const BoardSnapshot snapshot(*query.grid);
    const std::vector<Landing> landings = Landings(query, snapshot);
    float judged = 0;
    std::optional<SeenShot> current = Choose(Judged(landings, query, snapshot), judged);
    if (canSwap && shooter.bulletPoolObject.size() >= 2) {
        // Uses the true value, while the swap below compares the noisy ones. A shot that only
        // makes a pair, worth 0.5, counts as stuck.
        const bool stuck = !current || current->aim.value < kPops;
        if (rng_.value() < (stuck ? settings_.lookAtNextWhenStuck : settings_.lookAtNext))
            if (const BallObject* next = BallObject::Of(shooter.bulletPoolObject[1].get())) {
                AimQuery other = query;
                other.colour = next->color;
                float otherJudged = 0;
                std::optional<SeenShot> alternative = Choose(Judged(landings, other, snapshot), otherJudged);
                // Judged 6.2 for the loaded bullet and 6.6 for the next, the player shoots, since
                // 6.6 is not above 6.7.
                if (alternative && (!current || otherJudged > judged + kSwapMargin)) {
                    move.kind = BotMove::Kind::Swap;
                    return move;
                }
            }
    }
    if (current) {
        move.kind = BotMove::Kind::Shoot;
        move.aim = current->aim;
        // Only the direction is disturbed. The cell, outcome and value in the move still describe
        // the shot that was meant, so the fired one may land elsewhere.
        move.aim.direction = Jitter(current->aim.direction);
    }
    return move;
}

LevelEnd PlayWithPlayer(LevelDriver& driver, PlayerModel& player, bool buyContinue,
                        const std::function<void(const ShotReport&)>& onReport, int maxShots) {
    // A swap or two, then it shoots what is loaded.
    auto choose = [&](const Shooter& shooter, int idleMoves) {
        // Idle moves 0 and 1 may swap; from 2 on swapping is ruled out, so the player cannot swap
        // back and forth without end.
        return player.Decide(shooter, idleMoves < 2 && driver.CanSwap());
    };
    return PlayWithChooser(driver, choose, buyContinue, onReport, maxShots);
}

}  // namespace hexpop::sim
