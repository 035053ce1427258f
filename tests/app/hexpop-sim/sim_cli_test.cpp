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
    /// The lines of one kind: "shot", "aim_only", "event".
    std::vector<json> Only(const char* key) const {
        std::vector<json> out;
        for (const json& line : lines)
            if (line.contains(key)) out.push_back(line);
        return out;
    }
};

std::string Fixture(const std::string& name) {
    return (SourceDir() / "tests/app/hexpop-sim/fixtures" / name).string();
}

/// A script of `lines` in `dir`.
std::string Script(const TempDir& dir, const std::string& lines) {
    const std::string path = (dir.path() / "script.txt").string();
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(lines.c_str(), f);
    std::fclose(f);
    return path;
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
                          Case{Fixture("Levels/no-such-level.txt"), "': No such file or directory"}})
        for (const char* level : {"", "--level 50 "}) {  // the file, not the level it plays as
            SCOPED_TRACE(std::string(level) + c.file);
            SimRun run = Sim(std::string(level) + "--level-file " + c.file);
            EXPECT_EQ(run.status, 2);
            const std::string message = run.result()["message"].get<std::string>();
            EXPECT_NE(message.find(c.file + c.says), std::string::npos) << message;
            EXPECT_EQ(message.find("level-50"), std::string::npos) << message;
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

TEST(SimCli, ShotsFiredWhileTheLastOneStillFallsEachGetTheirLine) {
    // The second shot goes while the first one's fifteen bubbles fall: two lines, and the moves
    // left are the second's.
    SimRun run = Sim("--level-file " + Fixture("Levels/level-overlap.txt") + " --shots " +
                     Fixture("overlapping_shots.txt"));
    ASSERT_EQ(run.status, 0) << run.text;
    const std::vector<json> shots = run.Only("shot");
    ASSERT_EQ(shots.size(), 2u) << run.text;
    EXPECT_EQ(shots[0]["popped"], 3);
    EXPECT_EQ(shots[0]["fell"], 15);
    EXPECT_EQ(shots[0]["moves_left"], 5);
    // The first shot scores its pops and its fall, not the second shot's pops.
    EXPECT_EQ(shots[0]["score"], 3 * 10 + 15 * 20);
    EXPECT_EQ(shots[0]["commands"], json::array({"cell 3 0"}));
    EXPECT_EQ(shots[1]["moves_left"], 4);
    EXPECT_EQ(shots[1]["commands"], json::array({"cell 7 0"}));
    EXPECT_EQ(run.result()["shots"], 2);
    EXPECT_EQ(run.result()["moves_left"], 4);
}

TEST(SimCli, ABotGamePlaysTheSameFromItsPrintedCommands) {
    // A win that takes the free continue offer on the way, and a loss that declines the offer.
    for (const std::string& args : {"--level-file " + Fixture("Levels/level-3.txt"),
                                    "--set user-fail=0 --level-file " + Fixture("Levels/level-2.txt")}) {
        SCOPED_TRACE(args);
        SimRun bot = Sim("--bot " + args);
        ASSERT_EQ(bot.status, 0) << bot.text;
        TempDir dir;
        const std::string script = (dir.path() / "replay.txt").string();
        std::FILE* f = std::fopen(script.c_str(), "w");
        int aims = 0;
        for (const json& line : bot.lines)
            for (const json& command : line.value("commands", json::array())) {
                const std::string text = command.get<std::string>();
                aims += text.rfind("aim ", 0) == 0;
                std::fprintf(f, "%s\n", text.c_str());
            }
        std::fclose(f);
        // Every shot has its line, made by one aim.
        EXPECT_EQ(aims, bot.result()["shots"].get<int>());
        EXPECT_EQ(bot.Only("shot").size(), bot.result()["shots"].get<std::size_t>());
        // The replay prints every line the bot game printed: same shots, boards, result.
        SimRun replay = Sim("--shots " + script + " " + args);
        EXPECT_EQ(replay.status, 0);
        EXPECT_EQ(replay.text, bot.text);
    }
}

TEST(SimCli, TheBarsAreReadOnceTheyHaveSettled) {
    struct Case {
        std::string name, args;
        std::vector<int> combo, drop;
    };
    // Level 21: both bars are unlocked. Each match steps the combo bar; fallen bubbles fly into
    // the drop bar after ordinary shots only.
    const std::string overlap = " --level-file " + Fixture("Levels/level-overlap.txt") + " --shots ";
    TempDir dir;
    for (const Case& c :
         {Case{"two matches",
               "--level-file " + Fixture("Levels/level-3.txt") + " --shots " + Fixture("three_shots.txt"),
               {1, 2},
               {0, 0}},
          Case{"fifteen fell", overlap + Fixture("overlapping_shots.txt"), {1, 2}, {15, 15}},
          // Six fall and are still on their way when the second shot drops five more.
          Case{"two falls overlap",
               "--level-file " + Fixture("Levels/level-two-falls.txt") + " --shots " +
                   Fixture("overlapping_shots.txt"),
               {1, 2},
               {11, 11}},
          Case{"a bomb's fall",
               "--set user-bomb=1" + overlap + Script(dir, "booster BOMB\ncell 3 0\n"),
               {0},
               {0}}}) {
        SCOPED_TRACE(c.name);
        SimRun run = Sim("--level 21 " + c.args);
        ASSERT_EQ(run.status, 0) << run.text;
        std::vector<int> combo, drop;
        for (const json& shot : run.Only("shot")) {
            combo.push_back(shot["combo"]);
            drop.push_back(shot["drop"]);
            EXPECT_GT(shot["popped"].get<int>() + shot["fell"].get<int>(), 0);
        }
        EXPECT_EQ(combo, c.combo);
        EXPECT_EQ(drop, c.drop);
    }
}

TEST(SimCli, BoardLinesShowMorphColoursAndWoodHitsLeft) {
    // The bullet lands beside the wood (three hits): one hit taken; the morph shows its colour.
    TempDir dir;
    SimRun run =
        Sim("--level-file " + Fixture("Levels/level-marks.txt") + " --shots " + Script(dir, "cell 1 1\n"));
    ASSERT_EQ(run.status, 0) << run.text;
    const std::vector<json> shots = run.Only("shot");
    ASSERT_EQ(shots.size(), 1u) << run.text;
    const std::string row = shots[0]["board"][1].get<std::string>();
    EXPECT_EQ(row.rfind("52:2 ", 0), 0u) << row;
    const std::size_t morph = row.find(" 11:");
    ASSERT_NE(morph, std::string::npos) << row;
    const char colour = row[morph + 4];
    EXPECT_TRUE(colour >= '0' && colour <= '5') << row;
}

TEST(SimCli, PanelCommandsAnswerThePanelsSoAScriptGoesOn) {
    struct Case {
        std::string name, sets, script;
    };
    // Level 21: every booster is unlocked; the pause button shows from the seventh level reached.
    for (const Case& c : {Case{"purchase closed", "", "booster BOMB\nclose\ncell 3 0\n"},
                          Case{"purchase bought", "--set user-coin=1000 ", "booster BOMB\nbuy\ncell 3 0\n"},
                          Case{"paused", "--set top-level=20 ", "pause\nmusic\nsound\nclose\ncell 3 0\n"}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        SimRun run = Sim("--level 21 " + c.sets + "--level-file " + Fixture("Levels/level-overlap.txt") +
                         " --shots " + Script(dir, c.script));
        ASSERT_EQ(run.status, 0) << run.text;
        const std::vector<json> shots = run.Only("shot");
        ASSERT_EQ(shots.size(), 1u) << run.text;
        json commands = json::array();
        std::istringstream in(c.script);
        for (std::string line; std::getline(in, line);) commands.push_back(line);
        EXPECT_EQ(shots[0]["commands"], commands);
    }
}

TEST(SimCli, AimOnlyShowsWhereTheBulletWouldLandWithoutFiring) {
    TempDir dir;
    // A point low on the board, clear of the HUD: where the ordinary bullet would land, and what
    // a bomb loaded afterwards would hit from there; then the same aim fired.
    SimRun run =
        Sim("--level 21 --set user-bomb=1 --level-file " + Fixture("Levels/level-overlap.txt") + " --shots " +
            Script(dir, "aim-only 3 4\nbooster BOMB\naim-only 3 4\ncancel\naim 3 4\n"));
    ASSERT_EQ(run.status, 0) << run.text;
    const std::vector<json> seen = run.Only("aim_only");
    ASSERT_EQ(seen.size(), 2u) << run.text;
    ASSERT_FALSE(seen[0]["landing"].is_null()) << run.text;
    EXPECT_TRUE(seen[0]["range"].empty());
    EXPECT_EQ(seen[1]["landing"], seen[0]["landing"]);
    EXPECT_GT(seen[1]["range"].size(), 1u);
    // Neither aim-only fired; the aim that fired put the bullet where the first one said.
    const std::vector<json> shots = run.Only("shot");
    ASSERT_EQ(shots.size(), 1u) << run.text;
    EXPECT_EQ(shots[0]["moves_left"], 5);
    const int column = seen[0]["landing"][0], row = seen[0]["landing"][1];
    const std::string cells = shots[0]["board"][row].get<std::string>();
    std::istringstream words(cells);
    std::string cell;
    for (int i = 0; i <= column; ++i) words >> cell;
    EXPECT_NE(cell, "-1") << cells;
}

TEST(SimCli, EventsTellTheLevelHubsEventsInOrder) {
    SimRun run = Sim("--events --level-file " + Fixture("Levels/level-overlap.txt") + " --shots " +
                     Fixture("overlapping_shots.txt"));
    ASSERT_EQ(run.status, 0) << run.text;
    std::vector<int> finished;
    int shootClips = 0, praise = 0;
    long frame = 0;
    for (const json& e : run.Only("event")) {
        EXPECT_GE(e["frame"].get<long>(), frame) << e;
        frame = e["frame"];
        if (e["event"] == "onShootFinishedEvent") finished.push_back(e["args"][0]);
        if (e["event"] == "clip" && e["args"][0] == "bubble_shoot") ++shootClips;
        if (e["event"] == "praise") ++praise;
    }
    EXPECT_EQ(finished, (std::vector<int>{5, 4}));
    EXPECT_EQ(shootClips, 2);
    EXPECT_GE(praise, 1);
    // The shot lines and the result stay as without --events.
    SimRun plain = Sim("--level-file " + Fixture("Levels/level-overlap.txt") + " --shots " +
                       Fixture("overlapping_shots.txt"));
    EXPECT_EQ(run.Only("shot"), plain.Only("shot"));
    EXPECT_EQ(run.result(), plain.result());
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
