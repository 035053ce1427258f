/*
 * Plays a scripted run of the whole game without a window and writes what happens as JSON lines.
 * RunFlow parses the script, claims the data folder, builds a FlowSession and hands it the
 * commands one by one; each command becomes pointer or key input followed by engine frames. Scene
 * and popup lines come from event subscriptions while those frames run, not from the commands. The
 * session works through process-wide services and settings, so its constructor sets them up in a
 * fixed order and its destructor takes them down again.
 */
#include "app/hexpop-sim/flow_runner.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "app/hexpop-sim/data_folder.h"
#include "app/hexpop-sim/flow_json.h"
#include "app/hexpop-sim/sim_paths.h"
#include "app/hexpop/house_ads_setup.h"
#include "app/hexpop/keyboard_shortcuts.h"
#include "backends/analytics/analytics_sinks.h"
#include "backends/headless/headless_services.h"
#include "backends/headless/recording_notifications.h"
#include "backends/http/http_remote_config_service.h"
#include "backends/sqlite/sqlite_settings_store.h"
#include "hubs/main_controller.h"
#include "hubs/system_controller.h"
#include "level/game_scene.h"
#include "level/level_scene.h"
#include "menu/process_reset.h"
#include "menu/scenes.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "model/stored_keys.h"
#include "model/stored_notification.h"
#include "platform/analytics_service.h"
#include "platform/attribution_service.h"
#include "platform/data_dir.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/notification_service.h"
#include "platform/remote_config_service.h"
#include "platform/settings_store.h"
#include "platform/url_opener.h"
#include "services/attribution_manager.h"
#include "sim/bot.h"

namespace fs = std::filesystem;

