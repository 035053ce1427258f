// hexpop-sim as a player or a level designer runs it: a subprocess, its JSON lines and its exit
// status, and the player data it leaves behind.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_settings_store.h"
#include "platform/data_dir.h"
#include "tests/support/support.h"

namespace {

using nlohmann::json;
using testing_support::SourceDir;
using testing_support::TempDir;

struct SimRun {
    int status = -1;
    std::vector<json> lines;
    std::string text;
    const json& result() const { return lines.back(); }
};

std::string Fixture(const std::string& name) {
    return (SourceDir() / "tests/app/hexpop-sim/fixtures" / name).string();
}

/// Runs hexpop-sim with `args` (standard error dropped) and parses every line it prints.
SimRun Sim(const std::string& args) {
    const std::string command = std::string(HEXPOP_BINARY_DIR) + "/app/hexpop-sim " + args + " 2>/dev/null";
    SimRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.text += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream in(run.text);
    for (std::string line; std::getline(in, line);)
        run.lines.push_back(json::parse(line));  // each line is JSON
    return run;
}

TEST(SimCli, BotWinsALevelAndTheWinIsStored) {
    TempDir data;
    SimRun run =
        Sim("--bot --level-file " + Fixture("Levels/level-1.txt") + " --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.text;
    ASSERT_GE(run.lines.size(), 2u);
    EXPECT_EQ(run.result()["result"], "win");
    EXPECT_GE(run.result()["stars"].get<int>(), 1);
    EXPECT_EQ(run.result()["shots"].get<int>(), static_cast<int>(run.lines.size()) - 1);
    // Every shot line carries the full set of fields; the last shot leaves an empty board.
    for (std::size_t i = 0; i + 1 < run.lines.size(); ++i) {
        const json& shot = run.lines[i];
        EXPECT_EQ(shot["shot"].get<int>(), static_cast<int>(i) + 1);
        for (const char* key : {"moves_left", "score", "popped", "fell", "combo", "drop", "board"})
            EXPECT_TRUE(shot.contains(key)) << key;
    }
    EXPECT_TRUE(run.lines[run.lines.size() - 2]["board"].empty());
    // The end bonus turned the moves left into points.
    EXPECT_GT(run.result()["score"].get<int>(), run.lines[run.lines.size() - 2]["score"].get<int>());

    auto store = engine::MakeSqliteSettingsStore(engine::SettingsFilePath(data.path()));
    EXPECT_EQ(store->GetInt("top-level", 0), 1);
    EXPECT_EQ(store->GetInt("1-stars", 0), run.result()["stars"].get<int>());
}

TEST(SimCli, DecliningTheContinueOfferLosesTheLevel) {
    // One move on a board no single shot clears; the player has failed before (no free offer).
    SimRun run = Sim("--bot --set user-fail=0 --level-file " + Fixture("Levels/level-2.txt"));
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.result()["result"], "lose");
    EXPECT_EQ(run.result()["stars"], 0);
    EXPECT_EQ(run.result()["shots"], 1);
}

TEST(SimCli, BuyingTheContinueOfferGoesOn) {
    // The first offer costs 100 coins and adds 5 moves: more shots than the level's one move.
    SimRun run = Sim("--bot --continue buy --set user-fail=0 --set user-coin=500 --level-file " +
                     Fixture("Levels/level-2.txt"));
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_GT(run.result()["shots"].get<int>(), 1);
}

TEST(SimCli, ALevelThatDoesNotLoadExitsWithStatusTwo) {
    for (const std::string& file : {Fixture("Levels/level-4.txt"), Fixture("Levels/no-such-level.txt")}) {
        SCOPED_TRACE(file);
        SimRun run = Sim("--bot --level-file " + file);
        EXPECT_EQ(run.status, 2);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(run.result()["result"], "error");
        EXPECT_FALSE(run.result()["message"].get<std::string>().empty());
    }
    // The loader says where the fault is.
    SimRun bad = Sim("--level-file " + Fixture("Levels/level-4.txt"));
    EXPECT_NE(bad.result()["message"].get<std::string>().find("line 4"), std::string::npos) << bad.text;
}

TEST(SimCli, ALevelAskedForIsStoredAsPlayedAndTheMapLevelStaysAsItWas) {
    TempDir data;
    SimRun run = Sim("--bot --level 1 --set map-level=5 --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.text;
    ASSERT_EQ(run.result()["result"], "win");
    auto store = engine::MakeSqliteSettingsStore(engine::SettingsFilePath(data.path()));
    EXPECT_EQ(store->GetInt("map-level", 0), 5);
    EXPECT_EQ(store->GetInt("1-stars", 0), run.result()["stars"].get<int>());
    EXPECT_EQ(store->GetInt("top-level", 0), 1);
}

TEST(SimCli, ALevelFileIsPlayedWithoutAFolderToCopyItInto) {
    // With the temporary folder pointing at a plain file, nothing can be made there: the level
    // file must reach the level scene as it was read.
    TempDir data;
    const std::string notAFolder = (data.path() / "not-a-folder").string();
    std::fclose(std::fopen(notAFolder.c_str(), "w"));
    const char* before = std::getenv("TMPDIR");
    const std::string saved = before ? before : "";
    setenv("TMPDIR", notAFolder.c_str(), 1);
    SimRun run =
        Sim("--bot --level-file " + Fixture("Levels/level-1.txt") + " --data-dir " + data.path().string());
    if (before)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.result()["result"], "win");
}

TEST(SimCli, ALevelFileThatCannotBeUsedIsNamedInTheMessage) {
    struct Case {
        std::string file, says;
    };
    for (const Case& c : {Case{Fixture("Levels/level-4.txt"), ", line 4: "},
                          Case{Fixture("Levels/no-such-level.txt"), "': No such file or directory"}}) {
        SCOPED_TRACE(c.file);
        SimRun run = Sim("--level-file " + c.file);
        EXPECT_EQ(run.status, 2);
        const std::string message = run.result()["message"].get<std::string>();
        EXPECT_NE(message.find(c.file + c.says), std::string::npos) << message;
    }
}

TEST(SimCli, AShotScriptPlaysTheSameWayEveryTime) {
    const std::string args =
        "--level-file " + Fixture("Levels/level-3.txt") + " --shots " + Fixture("three_shots.txt");
    SimRun first = Sim(args), second = Sim(args);
    ASSERT_EQ(first.status, 0) << first.text;
    EXPECT_EQ(first.text, second.text);
    ASSERT_EQ(first.lines.size(), 3u);  // two shots, then the result
    // The swap loaded the cyan bullet; under the cyan pair it popped with them.
    EXPECT_EQ(first.lines[0]["popped"], 3);
    EXPECT_EQ(first.lines[0]["board"], json::array({"0 0 -1 -1 0 0 1 1 0 0 1"}));
    EXPECT_EQ(first.lines[0]["moves_left"], 2);
    EXPECT_EQ(first.result()["result"], "unfinished");
    EXPECT_EQ(first.result()["moves_left"], 1);
}

// Unseen, particles keep only their counts and ages; the game and its output must not notice.
TEST(SimCli, TheBotPlaysTheSameWithEffectsSimulatedInFull) {
    struct Case {
        int level, seed;
    };
    for (const Case& c : {Case{3, 1}, Case{9, 3}, Case{17, 2}, Case{29, 5}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " seed " + std::to_string(c.seed));
        const std::string args =
            "--level " + std::to_string(c.level) + " --seed " + std::to_string(c.seed) + " --bot";
        const SimRun unseen = Sim(args);
        const SimRun full = Sim(args + " --effects");
        ASSERT_GT(unseen.lines.size(), 2u) << "more than one shot was played";
        EXPECT_EQ(unseen.text, full.text);
    }
}

TEST(SimCli, ShotsComeFromStandardInputToo) {
    SimRun run =
        Sim("--level-file " + Fixture("Levels/level-3.txt") + " --shots - < " + Fixture("three_shots.txt"));
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.result()["shots"], 2);
}

