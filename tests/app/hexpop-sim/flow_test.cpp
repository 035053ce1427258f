// hexpop-sim --flow: the whole game from the loading scene, driven as a player would, checked
// through its JSON lines — in process through a FlowSession, and as the command a designer runs.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/hexpop-sim/flow_runner.h"
#include "app/hexpop-sim/flow_script.h"
#include "backends/sqlite/sqlite_settings_store.h"
#include "level/game_scene.h"
#include "level/level_scene.h"
#include "level/scene_flow.h"
#include "model/main_model.h"
#include "platform/data_dir.h"
#include "tests/support/support.h"

namespace {

using nlohmann::json;
using namespace hexpop;
using namespace hexpop::simapp;
using testing_support::TempDir;
namespace fs = std::filesystem;

// Parsing is strict: json::parse throws on a line that isn't JSON, even an empty one, so stray
// text in the output fails the test instead of being skipped. The newline ending the last line
// adds no extra entry.
std::vector<json> Lines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));  // each line is JSON
    return lines;
}

// Scene changes in the order they were reported. The closing result line of a command run also
// carries a scene field, so lines with a result are left out; otherwise the final scene would be
// counted twice.
std::vector<std::string> Scenes(const std::vector<json>& lines) {
    std::vector<std::string> scenes;
    for (const json& l : lines)
        if (l.contains("scene") && !l.contains("result")) scenes.push_back(l["scene"]);
    return scenes;
}

/// Where the win panel's next button sits on the canvas (the result panel is centred).
constexpr engine::Vec2 kNextButton{0, -300};
/// The menu's play button, and when it takes taps: the menu arrives after the loading screen's
/// 8 s and its start-up mask lifts 7.3 s later.
constexpr engine::Vec2 kPlayButton{0, -850};
constexpr float kMenuButtonsReady = 16;
constexpr engine::Vec2 kStartPopupPlay{0, -230};  // the level-start popup's play button

// Gives 0 when no level scene is up, so a comparison with an expected level fails cleanly instead
// of dereferencing null.
int CurrentLevel() {
    const GameScene* scene = CurrentLevelScene().gameScene.get();
    return scene ? scene->currentLevel : 0;
}

TEST(Flow, ANewPlayerStartsInLevelOneAndAfterWinningItTheReturnRuleKeepsThemPlaying) {
    TempDir data;
    std::ostringstream out;
    {
        // The session lives in its own block so that it is destroyed before the output is parsed
        // and the settings are read back from the same directory.
        FlowSession flow({data.path(), {}, 1, {}}, out);
        // One second more than the loading screen takes, so the first scene change has happened.
        flow.Wait(9);
        ASSERT_EQ(flow.activeScene(), "Level");
        EXPECT_EQ(CurrentLevel(), 1);
        ASSERT_EQ(flow.Bot(), sim::LevelEnd::Win);
        EXPECT_EQ(MainModel::GetTopLevel(), 1);
        EXPECT_FALSE(SceneFlow::ReturnToMain()) << "level 2 opens no menu feature";
        flow.Wait(3);
        flow.Tap(kNextButton);
        flow.Wait(3);
        EXPECT_EQ(flow.activeScene(), "Level");
        EXPECT_EQ(CurrentLevel(), 2);
    }
    const std::vector<json> lines = Lines(out.str());
    // Going from level 1 to level 2 loads the same scene again, and that reload is reported as a
    // second Level entry.
    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"Loading", "Level", "Level"}));
    EXPECT_GE(lines[1]["time"].get<double>(), 8.0) << "the loading screen's 8 s";
    bool won = false;
    for (const json& l : lines)
        if (l.contains("bot")) won = l["bot"] == "win" && l["level"] == 1;
    EXPECT_TRUE(won) << out.str();
    // Reads the progress back through a new store on the session's directory, which shows that it
    // was persisted and not just held in MainModel. The default 0 differs from both expected
    // values, so a missing key fails too.
    auto store = engine::MakeSqliteSettingsStore(engine::SettingsFilePath(data.path()));
    EXPECT_EQ(store->GetInt("top-level", 0), 1);
    EXPECT_EQ(store->GetInt("map-level", 0), 2);
}

TEST(Flow, AReturningPlayerStartsInTheMenuAndAWinOntoLevelBackToMainReturnsThere) {
    TempDir data;
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the session is constructed on that directory.
    std::ofstream(data.path() / "remote-config.json") << R"({"NOT_BACK_TO_MAIN": 8})";
    std::ostringstream out;
    {
        FlowSession flow({data.path(), {{"top-level", 6}, {"map-level", 7}}, 1, {}}, out);
        flow.Wait(kMenuButtonsReady);
        ASSERT_EQ(flow.activeScene(), "Main") << "next level 7 is past the initial levelBackToMain 6";
        flow.Tap(kPlayButton);
        flow.Wait(0.5f);
        flow.Tap(kStartPopupPlay);
        flow.Wait(2);
        ASSERT_EQ(flow.activeScene(), "Level");
        EXPECT_EQ(CurrentLevel(), 7);
        ASSERT_EQ(flow.Bot(), sim::LevelEnd::Win);
        EXPECT_TRUE(SceneFlow::ReturnToMain()) << "the remote levelBackToMain 8 is the next level";
        flow.Wait(3);
        flow.Tap(kNextButton);
        flow.Wait(3);
        EXPECT_EQ(flow.activeScene(), "Main");
        EXPECT_FALSE(MainModel::menu.nextLevelOnClick) << "the menu has opened the next level at once";
        EXPECT_EQ(MainModel::GetMapLevel(), 8);
    }
    const std::vector<json> lines = Lines(out.str());
    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"Loading", "Main", "Level", "Main"}));
    // The start popup for the next level must be the last thing reported, after the scene line for
    // Main.
    ASSERT_TRUE(lines.back().contains("popup"));
    EXPECT_EQ(lines.back()["popup"], "PlayGame");
    EXPECT_TRUE(lines.back()["open"].get<bool>());
}

