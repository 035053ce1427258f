// The level files the game ships: every one parses and agrees with the designers' table, and the
// generator rebuilds a sample of them byte for byte from the table.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/level_parser.h"
#include "content/calibration.h"
#include "content/calibration_table.h"
#include "content/difficulty_curve.h"
#include "tests/support/support.h"

using namespace hexpop::content;

namespace {

std::string Read(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are on disk, which the byte-for-byte comparison below
    // depends on. A file that cannot be opened reads as empty text, not as an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path Assets() { return testing_support::SourceDir() / "assets"; }

std::string LevelText(int level) {
    return Read(Assets() / "Levels" / ("level-" + std::to_string(level) + ".txt"));
}

// Parsed on first use and shared by both tests. A table that cannot be read becomes an empty one,
// so the failure shows up in the record count or in a null Find.
const CalibrationTable& Table() {
    static const CalibrationTable table = [] {
        auto t = ReadCalibrationTable(Read(Assets() / "level-calibration.md"));
        return t ? *t : CalibrationTable{};
    }();
    return table;
}

std::vector<int> AllLevels() {
    std::vector<int> out;
    for (int l = 1; l <= kMapLevels; ++l) out.push_back(l);
    // Challenge levels have their own number range, so they are appended after the map levels.
    for (int i = 0; i < kChallengeLevels; ++i) out.push_back(kFirstChallengeLevel + i);
    return out;
}

/// Entries of the raw DEFINED_BULLET line (the parser keeps only the move limit's worth).
int RawBulletCount(const std::string& text) {
    std::size_t at = text.find("DEFINED_BULLET ");
    if (at == std::string::npos) return 0;
    // If the line is the last one and has no newline, the length runs past the end and substr
    // stops at the end of the text.
    std::string line = text.substr(at, text.find('\n', at) - at);
    // Entries are joined by dashes, so "3-0-2" has two dashes and counts as three.
    return static_cast<int>(std::count(line.begin(), line.end(), '-')) + 1;
}

int PlusBubbles(const hexpop::LevelData& data) {
    int n = 0;
    for (const auto& row : data.rows)
        for (int v : row) n += v >= 16 && v <= 21;
    return n;
}

}  // namespace

TEST(ShippedLevels, EveryFileParsesAndAgreesWithItsTableLine) {
    ASSERT_EQ(Table().records.size(), AllLevels().size()) << "the table has one line per level file";
    for (int level : AllLevels()) {
        const std::string name = "level-" + std::to_string(level);
        const std::string text = LevelText(level);
        auto parsed = hexpop::ParseLevelText(text, name);
        // The checks below read the parsed level and its record, so a failure of either ends the
        // test; the other mismatches are reported and the loop goes on.
        ASSERT_TRUE(parsed.ok()) << parsed.error().Message();
        const hexpop::LevelData& d = parsed.level();
        const LevelRecord* record = Table().Find(level);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(d.columns, 11) << name;
        EXPECT_EQ(d.moveLimit, record->moveLimit) << name;
        EXPECT_EQ(d.stars, record->stars) << name;
        EXPECT_EQ(d.hardLevel, IsHardLevel(level)) << name;
        EXPECT_EQ(d.hardLevel, record->hard) << name;
        EXPECT_GT(d.moveLimit, 0) << name;
        EXPECT_TRUE(d.stars[0] > 0 && d.stars[0] < d.stars[1] && d.stars[1] < d.stars[2]) << name;
        // With 20 moves and 3 plus bubbles the raw line must hold 26 entries. The count comes from
        // the text because the parsed list is cut to the move limit.
        EXPECT_EQ(RawBulletCount(text), d.moveLimit + 2 * PlusBubbles(d))
            << name << ": one bullet per move, two more per plus bubble";
        EXPECT_GE(record->wins, RequiredWins(level, d.hardLevel, record->seeds))
            << name << " was not won often enough";
        EXPECT_GT(record->seeds, 0) << name << " was never played by the bot";
        EXPECT_GT(record->playerSeeds, 0) << name << " was never played by the player model";
    }
}

TEST(ShippedLevels, ASampleRegeneratesByteForByteFromTheTable) {
    std::vector<int> sample{kFirstChallengeLevel, kFirstChallengeLevel + kChallengeLevels - 1};
    for (int l = 1; l <= 30; ++l) sample.push_back(l);
    // Every 37th level, starting past the first thirty so that none is built twice: 37, 74, 111
    // and so on.
    for (int l = 37; l <= kMapLevels; l += 37) sample.push_back(l);
    for (int level : sample) {
        const LevelRecord* record = Table().Find(level);
        ASSERT_NE(record, nullptr) << level;
        // Seed and version come from the table, so the comparison holds for the generator version
        // that the table names.
        EXPECT_EQ(RebuildLevel({Table().seed, Table().version, level, 0}, *record), LevelText(level))
            << "level " << level << " does not come out of the generator as shipped";
    }
}
