// MainModel: loading, saving, accessors and feature gates.

#include <gtest/gtest.h>

#include "backends/sqlite/sqlite_settings_store.h"
#include "tests/model/model_fixture.h"
#include "tests/support/support.h"

using hexpop::Booster;
using hexpop::MainModel;
using hexpop::PerBooster;
using hexpop::RemoteConfig;
namespace Prefs = engine::PlayerPrefs;

namespace {
// Exercises the static MainModel through its public calls and checks the outcome in the fields of
// player, attempt and menu, in the keys behind Prefs, and in captured log lines. These statics
// outlive a test body, so the fixture resets them before and after each test and a body can start
// from the defaults. Update and save calls change fields and stored keys, and LoadUserInfo decodes
// the keys back into the fields. Tests of loading therefore put raw text or integers under a key
// first, and some call Reset so that old fields can't pass for loaded ones.
class MainModelTest : public model_testing::ModelTest {};
}  // namespace

// The defaults are not all zero: the map and current level start at 1, a new player holds one spin
// and one challenge attempt, and the start-up, new-feature and first-fail flags start true.
TEST_F(MainModelTest, FreshInstallLoadsExactlyTheDefaults) {
    MainModel::LoadConfig();
    EXPECT_EQ(MainModel::player.totalCoin, 0);
    EXPECT_EQ(MainModel::player.totalStars, 0);
    // The top level is the last one passed, so 0 goes together with a map level of 1: nothing
    // passed yet, level 1 comes next.
    EXPECT_EQ(MainModel::GetTopLevel(), 0);
    EXPECT_EQ(MainModel::GetMapLevel(), 1);
    EXPECT_EQ(MainModel::attempt.currentLevel, 1);
    EXPECT_EQ(MainModel::player.spinQuantity, 1);
    EXPECT_EQ(MainModel::player.challengeAttemp, 1);
    EXPECT_TRUE(MainModel::player.questStartUp);
    EXPECT_TRUE(MainModel::player.canShowNewFeature);
    EXPECT_TRUE(MainModel::player.firstFail);
    EXPECT_FALSE(MainModel::player.rainbowGifted || MainModel::player.lightningGifted);
    for (auto* list : {&MainModel::player.levelsMoveCount, &MainModel::player.hardLevels,
                       &MainModel::player.challengeLevels, &MainModel::player.playerRescueGirls,
                       &MainModel::player.playerOldRescueGirls})
        EXPECT_TRUE(list->empty());
    // The claimed flags have a fixed length of three, even when nothing is stored; an empty vector
    // would fail this comparison.
    EXPECT_EQ(MainModel::player.playerSpinProgressClaimed, std::vector<bool>(3, false));
    EXPECT_EQ(MainModel::player.playerQuestType + MainModel::player.playerQuestProgress +
                  MainModel::player.playerQuestObjectiveProgress,
              0);
    for (int* v :
         {&MainModel::player.challengeTopLevel, &MainModel::player.challengeTotalStars,
          &MainModel::player.playerPiggyBalance, &MainModel::player.playerSpinProgress,
          &MainModel::player.playerGiftProgress, &MainModel::player.playerCoinAdsProgress,
          &MainModel::player.boosterPool[Booster::Bomb], &MainModel::player.boosterPool[Booster::Rainbow],
          &MainModel::player.boosterPool[Booster::Lightning], &MainModel::player.boosterPool[Booster::Beam],
          &MainModel::player.keyQuantity})
        EXPECT_EQ(*v, 0);
}

