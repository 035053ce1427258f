// hexpop: the game in an SDL2 window. It starts at the loading scene, which opens the menu or,
// for a new player, level 1; --level and --level-file skip both and open that level directly.
//
//   hexpop [--level N | --level-file PATH] [--seed S] [--data-dir DIR] [--assets DIR]
//          [--remote-config URL] [--analytics-url URL] [--analytics-key KEY] [--no-analytics]
//          [--shots FILE] [--width W --height H] [--renderer auto|software|accelerated]
//   hexpop --screenshot shot.png --frames 30     saves frame 30 as PNG and exits
//   hexpop --test-scene                          the window test scene instead of the game
//   hexpop --ad-fill 0.5 --ad-latency 2 --ad-failure crashes --ad-video-seconds 5 | --no-ads
//   hexpop --ad-preview video|board|interstitial|app-open   a house ad on screen after a second
//
// --shots plays a hexpop-sim shots script (docs/simulator.md) with the script holding the
// pointer; it stops at a continue offer it does not answer or at the level's end, then the mouse
// takes over. Keys: Esc pauses or closes the top popup, Space swaps, 1-4 boosters, F11 full screen.
//
// Without a display: SDL_VIDEODRIVER=offscreen hexpop --screenshot shot.png --frames 30

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "app/hexpop-sim/flow_runner.h"
#include "app/hexpop-sim/sim_paths.h"
#include "app/hexpop/house_ads_setup.h"
#include "app/hexpop/keyboard_shortcuts.h"
#include "app/hexpop/scripted_play.h"
#include "app/hexpop/single_instance.h"
#include "app/hexpop/test_scene.h"
#include "art/art_cache.h"
#include "art/fonts.h"
#include "backends/analytics/analytics_sinks.h"
#include "backends/dbus/dbus_notification_service.h"
#include "backends/http/http_remote_config_service.h"
#include "backends/linux/desktop_push_messaging.h"
#include "backends/linux/linux_network_status.h"
#include "backends/linux/xdg_url_opener.h"
#include "backends/sdl/sdl_backend.h"
#include "backends/sqlite/sqlite_settings_store.h"
#include "hubs/level_request.h"
#include "hubs/main_controller.h"
#include "menu/scenes.h"
#include "model/challenge_day.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "model/stored_notification.h"
#include "platform/analytics_service.h"
#include "platform/attribution_service.h"
#include "platform/data_dir.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/network_status.h"
#include "platform/notification_service.h"
#include "platform/settings_store.h"
#include "platform/url_opener.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string screenshot;
    long frames = 0;
    int width = 540, height = 960;
    std::string dataDir;
    std::string assets;
    int level = 0;
    bool menu = false;  ///< open the menu at once, whatever the start rule says
    std::string levelFile;
    std::string shots;
    std::string remoteConfig;
    std::string analyticsUrl, analyticsKey;
    bool noAnalytics = false;
    std::vector<float> hold;
    std::uint64_t seed = 1;
    bool testScene = false;
    engine::RendererKind renderer = engine::RendererKind::Auto;
    bool stats = false;
    double statsAfter = 0;  ///< seconds of wall time before the frame statistics start
    bool alwaysDraw = false;
    hexpop::AdOptions ads;
};

/// The q-quantile (0..1) of `values` by the nearest rank (0 when empty).
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    const auto rank = static_cast<long>(
        std::min<double>(static_cast<double>(values.size()) - 1, q * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + rank, values.end());
    return values[static_cast<std::size_t>(rank)];
}

/// A "Vm…:  N kB" line of /proc/self/status in MiB (0 where there is none).
double ProcStatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024.0;
    return 0;
}

void PrintStats(const engine::SdlBackend& backend) {
    const std::vector<double>& ms = backend.drawMillis();
    std::printf(
        "renderer %s: %ld frames drawn, %ld skipped unchanged, clear-to-present median %.3f ms, "
        "p99 %.3f ms, max %.3f ms\n",
        backend.rendererName().c_str(), backend.framesDrawn(), backend.framesSkipped(), Quantile(ms, 0.5),
        Quantile(ms, 0.99), Quantile(ms, 1.0));
    std::printf("repainted %.1f %% of the picture per drawn frame on average\n",
                100 * backend.repaintedShare());
    std::printf("memory: peak resident %.1f MiB (VmHWM), resident now %.1f MiB\n", ProcStatusMiB("VmHWM"),
                ProcStatusMiB("VmRSS"));
    std::fflush(stdout);
}