namespace hexpop::simapp {

namespace {

constexpr int kExitOk = 0, kExitFault = 1;

// Canvas positions are measured from the middle, screen positions from a corner: canvas (0, 0)
// lands on half the width and half the height. The minimum of 1 keeps a screen without a size from
// reducing every tap to zero.
engine::Vec2 CanvasToScreen(engine::Vec2 canvas) {
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    return {(canvas.x + engine::kCanvasWidth / 2) * w / engine::kCanvasWidth,
            (canvas.y + engine::kCanvasHeight / 2) * h / engine::kCanvasHeight};
}

}  // namespace

FlowSession::FlowSession(const FlowSetup& setup, std::ostream& out, const AdOptions& ads) : out_(out) {
    // Comes first because static state outlives a session: whatever an earlier one in this process
    // left behind must go before anything new is installed.
    ResetStaticState();
    if (setup.clock) GameClock::Set(setup.clock);  // after the reset, which puts the system's back
    engine_ = std::make_unique<engine::Engine>(&backend_);
    engine::Random::InitState(setup.seed);
    const fs::path dataDir = engine::PlayerDataDir(setup.dataDir);
    // The store must be in place before the values from `setup.sets` are written, and those before
    // the game's scenes start, so that the game finds them as its saved settings.
    engine::PlayerPrefs::SetStore(engine::MakeSqliteSettingsStore(engine::SettingsFilePath(dataDir)));
    for (const auto& [key, value] : setup.sets) engine::PlayerPrefs::SetInt(key, value);
    if (!setup.sets.empty()) engine::PlayerPrefs::Save();
    engine::HttpRemoteConfigOptions remote;
    if (const char* url = std::getenv("HEXPOP_REMOTE_CONFIG")) remote.url = url;
    remote.localFile = dataDir / "remote-config.json";
    engine::RemoteConfigServices::SetService(engine::MakeHttpRemoteConfigService(std::move(remote)));
    if (setup.analytics) {
        engine::analytics::SinkOptions sinks;
        sinks.dataDir = dataDir;
        sinks.collectorUrl = setup.analyticsUrl;
        // The address given in the setup wins; the environment variable fills in only when that is
        // empty. The key below follows the same rule.
        if (const char* url = std::getenv("HEXPOP_ANALYTICS_URL"); url && sinks.collectorUrl.empty())
            sinks.collectorUrl = url;
        sinks.collectorKey = setup.analyticsKey;
        if (const char* key = std::getenv("HEXPOP_ANALYTICS_KEY"); key && sinks.collectorKey.empty())
            sinks.collectorKey = key;
        sinks.enabled = StoredKeys::Peek(StoredKeys::analyticsSetting);
        engine::analytics::Services services = engine::analytics::MakeServices(std::move(sinks));
        engine::AnalyticsServices::SetService(services.analytics);
        engine::AttributionServices::SetService(services.attribution);
        // Kept in `watch_` with the other subscriptions, so the destructor ends it with them.
        watch_ += FollowRemoteCollector(services.sinks);
    }
    ReadAttributionSettings();
    // No browser here: the game's page is only written down.
    engine::UrlOpeners::SetService(std::make_shared<engine::RecordingUrlOpener>());
    // No desktop either: the daily reminder is kept in the flow's data folder, shown to a list.
    engine::NotificationServices::SetService(
        std::make_shared<engine::RecordingNotificationService>(std::make_shared<StoredNotificationKeeper>()));
    engine::PushMessagingServices::SetService(std::make_shared<engine::RecordingPushMessaging>());
    engine_->set_assetsRoot(FindGameAssets(setup.assets));
    InstallHouseAds(ads);

    // Subscribed before the first LoadScene below, or the opening scene would get no line. The
    // handlers hold `this`, so they must be gone before the session is.
    watch_ += engine::SceneManager::sceneLoaded().Subscribe([this](engine::Scene scene) {
        open_.clear();  // popups end with their scene
        out_ << SceneLine(scene.name, time()) << '\n';
    });
    watch_ += MainController::openPopupEvent.Subscribe(
        [this](PopupType type, const std::any&) { OnPopup(type, true); });
    watch_ += MainController::closePopupEvent.Subscribe([this](PopupType type) { OnPopup(type, false); });

    RegisterScenes();
    // Starting at the menu skips the loading scene, so the steps normally done there are done by
    // hand, before the main scene is requested.
    if (setup.menu) {
        MainModel::LoadConfig();  // what the loading scene would have read
        StartServices();
        StartAdsWithoutLoadingScene();
    }
    engine::SceneManager::LoadScene(setup.menu ? SceneIndex::Main : SceneIndex::Loading);
    // Puts the scene request through one frame before the first command can arrive.
    RunFrames(1);
}

FlowSession::~FlowSession() {
    // Saves while the settings store and the engine are still there.
    MainModel::SaveAllInfo();
    // Cleared before the engine goes, so that taking it down can neither write further lines nor
    // call into a half-destroyed session.
    watch_.Clear();
    RemoveHouseAds();  // an ad on screen goes with its engine
    engine_.reset();
    engine::RemoteConfigServices::SetService(nullptr);
    engine::AnalyticsServices::SetService(nullptr);  // the collector stores what is still waiting
    engine::AttributionServices::SetService(nullptr);
    engine::UrlOpeners::SetService(nullptr);
    engine::NotificationServices::SetService(nullptr);
    engine::PushMessagingServices::SetService(nullptr);
    // The store goes after the services, so it is still installed while they shut down.
    engine::PlayerPrefs::SetStore(nullptr);
    out_.flush();
}

engine::Subscription FollowRemoteCollector(std::shared_ptr<engine::analytics::EventSinks> sinks) {
    // The lambda holds its own share of the sinks, which therefore live at least as long as the
    // subscription. An empty address in the loaded configuration changes nothing.
    return SystemController::configLoadedEvt.Subscribe([sinks] {
        if (!RemoteConfig::values.analyticsUrl.empty())
            sinks->StartCollector(RemoteConfig::values.analyticsUrl);
    });
}

void ReadAttributionSettings() {
    // An unset variable leaves the setting as it was, since getenv then returns null.
    if (const char* key = std::getenv("HEXPOP_ATTRIBUTION_DEV_KEY"))
        AttributionManager::settings.devKey = key;
    if (const char* id = std::getenv("HEXPOP_ATTRIBUTION_APP_ID")) AttributionManager::settings.appID = id;
}

void FlowSession::OnPopup(PopupType type, bool open) {
    // A request for a popup that is already in that state (closing one that never opened) is
    // no change a player would see.
    const bool changed = open ? open_.insert(type).second : open_.erase(type) > 0;
    // Two open requests in a row write one line, and so does the close that follows. A scene
    // change empties the set, so the same popup is reported anew in the next scene.
    if (changed) out_ << PopupLine(type, open, time()) << '\n';
}

// Every frame of a tap, key or wait passes through here, so shortcuts are handled after each of
// them.
void FlowSession::Frame() {
    engine_->RunFrame();
    HandleKeyboardShortcuts();
}

void FlowSession::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Press and release each get a frame of their own; both within one frame would leave the game no
// frame in which the pointer is down.
void FlowSession::Tap(engine::Vec2 canvas) {
    const engine::Vec2 screen = CanvasToScreen(canvas);
    backend_.SetPointer(screen, true);
    Frame();
    backend_.SetPointer(screen, false);
    Frame();
}

void FlowSession::Key(engine::KeyCode key) {
    backend_.PressKey(key);
    Frame();
}

void FlowSession::Wait(float seconds) {
    // Rounds to whole frames, so a wait of less than half a frame runs none.
    RunFrames(static_cast<int>(std::lround(seconds / engine::HeadlessBackend::kFrameSeconds)));
}

std::optional<sim::LevelEnd> FlowSession::Bot() {
    GameScene* scene = CurrentLevelScene().gameScene.get();
    // Both tests are needed, as a level's object alone does not show that its scene is the active
    // one. Without a level the command is logged and skipped, and the flow goes on.
    if (!scene || activeScene() != "Level") {
        engine::Debug::LogWarning("hexpop-sim: bot: no level is running");
        return std::nullopt;
    }
    // Read before the play, so the line names the level the bot began with.
    const int level = scene->currentLevel;
    // The driver's pointer positions are already in screen pixels and go straight to the backend,
    // without the conversion that Tap makes.
    sim::LevelDriver driver(
        *engine_, [this](engine::Vec2 screen, bool pressed) { backend_.SetPointer(screen, pressed); });
    const sim::Bot bot;
    const sim::LevelEnd end = sim::PlayWithBot(driver, bot, false, {});
    out_ << BotLine(end, level, driver.score(), driver.stars(), driver.shots(), time()) << '\n';
    return end;
}

void FlowSession::Execute(const FlowCommand& c) {
    switch (c.kind) {
        case FlowCommand::Kind::Tap:
            Tap({c.x, c.y});
            break;
        case FlowCommand::Kind::Key:
            Key(c.key);
            break;
        case FlowCommand::Kind::Wait:
            Wait(c.seconds);
            break;
        case FlowCommand::Kind::Bot:
            // The result is dropped: a level the bot loses gets its line but neither stops the
            // flow nor changes the exit code.
            Bot();
            break;
    }
}

std::string FlowSession::activeScene() const { return engine::SceneManager::GetActiveScene().name; }

double FlowSession::time() const { return engine::Time::timeAsDouble(); }

int RunFlow(const SimOptions& o, std::ostream& out, std::istream& standardInput) {
    // Failures before the session exists still end the output with an error line, at time 0 and
    // without a scene, so a reader of the output finds the reason there too.
    auto fail = [&](const std::string& message) {
        out << FlowEndLine({}, 0, message) << '\n';
        return kExitFault;
    };
    std::ifstream file;
    if (o.flow != "-") {
        file.open(o.flow);
        if (!file) return fail("cannot read the flow file '" + o.flow + "'");
    }
    // The whole script is parsed before the data folder is touched, so a mistake in its last line
    // stops the run before any command is played.
    auto parsed = ParseFlowScript(o.flow == "-" ? standardInput : file);
    if (auto* error = std::get_if<std::string>(&parsed)) return fail("flow " + *error);

    // Declared before the lock and the session, and so destroyed after them: the folder object
    // outlasts everything that uses it.
    std::optional<ScratchFolder> scratch;
    FlowSetup setup;
    // Without a data folder option the run gets a scratch folder, so it does not fall back on the
    // player's own progress.
    setup.dataDir = o.dataDir.empty() ? scratch.emplace("data").path() : fs::path(o.dataDir);
    setup.sets = o.sets;
    setup.seed = o.seed;
    setup.assets = o.assets;
    setup.menu = o.menu;
    setup.analytics = !o.noAnalytics;
    setup.analyticsUrl = o.analyticsUrl;
    setup.analyticsKey = o.analyticsKey;
    // Resolved before the claim, so the lock is taken on the resolved folder and not on the path
    // as typed.
    setup.dataDir = engine::PlayerDataDir(setup.dataDir);
    auto lock = ClaimDataFolder(setup.dataDir);
    if (!lock) {
        out << FlowEndLine({}, 0, engine::kAlreadyRunningMessage) << '\n';
        return kExitAlreadyRunning;
    }
    // Built after `lock` and so destroyed before it: the save in the session's destructor still
    // happens while the folder is held.
    FlowSession session(setup, out, o.ads);
    for (const FlowCommand& c : std::get<std::vector<FlowCommand>>(parsed)) session.Execute(c);
    // Saved here because the exit code depends on it; the destructor's own save comes after the
    // result has been reported.
    MainModel::SaveAllInfo();
    const bool saved = ProgressSaved();
    const std::string end = FlowEndLine(session.activeScene(), session.time());
    // A run that played to its end but could not store its progress still writes its "ok" line,
    // marked with "saved":false, and returns kExitNotSaved.
    out << (saved ? end : MarkedUnsaved(end)) << '\n';
    return saved ? kExitOk : kExitNotSaved;
}

}  // namespace hexpop::simapp