// Plays two runs against one database file. The first run changes fields through the model's own
// update calls and never calls SaveAllInfo, so the second run finds just what those calls wrote
// themselves.
TEST_F(MainModelTest, SavedStateSurvivesARestartOnTheDatabaseFile) {
    testing_support::TempDir dir;
    auto file = dir.path() / "settings.db";
    // The store has to be in place before LoadUserInfo and the updates, because all of them go
    // through whichever store is installed at that moment.
    Prefs::SetStore(engine::MakeSqliteSettingsStore(file));
    MainModel::LoadUserInfo();
    MainModel::UpdateTotalCoin(750);
    // Takes 300 coins and adds 2 bombs. With the 750 coins from the line above, the balance to
    // find after the restart is 750 - 300 = 450.
    MainModel::UpdateSpecialMoves(Booster::Bomb, 300, 2);
    MainModel::SaveTopLevel(1);
    MainModel::UpdateQuestProgress(6, 1, 12, true);
    MainModel::SpinProgressClaimed(1, true);
    MainModel::UpdateRescueGirlsCollection(4);
    MainModel::UpdateChallengeLevels(321);
    MainModel::UpdateFirstFail();
    // Move counts are stored for two levels, yet the list read back has 1115 entries, so the list
    // is sized for the whole range of levels and not for the highest one written.
    MainModel::UpdateLevelsMove(1, 25);
    MainModel::UpdateLevelsMove(2, 30);
    MainModel::SaveMapLevel(2);

    // A new process: fresh statics, the same file.
    MainModel::Reset();
    // The argument is evaluated before SetStore runs, so the second store opens the file while the
    // first is still installed. The values must already be in the file by then, not held back
    // until the first store closes.
    Prefs::SetStore(engine::MakeSqliteSettingsStore(file));
    MainModel::LoadUserInfo();
    EXPECT_EQ(MainModel::player.totalCoin, 450);
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], 2);
    EXPECT_EQ(MainModel::player.topLevel, 1);
    EXPECT_EQ(MainModel::player.playerQuestType, 6);
    EXPECT_EQ(MainModel::player.playerQuestProgress, 1);
    EXPECT_EQ(MainModel::player.playerQuestObjectiveProgress, 12);
    EXPECT_EQ(MainModel::player.playerSpinProgressClaimed, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(MainModel::player.playerRescueGirls, std::vector<int>{4});
    EXPECT_EQ(MainModel::player.challengeLevels, std::vector<int>{321});
    EXPECT_FALSE(MainModel::player.firstFail);
    EXPECT_EQ(MainModel::player.levelsMoveCount.size(), 1115u);
    EXPECT_EQ(MainModel::GetLevelMoves(1), 25);
    EXPECT_EQ(MainModel::GetLevelMoves(2), 30);
    EXPECT_EQ(MainModel::GetMapLevel(), 2);
}

// Shows that the two empty lists are treated differently. An empty rescue list leaves the stored
// \"3,7\" alone, while an empty challenge list is written as \"-1\", the marker that decodes to an
// empty list.
TEST_F(MainModelTest, SaveAllInfoWritesTheEncodingsAndSkipsEmptyLists) {
    Prefs::SetString("user-rescue-girl", "3,7");  // left from before; the list in memory is empty
    Prefs::SetString("current-challenge-levels", "9003,9004");  // yesterday's set, cleared since
    MainModel::player.questStartUp = false;
    MainModel::player.playerQuestType = 2;
    MainModel::player.playerQuestObjectiveProgress = 40;
    MainModel::SaveAllInfo();
    EXPECT_EQ(Prefs::GetString("user-rescue-girl"), "3,7");
    EXPECT_EQ(Prefs::GetString("current-challenge-levels"), "-1") << "a cleared set must not come back";
    // Three numbers joined by commas in the order type, progress, objective count: 2, the
    // untouched 0, and 40.
    EXPECT_EQ(Prefs::GetString("user-daily-quest"), "2,0,40");
    EXPECT_EQ(Prefs::GetString("user-spin-progress-claimed"), "0,0,0");
    // The fallback of -5 tells a stored 0 from a key that was never written; a fallback of 0 would
    // let a missing key pass.
    EXPECT_EQ(Prefs::GetInt("user-quest-reset", -5), 0);
    EXPECT_EQ(Prefs::GetInt("user-fail", -5), 1);
    // Written only by their own writers.
    EXPECT_FALSE(Prefs::HasKey("levels-move-count"));
    EXPECT_FALSE(Prefs::HasKey("challenge-top-level"));
    EXPECT_FALSE(Prefs::HasKey("rainbow-gift-level"));
}

