/*
 * Plays one level without a window and writes what happened as lines of output. RunSimulation
 * reads the shots script, claims the data folder, opens the settings store, starts the game and
 * hands a LevelDriver to PlayShots, the bot or the player model; Flush prints the driver's shot
 * reports along the way. The settings, the random state and the current attempt are reached
 * through static calls, so the order of the set-up matters: the store and the seed are in place
 * before the configuration is loaded and the scene starts.
 */
#include "app/hexpop-sim/runner.h"

#include "app/hexpop/house_ads_setup.h"

#include "content/difficulty_curve.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <variant>

#include "app/hexpop-sim/data_folder.h"
#include "app/hexpop-sim/geometry.h"
#include "app/hexpop-sim/json_output.h"
#include "app/hexpop-sim/level_events.h"
#include "app/hexpop-sim/shot_player.h"
#include "app/hexpop-sim/shot_script.h"
#include "app/hexpop-sim/sim_paths.h"
#include "backends/headless/headless_backend.h"
#include "backends/sqlite/sqlite_settings_store.h"
#include "hubs/level_request.h"
#include "hubs/main_controller.h"
#include "menu/scenes.h"
#include "model/main_model.h"
#include "platform/data_dir.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"
#include "sim/bot.h"
#include "sim/level_driver.h"
#include "sim/player_model.h"

namespace fs = std::filesystem;

