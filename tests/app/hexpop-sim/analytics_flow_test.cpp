// What a played session leaves in events.jsonl: a new player's start, level 1 won, the menu —
// each event once per service, in the order it happened, under one session; and nothing at all
// for a player who opted out.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/hexpop-sim/flow_runner.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop::simapp;
using nlohmann::json;
using testing_support::TempDir;

constexpr engine::Vec2 kNextButton{0, -300};  // the win panel's next button

std::vector<json> Events(const std::filesystem::path& file) {
    std::vector<json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
    return events;
}

/// "2027-01-02T11:22:33.456Z": digits where the pattern has 9.
bool IsUtcMillis(const std::string& time) {
    const std::string pattern = "9999-99-99T99:99:99.999Z";
    if (time.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < time.size(); ++i)
        if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(time[i])) : time[i] != pattern[i])
            return false;
    return true;
}

/// Plays level 1 with the bot and goes on to the menu (the return rule sends level 1 there).
void PlayLevelOneAndReturn(const TempDir& data, std::vector<std::pair<std::string, int>> sets = {}) {
    std::ofstream(data.path() / "remote-config.json") << R"({"NOT_BACK_TO_MAIN": 2})";
    std::ostringstream out;
    FlowSession flow({data.path(), std::move(sets), 1, {}}, out);
    flow.Wait(9);
    ASSERT_EQ(flow.Bot(), hexpop::sim::LevelEnd::Win);
    flow.Wait(3);
    flow.Tap(kNextButton);
    flow.Wait(6);
    ASSERT_EQ(flow.activeScene(), "Main") << out.str();
}

TEST(AnalyticsFlow, ANewPlayersFirstWinAndReturnToTheMenuAreRecordedInOrder) {
    TempDir data;
    PlayLevelOneAndReturn(data);
    const std::vector<json> events = Events(data.path() / "events.jsonl");
    ASSERT_FALSE(events.empty());

    std::vector<std::string> analytics, attribution;
    int shots = 0;
    for (const json& e : events) {
        EXPECT_EQ(e["session"], events.front()["session"]);
        EXPECT_TRUE(IsUtcMillis(e["time"].get<std::string>())) << e["time"];
        const std::string name = e["event"];
        std::string shown = name;
        if (e["params"].contains("game_level")) shown += "(" + e["params"]["game_level"].dump() + ")";
        // The bot's shots and swaps vary with its choices: their numbering is checked on its own.
        if (name.rfind("LV1_SHOOT", 0) == 0 && e["service"] == "analytics") {
            EXPECT_EQ(name, "LV1_SHOOT" + std::to_string(++shots));
        }
        if (name.rfind("LV1_SHOOT", 0) == 0 || name == "LV1_SWITCH") continue;
        // The stars the bot's win earns depend on its game (three are the level's best tenth of
        // games): one to three, named as earned.
        if (name.rfind("WIN_STAR_", 0) == 0) {
            EXPECT_TRUE(name == "WIN_STAR_1" || name == "WIN_STAR_2" || name == "WIN_STAR_3") << name;
            shown.replace(0, name.size(), "WIN_STAR_n");
        }
        (e["service"] == "analytics" ? analytics : attribution).push_back(shown);
    }
    EXPECT_GE(shots, 1);
    EXPECT_EQ(analytics, (std::vector<std::string>{
                             "LOADING_START", "LOADING_FINISH", "LEVEL_START(1)", "LEVEL_START_1",
                             // the banner, shown once the ads start during the level
                             "ad_impression", "ad_impression_game", "COMPLETE_LEVEL(1)", "COMPLETE_LEVEL_1",
                             "WIN_STAR_n(1)", "LV1_NEXT", "INTERRUPT_LEVEL(2)", "INTERRUPT_LEVEL_2"}));
    EXPECT_EQ(attribution,
              (std::vector<std::string>{"LOADING_START", "LOADING_FINISH", "LEVEL_START(\"1\")",
                                        "LEVEL_START_1", "ad_impression", "COMPLETE_LEVEL(\"1\")",
                                        "COMPLETE_LEVEL_1", "WIN_STAR_n(\"1\")", "LV1_NEXT",
                                        "INTERRUPT_LEVEL(\"2\")", "INTERRUPT_LEVEL_2"}));
}

TEST(AnalyticsFlow, APlayerWhoOptedOutLeavesNoEvents) {
    TempDir data;
    PlayLevelOneAndReturn(data, {{"analytics-setting", 0}});
    EXPECT_TRUE(Events(data.path() / "events.jsonl").empty());
}

}  // namespace
