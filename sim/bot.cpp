#include "sim/bot.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "board/ball_object.h"
#include "board/booster_objects.h"
#include "board/hex_grid_layout.h"
#include "launcher/aim_geometry.h"
#include "launcher/shooter.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"

namespace hexpop::sim {

namespace {

// These sizes keep the outcomes in order. Popping 3 and dropping 2 is worth 3 + 2 * 2 + 1 = 8, and
// the smallest pop is worth 2. An ordinary bullet that pops nothing joins at most one bubble and
// stays at or below 0.25.
constexpr float kWinValue = 10000.f;
constexpr float kDropWeight = 2.f;
constexpr float kPopBonus = 1.f;
constexpr float kGroupWeight = 0.25f;
constexpr float kDepthPenalty = 0.002f;
/// The next bullet must beat the loaded one by this much before the bot swaps.
constexpr float kSwapMargin = 0.01f;
/// Below this value an ordinary shot pops nothing.
constexpr float kPopsSomething = 1.f;

// Scores the paths of one query, and keeps references to the query and the snapshot, so it must
// not outlive either. Results are cached by landing cell, because many sweep samples end in the
// same one and for these bullets the cell settles the outcome.
struct Scorer {
    const AimQuery& query;
    const BoardSnapshot& snapshot;
    std::map<const Tile*, std::pair<ShotOutcome, float>> byCell;

    /// Scores a traced path; false when it lands nowhere.
    bool Score(const AimPath& path, AimChoice& out) {
        if (!path.valid) return false;
        out.direction = path.direction;
        out.cell = path.cell;
        const bool beam = query.bulletType == kBulletBeam;
        // A beam's range follows from its first hit and direction, so two beams with the same cell
        // can take different bubbles. It is worked out afresh for every path.
        if (!beam) {
            if (auto it = byCell.find(path.cell.get()); it != byCell.end()) {
                std::tie(out.outcome, out.value) = it->second;
                return true;
            }
        }
        if (query.bulletType == kBulletNormal)
            out.outcome = snapshot.Settle(path.cell->x, path.cell->y, query.colour);
        else
            out.outcome = query.range ? snapshot.Blast(query.range(path, snapshot)) : ShotOutcome{};
        out.value = Bot::Value(out.outcome, path.cell);
        if (!beam) byCell[path.cell.get()] = {out.outcome, out.value};
        return true;
    }
};

/// Where the aims of a query go: the sweep's paths in order and the cell-centre aims that land in
/// their cell. They depend on the launcher and the board, not on the bullet's colour, so the
/// loaded and the next bullet of one decision share them.
struct Traces {
    std::vector<AimPath> sweep;
    std::vector<AimPath> centres;
};

float SweepStep(const BotSettings& settings) { return std::max(0.05f, settings.sweepStepDegrees); }

bool WantsCentres(const BotSettings& settings, const AimQuery& query) {
    return settings.cellCentreAims && query.bulletType != kBulletBeam;
}

/// Calls `each(path)` for every sweep aim in order, then `centre(path)` for every cell-centre aim
/// whose path lands in its cell.
template <typename Each, typename Centre>
void TraceAims(const BotSettings& settings, const AimQuery& query, const BoardSnapshot& snapshot, Each&& each,
               Centre&& centre) {
    const float step = SweepStep(settings);
    // The sweep: evenly spaced aims across the fan, the first half a step inside it.
    for (float a = kMinAimAngle + step / 2; a < kMaxAimAngle; a += step)
        each(TraceAim(query.origin, AimDirection(a), query.bulletType, *query.grid));
    if (!WantsCentres(settings, query)) return;
    // Straight aims at the centre of every free resting cell: cells the sweep may step over.
    for (int y = 0; y < snapshot.rows(); ++y)
        for (int x = 0; x < snapshot.columns(); ++x) {
            if (!snapshot.RestingCell(x, y)) continue;
            const TilePtr cell = CellAt(*query.grid, x, y);
            if (!cell || !cell->go()) continue;
            const engine::Vec2 d = CellCentre(*cell) - query.origin;
            const float angle = std::atan2(d.y, d.x) * engine::mathf::Rad2Deg;
            if (angle <= kMinAimAngle || angle >= kMaxAimAngle) continue;
            AimPath path = TraceAim(query.origin, d, query.bulletType, *query.grid);
            if (path.cell != cell) continue;
            centre(std::move(path));
        }
}

/// Gives every sweep candidate the width of its run: how many neighbouring samples land in the
/// same cell with the same value.
void SetWidths(std::vector<AimChoice>& out) {
    for (std::size_t i = 0; i < out.size();) {
        std::size_t j = i;
        while (j + 1 < out.size() && out[j + 1].cell == out[i].cell && out[j + 1].value == out[i].value) ++j;
        for (std::size_t k = i; k <= j; ++k) out[k].width = static_cast<int>(j - i + 1);
        i = j + 1;
    }
}

/// The candidates of `query` from paths traced already.
std::vector<AimChoice> Score(const AimQuery& query, const BoardSnapshot& snapshot, const Traces& traces) {
    std::vector<AimChoice> out;
    Scorer scorer{query, snapshot, {}};
    for (const AimPath& path : traces.sweep) {
        AimChoice c;
        if (scorer.Score(path, c)) {
            c.width = 1;
            out.push_back(c);
        }
    }
    SetWidths(out);
    for (const AimPath& path : traces.centres) {
        AimChoice c;
        if (!scorer.Score(path, c)) continue;
        c.width = 0;
        out.push_back(c);
    }
    return out;
}

/// The best of `all` (most value, then the widest run), aimed at the middle of its run.
std::optional<AimChoice> Best(const std::vector<AimChoice>& all) {
    std::optional<AimChoice> best;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const AimChoice& c = all[i];
        if (!best || c.value > best->value || (c.value == best->value && c.width > best->width)) {
            best = c;
            bestIndex = i;
        }
    }
    if (!best || best->width <= 1) return best;
    // Aim at the middle of the run of samples that land alike: the steadiest direction.
    std::size_t first = bestIndex;
    while (first > 0 && all[first - 1].width == best->width && all[first - 1].cell == best->cell &&
           all[first - 1].value == best->value)
        --first;
    return all[first + static_cast<std::size_t>(best->width) / 2];
}

}  // namespace

