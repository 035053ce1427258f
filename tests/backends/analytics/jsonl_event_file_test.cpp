// The local sink: one JSON line per event in the agreed format (analytics values keep their
// types, attribution values are texts, a bare event has {}), and the rotation that keeps three
// old files.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "backends/analytics/jsonl_event_file.h"
#include "tests/support/support.h"

namespace {

using namespace engine::analytics;
namespace fs = std::filesystem;

// 2027-01-02T11:22:33.456Z
const Clock::time_point kTime = Clock::time_point(std::chrono::milliseconds(1798888953456));

// Reads a file into lines without their newlines. A missing file gives an empty list, so callers
// check for emptiness where it matters.
std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(JsonlEventFileTest, EachEventIsOneLineInTheAgreedFormat) {
    testing_support::TempDir dir;
    JsonlEventFile file(dir.path() / "events.jsonl", "s-1");
    // The integer must stay 3 and the double 2.0, so a reader can still tell the types apart, and
    // the quotes inside the text must be escaped. The fixed kTime makes the whole line comparable
    // as text.
    file.Append(
        FromAnalytics(kTime, "START_LEVEL",
                      {{"game_level", std::int64_t{3}}, {"value", 2.0}, {"name", std::string("a \"b\"")}}));
    file.Append(FromAnalytics(kTime, "LOADING_START", {}));
    file.Append(FromAttribution(kTime, "LEVEL_START", {{"game_level", "3"}}));

    EXPECT_EQ(
        Lines(dir.path() / "events.jsonl"),
        (std::vector<std::string>{
            R"({"time":"2027-01-02T11:22:33.456Z","session":"s-1","service":"analytics","event":"START_LEVEL",)"
            R"("params":{"game_level":3,"value":2.0,"name":"a \"b\""}})",
            R"({"time":"2027-01-02T11:22:33.456Z","session":"s-1","service":"analytics",)"
            R"("event":"LOADING_START","params":{}})",
            R"({"time":"2027-01-02T11:22:33.456Z","session":"s-1","service":"attribution",)"
            R"("event":"LEVEL_START","params":{"game_level":"3"}})"}));
}

TEST(JsonlEventFileTest, AFullFileRotatesKeepingThreeOldOnesAndTheNewestEventsLast) {
    testing_support::TempDir dir;
    const fs::path path = dir.path() / "events.jsonl";
    // The extra byte is the newline. Numbers 10 to 39 all have two digits, so each line has this
    // same length and the limit is exactly four lines.
    const std::size_t lineBytes = JsonLine(FromAnalytics(kTime, "LV1_SHOOT10", {}), "s").size() + 1;
    JsonlEventFile file(path, "s", 4 * lineBytes);  // four lines a file
    // Thirty events fill more than the four files that may remain, so the oldest ones must be
    // dropped.
    for (int i = 10; i < 40; ++i) file.Append(FromAnalytics(kTime, "LV1_SHOOT" + std::to_string(i), {}));

    for (const char* kept : {"", ".1", ".2", ".3"}) {
        const auto lines = Lines(path.string() + kept);
        EXPECT_LE(lines.size(), 4u) << kept;
        EXPECT_LE(fs::file_size(path.string() + kept), 4 * lineBytes);
    }
    EXPECT_FALSE(fs::exists(path.string() + ".4"));
    const auto newest = Lines(path);
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(nlohmann::json::parse(newest.back())["event"], "LV1_SHOOT39");
    // The .1 file holds the four events just before the current file's. With two lines in the
    // current file, 38 and 39, it starts at 40 - 2 - 4 = 34.
    EXPECT_EQ(nlohmann::json::parse(Lines(path.string() + ".1").front())["event"],
              "LV1_SHOOT" + std::to_string(40 - newest.size() - 4));
}

TEST(JsonlEventFileTest, AFolderThatCannotBeWrittenLosesTheEventsQuietly) {
    testing_support::TempDir dir;
    // The parent folder does not exist. Neither the constructor nor the appends may throw or
    // create it, and the second append shows that a failed write does not break the next one.
    JsonlEventFile file(dir.path() / "missing" / "events.jsonl", "s");
    file.Append(FromAnalytics(kTime, "LOADING_START", {}));
    file.Append(FromAnalytics(kTime, "LOADING_FINISH", {}));
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

}  // namespace
