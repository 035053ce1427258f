// The kill soak in small: 200 SIGKILLs of hexpop-sim in short levels on a few data folders, and not
// one record lost (scripts/soak runs 10,000 on a Release build).

#include <gtest/gtest.h>

#include "app/hexpop-sim/sim_paths.h"
#include "app/hexpop-sim/soak.h"
#include "tests/support/support.h"

TEST(KillSoak, TwoHundredKillsLoseNoRecord) {
    hexpop::simapp::SoakOptions o;
    o.simulator = std::filesystem::path(HEXPOP_BINARY_DIR) / "app" / "hexpop-sim";
    o.levelFile = testing_support::SourceDir() / "tests/app/hexpop-sim/fixtures/Levels/level-soak.txt";
    testing_support::TempDir work;
    o.workDir = work.path();
    o.kills = 200;
    o.jobs = 5;
    const hexpop::simapp::SoakFigures f = hexpop::simapp::RunSoak(o);
    const std::string summary = hexpop::simapp::SoakSummary(f);
    EXPECT_EQ(f.kills, 200) << summary;
    EXPECT_GT(f.finished, 0) << "some runs must get as far as saving their win: " << summary;
    EXPECT_EQ(f.recordsLost, 0) << summary << (f.faults.empty() ? "" : "\n" + f.faults.front());
    EXPECT_EQ(f.storeFaults, 0) << summary << (f.faults.empty() ? "" : "\n" + f.faults.front());
    EXPECT_EQ(f.runFaults, 0) << summary << (f.faults.empty() ? "" : "\n" + f.faults.front());
    std::printf("%s\n", summary.c_str());
}
