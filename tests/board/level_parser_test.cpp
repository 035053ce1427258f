// The level text format: what a good file yields, and how a bad one is refused.

#include <gtest/gtest.h>

#include "board/level_parser.h"

using hexpop::LevelData;
using hexpop::ParseLevelText;

namespace {

const char* const kExample =
    "SIZE 11/30\n"
    "LIMIT 0/25\n"
    "HARD_LEVEL 1/3\n"
    "STARS 1000/3000/6000\n"
    "DEFINED_BULLET 0-1-2-0-1-2-3-3-0-1-2-0-1-2-3-3-0-1-2-0-1-2-3-3-0-5-5\n"
    "0 0 1 1 2 2 3 3 4 4 5\n"
    "1 1 2 2 3 3 4 4 5 5 5\n"
    "\n"
    "-1 -1 -1 6 6 6 6 6 -1 -1 -1\n";

TEST(LevelParser, ReadsEveryLineKindOfAGoodFile) {
    auto r = ParseLevelText(kExample, "level-1");
    ASSERT_TRUE(r.ok()) << r.error().Message();
    const LevelData& l = r.level();
    EXPECT_EQ(l.columns, 11);
    EXPECT_EQ(l.rowCount, 100) << "30 rows become the 100-row minimum";
    EXPECT_EQ(l.moveLimit, 25);
    // The sample lists 27 colours, so the last two are dropped.
    EXPECT_EQ(l.definedBulletColor.size(), 25u) << "exactly the move limit is read";
    EXPECT_EQ(l.stars, (std::array<int, 3>{1000, 3000, 6000}));
    EXPECT_TRUE(l.hardLevel);
    // Holds just the rows written in the file, although rowCount is already 100.
    ASSERT_EQ(l.rows.size(), 3u) << "the empty line is dropped";
    EXPECT_EQ(l.rows[1].back(), -1) << "odd rows end empty whatever the file says";
    EXPECT_EQ(l.rows[0].back(), 5);
    // Six cells are -1 in the third row, and the seventh is the last cell of odd row 1, where the
    // 5 was replaced. The rows missing up to 100 are not counted.
    EXPECT_EQ(l.emptyCells, 7);
}

TEST(LevelParser, RowCountIsAtLeastAHundredAndKeepsLargerSizes) {
    EXPECT_EQ(ParseLevelText("SIZE 11/120\nLIMIT 0/1\n0 0 0 0 0 0 0 0 0 0 0\n", "f").level().rowCount, 120);
    EXPECT_EQ(ParseLevelText("SIZE 5/0\nLIMIT 0/1\n0 0 0 0 0\n", "f").level().rowCount, 100);
}

TEST(LevelParser, HeadersMayFollowTheRowsAndSpacingIsLoose) {
    // Row widths can be judged only once SIZE is known, here on the last line. LIMIT still has to
    // come before DEFINED_BULLET. Empty pieces between dashes are skipped, so "1--2-" yields 1 and
    // 2, and the blank line does not shift the parity of the next row.
    auto r = ParseLevelText(
        "0  1\t2 3 4\r\n\r\n5 4 3 2 1\r\nSTARS  10 / 20 / 30\r\nLIMIT 0/3\r\n"
        "DEFINED_BULLET 1--2-\r\nSIZE 5/10\r\n",
        "f");
    ASSERT_TRUE(r.ok()) << r.error().Message();
    EXPECT_EQ(r.level().rows[0], (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(r.level().rows[1], (std::vector<int>{5, 4, 3, 2, -1}));
    EXPECT_EQ(r.level().stars, (std::array<int, 3>{10, 20, 30}));
    EXPECT_EQ(r.level().definedBulletColor, (std::vector<int>{1, 2}))
        << "a list shorter than the limit is fine";
}

TEST(LevelParser, AShortBulletListPlaysWithAWarningNamingItsLine) {
    // The launcher draws the bullets past the list from the board's colours; the designer hears.
    auto shortList = ParseLevelText("SIZE 3/30\nLIMIT 0/5\nDEFINED_BULLET 1-2\n0 1 2\n", "levels/x.txt");
    ASSERT_TRUE(shortList.ok()) << shortList.error().Message();
    ASSERT_EQ(shortList.level().warnings.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the wording after it stays free.
    EXPECT_EQ(shortList.level().warnings[0].rfind(
                  "levels/x.txt, line 3: DEFINED_BULLET lists 2 colours for 5 moves", 0),
              0u)
        << shortList.level().warnings[0];
    // Neither a list longer than the limit, which is cut, nor a missing list is worth a warning.
    for (const char* fine :
         {"SIZE 3/30\nLIMIT 0/2\nDEFINED_BULLET 1-2-3\n0 1 2\n", "SIZE 3/30\nLIMIT 0/2\n0 1 2\n"})
        EXPECT_TRUE(ParseLevelText(fine, "f").level().warnings.empty()) << fine;
}

TEST(LevelParser, ALaterLimitCutsTheBulletListReadEarlier) {
    // Found by the parser fuzzer.
    auto r = ParseLevelText("SIZE 1/30\nLIMIT 0/5\nDEFINED_BULLET 1-2-3-4-5\nLIMIT 0/2\n0\n", "f");
    ASSERT_TRUE(r.ok());
    // The limit in force at the end counts: five colours were accepted under the first LIMIT, then
    // trimmed to two.
    EXPECT_EQ(r.level().definedBulletColor, (std::vector<int>{1, 2}));
}

TEST(LevelParser, AFileWithoutSizeKeepsThePreviousSize) {
    // The third argument is the size to fall back on; its 3 columns are what the row of three
    // values is checked against.
    auto r = ParseLevelText("LIMIT 0/2\n1 1 1\n", "f", hexpop::GridSize{3, 100});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.level().columns, 3);
    EXPECT_FALSE(ParseLevelText("LIMIT 0/2\n1 1 1\n", "f").ok()) << "nothing to keep on the first level";
}

// The name becomes part of the test's name, so it must be letters, digits or underscores. The last
// field is a fragment looked for anywhere in the fault text, not the full message.
struct BadFile {
    const char* name;
    const char* text;
    int line;
    const char* what;
};

class LevelParserErrors : public testing::TestWithParam<BadFile> {};

TEST_P(LevelParserErrors, NameTheFileTheLineAndTheFault) {
    const BadFile& bad = GetParam();
    auto r = ParseLevelText(bad.text, "level-7");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().file, "level-7");
    EXPECT_EQ(r.error().line, bad.line) << r.error().Message();
    EXPECT_NE(r.error().what.find(bad.what), std::string::npos) << r.error().Message();
    EXPECT_EQ(r.error().Message().rfind("level-7", 0), 0u);
}

/// Every cell of a 2 × 100 grid holds a bubble (the odd rows' last cell is always empty).
const char* FullGrid() {
    // BadFile keeps a bare pointer, so the text must outlive this call; the static string is built
    // once and stays until the program ends.
    static const std::string text = [] {
        std::string t = "SIZE 2/100\nLIMIT 0/9\n";
        for (int y = 0; y < 100; ++y) t += "1 2\n";
        return t;
    }();
    return text.c_str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelParserErrors,
    testing::Values(
        BadFile{"NotANumberInARow", "SIZE 3/10\nLIMIT 0/5\n0 0 0\n0 x 0\n", 4, "\"x\" is not a whole number"},
        BadFile{"TrailingGarbage", "SIZE 3/10\nLIMIT 0/5\n0 0 1a\n", 3, "not a whole number"},
        BadFile{"OverflowingNumber", "SIZE 3/10\nLIMIT 0/99999999999\n0 0 0\n", 2, "not a whole number"},
        BadFile{"BadStars", "SIZE 3/10\nLIMIT 0/5\nSTARS 10/2o/30\n0 0 0\n", 3, "STARS"},
        BadFile{"ShortStars", "SIZE 3/10\nLIMIT 0/5\nSTARS 10/20\n0 0 0\n", 3, "three thresholds"},
        BadFile{"ShortRow", "SIZE 3/10\nLIMIT 0/5\n0 0 0\n0 0\n", 4, "has 2 values, expected 3"},
        BadFile{"LongRowBeforeSize", "LIMIT 0/5\n0 0 0 0\nSIZE 3/10\n", 2, "expected 3"},
        BadFile{"BulletsBeforeLimit", "SIZE 3/10\nDEFINED_BULLET 0-1\nLIMIT 0/5\n0 0 0\n", 2,
                "before any LIMIT"},
        BadFile{"NoLimit", "SIZE 3/10\n0 0 0\n", 0, "no LIMIT"},
        BadFile{"NoRows", "SIZE 3/10\nLIMIT 0/5\n", 0, "no grid rows"},
        BadFile{"NotAKind", "SIZE 3/10\nLIMIT 0/5\n0 68 0\n", 3, "not a bubble kind"},
        BadFile{"AbsurdColumns", "SIZE 100000/10\nLIMIT 0/5\n0\n", 1, "columns"},
        BadFile{"AbsurdMoves", "SIZE 3/10\nLIMIT 0/100000\n0 0 0\n", 2, "moves"},
        // Levels that would never end: no move, nothing to clear, or no row left for a shot.
        BadFile{"NoMoves", "SIZE 3/10\nLIMIT 0/0\n0 1 2\n", 2, "LIMIT gives no moves"},
        BadFile{"NothingToClear", "SIZE 3/10\nLIMIT 0/5\n-1 -1 -1\n-1 -1 -1\n", 0, "no bubble to clear"},
        BadFile{"BubblesDownToTheLastRow", FullGrid(), 102, "no row below it"},
        BadFile{"MoreRowsThanTheGrid",
                "SIZE 1/0\nLIMIT 0/1\n"
                "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0"
                "\n0\n0\n"
                "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0"
                "\n0\n0\n"
                "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0"
                "\n0\n0\n"
                "0\n0\n",
                103, "grid holds 100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelParser, SkipsAByteOrderMarkAndQuotesBadPiecesAsWholeCharacters) {
    // If the three mark bytes stayed in front of SIZE, the first line would not be recognised as a
    // header.
    auto withMark = ParseLevelText("\xEF\xBB\xBFSIZE 3/10\nLIMIT 0/5\n0 1 2\n", "level-7");
    ASSERT_TRUE(withMark.ok()) << withMark.error().Message();
    EXPECT_EQ(withMark.level().columns, 3);
    // 'a' and 13 two-byte characters: a cut at 24 bytes would split the twelfth; it backs off to 23.
    std::string piece = "a";
    // The piece is 1 + 13 * 2 = 27 bytes long, enough to be shortened; the 23 bytes kept are the
    // 'a' and eleven whole characters.
    for (int i = 0; i < 13; ++i) piece += "\xC3\xA9";
    auto bad = ParseLevelText("SIZE 3/10\nLIMIT 0/5\n0 " + piece + " 0\n", "level-7");
    ASSERT_FALSE(bad.ok());
    const std::string& what = bad.error().what;
    EXPECT_NE(what.find("\"" + piece.substr(0, 23) + "...\""), std::string::npos) << what;
}

TEST(LevelParser, HardLevelFlagAlone) {
    // Only the first number decides. The text needs no LIMIT or rows, and one without the header
    // reads as not hard instead of failing.
    EXPECT_TRUE(hexpop::ReadHardLevelFlag("SIZE 3/3\nHARD_LEVEL 1/0\n"));
    EXPECT_FALSE(hexpop::ReadHardLevelFlag("HARD_LEVEL 0/1\n"));
    EXPECT_FALSE(hexpop::ReadHardLevelFlag("garbage"));
}

}  // namespace
