#pragma once
// The player model: plays the way a person does, where the bot (bot.h) plays as well as the
// launcher allows. It looks only at the shots a person sees — straight shots and shots off one
// wall — judges each by the pops and drops it can see, with a person's uncertainty, swaps only
// when it happens to look at the next bullet, and its hand is not exact: the angle it fires at is
// the one it meant plus a normal error. It never looks at the moves left, so one game with a
// generous limit tells how it would have done under every tighter limit.
//
// Its draws come from its own stream, seeded once: the same seed and board give the same moves,
// and the game's own random draws are left alone.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/random.h"
#include "sim/bot.h"
#include "sim/level_driver.h"

namespace hexpop {
class Shooter;
}

namespace hexpop::sim {

struct PlayerSettings {
    /// Standard deviation of the aim error, degrees. One degree: on the phone the launcher is
    /// about 6 cm below the board's middle and a fingertip places the aim point to about a
    /// millimetre on a short drag, which is an angle of ~1°; the guide dots let the player
    /// correct most of what is left. One degree keeps most straight shots on a bubble's width at
    /// mid-board (a cell spans ~5° there) and makes far bank shots into one-cell gaps a gamble,
    /// as they are for people.
    float aimErrorDegrees = 1.0f;
    /// Spacing of the aims it considers across the fan, degrees (the guide line moves smoothly;
    /// this only decides which landing cells it finds).
    float sweepStepDegrees = 0.5f;
    /// Consider shots off one side wall (the guide shows the first bounce).
    bool bankShots = true;
    /// How uncertain its judgement of a shot is: scales the error added to each shot's value
    /// (about one bubble for a group of five: a group of five and one of six look alike; a tenth
    /// of a bubble between a pair and nothing).
    float judgementNoise = 1.0f;
    /// The share of drops it sees: a hanging mass below a group is plain, a long chain is not.
    float dropsSeen = 0.6f;
    /// Chance it looks at the next bullet before a shot, and when the loaded one pops nothing.
    float lookAtNext = 0.35f;
    float lookAtNextWhenStuck = 0.8f;
};

/// A landing a person can see: one aim per landing cell, at the middle of the directions that
/// reach it.
struct SeenShot {
    AimChoice aim;
    int bounces = 0;
};

class PlayerModel {
  public:
    explicit PlayerModel(std::uint64_t seed, PlayerSettings settings = {});

    /// The landings `query` offers a person: straight and (with bankShots) one-bounce shots,
    /// one per landing cell, in sweep order. For tools and tests.
    std::vector<SeenShot> Visible(const AimQuery& query) const;
    /// The next move for the launcher as it stands. Draws from the model's stream.
    BotMove Decide(const Shooter& shooter, bool canSwap);

    /// How much a person values an outcome it can see: a clear above all, then the pops and the
    /// share of the drops it notices, then making a pair.
    float Perceived(const ShotOutcome& outcome) const;
    /// A normal draw (Box–Muller) from the model's stream, for the aim and the judgement.
    float Normal(float sigma);
    /// `direction` turned by a normal error of the model's aim, kept inside the fan.
    engine::Vec2 Jitter(engine::Vec2 direction);

    const PlayerSettings& settings() const { return settings_; }

  private:
    struct Landing;
    /// The landings a person sees from `query.origin`: the board's shape decides them, not the
    /// bullet's colour, so the loaded and the next bullet share one trace of the fan.
    std::vector<Landing> Landings(const AimQuery& query, const BoardSnapshot& snapshot) const;
    /// The landings with their outcomes for `query`'s bullet.
    std::vector<SeenShot> Judged(const std::vector<Landing>& landings, const AimQuery& query,
                                 const BoardSnapshot& snapshot) const;
    /// The shot it means to take among `shots`, judged with noise; nothing when no shot lands.
    std::optional<SeenShot> Choose(const std::vector<SeenShot>& shots, float& judged);

    PlayerSettings settings_;
    engine::Rng rng_;
};

/// The model's seed for a game played on `gameSeed`: a stream apart from the game's own.
std::uint64_t PlayerSeed(std::uint64_t gameSeed);

/// Plays the level with the player model until it ends (or `maxShots` shots), as PlayWithBot
/// does. A booster the level loads itself (a tutorial) is fired at the bot's best aim, jittered.
LevelEnd PlayWithPlayer(LevelDriver& driver, PlayerModel& player, bool buyContinue,
                        const std::function<void(const ShotReport&)>& onReport, int maxShots = 400);

}  // namespace hexpop::sim
