// The simulator's command line and shot scripts, read directly.

#include <gtest/gtest.h>

#include <sstream>

#include "app/hexpop-sim/json_output.h"
#include "app/hexpop-sim/options.h"
#include "app/hexpop-sim/shot_script.h"

namespace {

using namespace hexpop::simapp;

TEST(SimOptions, ReadsEveryOption) {
    auto parsed =
        ParseOptions({"--level", "7", "--seed", "42", "--data-dir", "/tmp/x", "--set", "user-coin=500",
                      "--set", "map-level=-3", "--bot", "--continue", "buy", "--assets", "a"});
    // The message after << is evaluated only when the assertion fails, so the string is fetched
    // only when the variant does not hold the options.
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed)) << std::get<std::string>(parsed);
    const SimOptions& o = std::get<SimOptions>(parsed);
    EXPECT_EQ(o.level, 7);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    ASSERT_EQ(o.sets.size(), 2u);
    EXPECT_EQ(o.sets[0], (std::pair<std::string, int>{"user-coin", 500}));
    // "map-level=-3" is split at the equals sign and the minus stays with the number; repeated
    // --set options keep the order they were given in.
    EXPECT_EQ(o.sets[1].second, -3);
    EXPECT_TRUE(o.bot);
    EXPECT_TRUE(o.buyContinue);
    EXPECT_EQ(std::get<SimOptions>(ParseOptions({})).seed, 1u);  // the default seed
}

TEST(SimOptions, RejectsFaultyArguments) {
    // Covers a missing value, a level below 1, letters after a number, a negative seed, a --set
    // without a key or a whole number, an unknown option, and two ways of playing at once.
    const std::vector<std::vector<std::string>> faulty{
        {"--level"},        {"--level", "0"},          {"--level", "3x"},   {"--seed", "-1"},
        {"--set", "coins"}, {"--set", "=5"},           {"--set", "k=five"}, {"--continue", "maybe"},
        {"--frobnicate"},   {"--bot", "--shots", "-"},
    };
    for (const auto& args : faulty) {
        auto parsed = ParseOptions(args);
        EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << args[0];
    }
}

TEST(ShotScript, ReadsCommandsAndSkipsCommentsAndBlankLines) {
    std::istringstream in(
        "# a comment\n\naim -1.5 2\ncell 3 4  # trailing comment\nswap\nbooster bomb\ncancel\nwait 0.25\n");
    auto parsed = ParseShotScript(in);
    ASSERT_TRUE(std::holds_alternative<std::vector<ShotCommand>>(parsed)) << std::get<std::string>(parsed);
    const auto& c = std::get<std::vector<ShotCommand>>(parsed);
    using K = ShotCommand::Kind;
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].kind, K::Aim);
    EXPECT_FLOAT_EQ(c[0].x, -1.5f);
    EXPECT_FLOAT_EQ(c[0].y, 2.f);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, K::Cell);
    EXPECT_EQ(c[1].column, 3);
    EXPECT_EQ(c[1].row, 4);
    EXPECT_EQ(c[2].kind, K::Swap);
    EXPECT_EQ(c[3].booster, hexpop::Booster::Bomb);  // names in any case
    EXPECT_EQ(c[4].kind, K::Cancel);
    EXPECT_FLOAT_EQ(c[5].seconds, 0.25f);
}

TEST(ShotScript, ReadsTheCommandsForAimsOffersAndPanels) {
    std::istringstream in(
        "aim-only 1.5 -2\ncontinue buy\ncontinue decline\npause\nclose\nbuy\nmusic\nsound\n");
    auto parsed = ParseShotScript(in);
    ASSERT_TRUE(std::holds_alternative<std::vector<ShotCommand>>(parsed)) << std::get<std::string>(parsed);
    const auto& c = std::get<std::vector<ShotCommand>>(parsed);
    using K = ShotCommand::Kind;
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].kind, K::AimOnly);
    EXPECT_FLOAT_EQ(c[0].x, 1.5f);
    EXPECT_FLOAT_EQ(c[0].y, -2.f);
    EXPECT_EQ(c[1].kind, K::Continue);
    EXPECT_TRUE(c[1].buy);
    EXPECT_FALSE(c[2].buy);
    const std::vector<K> plain{K::Pause, K::Close, K::Buy, K::Music, K::Sound};
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(c[3 + i].kind, plain[i]) << i;
}

TEST(ShotScript, NamesTheLineOfTheFirstFault) {
    const std::vector<std::pair<std::string, std::string>> faulty{
        {"aim 1\n", "line 1"},      {"swap\naim 1 y\n", "line 2"},  {"cell -1 0\n", "line 1"},
        {"cell 1.5 2\n", "line 1"}, {"booster SHIELD\n", "line 1"}, {"wait -2\n", "line 1"},
        {"swap now\n", "line 1"},   {"\n\nshoot\n", "line 3"},      {"aim nan 1\n", "line 1"},
        {"aim-only 2\n", "line 1"}, {"continue maybe\n", "line 1"}, {"continue\n", "line 1"},
        {"buy 3\n", "line 1"},
    };
    for (const auto& [text, where] : faulty) {
        std::istringstream in(text);
        auto parsed = ParseShotScript(in);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
        EXPECT_EQ(std::get<std::string>(parsed).rfind(where + ":", 0), 0u) << std::get<std::string>(parsed);
    }
}

TEST(SimJson, EscapesTextAndWritesResultLines) {
    EXPECT_EQ(JsonString("a\"b\\c\nd\x01"), "\"a\\\"b\\\\c\\nd\\u0001\"");
    // Well-formed characters pass; a byte that is not UTF-8 becomes U+FFFD, so the line stays JSON.
    EXPECT_EQ(JsonString("caf\xC3\xA9 \xFF\xC3"), "\"caf\xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(JsonNumber(0.9), "0.9");
    EXPECT_EQ(JsonNumber(-4.95), "-4.95");
    EXPECT_EQ(JsonNumber(3), "3");
    RunSummary s{"error", 10, 0, 2, 3, "bad \"file\"", {}};
    EXPECT_EQ(ResultLine(s),
              "{\"result\":\"error\",\"score\":10,\"stars\":0,\"shots\":2,\"moves_left\":3,\"message\":\"bad "
              "\\\"file\\\"\"}");
    s.result = "win";
    // The message is still set in s, but the line for a win leaves it out.
    EXPECT_EQ(ResultLine(s).find("message"), std::string::npos);
}

}  // namespace
