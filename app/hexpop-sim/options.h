#pragma once
// The simulator's command line.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/hexpop/house_ads_setup.h"

namespace hexpop::simapp {

struct SimOptions {
    int level = 0;           ///< --level N (0: the stored map level)
    std::string levelFile;   ///< --level-file PATH, played as --level N, else as the stored map level
    std::uint64_t seed = 1;  ///< --seed S
    std::string dataDir;     ///< --data-dir DIR (empty: a fresh temporary folder)
    std::vector<std::pair<std::string, int>> sets;  ///< --set KEY=VALUE, in order
    std::string shots;                              ///< --shots FILE ("-": standard input)
    bool bot = false;                               ///< --bot
    bool player = false;                            ///< --player: the player model, not the expert bot
    bool buyContinue = false;                       ///< --continue buy (default decline)
    bool geometry = false;                          ///< --geometry
    bool events = false;                            ///< --events: the level hub's events as JSON lines
    bool effects = false;      ///< --effects: particles simulated in full, as in a window (same output)
    std::string assets;        ///< --assets DIR (default: the repository's assets)
    std::string flow;          ///< --flow FILE ("-": standard input): the game from its start
    bool menu = false;         ///< --menu: the flow starts in the menu (the level map), as hexpop --menu
    bool noAnalytics = false;  ///< --no-analytics: a flow writes no events.jsonl and sends nothing
    std::string analyticsUrl;  ///< --analytics-url URL: a flow also sends its events to this collector
    std::string analyticsKey;  ///< --analytics-key KEY: the collector's project key
    AdOptions ads;             ///< --ad-fill, --ad-latency, --ad-failure, --ad-video-seconds, --no-ads
    bool help = false;
};

/// Parses the arguments after the program name; the error text names the faulty argument.
std::variant<SimOptions, std::string> ParseOptions(const std::vector<std::string>& args);

/// The usage text printed by --help.
const char* Usage();

}  // namespace hexpop::simapp
