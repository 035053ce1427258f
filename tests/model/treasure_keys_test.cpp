// The treasure room's rules: what a chest holds, that a key is spent only with its chest's prize
// and both reach the store together, what leaving pays, and a purse a kill left behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "backends/sqlite/sqlite_settings_store.h"
#include "model/treasure_keys.h"
#include "platform/engine/random.h"
#include "tests/model/model_fixture.h"
#include "tests/support/support.h"

namespace model_testing {
namespace {

using namespace hexpop;
namespace Prefs = engine::PlayerPrefs;

// The draws need the engine's random numbers.
class TreasureKeysTest : public testing_support::EngineTest {
  protected:
    TreasureKeysTest() {
        ResetModelState();
        Prefs::SetStore(engine::MakeSqliteSettingsStore(file_));
        MainModel::LoadUserInfo();
    }
    ~TreasureKeysTest() override { ResetModelState(); }
    /// What a second process reading the file now would find (what a kill would leave).
    int OnDisk(const char* key) const {
        auto other = engine::MakeSqliteSettingsStore(file_);
        return other->GetInt(key, -1);
    }

    testing_support::TempDir dir_;
    std::filesystem::path file_ = dir_.path() / "settings.db";
};

TEST_F(TreasureKeysTest, EveryRoomHidesItsBoosterTheTicketAndSevenCoinPiles) {
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(seed);
        const int featured = TreasureKeys::DrawFeatured();
        ASSERT_TRUE(featured == 1 || featured == 3 || featured == 5 || featured == 7) << featured;
        std::vector<int> gifts = TreasureKeys::DrawGifts(featured);
        ASSERT_EQ(gifts.size(), 9u);
        std::vector<int> taken;
        for (int gift = TreasureKeys::TakeGift(gifts); gift >= 0; gift = TreasureKeys::TakeGift(gifts))
            taken.push_back(gift);
        EXPECT_EQ(std::count(taken.begin(), taken.end(), featured), 1);
        EXPECT_EQ(std::count(taken.begin(), taken.end(), TreasureKeys::kSpinTicket), 1);
        EXPECT_EQ(std::count_if(taken.begin(), taken.end(), [](int c) { return c % 2 == 0 && c < 8; }), 7)
            << "seed " << seed;
    }
}

struct ChestCase {
    int code;
    int purse, coins, bombs, lightnings, tickets;  // what one chest adds
    const char* shown;                             // once opened
};

class ChestTest : public TreasureKeysTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestTest, AChestSpendsItsKeyAndPaysItsGiftInOneSave) {
    const ChestCase& c = GetParam();
    MainModel::player.keyQuantity = 2;
    MainModel::player.spinQuantity = 0;
    MainModel::SaveAllInfo();
    ASSERT_TRUE(TreasureKeys::OpenChest(c.code));
    EXPECT_EQ(TreasureKeys::Keys(), 1);
    EXPECT_EQ(TreasureKeys::Purse(), c.purse);
    EXPECT_EQ(TreasureKeys::PrizeText(c.code, true), c.shown);
    // Without a reward popup to take them the prizes are paid all the same.
    EXPECT_EQ(MainModel::player.totalCoin, c.coins) << "coins wait in the purse";
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], c.bombs);
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Lightning], c.lightnings);
    EXPECT_EQ(MainModel::player.spinQuantity, c.tickets);
    // Key and prize are on disk together.
    EXPECT_EQ(OnDisk("key-quantity"), 1);
    EXPECT_EQ(OnDisk("treasure-coins"), c.purse > 0 ? c.purse : -1);
    EXPECT_EQ(OnDisk("user-bomb"), c.bombs);
    EXPECT_EQ(OnDisk("spin-quantity"), c.tickets);
}

INSTANTIATE_TEST_SUITE_P(
    Gifts, ChestTest,
    ::testing::Values(ChestCase{0, 100, 0, 0, 0, 0, "+100"}, ChestCase{2, 25, 0, 0, 0, 0, "+25"},
                      ChestCase{4, 15, 0, 0, 0, 0, "+15"}, ChestCase{6, 10, 0, 0, 0, 0, "+10"},
                      ChestCase{1, 0, 0, 1, 0, 0, "+1"}, ChestCase{3, 0, 0, 0, 1, 0, "+1"},
                      ChestCase{8, 0, 0, 0, 0, 1, "+1 Spin"},
                      ChestCase{42, 5, 0, 0, 0, 0, "+5"}));  // not a gift: five coins

TEST_F(TreasureKeysTest, WithoutAKeyNoChestOpens) {
    MainModel::player.keyQuantity = 0;
    EXPECT_FALSE(TreasureKeys::OpenChest(1));
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], 0);
    EXPECT_EQ(TreasureKeys::Keys(), 0);
}

TEST_F(TreasureKeysTest, LeavingPaysThePursePlainOrDoubledOnceAndAnEmptyPursePaysNothing) {
    for (int multiplier : {1, 2}) {
        SCOPED_TRACE(multiplier);
        MainModel::player.totalCoin = 0;
        MainModel::player.keyQuantity = 3;
        for (int code : {0, 2, 6}) ASSERT_TRUE(TreasureKeys::OpenChest(code));
        EXPECT_EQ(TreasureKeys::Purse(), 135);
        EXPECT_EQ(TreasureKeys::ClaimPurse(multiplier), 135 * multiplier);
        EXPECT_EQ(MainModel::player.totalCoin, 135 * multiplier);
        EXPECT_EQ(OnDisk("user-coin"), 135 * multiplier);
        EXPECT_EQ(OnDisk("treasure-coins"), 0);
        EXPECT_EQ(TreasureKeys::ClaimPurse(multiplier), 0) << "not the reward popup's default 100";
        EXPECT_EQ(MainModel::player.totalCoin, 135 * multiplier);
    }
}

TEST_F(TreasureKeysTest, APurseLeftByAKillWaitsInTheStoreAndIsPaidOnceWithTheNextRoom) {
    MainModel::player.keyQuantity = 3;
    ASSERT_TRUE(TreasureKeys::OpenChest(0));
    ASSERT_TRUE(TreasureKeys::OpenChest(4));
    // Killed in the room: a new process on the same file.
    MainModel::Reset();
    Prefs::SetStore(engine::MakeSqliteSettingsStore(file_));
    MainModel::LoadUserInfo();
    EXPECT_EQ(TreasureKeys::Keys(), 1) << "two chests opened, two keys spent";
    EXPECT_EQ(MainModel::player.totalCoin, 0) << "nothing paid behind the player's back";
    EXPECT_EQ(TreasureKeys::Purse(), 115);
    ASSERT_TRUE(TreasureKeys::OpenChest(6));  // the next room adds to it
    EXPECT_EQ(TreasureKeys::ClaimPurse(1), 125);
    EXPECT_EQ(TreasureKeys::ClaimPurse(1), 0);
    EXPECT_EQ(OnDisk("user-coin"), 125);
    EXPECT_EQ(OnDisk("treasure-coins"), 0);
}

}  // namespace
}  // namespace model_testing