// A single -1 is dropped from the decoded list, the first one found. In \"-1,5,-1\" the leading
// marker goes and the last -1 stays as a value, and \"4,-1,9\" shows that the marker need not come
// first.
TEST_F(MainModelTest, StoredListsDecodeAsWritten) {
    struct Case {
        const char* text;
        std::vector<int> list;
    };
    for (const Case& c :
         {Case{"-1,5,-1", {5, -1}}, Case{"-1", {}}, Case{"4,-1,9", {4, 9}}, Case{"12", {12}}}) {
        // Empties the list left by the previous case, so what is compared can come only from this
        // case's text.
        MainModel::Reset();
        Prefs::SetString("hard-levels", c.text);
        MainModel::LoadUserInfo();
        EXPECT_EQ(MainModel::player.hardLevels, c.list) << c.text;
    }
}

// Damage to one key must not spread: the key falls back to its default, logs one line, and the
// loading of the other keys goes on. A wrong type counts as damage too, so the coin count stored
// as the text \"500\" reads as 0.
TEST_F(MainModelTest, ValuesThatDoNotDecodeFallBackToTheirDefaultWithOneLineEach) {
    struct Case {
        std::string_view key;
        const char* text;  // stored as text
    };
    const Case cases[] = {
        {"hard-levels", "3,x,5"},
        {"user-rescue-girl", "1,,2"},
        {"levels-move-count", "99999999999"},
        {"user-daily-quest", "1,a,3"},
        {"user-spin-progress-claimed", "1,yes,0"},
        {"user-fail", "0"},
        {"user-coin", "500"},
        {"spin-quantity", "two"},
    };
    for (const Case& c : cases) Prefs::SetString(c.key, c.text);
    // The mismatch the other way round: the cases above store text under integer keys, and here a
    // key that should hold list text holds an integer.
    Prefs::SetInt("current-challenge-levels", 7);  // a list key holding an integer
    Prefs::SetInt("key-quantity", 4);              // a good key among the bad ones
    // Capture starts after the writes and just before the load, so the line total checked at the
    // end belongs to LoadUserInfo alone.
    model_testing::LogCapture log;
    MainModel::LoadUserInfo();

    // One bad piece rejects the whole list: \"3,x,5\" gives an empty list, not 3 and 5. The same
    // goes for the empty piece in \"1,,2\" and for 99999999999, which does not fit in 32 bits.
    EXPECT_TRUE(MainModel::player.hardLevels.empty());
    EXPECT_TRUE(MainModel::player.playerRescueGirls.empty());
    EXPECT_TRUE(MainModel::player.levelsMoveCount.empty());
    EXPECT_TRUE(MainModel::player.challengeLevels.empty());
    EXPECT_EQ(MainModel::player.playerQuestType + MainModel::player.playerQuestProgress +
                  MainModel::player.playerQuestObjectiveProgress,
              0);
    EXPECT_EQ(MainModel::player.playerSpinProgressClaimed, std::vector<bool>(3, false));
    // The stored text \"0\" would mean false if it were converted. As text under an integer key it
    // is refused, and the default of true remains.
    EXPECT_TRUE(MainModel::player.firstFail);
    EXPECT_EQ(MainModel::player.totalCoin, 0);
    EXPECT_EQ(MainModel::player.spinQuantity, 1);
    EXPECT_EQ(MainModel::player.keyQuantity, 4);
    // The key is searched for with its quotes, so a longer key that contains it would not be
    // counted.
    for (const Case& c : cases) EXPECT_EQ(log.Count("\"" + std::string(c.key) + "\""), 1) << c.key;
    EXPECT_EQ(log.Count("\"current-challenge-levels\""), 1);
    // Eight text cases and the one integer make nine lines. The intact key-quantity must add none.
    EXPECT_EQ(log.lines.size(), std::size(cases) + 1);
}

