// The level map's records: node states and markers, the page list, the jump entry and the star
// total.

#include "menu/map_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"
#include "tests/support/support.h"

using namespace hexpop;
namespace Prefs = engine::PlayerPrefs;

namespace {

// Checks how the level map's data is derived from a player's progress. The first two tests call
// NodeForLevel directly with hand-written inputs, without the engine fixture; the MapDataTest ones
// write progress to the settings store, build the whole list with BuildMapData and look into its
// pages. They work on static MainModel fields and the settings store, so a value must be written
// before the build that should see it. 1116 is 186 pages of 6 nodes, one slot more than the last
// level, 1115.
constexpr int kSlots = 1116;

/// The levels (1 … 1116) whose node has `marker` set.
std::vector<int> Marked(const MapMarkerInputs& in, bool LevelNodeData::*marker) {
    // Stars and the hard flag are passed as 0 and false, so the result depends on the marker
    // inputs alone. Slot 1116 is scanned too, so a marker on the hidden node would show up as a
    // mismatch.
    std::vector<int> levels;
    for (int level = 1; level <= kSlots; ++level)
        if (NodeForLevel(level, in, 0, false).*marker) levels.push_back(level);
    return levels;
}

// Builds an expected list in strides of `step` up to slot 1116: Every(10, 20) gives 20, 30 … 1110.
// `step` must be above 0, or the loop would not end.
std::vector<int> Every(int step, int from, int skip = 0) {
    std::vector<int> levels;
    for (int level = from; level <= kSlots; level += step)
        if (level != skip) levels.push_back(level);
    return levels;
}

/// A levels folder of our own: level 3 is hard, the rest has no file.
class MapDataTest : public testing_support::EngineTest {
  protected:
    MapDataTest() {
        engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});  // the missing files
        std::filesystem::create_directories(assets_.path() / "Levels");
        std::ofstream(assets_.path() / "Levels" / "level-3.txt") << "LIMIT 0/22\nHARD_LEVEL 1\n";
        engine_->set_assetsRoot(assets_.path());
    }
    // The sink is set through a static call and would outlive the fixture, so the muting one is
    // replaced here.
    ~MapDataTest() override { engine::Debug::SetSink({}); }

    // Level 3 is on page 1, which is entry 186, at index (3 - 1) % 6 = 2. The reference points
    // into `map`, which must outlive it.
    static const LevelNodeData& Node(const MapData& map, int level) {
        return map.entries[static_cast<std::size_t>(EntryForLevel(level))]
            .nodes[static_cast<std::size_t>((level - 1) % kLevelPage)];
    }

    testing_support::TempDir assets_;
};

}  // namespace

TEST(MapMarkers, GiftAndGiftDropLevelsFollowTheNextLevelAndTheRemoteSteps) {
    struct Case {
        const char* what;
        MapMarkerInputs in;
        std::vector<int> giftDrop, gift;
    };
    // The inputs are topLevel, passLevel, gift step G and gift-drop step D; the next level N is
    // topLevel + 1. A 7 therefore means N 8, and D 5 gives 10. With topLevel 1115, N is 1116 and
    // the next multiple of both 8 and 4 is 1120, past the last slot.
    const Case cases[] = {
        {"D 5, N 8: the first multiple of 5 above 8", {7, false, 0, 5}, {10}, {}},
        {"D 5, N 10: above, not at", {9, false, 0, 5}, {15}, {}},
        {"G 10, N 8, D 4", {7, false, 10, 4}, {12}, Every(10, 10)},
        {"G 10, N 8, D 5: the gift-drop level has no gift", {7, false, 10, 5}, {10}, Every(10, 20)},
        {"defaults, T 0", {}, {4}, Every(8, 8)},
        {"G 0 and D 0 switch both off", {7, false, 0, 0}, {}, {}},
        {"below 0 too", {7, false, -10, -5}, {}, {}},
        {"all levels done: nothing left to mark", {1115, false, 8, 4}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Marked(c.in, &LevelNodeData::isGiftDrop), c.giftDrop) << c.what;
        EXPECT_EQ(Marked(c.in, &LevelNodeData::isGift), c.gift) << c.what;
    }
}

