// hexpop-sim --player: the option, and the player model playing a shipped level to its end the
// same way twice for a seed.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "app/hexpop-sim/options.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop::simapp;

// Checks that --player is parsed and refuses to share a run with other ways of playing, then runs
// the built program twice on one level and compares the output. RunSim returns only standard
// output; error output and the exit status are dropped, so a program that could not start shows up
// as empty text and the caller has to look for a result itself.
std::string RunSim(const std::string& args) {
    const std::string command = std::string(HEXPOP_BINARY_DIR) + "/app/hexpop-sim " + args + " 2>/dev/null";
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    pclose(pipe);
    return text;
}

TEST(SimPlayerOption, IsReadAndExcludesTheOtherPlayers) {
    auto parsed = ParseOptions({"--player", "--level", "3"});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed)) << std::get<std::string>(parsed);
    EXPECT_TRUE(std::get<SimOptions>(parsed).player);
    EXPECT_FALSE(std::get<SimOptions>(parsed).bot);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--player", "--bot"}, {"--player", "--shots", "-"}, {"--player", "--flow", "-"}})
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseOptions(args))) << args[1];
}

TEST(SimPlayerOption, PlaysALevelToItsEndAndASeedRepeats) {
    const std::string assets = "--assets " + (testing_support::SourceDir() / "assets").string();
    const std::string first = RunSim("--player --level 2 --seed 4 " + assets);
    // Has to come first, since empty text would pass the two checks below and the comparison of
    // the runs.
    ASSERT_NE(first.find("\"result\":\""), std::string::npos) << first;
    EXPECT_EQ(first.find("\"result\":\"error\""), std::string::npos) << first;
    EXPECT_EQ(first.find("\"result\":\"unfinished\""), std::string::npos) << first;
    // Compares the whole output, so each printed line must repeat for seed 4, not just the result.
    EXPECT_EQ(RunSim("--player --level 2 --seed 4 " + assets), first);
}

}  // namespace