// Covers values that decode but have too few pieces. The quest needs all three numbers and is
// otherwise left as it was, while the spin flags take two pieces and fill up the third with false.
TEST_F(MainModelTest, QuestAndSpinGiftsAreReadOnlyFromTheirShapes) {
    // A value other than the default, so that a field left alone can be told from one reset to 0.
    MainModel::player.playerQuestType = 5;
    Prefs::SetString("user-daily-quest", "1,2");            // two pieces: ignored, field kept
    Prefs::SetString("user-spin-progress-claimed", "1,1");  // two pieces are enough
    MainModel::LoadUserInfo();
    EXPECT_EQ(MainModel::player.playerQuestType, 5);
    EXPECT_EQ(MainModel::player.playerSpinProgressClaimed, (std::vector<bool>{true, true, false}));

    // The flags from the load above are true, true, false, so this also shows that too short a
    // text clears the flags instead of keeping them.
    Prefs::SetString("user-spin-progress-claimed", "1");  // one piece: three false flags
    MainModel::LoadUserInfo();
    EXPECT_EQ(MainModel::player.playerSpinProgressClaimed, std::vector<bool>(3, false));
}

// A challenge set already in memory wins over the stored one, so loading again in mid-run does not
// replace it. It has to be cleared before a load picks up the stored 11 and 12.
TEST_F(MainModelTest, ChallengeSetIsReadOnlyWhenTheListInMemoryIsEmpty) {
    Prefs::SetString("current-challenge-levels", "11,12");
    MainModel::player.challengeLevels = {40};
    MainModel::LoadUserInfo();
    EXPECT_EQ(MainModel::player.challengeLevels, std::vector<int>{40});
    MainModel::player.challengeLevels.clear();
    MainModel::LoadUserInfo();
    EXPECT_EQ(MainModel::player.challengeLevels, (std::vector<int>{11, 12}));
}

TEST_F(MainModelTest, MapProgressAndLevelRecords) {
    MainModel::player.topLevel = 3;
    // The top level moves up by one step whatever number is passed: from 3, a call with 9 gives 4,
    // not 9.
    MainModel::SaveTopLevel(9);
    EXPECT_EQ(MainModel::player.topLevel, 4);
    EXPECT_TRUE(MainModel::attempt.passLevel);
    // Cleared by hand so that the next call would show if it set the flag again. Level 2 lies
    // below the top level of 4, so neither the flag nor the stored 4 may change.
    MainModel::attempt.passLevel = false;
    MainModel::SaveTopLevel(2);
    EXPECT_FALSE(MainModel::attempt.passLevel);
    EXPECT_EQ(Prefs::GetInt("top-level"), 4);

    // Without the flag the map level is held at 1115, the same number as the length of the
    // move-count list. Either the flag or a running challenge level lifts the limit, as the next
    // two calls show.
    MainModel::SaveMapLevel(1200, false);
    EXPECT_EQ(MainModel::GetMapLevel(), 1115);
    MainModel::SaveMapLevel(1200, true);
    EXPECT_EQ(MainModel::GetMapLevel(), 1200);
    MainModel::attempt.isChallengeLevel = true;
    MainModel::SaveMapLevel(1300, false);
    EXPECT_EQ(MainModel::GetMapLevel(), 1300);

    // The record keys are built from the current level, so 17 leads to \"17-stars\" and
    // \"17-score\".
    MainModel::attempt.currentLevel = 17;
    MainModel::SaveLevelStar(2);
    MainModel::SaveLevelScore(4200);
    EXPECT_EQ(Prefs::GetInt("17-stars"), 2);
    EXPECT_EQ(Prefs::GetInt("17-score"), 4200);
    // Zeroing the copies in memory forces the getters below to answer from the store. A level
    // without a record, such as 18, reads as 0 stars.
    MainModel::attempt.levelStars = MainModel::attempt.levelScore = 0;
    EXPECT_EQ(MainModel::GetLevelStar(17), 2);
    EXPECT_EQ(MainModel::GetLevelScore(), 4200);
    EXPECT_EQ(MainModel::GetLevelStar(18), 0);
}

// Repeated levels are kept, so the three updates leave 5,9,5, and a removal takes out one entry,
// the first match, which gives \"9,5\".
TEST_F(MainModelTest, RemovingTheLastHardLevelIsPersisted) {
    MainModel::UpdateHardLevel(5);
    MainModel::UpdateHardLevel(9);
    MainModel::UpdateHardLevel(5);
    MainModel::RemoveHardLevel(5);
    EXPECT_EQ(Prefs::GetString("hard-levels"), "9,5");
    MainModel::RemoveHardLevel(9);
    MainModel::RemoveHardLevel(5);
    MainModel::player.hardLevels = {1};
    MainModel::LoadUserInfo();
    EXPECT_TRUE(MainModel::player.hardLevels.empty());
}