namespace hexpop::simapp {

namespace {

constexpr int kExitOk = 0, kExitFault = 1, kExitNoLevel = 2;

// Runs after each wait through the afterWait hook and once more at the end. The explicit flush
// lets a reader on a pipe see finished shots while the game is still running.
void Flush(std::ostream& out, sim::LevelDriver& driver) {
    for (const sim::ShotReport& r : driver.TakeReports()) out << ShotLine(r) << '\n';
    out.flush();
}

}  // namespace

int RunSimulation(const SimOptions& o, std::ostream& out, std::istream& standardInput) {
    // A run stopped by a fault still prints a result line, so the reason reaches the reader in the
    // same form as a win or a loss.
    auto fail = [&](int status, const std::string& message) {
        RunSummary s;
        s.result = "error";
        s.message = message;
        out << ResultLine(s) << '\n';
        return status;
    };

    // The shots first: a faulty script is told before anything runs.
    std::vector<ShotCommand> commands;
    if (!o.shots.empty()) {
        std::ifstream file;
        if (o.shots != "-") {
            file.open(o.shots);
            if (!file) return fail(kExitFault, "cannot read the shots file '" + o.shots + "'");
        }
        // With "-" the ifstream stays unopened and standard input is parsed in its place.
        auto parsed = ParseShotScript(o.shots == "-" ? standardInput : file);
        if (auto* error = std::get_if<std::string>(&parsed)) return fail(kExitFault, "shots " + *error);
        commands = std::move(std::get<std::vector<ShotCommand>>(parsed));
    }

    // Declared ahead of the lock and the engine, so it is destroyed after them and the folder
    // still exists while they shut down.
    std::optional<ScratchFolder> scratchData;
    fs::path dataDir = o.dataDir;
    if (dataDir.empty()) dataDir = scratchData.emplace("data").path();

    dataDir = engine::PlayerDataDir(dataDir);
    // Held until the function returns, and taken before the settings store is set: a second copy
    // on the same folder stops here with its own exit status.
    auto lock = ClaimDataFolder(dataDir);
    if (!lock) return fail(kExitAlreadyRunning, engine::kAlreadyRunningMessage);

    engine::HeadlessBackend backend;
    backend.effectsUnseen = !o.effects;
    engine::Engine game(&backend);
    InstallHouseAds(o.ads);
    // A destructor does this so that every return below removes the ads, the early ones included.
    // Declared after the engine, it runs before the engine's destructor.
    struct AdsGone {
        ~AdsGone() { RemoveHouseAds(); }  // before the engine ends
    } adsGone;
    engine::Random::InitState(o.seed);
    engine::PlayerPrefs::SetStore(engine::MakeSqliteSettingsStore(engine::SettingsFilePath(dataDir)));
    // Applied in order, so with KEY=1 followed by KEY=2 the key ends as 2. This comes before
    // LoadConfig and the map level lookup so that both run with the values in place.
    for (const auto& [key, value] : o.sets) engine::PlayerPrefs::SetInt(key, value);
    if (!o.sets.empty()) engine::PlayerPrefs::Save();
    MainController::LoadConfig();
    // A challenge file is played in the challenge track: its number is not capped at the map's end.
    MainModel::attempt.isChallengeLevel = o.level >= content::kFirstChallengeLevel;
    std::optional<LevelRequest> request;
    // A level file without --level is played as the stored map level.
    if (o.level > 0 || !o.levelFile.empty())
        request = RequestForLevel(o.level > 0 ? o.level : std::max(1, MainModel::GetMapLevel()));
    if (!o.levelFile.empty()) {
        auto file = ReadLevelFile(o.levelFile);
        if (auto* error = std::get_if<std::string>(&file)) return fail(kExitNoLevel, *error);
        // The request is set by now, as a level file alone is enough to make one above.
        request->file = std::move(std::get<LevelText>(file));
    }
    game.set_assetsRoot(FindGameAssets(o.assets));
    StartGame(std::move(request));

    sim::LevelDriver driver(
        game, [&backend](engine::Vec2 screen, bool pressed) { backend.SetPointer(screen, pressed); });
    std::optional<LevelEventLog> events;
    if (o.events) events.emplace(out, driver);
    // The first wait: to the launcher, or to the end of a level that does not load.
    ShotPlayHooks hooks;
    hooks.continueAnswer = o.buyContinue;
    hooks.afterWait = [&] { Flush(out, driver); };
    hooks.aimOnly = [&](engine::Vec2 point, const sim::AimPreview& preview) {
        out << AimOnlyLine(point, preview) << '\n';
    };
    // With no commands PlayShots goes straight to its closing wait, because resolveLast is true by
    // default.
    std::string fault = PlayShots(driver, {}, hooks).fault;
    if (driver.End() == sim::LevelEnd::LoadFailed)
        return fail(kExitNoLevel, "the level did not load: " + driver.LoadError());
    // Placed after the first wait because the level has to be loaded. It ends the run before any
    // command is carried out and prints no result line.
    if (o.geometry) {
        out << GeometryJson() << '\n';
        return kExitOk;
    }

    if (fault.empty() && driver.End() == sim::LevelEnd::None) {
        if (o.bot) {
            const sim::Bot bot;
            sim::PlayWithBot(driver, bot, o.buyContinue,
                             [&](const sim::ShotReport& r) { out << ShotLine(r) << '\n'; });
            if (driver.End() == sim::LevelEnd::None) fault = "the bot could not finish the level";
        } else if (o.player) {
            sim::PlayerModel player(sim::PlayerSeed(o.seed));
            sim::PlayWithPlayer(driver, player, o.buyContinue,
                                [&](const sim::ShotReport& r) { out << ShotLine(r) << '\n'; });
            if (driver.End() == sim::LevelEnd::None) fault = "the player model could not finish the level";
        } else {
            fault = PlayShots(driver, commands, hooks).fault;
        }
    }
    // Every shot that ended gets its line, its bars settled.
    driver.Settle();
    Flush(out, driver);
    MainModel::SaveAllInfo();

    RunSummary s;
    s.score = driver.score();
    s.stars = driver.stars();
    s.shots = driver.shots();
    // Before the first shot there is no last count to report, so the attempt's own pool is used.
    s.movesLeft = driver.shots() > 0 ? driver.lastMovesLeft() : MainModel::attempt.bulletPool;
    switch (driver.End()) {
        case sim::LevelEnd::Win:
            s.result = "win";
            break;
        case sim::LevelEnd::Lose:
            s.result = "lose";
            break;
        default:
            // A fault makes the result "error" only when the level has neither been won nor lost;
            // the message carries the fault in each case.
            s.result = fault.empty() ? "unfinished" : "error";
            break;
    }
    s.message = fault;
    s.commands = driver.pendingCommands();
    // Asked after SaveAllInfo, so the answer covers the final save too.
    const bool saved = ProgressSaved();
    out << (saved ? ResultLine(s) : MarkedUnsaved(ResultLine(s))) << '\n';
    // A faulty run keeps status 1 even if saving failed as well; the mark on the result line still
    // tells of the unsaved progress.
    if (s.result == "error") return kExitFault;
    return saved ? kExitOk : kExitNotSaved;
}

}  // namespace hexpop::simapp
