// The lucky spin's rules: where a spin lands, the chests, the spin gift's prizes, the interstitial
// on closing, the daily reset of the progress on the injectable clock, and the countdown's ticket
// committed with the end of the countdown.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "model/countdown.h"
#include "model/lucky_spin.h"
#include "model/stored_keys.h"
#include "platform/engine/engine_all.h"
#include "tests/model/model_fixture.h"
#include "tests/support/support.h"

using namespace hexpop;
namespace Prefs = engine::PlayerPrefs;

namespace {

// Checks the lucky spin from the wheel's geometry to what reaches the store. A spin turns a
// starting angle into an end angle, a segment and its reward; spins add up to progress, progress
// opens chests, and a chest draws a prize that is then turned into payouts. Random steps are
// repeated often enough to see the whole range of results. The last tests set the clock and the
// stored keys to follow the daily reset and the end of the countdown.
constexpr double kDay = 1710028800;  // 2024-03-10 00:00:00 UTC
constexpr double kHour = 3600;

class LuckySpinRulesTest : public testing_support::EngineTest {
  protected:
    // The player, the attempt and the remote settings are static and outlive a test, so they are
    // reset on the way in as well as on the way out.
    LuckySpinRulesTest() { model_testing::ResetModelState(); }
    ~LuckySpinRulesTest() override { model_testing::ResetModelState(); }
    void At(double now) { GameClock::Set(std::make_shared<ManualClock>(now)); }
};

TEST_F(LuckySpinRulesTest, ASpinEndsOnAWholeSegmentAndPaysThatSegment) {
    struct Case {
        float from;
        int advance, segment;
        float end;
    };
    // An advance counts segments of 36 degrees, and the angle falls as the wheel turns: 63
    // segments from 0 end at -2268. The segment is the number of steps below zero, modulo 10, so
    // -2304 is 64 steps and gives 4. A start of -107.6 is first rounded to -108, or the error
    // would carry into the end angle. A start of 36 is one step above zero, which counts as
    // segment 9.
    const Case cases[] = {
        {0, 60, 0, -2160},        // six turns
        {0, 63, 3, -2268},        // three more: the segment three anticlockwise of the top
        {-108, 61, 4, -2304},     // from where the last spin stopped
        {-107.6f, 68, 1, -2556},  // a turn cut short is taken from its nearest segment
        {36, 60, 9, -2124},
    };
    for (const Case& c : cases) {
        const LuckySpin::Spin s = LuckySpin::SpinBy(c.from, c.advance);
        EXPECT_FLOAT_EQ(s.endDegrees, c.end) << c.from << " + " << c.advance;
        EXPECT_EQ(s.segment, c.segment);
        EXPECT_EQ(LuckySpin::SegmentAt(s.endDegrees), c.segment);
        EXPECT_EQ(s.rewardIndex, LuckySpin::kWheel[static_cast<std::size_t>(c.segment)]);
    }
}

TEST_F(LuckySpinRulesTest, TheFirstSpinOfAnOpeningReachesNineSegmentsEvenlyAndLaterOnesAll) {
    std::map<int, int> first;
    for (int i = 0; i < 9000; ++i) ++first[LuckySpin::DrawSpin(0).segment];
    EXPECT_EQ(first.size(), 9u);
    EXPECT_EQ(first.count(9), 0u) << "nine segments away is out of reach from the start";
    // 9000 draws over nine segments average 1000 each. The tolerance of 150 is about five standard
    // deviations for an even draw, wide enough not to fail by chance.
    for (const auto& [segment, n] : first) EXPECT_NEAR(n, 1000, 150) << segment;
    std::set<int> later;
    float at = 0;
    for (int i = 0; i < 200; ++i) {
        const LuckySpin::Spin s = LuckySpin::DrawSpin(at);
        later.insert(s.segment);
        // Each spin starts where the last one stopped, which shifts the nine reachable segments
        // and lets all ten come up over the run.
        at = s.endDegrees;
    }
    EXPECT_EQ(later.size(), 10u);
}

TEST_F(LuckySpinRulesTest, AChestOpensOnceOnceItsSpinsAreReached) {
    PlayerProgress& p = MainModel::player;
    p.playerSpinProgress = 1;
    EXPECT_FALSE(LuckySpin::OpenChest(2)) << "one spin short";
    p.playerSpinProgress = 2;
    EXPECT_TRUE(LuckySpin::OpenChest(2));
    EXPECT_EQ(Prefs::GetString("user-spin-progress-claimed"), "1,0,0") << "saved";
    EXPECT_FALSE(LuckySpin::OpenChest(2)) << "a second tap";
    EXPECT_FALSE(LuckySpin::OpenChest(6));
    p.playerSpinProgress = 10;
    // Chest 10 is opened before chest 6 on purpose: each chest depends on its own count and flag,
    // not on the one before it.
    EXPECT_TRUE(LuckySpin::OpenChest(10));
    EXPECT_TRUE(LuckySpin::OpenChest(6));
    EXPECT_EQ(p.playerSpinProgressClaimed, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(LuckySpin::ChestFlag(3), 0) << "any other count is chest 1's flag";
}

TEST_F(LuckySpinRulesTest, EachChestDrawsOnlyItsPrizes) {
    struct Case {
        int chest, lowest, highest;
    };
    // The number of distinct prizes proves there are no gaps between the lowest and the highest:
    // chest 10 must give 13 - 7 + 1 = 7 different ones. Passing -1 as the current prize exposes a
    // draw that changes nothing, since -1 would then be the lowest.
    for (const Case c : {Case{2, 0, 6}, Case{6, 0, 13}, Case{10, 7, 13}}) {
        std::set<int> drawn;
        for (int i = 0; i < 2000; ++i) drawn.insert(LuckySpin::DrawGiftPrize(c.chest, -1));
        EXPECT_EQ(*drawn.begin(), c.lowest) << "chest " << c.chest;
        EXPECT_EQ(*drawn.rbegin(), c.highest) << "chest " << c.chest;
        EXPECT_EQ(static_cast<int>(drawn.size()), c.highest - c.lowest + 1);
    }
    EXPECT_EQ(LuckySpin::DrawGiftPrize(5, 4), 4) << "not a chest: the prize stays";
}

TEST_F(LuckySpinRulesTest, TheGiftPaysItsPrizeAndPrizeNineTwoRewards) {
    using P = LuckySpin::Payout;
    const std::vector<P> table[] = {{{0, 500}}, {{1, 1}},   {{2, 400}}, {{3, 1}},  {{4, 300}},
                                    {{5, 1}},   {{6, 200}}, {{7, 1}},   {{6, 100}}};
    for (int prize = 0; prize < 9; ++prize) EXPECT_EQ(LuckySpin::GiftPayout(prize), table[prize]) << prize;
    // These prizes pay two of one booster, and the formula walks the odd indexes: prize 10 gives
    // index 1, prize 12 gives 5 and prize 13 gives 7.
    for (int prize = 10; prize < 14; ++prize)
        EXPECT_EQ(LuckySpin::GiftPayout(prize), (std::vector<P>{{2 * (prize - 10) + 1, 2}})) << prize;
    std::set<int> coins, boosters;
    // Prize 9 draws both its coins and its booster at random, so it is left out of the tables
    // above and judged by the sets collected over 300 payouts.
    for (int i = 0; i < 300; ++i) {
        const std::vector<P> nine = LuckySpin::GiftPayout(9);
        ASSERT_EQ(nine.size(), 2u);
        EXPECT_EQ(nine[0].rewardIndex, 0);
        coins.insert(nine[0].amount);
        EXPECT_EQ(nine[1].amount, 1);
        boosters.insert(nine[1].rewardIndex);
    }
    EXPECT_EQ(coins, (std::set<int>{100, 200, 300, 400, 500}));
    EXPECT_EQ(boosters, (std::set<int>{1, 3, 5, 7}));
    EXPECT_TRUE(LuckySpin::GiftPayout(14).empty());
    EXPECT_TRUE(LuckySpin::GiftPayout(-1).empty());
}

TEST_F(LuckySpinRulesTest, TheInterstitialOnClosingFollowsTheLastSpinAndTheFirstClosing) {
    struct Case {
        const char* what;
        bool remote;
        int spins;
        bool lastTicket;
        int ticketSpins;
        bool firstClosing, shown;
    };
    // The first closing excuses a single ticket spin but not two. The other rows show what keeps
    // the interstitial away at a later closing: a last spin paid by video, no spin at all, or the
    // remote switch being off.
    const Case cases[] = {
        {"one ticket spin, the first closing since start", true, 1, true, 1, true, false},
        {"two ticket spins, the first closing", true, 2, true, 2, true, true},
        {"one ticket spin, a later closing", true, 1, true, 1, false, true},
        {"the last spin was a video", true, 3, false, 2, false, false},
        {"no spin", true, 0, false, 0, false, false},
        {"the remote switch off", false, 2, true, 2, false, false},
    };
    for (const Case& c : cases) {
        RemoteConfig::values.showInterSpin = c.remote;
        EXPECT_EQ(LuckySpin::InterstitialOnClose(c.spins, c.lastTicket, c.ticketSpins, c.firstClosing),
                  c.shown)
            << c.what;
    }
}

TEST_F(LuckySpinRulesTest, TheProgressResetsOnANewLocalDayAndNotWhenTheClockGoesBack) {
    struct Case {
        const char* what;
        double stamp, now;
        bool reset;
        double stored;  ///< the stamp afterwards
    };
    const double noon = kDay + 12 * kHour;
    // In the last row the stamp lies a day ahead, so it is pulled back to now while the progress
    // of 7 and the claimed chests stay. That way the next local day resets them as usual, instead
    // of waiting for the wrong date to pass.
    const Case cases[] = {
        {"never reset", 0, noon, true, noon},
        {"reset this morning", kDay + kHour, noon, false, kDay + kHour},
        {"reset yesterday", noon - 24 * kHour, noon, true, noon},
        {"reset 'tomorrow' on a clock since set back", noon + 24 * kHour, noon, false, noon},
    };
    for (const Case& c : cases) {
        model_testing::ResetModelState();
        At(c.now);
        StoredKeys::Write(StoredKeys::spinProgressTime, c.stamp);
        MainModel::player.playerSpinProgress = 7;
        MainModel::player.playerSpinProgressClaimed = {true, true, false};
        EXPECT_EQ(LuckySpin::ResetProgressIfNewDay(), c.stored) << c.what;
        EXPECT_EQ(StoredKeys::Read(StoredKeys::spinProgressTime), c.stored) << c.what;
        EXPECT_EQ(MainModel::player.playerSpinProgress, c.reset ? 0 : 7) << c.what;
        EXPECT_EQ(MainModel::player.playerSpinProgressClaimed[0], !c.reset) << c.what;
    }
}

/// A store that remembers what each flush committed.
class CommitLog final : public engine::SettingsStore {
  public:
    int GetInt(std::string_view k, int d) const override { return inner_->GetInt(k, d); }
    void SetInt(std::string_view k, int v) override {
        pending_.insert(std::string(k));
        inner_->SetInt(k, v);
    }
    std::string GetString(std::string_view k, std::string_view d) const override {
        return inner_->GetString(k, d);
    }
    void SetString(std::string_view k, std::string_view v) override {
        pending_.insert(std::string(k));
        inner_->SetString(k, v);
    }
    bool HasKey(std::string_view k) const override { return inner_->HasKey(k); }
    void DeleteKey(std::string_view k) override {
        // A deletion counts as a change awaiting the flush, just like a write. The countdown test
        // relies on this, because it expects a deleted key among the committed ones.
        pending_.insert(std::string(k));
        inner_->DeleteKey(k);
    }
    void DeleteAll() override { inner_->DeleteAll(); }
    bool Save() override {
        // A flush with nothing pending is recorded too, as an empty set, so the last entry is what
        // the very last flush carried.
        commits.push_back(pending_);
        pending_.clear();
        return inner_->Save();
    }
    std::vector<std::set<std::string>> commits;

  private:
    std::unique_ptr<engine::SettingsStore> inner_ = engine::MakeMemorySettingsStore();
    std::set<std::string> pending_;
};

TEST_F(LuckySpinRulesTest, TheCountdownsTicketIsCommittedWithTheEndOfTheCountdown) {
    auto store = std::make_shared<CommitLog>();
    // The log goes in before the countdown starts, so that everything the countdown writes or
    // deletes passes through it. The test keeps its own pointer to read the commits afterwards.
    Prefs::SetStore(store);
    At(kDay);
    MainModel::player.spinQuantity = 0;
    Prefs::SetString("lucky-spin-countdown-time", "2");
    // A routine needs a component to run on, and this empty one serves as its host.
    struct Screen : engine::Cloneable<Screen> {};
    auto* screen = engine::GameObject::Create("menu")->AddComponent<Screen>();
    screen->StartRoutine(RunCountdown(LuckySpinCountdown(), {}, [] { LuckySpin::GrantCountdownTicket(); }));
    RunSeconds(3);
    // Stops the test here if nothing was flushed, since back() on an empty vector is undefined.
    ASSERT_FALSE(store->commits.empty());
    // All three keys must be in this one flush. If the ticket and the end of the countdown were
    // flushed apart, an app killed in between could lose the ticket or grant it again at the next
    // start.
    const std::set<std::string> last = store->commits.back();
    EXPECT_TRUE(last.count("spin-quantity"));
    EXPECT_TRUE(last.count("lucky-spin-start-time"));
    EXPECT_TRUE(last.count("lucky-spin-countdown-time"));
    EXPECT_EQ(store->GetInt("spin-quantity", -1), 1);
    // The key was in the commit yet is absent from the store, so what was committed is its
    // deletion.
    EXPECT_FALSE(store->HasKey("lucky-spin-start-time"));
}

}  // namespace