float Bot::Value(const ShotOutcome& outcome, const TilePtr& cell) {
    // A clearing shot skips the other terms; among several, the one taking more bubbles wins.
    if (outcome.clearsBoard) return kWinValue + static_cast<float>(outcome.popped + outcome.fell);
    if (outcome.popped > 0)
        return static_cast<float>(outcome.popped) + kDropWeight * outcome.fell + kPopBonus;
    // Without a pop, joining one bubble of the same colour (cluster size 2) earns 0.25, less 0.002
    // per row down, so of equal landings the higher one wins. Boosters leave clusterSize at 0, and
    // max() keeps that from becoming a penalty.
    const float depth = cell ? static_cast<float>(cell->y) : 0.f;
    return kGroupWeight * static_cast<float>(std::max(0, outcome.clusterSize - 1)) - kDepthPenalty * depth;
}

std::vector<AimChoice> Bot::Candidates(const AimQuery& query) const {
    std::vector<AimChoice> out;
    if (!query.grid) return out;
    const BoardSnapshot snapshot(*query.grid);
    if (query.bulletType == kBulletNormal) {
        // Settling reads the snapshot only, so tracing everything first and scoring after is the same.
        Traces traces;
        TraceAims(
            settings_, query, snapshot, [&](AimPath p) { traces.sweep.push_back(std::move(p)); },
            [&](AimPath p) { traces.centres.push_back(std::move(p)); });
        return Score(query, snapshot, traces);
    }
    // A booster's range may run the booster's own code: score each path as it is traced.
    Scorer scorer{query, snapshot, {}};
    bool centres = false;
    TraceAims(
        settings_, query, snapshot,
        [&](const AimPath& path) {
            AimChoice c;
            if (scorer.Score(path, c)) {
                c.width = 1;
                out.push_back(c);
            }
        },
        [&](const AimPath& path) {
            if (!centres) SetWidths(out);
            centres = true;
            AimChoice c;
            if (!scorer.Score(path, c)) return;
            c.width = 0;
            out.push_back(c);
        });
    if (!centres) SetWidths(out);
    return out;
}