TEST(MapMarkers, NodesOpenUpToTheNextLevelAndTheJustPassedOneWaitsForItsStars) {
    struct Case {
        const char* what;
        int level, topLevel;
        bool passLevel;
        int stars;
        bool interact, isPassed, active;
        int shownStars;
    };
    // isPassed reaches one level further than interact: with topLevel 5, level 5 has both and
    // level 6 only isPassed. Stored stars are capped at 3, and the level equal to topLevel shows 0
    // while passLevel is set.
    const Case cases[] = {
        {"new player: level 1 open, empty stars", 1, 0, false, 0, false, true, true, 0},
        {"new player: level 2 locked", 2, 0, false, 0, false, false, true, 0},
        {"a completed level", 4, 5, false, 2, true, true, true, 2},
        {"the next level", 6, 5, false, 0, false, true, true, 0},
        {"passed just now: stars still to fly in", 5, 5, true, 3, true, true, true, 0},
        {"the one before keeps its stars", 4, 5, true, 3, true, true, true, 3},
        {"a damaged stars key", 4, 5, false, 7, true, true, true, 3},
        {"the last level, all done", 1115, 1115, false, 1, true, true, true, 1},
        {"slot 1116 is hidden", 1116, 1115, false, 0, false, true, false, 0},
    };
    for (const Case& c : cases) {
        LevelNodeData node = NodeForLevel(c.level, {c.topLevel, c.passLevel, 8, 4}, c.stars, c.level == 4);
        EXPECT_EQ(node.index, c.level) << c.what;
        EXPECT_EQ(node.interact, c.interact) << c.what;
        EXPECT_EQ(node.isPassed, c.isPassed) << c.what;
        EXPECT_EQ(node.active, c.active) << c.what;
        EXPECT_EQ(node.activeStarsCount, c.shownStars) << c.what;
        EXPECT_EQ(node.isHard, c.level == 4) << c.what;
    }
}

TEST_F(MapDataTest, TheListRunsFromTheBlankTopDownToPageOneAndTheBlankBottom) {
    MapData map = BuildMapData();
    // 186 pages plus a blank at each end. The assert stops the test here on a wrong size, before
    // the fixed indexes below could run past the end.
    ASSERT_EQ(map.entries.size(), 188u);
    const LevelPageData blank{};
    EXPECT_EQ(map.entries.front().index, 0);
    EXPECT_EQ(map.entries.back().index, 0);
    EXPECT_EQ(map.entries.front().nodes, blank.nodes);
    EXPECT_EQ(map.entries.back().nodes, blank.nodes);
    // Pages run downwards: entry 1 is page 186 with levels 1111 to 1116, entry 186 is page 1 with
    // levels 1 to 6.
    for (int k = 1; k <= 186; ++k) {
        const LevelPageData& page = map.entries[static_cast<std::size_t>(k)];
        ASSERT_EQ(page.index, 187 - k) << k;
        for (int i = 0; i < kLevelPage; ++i)
            EXPECT_EQ(page.nodes[static_cast<std::size_t>(i)].index, 6 * (page.index - 1) + 1 + i);
    }
    EXPECT_EQ(map.entries[1].nodes[5].index, 1116);
    EXPECT_FALSE(map.entries[1].nodes[5].active);
    EXPECT_TRUE(Node(map, 3).isHard) << "from the scan of its file";
    EXPECT_FALSE(Node(map, 2).isHard);
    // 22 is the second number of the LIMIT line in the fixture's level file.
    EXPECT_EQ(MainModel::GetLevelMoves(3), 22);
}

TEST_F(MapDataTest, TheJumpCentresThePageOfTheNextLevel) {
    struct Case {
        int topLevel, entry;
    };
    // Top level 420 makes 421 the next level; (421 - 1) / 6 + 1 is page 71, and 187 - 71 is entry
    // 116. Values outside the level range, 5000 and -3, land on the last and the first page.
    for (const Case& c : {Case{0, 186}, Case{5, 186}, Case{6, 185}, Case{420, 116}, Case{1114, 1},
                          Case{1115, 1}, Case{5000, 1}, Case{-3, 186}}) {
        Prefs::SetInt("top-level", c.topLevel);
        EXPECT_EQ(BuildMapData().jumpEntry, c.entry) << c.topLevel;
    }
}

TEST_F(MapDataTest, StarsAreCountedAsShownAndOnlyABiggerTotalIsStored) {
    Prefs::SetInt("top-level", 3);
    Prefs::SetInt("1-stars", 3);
    Prefs::SetInt("2-stars", 2);
    Prefs::SetInt("3-stars", 1);
    MainModel::attempt.passLevel = true;  // level 3 was passed just now
    MainModel::attempt.levelResult = LevelResult{true, 3, 1, 1};
    MapData map = BuildMapData();
    // 3 + 2 from levels 1 and 2; the star of level 3 is left out because its node still shows
    // none.
    EXPECT_EQ(map.totalStarsCount, 5);
    EXPECT_EQ(Node(map, 3).activeStarsCount, 0);
    EXPECT_EQ(map.currentLevel, 3);

    MainModel::player.totalStars = 9;  // a bigger total stays
    EXPECT_FALSE(StoreStarTotal(map));
    EXPECT_EQ(MainModel::player.totalStars, 9);
    MainModel::player.totalStars = 4;
    EXPECT_TRUE(StoreStarTotal(map));
    EXPECT_EQ(Prefs::GetInt("user-star"), 5);

    // A replay of level 2: its stars show as stored, the sequence looks at level 2.
    MainModel::attempt.passLevel = false;
    // With passLevel off, level 3 counts again: 3 + 2 + 1 = 6.
    MainModel::attempt.levelResult = LevelResult{true, 2, 2, 1};
    map = BuildMapData();
    EXPECT_EQ(map.currentLevel, 2);
    EXPECT_EQ(map.totalStarsCount, 6);
    // Without a level result it looks at the top level.
    MainModel::attempt.levelResult.reset();
    EXPECT_EQ(BuildMapData().currentLevel, 3);
}
