#pragma once
// The bot: chooses what a player does next at the launcher. It traces candidate aims through the
// launcher's own trace and snap rule (TraceAim), scores each landing with a read-only copy of the
// board (BoardSnapshot), and prefers the shots that pop and drop most. It swaps when the next
// bullet does better, and loads a booster it holds when no ordinary shot pops anything.
// It draws no random numbers: for a given board it always makes the same choice.
//
// Used by hexpop-sim (--bot) and by the level generator; this interface stays stable.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/tile.h"
#include "hubs/booster.h"
#include "launcher/aim_trace.h"
#include "platform/engine/math.h"
#include "sim/board_snapshot.h"

namespace hexpop {
class Shooter;
}

namespace hexpop::sim {

struct BotSettings {
    float sweepStepDegrees = 0.5f;  ///< spacing of the aim sweep across the fan
    bool cellCentreAims = true;     ///< also aim straight at the centre of every reachable free cell
};

/// One scored candidate aim.
struct AimChoice {
    engine::Vec2 direction;  ///< from the launch point, normalised
    TilePtr cell;            ///< predicted landing cell (lightning: the cell it strikes)
    ShotOutcome outcome;
    float value = 0;
    int width = 0;  ///< neighbouring sweep samples that land in the same cell (0: a cell-centre aim)
};

/// The cells a loaded booster would hit for a traced path.
using RangeOf = std::function<std::vector<TilePtr>(const AimPath&, const BoardSnapshot&)>;

/// What to score: a bullet of `bulletType` (and `colour` when ordinary) fired from `origin`.
struct AimQuery {
    engine::Vec2 origin;
    int bulletType = kBulletNormal;
    engine::Color colour;
    const TileGrid* grid = nullptr;
    RangeOf range;  ///< required for boosters
};

/// A booster the player could load now.
struct BoosterOption {
    Booster booster = Booster::Bomb;
    bool free = false;  ///< ready, unlimited or boosted: using it costs no charge
};

struct BotMove {
    enum class Kind { Shoot, Swap, LoadBooster, Cancel, None };
    Kind kind = Kind::None;
    AimChoice aim;                    ///< Shoot
    Booster booster = Booster::Bomb;  ///< LoadBooster
};

class Bot {
  public:
    explicit Bot(BotSettings settings = {}) : settings_(settings) {}

    /// The best aim for `query`, or nothing when no aim in the fan lands anywhere.
    std::optional<AimChoice> BestAim(const AimQuery& query) const;
    /// Every aim of the sweep and the cell-centre aims, scored, in sweep order (for tools).
    std::vector<AimChoice> Candidates(const AimQuery& query) const;
    /// The next move for the launcher as it stands; `boosters` lists what the player may load.
    BotMove Decide(const Shooter& shooter, const std::vector<BoosterOption>& boosters, bool canSwap) const;

    /// How much the bot likes an outcome: clearing the board above all, then pops and drops
    /// (drops count double, as they score double), then growing a group of the bullet's colour.
    static float Value(const ShotOutcome& outcome, const TilePtr& cell);

  private:
    BotSettings settings_;
};

/// The range rule of the booster the launcher has loaded: the booster's own BlastRange for bomb,
/// lightning and beam; for the rainbow, whose BlastRange marks the bubbles it takes, the same
/// groups read from the snapshot. Empty for an ordinary bullet.
RangeOf RangeOfLoadedBullet(const Shooter& shooter);

}  // namespace hexpop::sim