std::optional<AimChoice> Bot::BestAim(const AimQuery& query) const { return Best(Candidates(query)); }

BotMove Bot::Decide(const Shooter& shooter, const std::vector<BoosterOption>& boosters, bool canSwap) const {
    BotMove move;
    AimQuery query;
    query.origin = shooter.spawnPos.xy();
    query.grid = &HexGridLayout::CurrentGrid();
    query.bulletType = MainModel::attempt.bulletType;
    if (query.bulletType != kBulletNormal) {
        query.range = RangeOfLoadedBullet(shooter);
        std::optional<AimChoice> aim = BestAim(query);
        move.kind = aim ? BotMove::Kind::Shoot : BotMove::Kind::Cancel;
        if (aim) move.aim = *aim;
        return move;
    }
    const BallObject* loaded = BallObject::Of(shooter.bullet.get());
    if (!loaded) return move;
    query.colour = loaded->color;
    // One trace of the fan serves both bullets: where an aim lands does not depend on the colour.
    const BoardSnapshot snapshot(*query.grid);
    Traces traces;
    TraceAims(
        settings_, query, snapshot, [&](AimPath p) { traces.sweep.push_back(std::move(p)); },
        [&](AimPath p) { traces.centres.push_back(std::move(p)); });
    std::optional<AimChoice> current = Best(Score(query, snapshot, traces));
    if (canSwap && shooter.bulletPoolObject.size() >= 2) {
        if (const BallObject* next = BallObject::Of(shooter.bulletPoolObject[1].get())) {
            AimQuery other = query;
            other.colour = next->color;
            std::optional<AimChoice> alternative = Best(Score(other, snapshot, traces));
            if (alternative && (!current || alternative->value > current->value + kSwapMargin)) {
                move.kind = BotMove::Kind::Swap;
                return move;
            }
        }
    }
    if ((!current || current->value < kPopsSomething) && !boosters.empty()) {
        // A free booster first, else the first one held.
        const BoosterOption* pick = &boosters.front();
        for (const BoosterOption& b : boosters)
            if (b.free) {
                pick = &b;
                break;
            }
        move.kind = BotMove::Kind::LoadBooster;
        move.booster = pick->booster;
        return move;
    }
    if (current) {
        move.kind = BotMove::Kind::Shoot;
        move.aim = *current;
    }
    return move;
}

// The returned functions hold a plain pointer to the booster's component, so they must be used
// while that bullet is still loaded; Decide uses its one at once. They read the path's cell or
// hits without a null check, which is why Scorer rejects invalid paths first.
RangeOf RangeOfLoadedBullet(const Shooter& shooter) {
    engine::GameObject* go = shooter.bullet.get();
    if (!go) return {};
    switch (MainModel::attempt.bulletType) {
        case kBulletBomb:
            if (auto* bomb = go->GetComponent<BombObject>())
                return [bomb](const AimPath& p, const BoardSnapshot&) {
                    return bomb->BlastRange(p.cell->x, p.cell->y);
                };
            break;
        case kBulletLightning:
            if (auto* lightning = go->GetComponent<LightningObject>())
                return [lightning](const AimPath& p, const BoardSnapshot&) {
                    return lightning->BlastRange(p.cell->x, p.cell->y);
                };
            break;
        case kBulletBeam:
            if (auto* beam = go->GetComponent<BeamObject>())
                return [beam](const AimPath& p, const BoardSnapshot&) {
                    // A beam whose first hit is no bubble takes nothing (its range stops there).
                    if (p.hits.empty() || p.hits.front().kind != AimHitKind::Ball)
                        return std::vector<TilePtr>{};
                    return beam->BlastRange(p.hits.front().origin, p.direction);
                };
            break;
        case kBulletRainbow:
            return
                [](const AimPath& p, const BoardSnapshot& s) { return s.RainbowRange(p.cell->x, p.cell->y); };
        default:
            break;
    }
    return {};
}

}  // namespace hexpop::sim