TEST_F(MainModelTest, EconomyLimitsAndBoosterCharges) {
    MainModel::player.playerPiggyBalance = 20;
    // The balance is held at both ends: 20 - 50 stops at 0, and 1490 + 50 = 1540 stops at the
    // remote maximum.
    MainModel::UpdatePiggyBalance(-50);
    EXPECT_EQ(MainModel::player.playerPiggyBalance, 0);
    MainModel::UpdatePiggyBalance(1490);
    MainModel::UpdatePiggyBalance(50);
    EXPECT_EQ(MainModel::player.playerPiggyBalance, RemoteConfig::values.piggyMaxBalanceRemote);

    MainModel::player.totalCoin = 1000;
    // The 300 is the price of the whole purchase and not of one charge: three charges bring 1000
    // down to 700, not to 100.
    MainModel::UpdateSpecialMoves(Booster::Lightning, 300, 3);
    EXPECT_EQ(MainModel::player.totalCoin, 700);
    EXPECT_EQ(Prefs::GetInt("user-coin"), 700);
    EXPECT_EQ(MainModel::player.boosterPool, (PerBooster<int>{{0, 0, 3, 0}}));  // only the lightning's pool

    // A damaged store must not make a reward wrap around.
    MainModel::player.totalCoin = 2147483000;
    // There is room for only 647 more coins below the largest 32-bit integer, so adding 5000 must
    // stop at 2147483647 instead of overflowing.
    MainModel::UpdateTotalCoin(5000);
    EXPECT_EQ(MainModel::player.totalCoin, 2147483647);
}

TEST_F(MainModelTest, BoostersArmReadAndDisarm) {
    // The second argument is the number of charges, and the list gets one entry for each, so
    // rainbow appears twice. The last argument marks a gift.
    MainModel::AddBoostedItems(Booster::Rainbow, 2, false);
    MainModel::AddBoostedItems(Booster::Lightning, 1, true);
    MainModel::AddBoostedItems(Booster::Bomb, 1, true);  // the bomb has no gift: it is armed
    EXPECT_EQ(MainModel::attempt.boostedItem,
              (std::vector<Booster>{Booster::Rainbow, Booster::Rainbow, Booster::Lightning, Booster::Bomb}));
    // A gifted lightning is recorded as a gift, with its level stored, and joins the list, but its
    // boosted flag stays false. Code that looks at one of the two must not assume the other
    // agrees.
    EXPECT_TRUE(MainModel::player.lightningGifted);
    EXPECT_FALSE(MainModel::attempt.boosted[Booster::Lightning]);
    EXPECT_EQ(Prefs::GetInt("lightning-gift-level"), 1);
    EXPECT_TRUE(MainModel::attempt.boosted[Booster::Rainbow]);
    EXPECT_TRUE(MainModel::attempt.boosted[Booster::Bomb]);

    MainModel::ClearBoostedItems();
    EXPECT_EQ(MainModel::attempt.boosted, PerBooster<bool>{});
    EXPECT_TRUE(MainModel::attempt.boostedItem.empty());
}

// Completion depends on quest type and stage: 100 is enough for type 0 at stage 0, 10 for type 6
// at stage 0, and 29 is too few for type 7 at stage 2. While the start-up flag is set, even 999
// does not count.
TEST_F(MainModelTest, QuestCompletion) {
    struct Case {
        bool startUp;
        int type, stage, count;
        bool complete;
    };
    for (const Case& c :
         {Case{true, 0, 0, 999, false}, Case{false, 0, 0, 99, false}, Case{false, 0, 0, 100, true},
          Case{false, 5, 2, 300, true}, Case{false, 6, 0, 10, true}, Case{false, 7, 2, 29, false},
          // All three steps claimed: nothing left to reach (no return to the menu for it).
          Case{false, 3, 3, 0, false}}) {
        MainModel::player.questStartUp = c.startUp;
        // With true as the last argument the count replaces the old one: 99 follows 999 here and
        // is still short of 100, which a running sum would not be.
        MainModel::UpdateQuestProgress(c.type, c.stage, c.count, true);
        EXPECT_EQ(MainModel::CheckQuestComplete(), c.complete) << c.type << "/" << c.stage << "/" << c.count;
    }
    MainModel::UpdateQuestProgress(1, 0, 5, false);
    EXPECT_EQ(MainModel::GetQuestObjectiveCount(), 5);  // the last case set 0
}

