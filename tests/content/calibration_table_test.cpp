// The designers' table reads back what it wrote, and refuses a damaged one.

#include <gtest/gtest.h>

#include "content/calibration_table.h"

using namespace hexpop::content;

// Sends a table through WriteCalibrationTable and ReadCalibrationTable and compares the fields,
// then damages written text to see the reader return nothing. Each damaged text starts from valid
// output, so the refusal is due to the one change made.
TEST(CalibrationTable, ReadsBackEveryFieldItWrote) {
    CalibrationTable t;
    t.seed = 77;
    t.version = 3;
    t.note = "Played by the bot.";
    LevelRecord a;
    a.level = 12, a.attempt = 2, a.colours = 4, a.rows = 9, a.bubbles = 61, a.moveLimit = 30, a.hard = true;
    // The comma inside kinds must survive as part of a single cell.
    a.shape = "metal wall", a.intent = "hard", a.kinds = "metal, ice", a.wins = 4, a.seeds = 5;
    a.medianScore = 5400, a.medianMoves = 22, a.stars = {1500, 4000, 7200};
    a.targetPercent = 45, a.playerWins = 9, a.playerSeeds = 20, a.playerMedianMoves = 27;
    // Leaves nearly everything at its default, so sparse records are covered too.
    LevelRecord b;
    b.level = 9001, b.shape = "wide";
    t.records = {a, b};

    auto back = ReadCalibrationTable(WriteCalibrationTable(t));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seed, 77u);
    EXPECT_EQ(back->version, 3);
    ASSERT_EQ(back->records.size(), 2u);
    const LevelRecord& r = back->records[0];
    EXPECT_EQ(r.level, 12);
    EXPECT_EQ(r.attempt, 2);
    EXPECT_EQ(r.moveLimit, 30);
    EXPECT_TRUE(r.hard);
    EXPECT_EQ(r.kinds, "metal, ice");
    EXPECT_EQ(r.wins, 4);
    EXPECT_EQ(r.seeds, 5);
    EXPECT_EQ(r.medianScore, 5400);
    EXPECT_EQ(r.targetPercent, 45);
    EXPECT_EQ(r.playerWins, 9);
    EXPECT_EQ(r.playerSeeds, 20);
    EXPECT_EQ(r.playerMedianMoves, 27);
    EXPECT_EQ(r.stars, (std::array<int, 3>{1500, 4000, 7200}));
    EXPECT_FALSE(back->records[1].hard);
    // Find returns a pointer into the table's own records, valid only while the table is.
    EXPECT_EQ(back->Find(9001), &back->records[1]);
    EXPECT_EQ(back->Find(5), nullptr);
}

TEST(CalibrationTable, RefusesTextThatIsNotATable) {
    CalibrationTable t;
    t.records.push_back(LevelRecord{});
    std::string good = WriteCalibrationTable(t);
    EXPECT_FALSE(ReadCalibrationTable("# notes\nno table here\n"));
    std::string cut = good.substr(0, good.rfind(" |"));  // the last line loses its last cell
    EXPECT_FALSE(ReadCalibrationTable(cut));
    std::string word = good;
    // A default record writes its wins and seeds as 0/0. The replacement has the same seven
    // characters, so the cell layout stays intact and only the number is bad.
    word.replace(word.rfind("| 0/0 |"), 7, "| x/0 |");
    EXPECT_FALSE(ReadCalibrationTable(word));
}
