#pragma once
// The whole game headless from the loading scene: a flow script's taps, keys and waits go in,
// and one JSON line comes out per scene change and per popup opened or closed (popups are those
// MainController is asked to open or close; a scene change ends the last scene's popups without
// a line). Tests drive a FlowSession directly; hexpop-sim --flow runs a script through one.

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/hexpop-sim/flow_script.h"
#include "app/hexpop-sim/options.h"
#include "app/hexpop/house_ads_setup.h"
#include "backends/analytics/analytics_sinks.h"
#include "backends/headless/headless_backend.h"
#include "hubs/popup_type.h"
#include "model/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/event.h"
#include "sim/level_driver.h"

namespace hexpop::simapp {

struct FlowSetup {
    std::filesystem::path dataDir;                  ///< the player's settings store (required)
    std::vector<std::pair<std::string, int>> sets;  ///< stored before the game starts
    std::uint64_t seed = 1;
    std::filesystem::path assets;   ///< empty: the repository's
    bool menu = false;              ///< start in the menu instead of the loading scene
    bool analytics = true;          ///< record the events (events.jsonl in the data folder)
    std::string analyticsUrl = {};  ///< also send them to this collector (else HEXPOP_ANALYTICS_URL)
    std::string analyticsKey = {};  ///< the collector's project key (else HEXPOP_ANALYTICS_KEY)

    /// The game's clock from the start (empty: the system's); installed after the hubs are reset.
    std::shared_ptr<Clock> clock = {};
};

class FlowSession {
  public:
    /// Starts the game at the loading scene (or, with `menu`, in the menu with the services started). The
    /// remote configuration is read from <dataDir>/remote-config.json, or from HEXPOP_REMOTE_CONFIG when that
    /// is set. The house-ad network runs with `ads` (on, filling every load, by default).
    FlowSession(const FlowSetup& setup, std::ostream& out, const AdOptions& ads = {});
    /// Saves the player's state and lets go of the settings store and the services.
    ~FlowSession();
    FlowSession(const FlowSession&) = delete;
    FlowSession& operator=(const FlowSession&) = delete;

    /// Touches canvas point `canvas` for one frame and lets go.
    void Tap(engine::Vec2 canvas);
    void Key(engine::KeyCode key);
    void Wait(float seconds);
    /// The bot plays the running level to its end; nothing when no level is running.
    std::optional<sim::LevelEnd> Bot();
    void Execute(const FlowCommand& command);

    void RunFrames(int count);
    /// The name of the active scene ("" before the first one).
    std::string activeScene() const;
    /// Seconds of game time since the session began.
    double time() const;
    engine::Engine& engine() { return *engine_; }
    engine::HeadlessBackend& backend() { return backend_; }

  private:
    void OnPopup(PopupType type, bool open);
    void Frame();

    std::ostream& out_;
    engine::HeadlessBackend backend_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Subscriptions watch_;
    std::set<PopupType> open_;
};

/// The attribution service's credentials from HEXPOP_ATTRIBUTION_DEV_KEY and HEXPOP_ATTRIBUTION_APP_ID
/// (unset: empty; no credential is ever written into the game).
void ReadAttributionSettings();

/// Once the remote values are in, starts the collector they name (ANALYTICS_URL) when the options
/// named none. The subscription lasts as long as the returned handle.
engine::Subscription FollowRemoteCollector(std::shared_ptr<engine::analytics::EventSinks> sinks);

/// hexpop-sim --flow: runs the script (FILE, or standard input for "-") and prints the lines,
/// then {"result":"ok",…}. Exit status 0, or 1 for a script or option that is faulty
/// (3 and 4 as for a level: another copy on the data folder, progress not saved).
int RunFlow(const SimOptions& options, std::ostream& out, std::istream& standardInput);

}  // namespace hexpop::simapp
