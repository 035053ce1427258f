// The level-file scan: move limits by level, hard marks, re-reading only changed files and
// writing the stored lists once per scan.

#include "model/level_catalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "tests/model/model_fixture.h"
#include "tests/support/support.h"

using namespace hexpop;
namespace fs = std::filesystem;
namespace Prefs = engine::PlayerPrefs;

namespace {

constexpr int kSlots = 1116;

/// An in-memory store that counts the writes of each key.
class CountingStore : public engine::SettingsStore {
  public:
    std::map<std::string, int, std::less<>> writes;
    int GetInt(std::string_view k, int d) const override { return inner_->GetInt(k, d); }
    void SetInt(std::string_view k, int v) override {
        ++writes[std::string(k)];
        inner_->SetInt(k, v);
    }
    std::string GetString(std::string_view k, std::string_view d) const override {
        return inner_->GetString(k, d);
    }
    void SetString(std::string_view k, std::string_view v) override {
        ++writes[std::string(k)];
        inner_->SetString(k, v);
    }
    bool HasKey(std::string_view k) const override { return inner_->HasKey(k); }
    void DeleteKey(std::string_view k) override { inner_->DeleteKey(k); }
    void DeleteAll() override { inner_->DeleteAll(); }
    bool Save() override { return inner_->Save(); }
    int Writes(std::string_view k) const {
        auto it = writes.find(k);
        return it == writes.end() ? 0 : it->second;
    }

  private:
    std::unique_ptr<engine::SettingsStore> inner_ = engine::MakeMemorySettingsStore();
};

/// A levels folder of our own, filled from tests/model/fixtures/Levels (levels 1-4 and 6).
class LevelCatalogTest : public testing_support::EngineTest {
  protected:
    LevelCatalogTest() {
        model_testing::ResetModelState();
        Prefs::SetStore(store);
        fs::copy(testing_support::SourceDir() / "tests/model/fixtures/Levels", levels());
        engine_->set_assetsRoot(assets_.path());
    }
    ~LevelCatalogTest() override { model_testing::ResetModelState(); }

    fs::path levels() const { return assets_.path() / "Levels"; }
    /// Rewrites a level's file with a modification time `ahead` seconds past its old one (a
    /// filesystem's clock may be too coarse to tell two quick writes apart).
    void Rewrite(int level, const std::string& text, int ahead = 5) {
        fs::path file = levels() / ("level-" + std::to_string(level) + ".txt");
        std::error_code ec;
        auto before = fs::last_write_time(file, ec);
        std::ofstream(file, std::ios::trunc) << text;
        if (!ec) fs::last_write_time(file, before + std::chrono::seconds(ahead));
    }
    static int Moves(int level) { return MainModel::player.levelsMoveCount.at(level - 1); }

    testing_support::TempDir assets_;
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
};

}  // namespace

TEST_F(LevelCatalogTest, EachLimitGoesToItsOwnLevelAndAMissingFileShiftsNothing) {
    // Lists an older build stored: one too long (a second build appended a 1116th entry), one short.
    for (int stored : {1116, 3}) {
        model_testing::ResetModelState();
        Prefs::SetStore(store);
        std::vector<int> old(static_cast<std::size_t>(stored), 99);
        MainModel::player.levelsMoveCount = old;
        model_testing::LogCapture log;
        LevelCatalog::Scan(1, kSlots);
        ASSERT_EQ(MainModel::player.levelsMoveCount.size(), 1115u) << stored;
        EXPECT_EQ(Moves(1), 25);
        EXPECT_EQ(Moves(2), 30);  // a CRLF file
        EXPECT_EQ(Moves(3), 99) << "a bad LIMIT line keeps the slot";
        EXPECT_EQ(Moves(4), 33);
        EXPECT_EQ(Moves(5), stored > 5 ? 99 : 0) << "level 5 has no file";
        EXPECT_EQ(Moves(6), 40);
        EXPECT_EQ(MainModel::GetLevelMoves(6), 40);
        EXPECT_EQ(log.Count("\"LIMIT 0/x\""), 1);
        EXPECT_EQ(log.Count("no file for 1110 level(s) (5, 7, 8"), 1) << "one line for every gone file";

        LevelCatalog::Scan(1, kSlots);  // the map built again
        EXPECT_EQ(MainModel::player.levelsMoveCount.size(), 1115u);
        EXPECT_EQ(Moves(6), 40);
        EXPECT_EQ(log.lines.size(), 2u) << "nothing new to report";
        LevelCatalog::Forget();
    }
}