TEST_F(MainModelTest, CollectionChallengeAndCounters) {
    MainModel::UpdateRescueGirlsCollection(2);
    MainModel::UpdateRescueGirlsCollection(0);
    // The second 2 is ignored, and the order of collection is kept. Index 0 is a real entry, so it
    // must not be taken for \"none\".
    MainModel::UpdateRescueGirlsCollection(2);
    EXPECT_EQ(MainModel::player.playerRescueGirls, (std::vector<int>{2, 0}));
    MainModel::player.playerOldRescueGirls = {0};
    // Merges the current collection into the old one without repeats: the old list holds 0, the
    // current one 2 and 0, and just the 2 is appended.
    MainModel::SaveOldRescueGirlsCollection();
    EXPECT_EQ(MainModel::player.playerOldRescueGirls, (std::vector<int>{0, 2}));

    for (int level = 100; level < 110; ++level) MainModel::UpdateChallengeLevels(level);
    // Positions count from zero, so 3 gives 103. A position past the end, such as 14 in a list of
    // ten, gives the last level.
    EXPECT_EQ(MainModel::GetChallengeMapLevel(3), 103);
    EXPECT_EQ(MainModel::GetChallengeMapLevel(14), 109);
    EXPECT_EQ(MainModel::GetChallengeLevelIndex(105), 5);
    // The lookup goes by level number and not by position, so 5 is not found among 100 to 109 and
    // the answer is -1.
    EXPECT_EQ(MainModel::GetChallengeLevelIndex(5), -1);

    // Without the flag the stored top level goes up by one whatever is passed, here from 0 to 1.
    // With the flag the given value is taken as it stands, which allows going back to 0.
    MainModel::SaveChallengeTopLevel(7, false);
    EXPECT_EQ(MainModel::player.challengeTopLevel, 1);
    MainModel::SaveChallengeTopLevel(0, true);
    EXPECT_EQ(MainModel::GetChallengeTopLevel(), 0);

    // Adding 4 twice would make 8, but the counter stops at 5; taking away 9 stops at 0.
    MainModel::UpdateFailRetry(4);
    MainModel::UpdateFailRetry(4);
    EXPECT_EQ(MainModel::attempt.FailRetryCounter, 5);
    MainModel::UpdateFailRetry(-9);
    EXPECT_EQ(MainModel::attempt.FailRetryCounter, 0);

    // Without the flag the 40 is not used as an amount: the count just goes up by one.
    MainModel::UpdateLevelPauseRetryCount(40, false);
    EXPECT_EQ(MainModel::attempt.levelPauseRetryCount, 1);
    MainModel::UpdateLevelPauseRetryCount(-2, true);
    MainModel::InitGameInfo();
    EXPECT_EQ(MainModel::attempt.levelPauseRetryCount, 0);

    std::vector<int> visits;
    for (int i = 0; i < 10; ++i) {
        MainModel::CountMainScenePopup();
        visits.push_back(MainModel::menu.mainscenePopupCount);
    }
    // The first call gives 0 and the eighth gives 7, where the counter stays for the last two
    // calls.
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 7, 7}));
}

