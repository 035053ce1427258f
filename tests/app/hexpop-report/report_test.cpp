// hexpop-report: each action counted once per level from small event logs, bad lines skipped and
// counted, the rotated files read oldest first, and the program's table and chart.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/hexpop-report/event_line.h"
#include "app/hexpop-report/funnel_chart.h"
#include "app/hexpop-report/level_tally.h"
#include "app/hexpop-report/report.h"
#include "tests/support/support.h"

namespace {

namespace fs = std::filesystem;
using namespace hexpop::report;

fs::path Fixture(const std::string& name) {
    return testing_support::SourceDir() / "tests/app/hexpop-report/fixtures" / name;
}

struct Read {
    LevelTally tally;
    ReadSummary summary;
};
// InputFiles turns the path into the list of files to read, and ReadFiles fills the tally and the
// summary side by side, so a test can check the counts and the reading itself from one pass.
Read ReadFixture(const std::string& name, bool rotated = false) {
    Read r;
    ReadFiles(InputFiles(Fixture(name), rotated), r.tally, r.summary);
    return r;
}

// Values go in by position, so this order must match the fields of LevelCounts. All six share a
// type, and a swapped pair would still compile.
LevelCounts Counts(long starts, long wins, long fails, long retries, long boosters, long videos) {
    return {starts, wins, fails, retries, boosters, videos};
}

TEST(HexpopReport, EventNamesMapToWhatTheyCountWithTheNumberedTwinsLeftOut) {
    // Several rows differ only slightly, to pin down the edges. A number alone does not make a
    // twin: WATCH_AD_REVIVE_2 is a video and LV4_NEXT leaves the level. LEVEL_START_ with nothing
    // after the underscore is neither a start nor a twin.
    const std::pair<const char*, EventKind> cases[] = {
        {"LEVEL_START", EventKind::Start},
        {"LEVEL_START_7", EventKind::Twin},
        {"COMPLETE_LEVEL", EventKind::Win},
        {"COMPLETE_LEVEL_20", EventKind::Twin},
        {"FAIL_LEVEL", EventKind::Fail},
        {"RETRY_LEVEL", EventKind::Retry},
        {"IMPRESSION_PAUSE_RETRY", EventKind::Retry},
        {"IMPRESSION_USE_BEAM", EventKind::Booster},
        {"IMPRESSION_USE_HAMMER", EventKind::Other},
        {"LV3_USE_BOMB", EventKind::Twin},
        {"LV9_USE_BEAM_2", EventKind::Twin},
        {"IMPRESSION_CLICK_BOMB", EventKind::Other},
        {"WATCH_AD_REVIVE_2", EventKind::Video},
        {"WATCH_AD_LUCKY_SPIN", EventKind::Video},
        {"WATCH_SPIN_AD_3", EventKind::Twin},
        {"WATCH_BONUSGIFT_1", EventKind::Twin},
        {"WATCH_TREASURE_KEY_2", EventKind::Twin},
        {"LV3_WATCH_INGAME_COIN", EventKind::Twin},
        {"WATCH_SPIN_REWARD_COIN25", EventKind::Other},
        {"LV4_NEXT", EventKind::Leave},
        {"NEXT_LEVEL", EventKind::Leave},
        {"BACK_HOME_LEVEL", EventKind::Leave},
        {"IMPRESSION_PAUSE_BACK_HOME", EventKind::Leave},
        {"CHALLENGE_START_LV_3", EventKind::Leave},
        {"LOADING_START", EventKind::Leave},
        {"LV4_PAUSE", EventKind::Other},
        {"LEVEL_START_", EventKind::Other},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the event name in the message tells
    // which row failed.
    for (const auto& [event, kind] : cases) EXPECT_EQ(Classify(event), kind) << event;
}

TEST(HexpopReport, APlayersLevelsAreCountedOnceEachWithBoostersAndVideosInTheLevelBeingPlayed) {
    const Read r = ReadFixture("events.jsonl");
    ASSERT_EQ(r.tally.levels().size(), 2u);
    EXPECT_EQ(r.tally.levels().at(1),
              Counts(2, 1, 1, 1, 2, 2));  // the booster video after the retry counts here
    EXPECT_EQ(r.tally.levels().at(2), Counts(2, 1, 0, 1, 0, 0));
    EXPECT_EQ(r.tally.outside(), Counts(0, 0, 0, 0, 0, 1));  // the lucky-spin video in the menu
    EXPECT_EQ(r.tally.analyticsLines(), r.tally.attributionLines());
    EXPECT_EQ(r.summary.bad, 0);
}

TEST(HexpopReport, RotatedFilesAreReadOldestFirstSoASessionGoesOnAcrossThem) {
    // Order matters because boosters and videos go to the level being played. Read newest first,
    // those in the newer file would come before their level's start and be counted outside it.
    const Read all = ReadFixture("rotated/events.jsonl", true);
    EXPECT_EQ(all.tally.levels().at(5), Counts(1, 0, 1, 0, 2, 1));
    // Two files read and two missing make four paths tried; a rotated file that does not exist is
    // listed rather than treated as a bad line.
    EXPECT_EQ(all.summary.read.size(), 2u);
    EXPECT_EQ(all.summary.missing.size(), 2u);  // .3 and .2 were never written

    const Read newest = ReadFixture("rotated/events.jsonl");
    // The fail still reaches level 5 without its start, because a fail names its own level.
    // Boosters and videos rely on an earlier start, so here they fall outside.
    EXPECT_EQ(newest.tally.levels().at(5), Counts(0, 0, 1, 0, 0, 0));
    EXPECT_EQ(newest.tally.outside(), Counts(0, 0, 0, 0, 1, 1));  // its level started in the older file
}

TEST(HexpopReport, BadLinesAreSkippedAndCountedWithTheirReasons) {
    const Read r = ReadFixture("bad.jsonl");
    EXPECT_EQ(r.summary.lines, 10);
    // Ten lines less eight bad ones leave two good ones, which are the start and the win expected
    // for level 3.
    EXPECT_EQ(r.summary.bad, 8);
    EXPECT_EQ(r.tally.levels().at(3), Counts(1, 1, 0, 0, 0, 0));
    // Stops the test here if samples are missing, since the checks below index into the list.
    ASSERT_EQ(r.summary.badSamples.size(), 8u);
    EXPECT_NE(r.summary.badSamples[0].find("bad.jsonl:2: not a JSON object"), std::string::npos);
    EXPECT_NE(r.summary.badSamples[2].find("unknown service \"metrics\""), std::string::npos);
    EXPECT_NE(r.summary.badSamples[3].find("FAIL_LEVEL without an integer \"game_level\""),
              std::string::npos);
}

TEST(HexpopReport, AnEventLineKeepsItsTypedParameters) {
    std::string why;
    auto line = ParseEventLine(
        R"({"time":"2027-01-02T11:22:33.456Z","session":"s1","service":"analytics","event":"ad_impression",)"
        R"("params":{"value":0.0123,"currency":"USD","game_level":3}})",
        why);
    // Must stop the test on failure, because the lines below dereference the result.
    ASSERT_TRUE(line) << why;
    EXPECT_EQ(line->session, "s1");
    // std::get throws when the variant holds another type, so this checks the stored type as well.
    // Exact comparison works because both sides are the same decimal rounded to the nearest
    // double.
    EXPECT_EQ(std::get<double>(line->params.at("value")), 0.0123);
    EXPECT_EQ(std::get<std::string>(line->params.at("currency")), "USD");
    EXPECT_EQ(line->IntParam("game_level"), 3);
    // Asking for an integer where a string is stored gives nothing instead of an error.
    EXPECT_EQ(line->IntParam("currency"), std::nullopt);
    // A line with no "params" at all is still valid.
    EXPECT_TRUE(
        ParseEventLine(R"({"time":"t","session":"s","service":"analytics","event":"LOADING_START"})", why));
}

TEST(HexpopReport, TheChartHasAPairOfBarsPerLevelScaledToTheMostStarts) {
    std::map<int, LevelCounts> levels{{1, Counts(40, 30, 10, 0, 0, 0)}, {2, Counts(28, 7, 21, 0, 0, 0)}};
    const std::string svg = FunnelSvg(levels);
    // rfind from position 0 can match only at the very start, so nothing may come before the svg
    // tag.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    // The rate is wins over starts: 30 of 40 is 75%, and 7 of 28 below is 25%.
    EXPECT_NE(svg.find("<title>Level 1: 40 starts, 30 wins (75%)</title>"), std::string::npos);
    EXPECT_NE(svg.find("<title>Level 2: 28 starts, 7 wins (25%)</title>"), std::string::npos);
    EXPECT_NE(svg.find(">50</text>"), std::string::npos);  // the axis tops at 50
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_NE(FunnelSvg({}).find("</svg>"), std::string::npos);  // an empty log still gives a chart
}

// Runs the built program through the shell, so the caller must quote arguments the way a shell
// expects. Error output is merged into the returned text, which lets a failed check show what the
// program complained about.
std::string RunReport(const std::string& arguments, int& status) {
    const std::string command = std::string(HEXPOP_BINARY_DIR) + "/app/hexpop-report " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // Called only after the output is read to its end, so the program cannot block on a full pipe.
    // The result is a wait status rather than the bare exit code; 0 still means a normal exit with
    // code 0.
    status = pclose(pipe);
    return out;
}

TEST(HexpopReport, TheProgramPrintsTheTableAndWritesTheChart) {
    testing_support::TempDir dir;
    const fs::path svg = dir.path() / "funnel.svg";
    int status = 0;
    const std::string out =
        RunReport("--data-dir " + Fixture("rotated").string() + " --rotated --svg " + svg.string(), status);
    EXPECT_EQ(status, 0) << out;
    // The spacing is matched exactly, so changing a column's width means changing this header and
    // the row below.
    EXPECT_NE(out.find("level       starts    wins   fails  retries  boosters  videos win rate"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("5                1       0       1        0         2       1       0%"),
              std::string::npos)
        << out;
    // The twelve lines yield only 1 start, 1 fail, 2 boosters and 1 video for level 5, so the
    // table does not count one action per line.
    EXPECT_NE(out.find("read 2 file(s), 12 lines: 6 analytics, 6 attribution"), std::string::npos) << out;
    // The chart is opened only once RunReport has returned, when the program has ended and its
    // file is complete.
    std::ifstream chart(svg);
    std::stringstream text;
    text << chart.rdbuf();
    EXPECT_NE(text.str().find("<title>Level 5: 1 starts, 0 wins (0%)</title>"), std::string::npos);

    // Nothing creates none.jsonl, so this run has no log to read and must end with a failure.
    // `status` is overwritten, which is why the first run's value is checked earlier.
    RunReport((dir.path() / "none.jsonl").string() + " --svg ''", status);
    EXPECT_NE(status, 0);
}

}  // namespace