TEST_F(LevelCatalogTest, OnlyNewAndChangedFilesAreReadAgain) {
    EXPECT_EQ(LevelCatalog::Scan(1, kSlots).filesRead, 5);
    EXPECT_EQ(LevelCatalog::Scan(1, kSlots).filesRead, 0);

    Rewrite(2, "LIMIT 0/31\n");
    Rewrite(5, "LIMIT 0/50\n");     // a file that was missing appears
    Rewrite(6, "LIMIT 0/41\n", 0);  // new content, the same modification time: not looked at
    LevelCatalog::ScanResult again = LevelCatalog::Scan(1, kSlots);
    EXPECT_EQ(again.filesRead, 2);
    EXPECT_EQ(Moves(2), 31);
    EXPECT_EQ(Moves(5), 50);
    EXPECT_EQ(Moves(6), 40);

    fs::remove(levels() / "level-2.txt");  // a file that goes keeps what it said
    EXPECT_EQ(LevelCatalog::Scan(1, kSlots).filesRead, 0);
    EXPECT_EQ(Moves(2), 31);
}

TEST_F(LevelCatalogTest, AnUnreadableFileKeepsItsLevelAndIsTriedAgain) {
    fs::remove(levels() / "level-4.txt");
    fs::create_directory(levels() / "level-4.txt");  // there, but not a file
    MainModel::UpdateLevelsMove(4, 12, false);
    model_testing::LogCapture log;
    EXPECT_EQ(LevelCatalog::Scan(4, 4).filesRead, 0);
    EXPECT_EQ(Moves(4), 12);
    EXPECT_EQ(log.Count("cannot read Levels/level-4.txt"), 1);
    fs::remove(levels() / "level-4.txt");
    Rewrite(4, "LIMIT 0/44\n");
    EXPECT_EQ(LevelCatalog::Scan(4, 4).filesRead, 1);
    EXPECT_EQ(Moves(4), 44);
}

TEST_F(LevelCatalogTest, TheStoredListsAreWrittenOncePerScanAndOnlyWhenTheyChanged) {
    LevelCatalog::Scan(1, kSlots);
    EXPECT_EQ(store->Writes("levels-move-count"), 1);
    EXPECT_EQ(store->Writes("hard-levels"), 1);
    EXPECT_EQ(Prefs::GetString("hard-levels"), "1,4");

    LevelCatalog::Scan(1, kSlots);
    EXPECT_EQ(store->Writes("levels-move-count"), 1);
    EXPECT_EQ(store->Writes("hard-levels"), 1);

    Rewrite(2, "LIMIT 0/30\nHARD_LEVEL 1\n");  // read again: the same limit, a new hard mark
    LevelCatalog::Scan(1, kSlots);
    EXPECT_EQ(store->Writes("levels-move-count"), 1);
    EXPECT_EQ(store->Writes("hard-levels"), 2);

    // A new process: the lists load from the store and the first scan finds nothing new.
    std::string moves = Prefs::GetString("levels-move-count");
    ResetAllHubState();
    MainModel::LoadUserInfo();
    LevelCatalog::Scan(1, kSlots);
    EXPECT_EQ(store->Writes("levels-move-count"), 1);
    EXPECT_EQ(store->Writes("hard-levels"), 2);
    EXPECT_EQ(Prefs::GetString("levels-move-count"), moves);
}

TEST_F(LevelCatalogTest, HardMarksComeOnlyFromAHardLevelLineAndStay) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<int> before, after;
    };
    const Case cases[] = {
        {"HARD_LEVEL 1 adds", "LIMIT 0/20\nHARD_LEVEL 1\n", {}, {8}},
        {"fields after the first", "HARD_LEVEL 1/0/7\n", {3}, {3, 8}},
        {"no HARD_LEVEL line", "LIMIT 0/20\nSTARS 1/2/3\n", {}, {}},
        {"another first field", "HARD_LEVEL 0\n", {}, {}},
        {"a level once hard stays", "HARD_LEVEL 0\n", {8}, {8}},
        {"no second copy", "HARD_LEVEL 1\nHARD_LEVEL 1\n", {8}, {8}},
        {"a keyword without its space", "HARD_LEVEL1\n", {}, {}},
    };
    for (const Case& c : cases) {
        MainModel::player.hardLevels = c.before;
        LevelCatalog::ProcessGameDataFromString(c.text, 8);
        EXPECT_EQ(MainModel::player.hardLevels, c.after) << c.what;
    }
}

TEST_F(LevelCatalogTest, AMalformedLimitLineIsLoggedAndKeepsTheSlot) {
    struct Case {
        const char* line;
        int moves;  // -1: malformed, the slot keeps 7
    };
    const Case cases[] = {
        {"LIMIT 0/25", 25},  {"LIMIT  0 / 31 \r", 31}, {"LIMIT x/12", 12},
        {"LIMIT 0//14", 14}, {"LIMIT 25", -1},         {"LIMIT 0/", -1},
        {"LIMIT 0/-3", -1},  {"LIMIT 0/2x", -1},       {"LIMIT 0/99999999999", -1},
    };
    for (const Case& c : cases) {
        MainModel::UpdateLevelsMove(9, 7, false);
        model_testing::LogCapture log;
        LevelCatalog::ProcessGameDataFromString(std::string(c.line) + "\n", 9);
        EXPECT_EQ(MainModel::GetLevelMoves(9), c.moves < 0 ? 7 : c.moves) << c.line;
        EXPECT_EQ(log.lines.size(), c.moves < 0 ? 1u : 0u) << c.line;
    }
}