/// The player's data: the SQLite settings store in the data folder, then the stored progress.
void OpenPlayerData(const std::string& dataDir) {
    const fs::path dir = engine::PlayerDataDir(dataDir);
    engine::PlayerPrefs::SetStore(engine::MakeSqliteSettingsStore(engine::SettingsFilePath(dir)));
    hexpop::MainController::LoadConfig();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"Hexpop, a bubble-shooter puzzle game"};
    app.add_option("--screenshot", o.screenshot, "Save the last frame (see --frames) as PNG and exit");
    app.add_option("--frames", o.frames,
                   "Run this many frames, then exit (with --screenshot: the frame saved)")
        ->check(CLI::Range(1L, 100000000L));
    app.add_option("--width", o.width, "Window width")->check(CLI::Range(64, 16384));
    app.add_option("--height", o.height, "Window height")->check(CLI::Range(64, 16384));
    app.add_option("--data-dir", o.dataDir, "Folder of the player's data (settings store)");
    app.add_option("--assets", o.assets, "Folder of the game's assets (Levels/level-N.txt)")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--menu", o.menu, "Open the menu (the level map) at once, skipping the loading screen");
    app.add_option(
           "--level", o.level,
           "Play this map level, or a challenge level 9001-9020 (the stored map level stays as it is)")
        ->check(CLI::Range(1, 1115) |
                CLI::Range(hexpop::ChallengeDay::kPoolFirst,
                           hexpop::ChallengeDay::kPoolFirst + hexpop::ChallengeDay::kPoolSize - 1));
    app.add_option("--level-file", o.levelFile,
                   "Play this level file (as --level N, else as the stored map level)");
    app.add_option("--shots", o.shots, "Play this shots script (hexpop-sim's commands) with the pointer");
    app.add_option("--hold", o.hold, "After the script, hold the pointer at world point X,Y (aiming)")
        ->expected(2)
        ->delimiter(',');
    app.add_option("--seed", o.seed,
                   "Seed of every random draw (default: a fresh one per game; 1 with --screenshot, "
                   "--shots, --hold or --frames, so pictures repeat)");
    app.add_option("--remote-config", o.remoteConfig,
                   "Address of the remote configuration document (else HEXPOP_REMOTE_CONFIG, else "
                   "remote-config.json in the data folder)");
    app.set_version_flag("--version", [] {
        return std::string("hexpop ") + HEXPOP_VERSION +
               "\nlevels: " + hexpop::simapp::DescribeLevelSet(hexpop::simapp::FindGameAssets());
    });
    // Read again by SinkOptionsFrom (as --remote-config is); listed here for --help and checking.
    app.add_option("--analytics-url", o.analyticsUrl,
                   "Also send the analytics events to this collector (else HEXPOP_ANALYTICS_URL)");
    app.add_option("--analytics-key", o.analyticsKey,
                   "The collector's project key (else HEXPOP_ANALYTICS_KEY)");
    app.add_flag("--no-analytics", o.noAnalytics,
                 "Record no analytics events (by default they go to events.jsonl in the data folder)");
    app.add_flag("--test-scene", o.testScene, "Open the window test scene instead of the game");
    const std::map<std::string, engine::RendererKind> renderers{
        {"auto", engine::RendererKind::Auto},
        {"software", engine::RendererKind::Software},
        {"accelerated", engine::RendererKind::Accelerated}};
    app.add_option("--renderer", o.renderer, "auto, software or accelerated")
        ->transform(CLI::CheckedTransformer(renderers, CLI::ignore_case))
        ->envname("HEXPOP_RENDERER");
    app.add_flag("--stats", o.stats, "Print frame statistics at exit");
    app.add_option("--stats-after", o.statsAfter, "Count frame statistics only after this many seconds")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--always-draw", o.alwaysDraw, "Draw every frame, even unchanged ones (to measure drawing)");
    // The house-ad network: every failure of a real one can be asked for.
    std::map<std::string, std::string> adValues;
    for (const hexpop::AdOptionHelp& option : hexpop::AdOptionHelps())
        app.add_option(option.name, adValues[option.name], std::string("House ads: ") + option.help);
    std::string adPreview;
    app.add_option("--ad-preview", adPreview,
                   "Put a house ad on screen after a second: video, board, interstitial or app-open")
        ->check(CLI::IsMember({"video", "board", "interstitial", "app-open"}));
    bool noAds = false;
    app.add_flag("--no-ads", noAds, "No ad network: no ad ever loads");
    CLI11_PARSE(app, argc, argv);
    // A player's game draws new bubbles and words each run; a picture or a replay stays repeatable.
    const bool reproducible = !o.screenshot.empty() || !o.shots.empty() || !o.hold.empty() || o.frames > 0;
    if (app.count("--seed") == 0 && !reproducible) o.seed = std::random_device{}();
    o.ads.enabled = !noAds;
    o.ads.settings.seed = o.seed;  // the fill draws repeat with the game's seed
    for (const auto& [name, value] : adValues) {
        if (value.empty()) continue;
        if (std::string error = hexpop::ParseAdOption(name, value, o.ads); !error.empty()) {
            engine::Debug::LogError("hexpop: " + error);
            return 1;
        }
    }

    // A faulty script, or a level file that cannot be read, is told before a window opens.
    std::vector<hexpop::simapp::ShotCommand> commands;
    if (std::string error; !o.shots.empty() && !hexpop::ReadShotScript(o.shots, commands, error)) {
        engine::Debug::LogError("hexpop: " + error);
        return 1;
    }
    std::optional<hexpop::LevelText> levelFile;
    if (!o.levelFile.empty() && !o.testScene) {
        auto read = hexpop::ReadLevelFile(o.levelFile);
        if (auto* error = std::get_if<std::string>(&read)) {
            engine::Debug::LogError("hexpop: " + *error);
            return 2;
        }
        levelFile = std::move(std::get<hexpop::LevelText>(read));
    }

    engine::SdlBackendOptions options;
    options.windowWidth = o.width;
    options.windowHeight = o.height;
    options.renderer = o.renderer;
    options.regularFont = hexpop::FontPath(hexpop::FontFace::Regular);
    options.boldFont = hexpop::FontPath(hexpop::FontFace::Bold);
    options.displayFont = hexpop::FontPath(hexpop::FontFace::Display);
    options.audio = o.screenshot.empty();  // nobody hears a screenshot
    options.skipUnchanged = !o.alwaysDraw;
    options.screenshotPath = o.screenshot;
    options.screenshotFrame = static_cast<int>(std::clamp(o.frames, 1L, 100000000L));
    if (!o.screenshot.empty() && o.frames == 0) options.screenshotFrame = 2;

    art::cache::SetFolder(engine::DefaultCacheDir(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME")));

    // Before any window: a second copy on the folder brings the first forward and ends.
    std::unique_ptr<engine::InstanceLock> folderLock;
    if (!o.testScene && !hexpop::ClaimDataFolderForWindow(engine::PlayerDataDir(o.dataDir), folderLock))
        return 3;

    engine::SdlBackend backend(options);
    if (!backend.ok()) return 1;
    engine::Engine game(&backend);
    engine::Random::InitState(o.seed);
    engine::NetworkStatusServices::SetService(engine::MakeLinuxNetworkStatus());
    engine::UrlOpeners::SetService(engine::MakeXdgUrlOpener());

    engine::Subscription remoteCollector;
    if (o.testScene) {
        if (!o.assets.empty()) game.set_assetsRoot(o.assets);
        game.BeginBatch();
        hexpop::BuildTestScene();
        game.EndBatch();
    }
    if (!o.testScene) {
        hexpop::InstallHouseAds(o.ads);
        OpenPlayerData(o.dataDir);
        // The daily reminder is kept with the player's data and shown by the desktop.
        engine::NotificationServices::SetService(
            engine::MakeDbusNotificationService(std::make_shared<hexpop::StoredNotificationKeeper>()));
        engine::PushMessagingServices::SetService(engine::MakeDesktopPushMessaging());
        if (!o.noAnalytics) {
            engine::analytics::SinkOptions sinks = engine::analytics::SinkOptionsFrom(
                argc, argv, std::getenv("HEXPOP_ANALYTICS_URL"), std::getenv("HEXPOP_ANALYTICS_KEY"),
                engine::PlayerDataDir(o.dataDir));
            sinks.enabled = hexpop::StoredKeys::Peek(hexpop::StoredKeys::analyticsSetting);
            engine::analytics::Services analytics = engine::analytics::MakeServices(std::move(sinks));
            engine::AnalyticsServices::SetService(analytics.analytics);
            engine::AttributionServices::SetService(analytics.attribution);
            remoteCollector = hexpop::simapp::FollowRemoteCollector(analytics.sinks);
        }
        hexpop::simapp::ReadAttributionSettings();
        // The player's window mode; a screenshot keeps the size it was asked for.
        if (o.screenshot.empty())
            engine::Screen::set_fullScreen(hexpop::StoredKeys::Peek(hexpop::StoredKeys::fullscreenSetting));
        std::optional<hexpop::LevelRequest> request;
        if (o.level > 0 || levelFile) {
            // A challenge file is played in the challenge track: its number is not capped at the map's end.
            hexpop::MainModel::attempt.isChallengeLevel = o.level >= hexpop::ChallengeDay::kPoolFirst;
            request = hexpop::RequestForLevel(o.level > 0 ? o.level
                                                          : std::max(1, hexpop::MainModel::GetMapLevel()));
            request->file = std::move(levelFile);
        }
        game.set_assetsRoot(hexpop::simapp::FindGameAssets(o.assets));
        if (request) {
            hexpop::StartGame(std::move(request));  // designers: straight into the level
            hexpop::StartAdsWithoutLoadingScene();
        } else {
            engine::RemoteConfigServices::SetService(
                engine::MakeHttpRemoteConfigService(engine::RemoteConfigOptionsFrom(
                    argc, argv, std::getenv("HEXPOP_REMOTE_CONFIG"), engine::PlayerDataDir(o.dataDir))));
            hexpop::RegisterScenes();
            if (o.menu) {
                hexpop::StartServices();
                hexpop::StartAdsWithoutLoadingScene();
            }
            engine::SceneManager::LoadScene(o.menu ? hexpop::SceneIndex::Main : hexpop::SceneIndex::Loading);
        }
    }

    long frame = 0;
    const auto started = std::chrono::steady_clock::now();
    bool statsCounting = o.statsAfter <= 0;
    // The statistics start after --stats-after seconds, also while a shots script plays (its
    // commands ask `enough` between them), so a measured window can hold the script's shots.
    auto countStatsFromNow = [&] {
        if (statsCounting ||
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() < o.statsAfter)
            return;
        backend.ResetStats();
        statsCounting = true;
    };
    auto enough = [&] {
        countStatsFromNow();
        return backend.finished() || game.quitting() ||
               (o.screenshot.empty() && o.frames > 0 && frame >= o.frames);
    };
    if (!commands.empty() || !o.hold.empty()) {
        hexpop::ScriptHooks hooks;
        hooks.pointer = [&](engine::Vec2 screen, bool pressed) {
            backend.SetScriptedPointer(screen, pressed);
            backend.SetTitle(hexpop::WindowTitle());
        };
        hooks.finished = enough;
        if (o.hold.size() == 2) hooks.hold = engine::Vec2{o.hold[0], o.hold[1]};
        const hexpop::ScriptPlayed played = hexpop::PlayShotScript(game, commands, hooks);
        if (!hooks.hold && !played.holding) backend.EndScriptedPointer();
    }
    while (!enough() && game.RunFrame()) {
        ++frame;
        hexpop::AnswerComeForward(folderLock.get(), backend, frame);
        // The level scene reads the network from the device facts; the menu asks the service.
        game.device().internetReachability = engine::NetworkAvailable()
                                                 ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : engine::NetworkReachability::NotReachable;
        countStatsFromNow();
        if (o.testScene) continue;
        if (!adPreview.empty() && frame == 60) hexpop::PreviewHouseAd(adPreview, o.ads);
        hexpop::HandleKeyboardShortcuts();
        backend.SetTitle(hexpop::WindowTitle());
    }

    if (!o.testScene) {
        // F11 switches the mode too; the next start opens in the mode the player left.
        if (o.screenshot.empty())
            hexpop::StoredKeys::Write(hexpop::StoredKeys::fullscreenSetting, engine::Screen::fullScreen());
        hexpop::MainModel::SaveAllInfo();
    }
    hexpop::RemoveHouseAds();                           // an ad on screen goes with the engine
    engine::RemoteConfigServices::SetService(nullptr);  // its worker ends before the engine does
    remoteCollector.Reset();
    engine::AnalyticsServices::SetService(nullptr);  // the collector stores what is still waiting
    engine::AttributionServices::SetService(nullptr);
    engine::NetworkStatusServices::SetService(nullptr);
    engine::UrlOpeners::SetService(nullptr);
    engine::NotificationServices::SetService(nullptr);
    engine::PushMessagingServices::SetService(nullptr);
    if (o.stats) PrintStats(backend);
    if (!o.screenshot.empty() && !backend.screenshotSaved()) return 1;
    return 0;
}
