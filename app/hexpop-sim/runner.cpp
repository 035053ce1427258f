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

struct Run {
    const SimOptions& options;
    std::ostream& out;
    sim::LevelDriver& driver;

    void Flush() {
        for (const sim::ShotReport& r : driver.TakeReports()) out << ShotLine(r) << '\n';
        out.flush();
    }

    /// Waits until the player can act, answering continue offers on the way. False once the level
    /// ended (or stopped answering).
    bool UntilInput(std::string& fault) {
        for (int answers = 0;; ++answers) {
            const sim::Halt halt = driver.RunUntilInput();
            Flush();
            if (halt == sim::Halt::Ready) return true;
            if (halt == sim::Halt::Ended) return false;
            if (halt == sim::Halt::Stalled) {
                fault = "the level stopped answering: no input possible and no result after 120 s";
                return false;
            }
            if (answers > 8 || !driver.AnswerContinue(options.buyContinue)) {
                fault = "the continue offer could not be answered";
                return false;
            }
        }
    }

    void Execute(const ShotCommand& c) {
        auto warn = [&](const std::string& what) {
            engine::Debug::LogWarning("hexpop-sim: shots line " + std::to_string(c.line) + ": " + what);
        };
        switch (c.kind) {
            case ShotCommand::Kind::Aim:
                if (!driver.AimAt({c.x, c.y})) warn("the aim fired no shot");
                break;
            case ShotCommand::Kind::Cell:
                if (auto p = driver.CellPoint(c.column, c.row)) {
                    if (!driver.AimAt(*p)) warn("the aim at the cell fired no shot");
                } else {
                    warn("there is no cell " + std::to_string(c.column) + "," + std::to_string(c.row));
                }
                break;
            case ShotCommand::Kind::Swap:
                if (!driver.Swap()) warn("the swap button could not be pressed");
                break;
            case ShotCommand::Kind::Booster:
                if (!driver.PressBooster(c.booster))
                    warn("the " + std::string(Name(c.booster)) + " button could not be pressed");
                break;
            case ShotCommand::Kind::Cancel:
                if (!driver.Cancel()) warn("the cancel button could not be pressed");
                break;
            case ShotCommand::Kind::Wait:
                driver.Wait(c.seconds);
                break;
        }
    }
};

}  // namespace

int RunSimulation(const SimOptions& o, std::ostream& out, std::istream& standardInput) {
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
        auto parsed = ParseShotScript(o.shots == "-" ? standardInput : file);
        if (auto* error = std::get_if<std::string>(&parsed)) return fail(kExitFault, "shots " + *error);
        commands = std::move(std::get<std::vector<ShotCommand>>(parsed));
    }

    std::optional<ScratchFolder> scratchData;
    fs::path dataDir = o.dataDir;
    if (dataDir.empty()) dataDir = scratchData.emplace("data").path();

    dataDir = engine::PlayerDataDir(dataDir);
    auto lock = ClaimDataFolder(dataDir);
    if (!lock) return fail(kExitAlreadyRunning, engine::kAlreadyRunningMessage);

    engine::HeadlessBackend backend;
    engine::Engine game(&backend);
    InstallHouseAds(o.ads);
    struct AdsGone {
        ~AdsGone() { RemoveHouseAds(); }  // before the engine ends
    } adsGone;
    engine::Random::InitState(o.seed);
    engine::PlayerPrefs::SetStore(engine::MakeSqliteSettingsStore(engine::SettingsFilePath(dataDir)));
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
        request->file = std::move(std::get<LevelText>(file));
    }
    game.set_assetsRoot(FindGameAssets(o.assets));
    StartGame(std::move(request));

    sim::LevelDriver driver(
        game, [&backend](engine::Vec2 screen, bool pressed) { backend.SetPointer(screen, pressed); });
    Run run{o, out, driver};
    std::string fault;
    bool playing = run.UntilInput(fault);
    if (driver.End() == sim::LevelEnd::LoadFailed)
        return fail(kExitNoLevel, "the level did not load: " + driver.LoadError());
    if (o.geometry) {
        out << GeometryJson() << '\n';
        return kExitOk;
    }

    if (playing && o.bot) {
        const sim::Bot bot;
        sim::PlayWithBot(driver, bot, o.buyContinue,
                         [&](const sim::ShotReport& r) { out << ShotLine(r) << '\n'; });
        if (driver.End() == sim::LevelEnd::None) fault = "the bot could not finish the level";
    } else if (playing && o.player) {
        sim::PlayerModel player(sim::PlayerSeed(o.seed));
        sim::PlayWithPlayer(driver, player, o.buyContinue,
                            [&](const sim::ShotReport& r) { out << ShotLine(r) << '\n'; });
        if (driver.End() == sim::LevelEnd::None) fault = "the player model could not finish the level";
    } else if (playing) {
        for (const ShotCommand& c : commands) {
            if (!run.UntilInput(fault)) break;
            run.Execute(c);
        }
        // Let the last shot resolve (and the level end, when it does).
        if (fault.empty() && driver.End() == sim::LevelEnd::None) run.UntilInput(fault);
    }
    run.Flush();
    MainModel::SaveAllInfo();

    RunSummary s;
    s.score = driver.score();
    s.stars = driver.stars();
    s.shots = driver.shots();
    s.movesLeft = driver.shots() > 0 ? driver.lastMovesLeft() : MainModel::attempt.bulletPool;
    switch (driver.End()) {
        case sim::LevelEnd::Win:
            s.result = "win";
            break;
        case sim::LevelEnd::Lose:
            s.result = "lose";
            break;
        default:
            s.result = fault.empty() ? "unfinished" : "error";
            break;
    }
    s.message = fault;
    const bool saved = ProgressSaved();
    out << (saved ? ResultLine(s) : MarkedUnsaved(ResultLine(s))) << '\n';
    if (s.result == "error") return kExitFault;
    return saved ? kExitOk : kExitNotSaved;
}

}  // namespace hexpop::simapp