TEST(Flow, PopupsAreReportedWhenTheyOpenAndClose) {
    TempDir data;
    std::ostringstream out;
    {
        // Level 7 is due no feature popup of the menu's start-up; its metal bubbles were shown before.
        FlowSession flow(
            {data.path(), {{"top-level", 6}, {"map-level", 7}, {"tutorial-metal-seen", 1}}, 1, {}}, out);
        flow.Wait(kMenuButtonsReady);
        flow.Tap(kPlayButton);
        flow.Wait(0.5f);
        flow.Tap(kStartPopupPlay);
        flow.Wait(6);
        flow.Key(engine::KeyCode::Escape);  // pause
        flow.Wait(1);
        flow.Key(engine::KeyCode::Escape);  // and close the panel again
        flow.Wait(1);
    }
    std::vector<std::pair<std::string, bool>> popups;
    for (const json& l : Lines(out.str()))
        if (l.contains("popup")) popups.emplace_back(l["popup"], l["open"]);
    // The whole list is compared, so an unexpected popup or a different order fails. PlayGame has
    // no closing entry: its play button leads into the level without a close being reported.
    EXPECT_EQ(popups, (std::vector<std::pair<std::string, bool>>{
                          {"PlayGame", true}, {"PauseSetting", true}, {"PauseSetting", false}}));
}

TEST(Flow, ScriptFaultsNameTheirLine) {
    const struct {
        const char* script;
        const char* fault;
    } cases[] = {
        {"wait 1\nfly 2\n", "line 2: unknown command 'fly'"},
        {"tap 0\n", "line 1: expected 'tap X Y'"},
        {"tap 600 0\n", "line 1: tap needs a point on the canvas"},
        {"# comment\nkey enter\n", "line 2: no key named 'enter'"},
        {"wait -1\n", "line 1: wait needs seconds"},
        {"bot now\n", "line 1: expected 'bot'"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.script);
        auto parsed = ParseFlowScript(in);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.script;
        // rfind with position 0 can match only at the very start, so this is a prefix test: it
        // yields 0 on a match and npos otherwise. Whatever the message says after the prefix is
        // left open.
        EXPECT_EQ(std::get<std::string>(parsed).rfind(c.fault, 0), 0u) << std::get<std::string>(parsed);
    }
    // The corner -540 960 is accepted, so the canvas edge counts as inside, whereas x = 600 above
    // lies beyond it. The trailing comment is dropped and the four lines give four commands.
    std::istringstream good("tap -540 960 # a corner\nkey ESCAPE\nwait 0.5\nbot\n");
    auto parsed = ParseFlowScript(good);
    ASSERT_TRUE(std::holds_alternative<std::vector<FlowCommand>>(parsed));
    EXPECT_EQ(std::get<std::vector<FlowCommand>>(parsed).size(), 4u);
}

/// hexpop-sim with `args` and `script` on its standard input; its exit status and JSON lines.
std::pair<int, std::vector<json>> Sim(const std::string& args, const std::string& script,
                                      const TempDir& scratch) {
    const fs::path input = scratch.path() / "script.txt";
    // The stream is a temporary, so the script is flushed and closed before the shell opens it as
    // input. A second call with the same scratch directory overwrites it.
    std::ofstream(input) << script;
    // The shell splits args into separate options. Standard error is discarded, so only standard
    // output reaches the JSON parser.
    const std::string command =
        std::string(HEXPOP_BINARY_DIR) + "/app/hexpop-sim " + args + " <" + input.string() + " 2>/dev/null";
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    // A line longer than the buffer arrives in several pieces, which are joined again as they are
    // appended to text.
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    // Called once the output has been read to its end; it waits for the command and returns a raw
    // wait status, not the exit code.
    const int raw = pclose(pipe);
    // A command ended by a signal gives -1, which can't be mistaken for an exit code, as those run
    // from 0 to 255.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Lines(text)};
}

TEST(FlowCli, AScriptFromStandardInputDrivesTheGameAndEndsWithAResultLine) {
    TempDir scratch;
    auto [status, lines] = Sim("--flow - --set top-level=6", "wait 9\n", scratch);
    ASSERT_EQ(status, 0);
    // Loading, Main and the result. Being fatal, this check also protects the calls to back()
    // below from an empty list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"Loading", "Main"}));
    EXPECT_EQ(lines.back()["result"], "ok");
    EXPECT_EQ(lines.back()["scene"], "Main");

    auto [badStatus, bad] = Sim("--flow -", "wait 1\nswim\n", scratch);
    EXPECT_EQ(badStatus, 1);
    ASSERT_EQ(bad.size(), 1u) << "a faulty script is told before anything runs";
    EXPECT_EQ(bad[0]["result"], "error");
    // Here the options are at fault, not the script, which is empty. Just the last line is
    // checked, so other lines may come before the error.
    auto [optionStatus, option] = Sim("--flow - --bot", "", scratch);
    EXPECT_EQ(optionStatus, 1);
    ASSERT_FALSE(option.empty());
    EXPECT_EQ(option.back()["result"], "error");
}

}  // namespace
