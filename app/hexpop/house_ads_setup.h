#pragma once
// The house-ad network in the game and the simulator: its settings from the command line, what
// it shows (taken from the player's progress and the level files), and the services handed to
// engine::AdServices.

#include <string>
#include <vector>

#include "backends/house_ads/house_ad_content.h"
#include "backends/house_ads/house_ad_settings.h"

namespace hexpop {

struct AdOptions {
    bool enabled = true;  ///< --no-ads: no services, so no ad ever loads
    houseads::HouseAdSettings settings;
};

/// Parses one ad option ("--ad-fill", "--ad-latency", "--ad-failure", "--ad-video-seconds") and
/// its value into `o`; the error text says what is wrong ("" when parsed).
std::string ParseAdOption(const std::string& option, const std::string& value, AdOptions& o);
/// True for the options ParseAdOption takes (they all need a value).
bool IsAdOption(const std::string& option);
/// The options ParseAdOption takes, each with its help line.
struct AdOptionHelp {
    const char* name;
    const char* help;
};
const std::vector<AdOptionHelp>& AdOptionHelps();
/// Lines of the usage text for the ad options.
const char* AdOptionsUsage();

/// Sets the house network's services (or none, with --no-ads) into engine::AdServices.
void InstallHouseAds(const AdOptions& options);
/// Makes the Loader that starts the ads 5 s after the first menu or level scene, for a run that
/// skips the loading scene (which makes it otherwise).
void StartAdsWithoutLoadingScene();
/// Puts a house ad of `kind` ("video", "interstitial", "app-open") straight on screen, outside
/// any ad manager (hexpop --ad-preview: to look at one). False for an unknown kind.
bool PreviewHouseAd(const std::string& kind, const AdOptions& options);
/// Lets go of the services (before the engine ends).
void RemoveHouseAds();

/// What the house ads show now: the next bubble kind or booster the player has not met, a later
/// level's board, tips.
houseads::HouseAdContent HouseAdContentNow();

}  // namespace hexpop
