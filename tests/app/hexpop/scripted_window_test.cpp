// A game the simulator printed, played again in the window: the bot's commands from hexpop-sim's
// shot lines, fed to hexpop --shots, end the level with the same score and stars.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "backends/sqlite/sqlite_settings_store.h"
#include "platform/data_dir.h"
#include "tests/app/hexpop/screenshot_support.h"
#include "tests/support/support.h"

namespace {

namespace fs = std::filesystem;
using app_tests::GameBinary;
using app_tests::GameRun;
using app_tests::Shell;
using nlohmann::json;

TEST(ScriptedWindow, PlaysABotGameThatTheSimulatorPrintedToTheSameEnd) {
    if (!fs::exists(GameBinary())) GTEST_SKIP() << "the game is not built (HEXPOP_BUILD_SDL=OFF)";
    testing_support::TempDir dir;
    const std::string level =
        (testing_support::SourceDir() / "tests/app/hexpop-sim/fixtures/Levels/level-overlap.txt").string();
    const fs::path simData = dir.path() / "sim", windowData = dir.path() / "window";
    fs::create_directories(simData);
    fs::create_directories(windowData);
    GameRun bot = Shell(std::string(HEXPOP_BINARY_DIR) + "/app/hexpop-sim --bot --level-file " + level +
                            " --data-dir " + simData.string(),
                        dir.path());
    ASSERT_EQ(bot.exitCode, 0) << bot.output;
    // The shot lines' commands, in order, are the script.
    const fs::path script = dir.path() / "replay.txt";
    std::FILE* f = std::fopen(script.c_str(), "w");
    json result;
    std::istringstream lines(bot.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '{') continue;  // the simulator's log lines
        const json j = json::parse(line);
        for (const json& command : j.value("commands", json::array()))
            std::fprintf(f, "%s\n", command.get<std::string>().c_str());
        if (j.contains("result")) result = j;
    }
    std::fclose(f);
    ASSERT_EQ(result["result"], "win") << bot.output;

    // Ten seconds of play after the script: the win is recorded by then.
    GameRun window =
        Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                  GameBinary().string() + " --level-file " + level + " --shots " + script.string() +
                  " --data-dir " + windowData.string() + " --frames 600",
              dir.path());
    ASSERT_EQ(window.exitCode, 0) << window.output;
    EXPECT_EQ(window.output.find("shots line"), std::string::npos) << window.output;
    auto store = engine::MakeSqliteSettingsStore(engine::SettingsFilePath(engine::PlayerDataDir(windowData)));
    EXPECT_EQ(store->GetInt("top-level", 0), 1);
    EXPECT_EQ(store->GetInt("1-score", 0), result["score"].get<int>());
    EXPECT_EQ(store->GetInt("1-stars", 0), result["stars"].get<int>());
}

}  // namespace
