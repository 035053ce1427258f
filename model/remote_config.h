#pragma once
// RemoteConfig: the game's tunable values (RemoteValues, with their compiled-in initial values),
// each replaced, once per run, by the value the remote configuration service returns for its key.
// The values are static so that any code can read them at any time; RemoteConfigLoader
// (remote_config_loader.h) runs the start-up sequence that fetches and applies them.

#include <string>
#include <string_view>

#include "hubs/hub_state.h"
#include "model/remote_values.h"
#include "platform/remote_config_service.h"

namespace hexpop {

class RemoteConfig {
  public:
    /// The values in use (read as RemoteConfig::values.levelShowQuest).
    static inline HubState<RemoteValues> values;

    /// Every value back to its compiled-in initial value (a test's next run).
    static void Reset() { values = RemoteValues{}; }

    /// Reads the values kept from the last run (the RemoteValues rows of model/stored_keys.cpp).
    static void ReadStoredCopies();
    /// Parses m_interstitialTimes into interstitialTimes when it is not empty; a text that does
    /// not parse keeps the previous list (logged).
    static void ParseInterstitialTimes();
    /// The 28 defaults handed to the service; the values kept between runs take the values in memory.
    static engine::RemoteConfigValues Defaults();
    /// Reads every key from the service in table order and writes the stored copies (flushed).
    /// A value that is missing, of another type or outside 32 bits keeps the previous value.
    static void ApplyValues(const engine::RemoteConfigService& service);

    /// The level file name to load for map level `level`: the remote "LEVEL_TEST_<level>" when it
    /// holds a plain level name, else `level` in decimal.
    static std::string GetTestLevel(int level);
    /// A plain level name: letters, digits, '-' and '_', 1 to 32 characters.
    static bool IsPlainLevelName(std::string_view name);

    /// App-open ads are allowed: showAppOpen, and today is not the day of the year of the first
    /// launch (stored on the first call).
    static bool canShowAOA();
};

}  // namespace hexpop
