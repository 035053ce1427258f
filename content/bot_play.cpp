#include "content/bot_play.h"

#include <algorithm>
#include <optional>

#include "content/difficulty_curve.h"
#include "hubs/level_request.h"
#include "hubs/level_session.h"
#include "hubs/main_controller.h"
#include "level/level_scene.h"
#include "menu/process_reset.h"
#include "menu/scenes.h"
#include "model/main_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/settings_store.h"
#include "sim/bot.h"
#include "sim/player_model.h"

namespace hexpop::content {

namespace {

/// The bot's or the model's choices, without boosters; a loaded booster is put back when it can be.
void PlayToEnd(sim::LevelDriver& driver, const sim::Bot& bot, sim::PlayerModel* model, BotRun& run,
               int& limit, int& fewestLeft) {
    constexpr int kMaxShots = 400;
    int idle = 0;
    while (driver.shots() < kMaxShots) {
        const sim::Halt halt = driver.RunUntilInput();
        driver.TakeReports();
        if (halt == sim::Halt::Ended) {
            run.finished = true;
            return;
        }
        if (halt == sim::Halt::ContinueOffer) {  // out of moves: the limit was not enough
            run.finished = true;
            return;
        }
        if (halt == sim::Halt::Stalled || ++idle > 12) return;
        // Put back where it can be; a booster the tutorial hands over (levels 19, 29) cannot be, and
        // is fired like any other.
        if (MainModel::attempt.bulletType != 0 && driver.Cancel()) continue;
        const Shooter* shooter = CurrentLevelScene().shooter.get();
        if (!shooter) return;
        if (limit < 0) limit = fewestLeft = MainModel::attempt.bulletPool;
        const bool canSwap = idle < 3 && driver.CanSwap();
        sim::BotMove move = model ? model->Decide(*shooter, canSwap) : bot.Decide(*shooter, {}, canSwap);
        bool done = false;
        switch (move.kind) {
            case sim::BotMove::Kind::Shoot:
                fewestLeft = std::min(fewestLeft, MainModel::attempt.bulletPool);
                done = driver.AimAlong(move.aim.direction);
                break;
            case sim::BotMove::Kind::Swap:
                driver.Swap();
                break;
            case sim::BotMove::Kind::Cancel:
                driver.Cancel();
                break;
            case sim::BotMove::Kind::LoadBooster:
            case sim::BotMove::Kind::None:
                driver.Wait(0.25f);
                break;
        }
        if (done) idle = 0;
    }
}

}  // namespace

void ResetGameState() {
    engine::PlayerPrefs::SetStore(nullptr);  // a fresh in-memory store: a new player
    ResetStaticState();
}

namespace {

/// Plays level `level`, from `levelText` when given, else from its file in the engine's assets.
BotRun Play(engine::Engine& engine, const sim::PointerFn& pointer, const std::string* levelText, int level,
            std::uint64_t seed, Player who) {
    ResetGameState();
    engine::Random::InitState(seed);
    MainController::LoadConfig();
    // A challenge file is played in the challenge track: the level is not capped at the map's end.
    MainModel::attempt.isChallengeLevel = level >= kFirstChallengeLevel;
    LevelRequest request = RequestForLevel(level);
    if (levelText) request.file = LevelText{"level-" + std::to_string(level), *levelText};
    StartGame(std::move(request));

    BotRun run;
    {
        sim::LevelDriver driver(engine, pointer);
        const sim::Bot bot;
        std::optional<sim::PlayerModel> model;
        if (who == Player::Model) model.emplace(sim::PlayerSeed(seed));
        int limit = -1, fewestLeft = 0;
        PlayToEnd(driver, bot, model ? &*model : nullptr, run, limit, fewestLeft);
        run.won = driver.End() == sim::LevelEnd::Win;
        run.movesNeeded = run.won ? limit - fewestLeft + 1 : 0;
        run.finished = run.finished && driver.End() != sim::LevelEnd::LoadFailed;
        run.shots = driver.shots();
        run.movesLeft = driver.lastMovesLeft();
        run.score = driver.score();
    }
    return run;
}

}  // namespace

BotRun PlayLevelWithBot(engine::Engine& engine, const sim::PointerFn& pointer,
                        const std::filesystem::path& assetsRoot, int level, std::uint64_t seed, Player who) {
    engine.set_assetsRoot(assetsRoot);
    return Play(engine, pointer, nullptr, level, seed, who);
}

BotRun PlayLevelTextWithBot(engine::Engine& engine, const sim::PointerFn& pointer,
                            const std::string& levelText, int level, std::uint64_t seed, Player who) {
    return Play(engine, pointer, &levelText, level, seed, who);
}

}  // namespace hexpop::content