TEST(SimCli, AFaultyScriptOrOptionIsToldBeforeAnythingRuns) {
    TempDir dir;
    const std::string script = (dir.path() / "bad.txt").string();
    std::FILE* f = std::fopen(script.c_str(), "w");
    std::fputs("swap\nfire 1 2\n", f);
    std::fclose(f);
    SimRun bad = Sim("--level-file " + Fixture("Levels/level-3.txt") + " --shots " + script);
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.result()["message"].get<std::string>().find("line 2"), std::string::npos) << bad.text;
    SimRun option = Sim("--continue maybe");
    EXPECT_EQ(option.status, 1);
    EXPECT_EQ(option.result()["result"], "error");
}

TEST(SimCli, GeometryIsOneJsonObject) {
    SimRun run = Sim("--geometry --level-file " + Fixture("Levels/level-3.txt"));
    ASSERT_EQ(run.status, 0) << run.text;
    ASSERT_EQ(run.lines.size(), 1u);
    const json& g = run.lines[0];
    const float w = g["tile_size"].get<float>();
    EXPECT_GT(w, 0);
    EXPECT_EQ(g["columns"], 11);
    // The side walls enclose the 11 cells of an even row; the launch point is between them.
    EXPECT_NEAR(g["walls"]["right"].get<float>() - g["walls"]["left"].get<float>(), 11 * w, 1e-3);
    EXPECT_NEAR(g["grid_origin"][0].get<float>(), g["walls"]["left"].get<float>(), 1e-3);
    const float launchX = g["launch_point"][0].get<float>();
    EXPECT_GT(launchX, g["walls"]["left"].get<float>());
    EXPECT_LT(launchX, g["walls"]["right"].get<float>());
    EXPECT_LT(g["launch_point"][1].get<float>(), g["grid_origin"][1].get<float>());
}

}  // namespace