TEST_F(MainModelTest, InitGameInfoResetsTheAttemptButNotTheUnlimitedBoosters) {
    MainModel::player.keyQuantity = 3;
    // This field sits in attempt with those that are cleared below, yet it must outlive the start
    // of a level. Resetting the whole struct in one assignment would lose it.
    MainModel::attempt.rainbowInfi = true;
    MainModel::attempt.currentScore = 900;
    MainModel::attempt.boosterLock[Booster::Bomb] = MainModel::attempt.beamReady =
        MainModel::attempt.passLevel = true;
    MainModel::attempt.remainPoolColor = {1, 2};
    // Emptied so that the check for a value below proves that InitGameInfo makes a new result.
    MainModel::attempt.levelResult.reset();
    MainModel::InitGameInfo();
    EXPECT_TRUE(MainModel::attempt.startLevel);
    EXPECT_EQ(MainModel::attempt.currentScore, 0);
    EXPECT_FALSE(MainModel::attempt.boosterLock[Booster::Bomb] || MainModel::attempt.beamReady ||
                 MainModel::attempt.passLevel);
    EXPECT_TRUE(MainModel::attempt.remainPoolColor.empty());
    // The keys for the attempt are taken from the player's three.
    EXPECT_EQ(MainModel::attempt.levelTreasureKeys, 3);
    EXPECT_TRUE(MainModel::attempt.rainbowInfi);
    // ASSERT ends the test here when there is no result, because reading through an empty optional
    // on the next line would be undefined behaviour.
    ASSERT_TRUE(MainModel::attempt.levelResult.has_value());
    EXPECT_FALSE(MainModel::attempt.levelResult->isComplete);
}

TEST_F(MainModelTest, FeatureGatesFollowTheRemoteUnlockLevels) {
    // The gates look at the next level and include their limit: daily opens at 10, so it is open
    // now, while piggy at 11 and challenge at 17 are still closed.
    MainModel::player.topLevel = 9;  // next level 10
    EXPECT_TRUE(MainModel::CanShowDaily());
    EXPECT_TRUE(MainModel::CanShowLuckySpin());
    EXPECT_FALSE(MainModel::CanShowPiggy());
    RemoteConfig::values.levelShowPiggy = 10;
    EXPECT_TRUE(MainModel::CanShowPiggy());
    EXPECT_FALSE(MainModel::CanShowChallenge());
    EXPECT_FALSE(MainModel::CanShowBonusGift());
    EXPECT_FALSE(MainModel::CanStartQuest());

    // The interstitial gates are tried with a stored map level of 6, written straight to its key.
    // The gates differ from one another: the one for the next level opens, those for replay and
    // back home do not.
    Prefs::SetInt("map-level", 6);
    EXPECT_TRUE(MainModel::CanShowInterstitialNextLevel());
    EXPECT_FALSE(MainModel::CanShowInterstitialReplay());
    EXPECT_FALSE(MainModel::CanShowInterstitialBackHome());
    MainModel::attempt.levelPauseRetryCount = 3;
    EXPECT_TRUE(MainModel::CanShowInterstitialRetry());
}

// Asks for a top level at or above the limit and a current level divisible by the countdown.
// Unlike the gates above, it compares the top level itself: 3 is refused although the next level
// would be 4. Of the levels tried with a countdown of 3, 6 and 9 pass and 7 does not.
TEST_F(MainModelTest, GiftDropGate) {
    RemoteConfig::values.levelShowGiftDrop = 4;
    struct Case {
        int topLevel, divisor, level;
        bool shown;
    };
    // The edge rows guard the arithmetic. A countdown of 0 means no gift, with no division by
    // zero. The lowest integer with -1 would overflow in a plain remainder, and adding 1 to a top
    // level of 2147483647 would overflow too.
    for (const Case& c : {Case{3, 3, 6, false}, Case{4, 3, 6, true}, Case{4, 3, 7, false},
                          Case{20, 3, 9, true}, Case{20, 0, 9, false}, Case{20, 1, 7, true},
                          Case{20, -1, -2147483647 - 1, true}, Case{2147483647, 3, 3, true}}) {
        MainModel::player.topLevel = c.topLevel;
        RemoteConfig::values.levelGiftDropCountDown = c.divisor;
        MainModel::attempt.currentLevel = c.level;
        EXPECT_EQ(MainModel::CanShowGiftDrop(), c.shown) << c.topLevel << " " << c.divisor << " " << c.level;
    }
}
