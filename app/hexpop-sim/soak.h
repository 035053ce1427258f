#pragma once
// The kill soak: hexpop-sim plays short levels on a data folder and is killed with SIGKILL at random
// moments, then started again on the same folder. After every run the folder's store must open as the
// game opens it (nothing moved aside, nothing failing) and no record may have gone back: the top
// level, the stars, the best scores and the coins only ever rise, and a win the simulator reported
// as saved is there.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hexpop::simapp {

struct SoakOptions {
    std::filesystem::path simulator;  ///< the hexpop-sim to run
    std::filesystem::path levelFile;  ///< a short level the bot wins (played as each next level)
    std::filesystem::path workDir;    ///< one data folder per job is made in it
    int kills = 200;
    int jobs = 4;  ///< folders soaked side by side
    std::uint64_t seed = 1;
};

struct SoakFigures {
    int kills = 0;
    int finished = 0;     ///< runs that ended by themselves before their kill came
    int recordsLost = 0;  ///< checks where a record went back (expected 0)
    int storeFaults = 0;  ///< the store did not open cleanly after a run (expected 0)
    int runFaults = 0;    ///< runs that ended by themselves but not with a saved result (expected 0)
    double seconds = 0;
    std::vector<std::string> faults;  ///< the first few, told in words
};

/// Runs the soak; `progress` hears the figures after every run (from the calling thread's lock).
SoakFigures RunSoak(const SoakOptions& options, const std::function<void(const SoakFigures&)>& progress = {});

/// "kills 200, finished runs 31, records lost 0, store faults 0, run faults 0, 12.3 s".
std::string SoakSummary(const SoakFigures& figures);

}  // namespace hexpop::simapp
