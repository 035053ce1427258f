// The catalogue: each operation queues the events it names, for both services, with their
// parameters (game_level an integer for analytics and its decimal text for attribution), the
// numbered twins where the catalogue gives one, and the names that differ per service.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "services/tracking_manager.h"

namespace {

using hexpop::QueuedAnalyticsEvent;
using hexpop::QueuedAttributionEvent;
using hexpop::TrackingManager;
using TM = hexpop::TrackingManager;

/// An event both services receive under one name; `level` set: it carries game_level.
struct Both {
    // Expected unchanged in both queues. A row whose name differs between the services is built
    // with Split instead.
    std::string name;
    // Left out, as in {"LEVEL_START_7"}, it stays unset and the event is bare; {"LEVEL_START", 7}
    // sets it.
    std::optional<int> level = std::nullopt;
};

// One row of the catalogue: a call, and the complete contents it must leave in each queue. The two
// lists are kept apart because the services hold their parameters in different types and may be
// given different names.
struct CatalogueCase {
    // Becomes the last part of the test's name, so it must be unique in the catalogue and hold
    // only letters, digits and underscores. That is why the StartLevel rows are told apart as
    // StartLevel7, StartLevel20 and StartLevel21.
    std::string label;
    // Wrapped rather than called on the spot: the rows are built before any test body runs, and
    // the events have to be queued inside the test that checks them.
    std::function<void()> report;
    // Listed in queueing order, because the comparison goes element by element and a swapped pair
    // would fail.
    std::vector<QueuedAnalyticsEvent> analytics;
    // The same order rule applies here. Parameters are texts looked up by key.
    std::vector<QueuedAttributionEvent> attribution;
};

// Builds a row from a single list by translating each event into both services' forms. For
// StartLevel(7) the list {"LEVEL_START", 7}, {"LEVEL_START_7"} becomes two analytics events, the
// first carrying the integer 7, and two attribution events, the first carrying the text "7".
CatalogueCase Case(std::string label, std::function<void()> report, std::vector<Both> events) {
    // The label and the callable were taken by value and are moved on. Both expected queues start
    // empty and are filled by the loop, so an empty event list would mean the call must queue
    // nothing.
    CatalogueCase c{std::move(label), std::move(report), {}, {}};
    for (const Both& e : events) {
        // Asks whether a level was given, not whether it is nonzero, so a level of 0 would still
        // be expected as a parameter.
        if (e.level) {
            // The int is widened to std::int64_t because a parameter value remembers its type: the
            // same number held as a double would not compare equal.
            c.analytics.push_back(
                {e.name, engine::AnalyticsParameters{{"game_level", std::int64_t{*e.level}}}});
            // std::to_string gives plain decimal digits without padding, so level 88 is expected
            // as "88".
            c.attribution.push_back({e.name, {{"game_level", std::to_string(*e.level)}}});
        } else {
            // nullopt differs from an optional that holds an empty list. The row therefore demands
            // that a bare event is queued with no parameter list at all, not with one of zero
            // length.
            c.analytics.push_back({e.name, std::nullopt});
            // Attribution values have no unset state, so here a bare event is one with an empty
            // set of values.
            c.attribution.push_back({e.name, {}});
        }
    }
    // Both lists now have one entry per listed event, in the same order.
    return c;
}

/// One bare event under a different name per service.
CatalogueCase Split(std::string label, std::function<void()> report, std::string analytics,
                    std::string attribution) {
    // In the last two fields the outer braces make the one-element queue and the inner ones its
    // event, with no parameters on either side. Slot 7 of the lucky spin, for example, expects
    // WATCH_SPIN_REWARD_RAINBOW for analytics and WATCH_SPIN_ALL_RAINBOW for attribution.
    return {std::move(label),
            std::move(report),
            {{std::move(analytics), std::nullopt}},
            {{std::move(attribution), {}}}};
}

// Arguments are picked to show the rule behind a name. StartLevel is tried at 20 and 21, on both
// sides of the last numbered twin, while FailLevel(4) shows an operation with no twin even at a
// low level. WinStarCount(12, 3) puts the stars in the name and the level in the parameter, and
// BehaviourClickGift(-1) shows that a negative level is written into the name as it is.
std::vector<CatalogueCase> Catalogue() {
    // The order inside a row is part of the expectation and is not uniform: WatchAdsLuckySpin
    // queues its numbered event first, WatchAdsBonusGift3Stars its plain one. A new operation
    // needs a row here to be covered, since nothing derives the list from TrackingManager.
    return {
        Case("LoadingStart", [] { TM::LoadingStart(); }, {{"LOADING_START"}}),
        Case("LoadingEnd", [] { TM::LoadingEnd(); }, {{"LOADING_FINISH"}}),
        // Level play: the numbered twins stop after level 20.
        Case("StartLevel7", [] { TM::StartLevel(7); }, {{"LEVEL_START", 7}, {"LEVEL_START_7"}}),
        Case("StartLevel20", [] { TM::StartLevel(20); }, {{"LEVEL_START", 20}, {"LEVEL_START_20"}}),
        Case("StartLevel21", [] { TM::StartLevel(21); }, {{"LEVEL_START", 21}}),
        Case("CompleteLevel3", [] { TM::CompleteLevel(3); }, {{"COMPLETE_LEVEL", 3}, {"COMPLETE_LEVEL_3"}}),
        Case("CompleteLevel88", [] { TM::CompleteLevel(88); }, {{"COMPLETE_LEVEL", 88}}),
        Case("FailLevel", [] { TM::FailLevel(4); }, {{"FAIL_LEVEL", 4}}),
        Case("InterruptLevel", [] { TM::InterruptLevel(5); },
             {{"INTERRUPT_LEVEL", 5}, {"INTERRUPT_LEVEL_5"}}),
        Case("WinStarCount", [] { TM::WinStarCount(12, 3); }, {{"WIN_STAR_3", 12}}),
        Case("RetryLevel", [] { TM::RetryLevel(6); }, {{"RETRY_LEVEL", 6}}),
        Case("ReplayLevel", [] { TM::ReplayLevel(6); }, {{"REPLAY_LEVEL", 6}}),
        Case("BackHomeFromLevel", [] { TM::BackHomeFromLevel(6); }, {{"BACK_HOME_LEVEL", 6}}),
        Case("NextLevel", [] { TM::NextLevel(10); }, {{"NEXT_LEVEL", 10}}),
        Case("LevelReplay", [] { TM::LevelReplay(2); }, {{"MENU_REPLAY", 2}}),
        Case("ImpressionPauseReplay", [] { TM::ImpressionPauseReplay(9); }, {{"IMPRESSION_PAUSE_RETRY", 9}}),
        Case("ImpressionPauseBackHome", [] { TM::ImpressionPauseBackHome(9); },
             {{"IMPRESSION_PAUSE_BACK_HOME", 9}}),
        // Challenge mode.
        Case("StartChallengeLevel", [] { TM::StartChallengeLevel(4); }, {{"CHALLENGE_START_LV_4"}}),
        Case("CompleteChallengeLevel", [] { TM::CompleteChallengeLevel(10); },
             {{"CHALLENGE_COMPLETE_LV_10"}}),
        Case("RetryChallengeLevel", [] { TM::RetryChallengeLevel(2); }, {{"RETRY_LEVEL_CHALLENGE", 2}}),
        Case("ReplayChallengeLevel", [] { TM::ReplayChallengeLevel(2); }, {{"REPLAY_LEVEL_CHALLENGE", 2}}),
        Case("BackHomeFromChallengeLevel", [] { TM::BackHomeFromChallengeLevel(2); },
             {{"BACK_HOME_LEVEL_CHALLENGE", 2}}),
        Case("ChallengeClaim", [] { TM::ChallengeClaim(); }, {{"CHALLENGE_CLAIM_CHEST"}}),
        Case("ImpressionOpenChallenge", [] { TM::ImpressionOpenChallenge(); },
             {{"IMPRESSION_OPEN_CHALLENGE"}}),
        // Early-level behaviour.
        Case("BehaviourShootLevel1", [] { TM::BehaviourShootLevel1(9); }, {{"LV1_SHOOT9"}}),
        Case("BehaviourNextLevel", [] { TM::BehaviourNextLevel(9); }, {{"LV9_NEXT"}}),
        Case("BehaviourPauseLevel", [] { TM::BehaviourPauseLevel(3); }, {{"LV3_PAUSE"}}),
        Case("BehaviourSwitchBubbles", [] { TM::BehaviourSwitchBubbles(5); }, {{"LV5_SWITCH"}}),
        Case("BehaviourSwitchBubblesLV2", [] { TM::BehaviourSwitchBubblesLV2(3); }, {{"LV2_SWITCH_3"}}),
        Case("BehaviourLV2SwitchFirst", [] { TM::BehaviourLV2SwitchFirst(); }, {{"LV2_FIRST_SWITCH"}}),
        Case("BehaviourChangeBullet", [] { TM::BehaviourChangeBullet(20, "RAINBOW"); },
             {{"LV20_CLICK_RAINBOW"}}),
        Case("BehaviourClickOtherBullet", [] { TM::BehaviourClickOtherBullet(4); },
             {{"LV4_CLICK_OTHER_BULLET"}}),
        Case("BehaviourClickBuyBombLV3", [] { TM::BehaviourClickBuyBombLV3(); }, {{"LV3_CLICK_BUY_BOMB"}}),
        Case("BehaviourWatchAdsBombLV3", [] { TM::BehaviourWatchAdsBombLV3(); }, {{"LV3_WATCH_INGAME_COIN"}}),
        Case("BehaviourUseBullet", [] { TM::BehaviourUseBullet(30, "LIGHTNING"); }, {{"LV30_USE_LIGHTNING"}}),
        Case("BehaviourUseBulletCount", [] { TM::BehaviourUseBulletCount(9, "BEAM", 2); },
             {{"LV9_USE_BEAM_2"}}),
        Case("BehaviourClickGift", [] { TM::BehaviourClickGift(-1); }, {{"LV-1_CLICK_GIFT"}}),
        Case("BehaviourGiftClaim", [] { TM::BehaviourGiftClaim(8); }, {{"LV8_GIFT_CLAIM"}}),
        Case("BehaviourGiftClaimX3", [] { TM::BehaviourGiftClaimX3(16); }, {{"LV16_GIFT_CLAIM_X3"}}),
        // Impressions.
        Case("ImpressionClickBomb", [] { TM::ImpressionClickBomb(); }, {{"IMPRESSION_CLICK_BOMB"}}),
        Case("ImpressionClickRainbow", [] { TM::ImpressionClickRainbow(); }, {{"IMPRESSION_CLICK_RAINBOW"}}),
        Case("ImpressionClickLightning", [] { TM::ImpressionClickLightning(); },
             {{"IMPRESSION_CLICK_LIGHTNING"}}),
        Case("ImpressionClickBeam", [] { TM::ImpressionClickBeam(); }, {{"IMPRESSION_CLICK_BEAM"}}),
        Case("ImpressionBuyBomb", [] { TM::ImpressionBuyBomb(); }, {{"IMPRESSION_BUY_BOMB"}}),
        Case("ImpressionBuyRainbow", [] { TM::ImpressionBuyRainbow(); }, {{"IMPRESSION_BUY_RAINBOW"}}),
        Case("ImpressionBuyLightning", [] { TM::ImpressionBuyLightning(); }, {{"IMPRESSION_BUY_LIGHTNING"}}),
        Case("ImpressionBuyBeam", [] { TM::ImpressionBuyBeam(); }, {{"IMPRESSION_BUY_BEAM"}}),
        Case("ImpressionUseBomb", [] { TM::ImpressionUseBomb(); }, {{"IMPRESSION_USE_BOMB"}}),
        Case("ImpressionUseRainbow", [] { TM::ImpressionUseRainbow(); }, {{"IMPRESSION_USE_RAINBOW"}}),
        Case("ImpressionUseLightning", [] { TM::ImpressionUseLightning(); }, {{"IMPRESSION_USE_LIGHTNING"}}),
        Case("ImpressionUseBeam", [] { TM::ImpressionUseBeam(); }, {{"IMPRESSION_USE_BEAM"}}),
        Case("ImpressionOpenGiftProgress", [] { TM::ImpressionOpenGiftProgress(); },
             {{"IMPRESSION_OPEN_GIFT"}}),
        Case("ImpressionOpenPiggy", [] { TM::ImpressionOpenPiggy(); }, {{"IMPRESSION_OPEN_PIGGY"}}),
        Case("ImpressionOpenQuest", [] { TM::ImpressionOpenQuest(); }, {{"IMPRESSION_OPEN_QUEST"}}),
        Case("ImpressionOpenSpin", [] { TM::ImpressionOpenSpin(); }, {{"IMPRESSION_OPEN_SPIN"}}),
        Case("ImpressionOpenRescue", [] { TM::ImpressionOpenRescue(); }, {{"IMPRESSION_OPEN_RESCUE"}}),
        Case("ImpressionOpenRewardedAds", [] { TM::ImpressionOpenRewardedAds(); },
             {{"IMPRESSION_OPEN_MENU_COIN"}}),
        Case("ImpressionSpin", [] { TM::ImpressionSpin(); }, {{"IMPRESSION_SPIN"}}),
        Case("ImpressionOpenGiftDrop", [] { TM::ImpressionOpenGiftDrop(); }, {{"IMPRESSION_OPEN_GIFT_DROP"}}),
        Case("ImpressionOpenBonusGift3Stars", [] { TM::ImpressionOpenBonusGift3Stars(); },
             {{"IMPRESSION_OPEN_BONUSGIFT"}}),
        Case("ImpressionOpenTreasure", [] { TM::ImpressionOpenTreasure(); }, {{"IMPRESSION_OPEN_TREASURE"}}),
        Case("TreasureOpen", [] { TM::TreasureOpen(); }, {{"TREASURE_OPEN"}}),
        Case("ImpressionInAppReview", [] { TM::ImpressionInAppReview(); }, {{"IN_APP_REVIEW_IMPRESSION"}}),
        Case("ImpressionLuckySpinProgress", [] { TM::ImpressionLuckySpinProgress(2); },
             {{"SPIN_CLAIM_GIFT_2"}}),
        Case("ImpressionLuckySpin", [] { TM::ImpressionLuckySpin(4); }, {{"WATCH_SPIN_ALL_4"}}),
        Split(
            "ImpressionLuckySpinRewardSlot2", [] { TM::ImpressionLuckySpinReward(2); },
            "WATCH_SPIN_REWARD_COIN25", "WATCH_SPIN_ALL_COIN25"),
        Split(
            "ImpressionLuckySpinRewardSlot7", [] { TM::ImpressionLuckySpinReward(7); },
            "WATCH_SPIN_REWARD_RAINBOW", "WATCH_SPIN_ALL_RAINBOW"),
        Split(
            "ImpressionLuckySpinRewardOffTheWheel", [] { TM::ImpressionLuckySpinReward(8); },
            "WATCH_SPIN_REWARD_", "WATCH_SPIN_ALL_"),
        Case("DailyRewardClaim", [] { TM::DailyRewardClaim(7); }, {{"CLAIM_DAY_7"}}),
        Case("QuestClaim", [] { TM::QuestClaim(2); }, {{"CLAIM_QUEST_2"}}),
        // Rewarded videos watched.
        Case("WatchAds3Moves", [] { TM::WatchAds3Moves(); }, {{"WATCH_AD_3MOVES"}}),
        Case("WatchAdsChallenge3Moves", [] { TM::WatchAdsChallenge3Moves(); },
             {{"WATCH_AD_3MOVES_CHALLENGE"}}),
        Case("WatchAdsRevive", [] { TM::WatchAdsRevive(2); }, {{"WATCH_AD_REVIVE_2"}}),
        Case("WatchAdsChallengeRevive", [] { TM::WatchAdsChallengeRevive(1); },
             {{"WATCH_AD_CHALLENGE_REVIVE_1"}}),
        Case("WatchAdsBooster", [] { TM::WatchAdsBooster(); }, {{"WATCH_AD_BOOSTER"}}),
        Case("WatchAdsChallengeBooster", [] { TM::WatchAdsChallengeBooster(); },
             {{"WATCH_AD_BOOSTER_CHALLENGE"}}),
        Case("WatchAdsPiggy", [] { TM::WatchAdsPiggy(); }, {{"WATCH_AD_PIGGY"}}),
        Case("WatchAdsHomeRewardedCoin", [] { TM::WatchAdsHomeRewardedCoin(); }, {{"WATCH_AD_MENU_COIN"}}),
        Case("WatchAdsHomeRewardedCoinSpecial", [] { TM::WatchAdsHomeRewardedCoinSpecial(); },
             {{"WATCH_AD_MENU_COIN_SPECIAL"}}),
        Split(
            "WatchAdsGamesceneRewardedCoin", [] { TM::WatchAdsGamesceneRewardedCoin(); },
            "WATCH_AD_INGAME_COIN", "WATCH_AD_GAME_COIN"),
        Case("WatchAdsChallengeGamesceneRewardedCoin", [] { TM::WatchAdsChallengeGamesceneRewardedCoin(); },
             {{"WATCH_AD_INGAME_COIN_CHALLENGE"}}),
        Case("WatchAdsLuckySpin", [] { TM::WatchAdsLuckySpin(3); },
             {{"WATCH_SPIN_AD_3"}, {"WATCH_AD_LUCKY_SPIN"}}),
        Case("WatchAdsGiftProgressClaimX3", [] { TM::WatchAdsGiftProgressClaimX3(); },
             {{"WATCH_AD_GIFT_CLAIM_X3"}}),
        Case("WatchAdsDailyRewardClaimX2", [] { TM::WatchAdsDailyRewardClaimX2(); }, {{"WATCH_AD_DAILY_X2"}}),
        Case("WatchAdsGiftDrop", [] { TM::WatchAdsGiftDrop(); }, {{"WATCH_AD_GIFT_DROP"}}),
        Case("WatchAdsBonusGift3Stars", [] { TM::WatchAdsBonusGift3Stars(2); },
             {{"WATCH_AD_BONUSGIFT"}, {"WATCH_BONUSGIFT_2"}}),
        Case("WatchAdsTreasureKeys", [] { TM::WatchAdsTreasureKeys(1); },
             {{"WATCH_TREASURE_KEY_1"}, {"WATCH_AD_TREASURE_KEY"}}),
        Case("WatchAdsTreasureClaimX2", [] { TM::WatchAdsTreasureClaimX2(); },
             {{"WATCH_AD_TREASURE_CLAIM_X2"}}),
        // Ads: the placement is upper-cased.
        Case("ShowInterstitial", [] { TM::ShowInterstitial("resume"); }, {{"INTERSTITIAL_RESUME"}}),
        Case("InterstitialShow", [] { TM::InterstitialShow(); }, {{"interstial_show"}}),
        Case("InterstitialComplete", [] { TM::InterstitialComplete(); }, {{"interstial_show_completed"}}),
        Case("VideoRewardShow", [] { TM::VideoRewardShow(); }, {{"rewarded_show"}}),
        Case("VideoRewardComplete", [] { TM::VideoRewardComplete(); }, {{"rewarded_show_complete"}}),
    };
}

// Adds no setup of its own. The test compares whole queues, so it depends on both being empty, and
// on collection being on, when it begins.
class CatalogueTest : public ::testing::TestWithParam<CatalogueCase> {};

// Runs once per row. Nothing is sent here, so what the call queued can be read straight back.
TEST_P(CatalogueTest, QueuesItsEventsForBothServices) {
    const CatalogueCase& c = GetParam();
    // The only point where the row's operation runs; everything in the queues afterwards is taken
    // to come from it.
    c.report();
    const auto& q = TrackingManager::queues();
    // The queue is copied into a vector so that it has the same type as the expected list.
    // Equality then covers the number of events, their order, names and parameters, so an extra
    // event fails as surely as a missing one.
    EXPECT_EQ(std::vector<QueuedAnalyticsEvent>(q.m_analyticsQueue.begin(), q.m_analyticsQueue.end()),
              c.analytics);
    // Both checks are EXPECTs, so a mismatch for analytics does not hide the result for
    // attribution.
    EXPECT_EQ(std::vector<QueuedAttributionEvent>(q.m_attributionQueue.begin(), q.m_attributionQueue.end()),
              c.attribution);
}

// The generator names each instance after its label, giving
// Operations/CatalogueTest.QueuesItsEventsForBothServices/StartLevel7 in place of a bare index, so
// a failure or a filter points at the operation.
INSTANTIATE_TEST_SUITE_P(Operations, CatalogueTest, ::testing::ValuesIn(Catalogue()),
                         [](const auto& info) { return info.param.label; });

// Kept out of the catalogue because its events carry seven mixed parameters and differ in number
// per service, which neither Case nor Split can express.
TEST(AdImpressionTest, SendsTheSevenParametersTwiceToAnalyticsAndOnceAsTextsToAttribution) {
    engine::AdImpression impression;
    impression.network = "house";
    impression.adUnit = "level-end";
    impression.format = "INTERSTITIAL";
    // Set although no expected parameter holds it: the exact comparisons below would fail if the
    // placement were reported as well.
    impression.placement = "NEXT_LEVEL";
    impression.revenue = 0.0125;
    impression.precision = "estimated";
    TM::AdsImpression(impression);

    // The order matters as well as the content, since the list is compared by position. Texts are
    // built as std::string to match the type stored, while the revenue stays a double. The
    // currency is expected as USD although the test never sets one.
    const engine::AnalyticsParameters parameters{{"ad_platform", std::string(TM::kAdPlatform)},
                                                 {"ad_source", std::string("house")},
                                                 {"ad_unit_name", std::string("level-end")},
                                                 {"ad_format", std::string("INTERSTITIAL")},
                                                 {"currency", std::string("USD")},
                                                 {"value", 0.0125},
                                                 {"precision", std::string("estimated")}};
    const auto& q = TrackingManager::queues();
    // Both analytics events must carry the identical list; only their names differ.
    EXPECT_EQ(std::vector<QueuedAnalyticsEvent>(q.m_analyticsQueue.begin(), q.m_analyticsQueue.end()),
              (std::vector<QueuedAnalyticsEvent>{{"ad_impression", parameters},
                                                 {"ad_impression_game", parameters}}));
    // An ASSERT, because front() on an empty queue would be undefined behaviour. It also shows
    // that attribution gets no ad_impression_game twin.
    ASSERT_EQ(q.m_attributionQueue.size(), 1u);
    EXPECT_EQ(q.m_attributionQueue.front().name, "ad_impression");
    // Here every value is a text, so the revenue 0.0125 must come out as "0.0125", without
    // trailing zeros or an exponent.
    EXPECT_EQ(q.m_attributionQueue.front().values,
              (engine::AttributionValues{{"ad_platform", TM::kAdPlatform},
                                         {"ad_source", "house"},
                                         {"ad_unit_name", "level-end"},
                                         {"ad_format", "INTERSTITIAL"},
                                         {"currency", "USD"},
                                         {"value", "0.0125"},
                                         {"precision", "estimated"}}));
}

// Covers two edge cases in one test. The first call must leave the queue empty, or the count of
// two after the second would be wrong.
TEST(AdImpressionTest, AnImpressionWithoutDataOrRevenueIsReportedSoundly) {
    TM::AdsImpression({});
    EXPECT_TRUE(TrackingManager::queues().m_analyticsQueue.empty()) << "no data: nothing reported";

    engine::AdImpression unpriced;
    unpriced.network = "house";
    // NaN stands for a revenue that cannot be used. It must not reach the services, where it would
    // spoil any sum it entered.
    unpriced.revenue = std::numeric_limits<double>::quiet_NaN();
    TM::AdsImpression(unpriced);
    const auto& q = TrackingManager::queues();
    // The two are ad_impression and ad_impression_game. Stopping here on a mismatch keeps front()
    // below from reading an empty queue.
    ASSERT_EQ(q.m_analyticsQueue.size(), 2u);
    // Index 5 is "value", the sixth parameter after platform, source, unit name, format and
    // currency. std::get throws if the value is not held as a double, and a NaN left in place
    // would fail because it equals nothing.
    EXPECT_EQ(std::get<double>((*q.m_analyticsQueue.front().parameters)[5].value), 0.0);
    // The text form of zero is "0", not "0.000000" or "nan"; at() throws if the key is absent.
    EXPECT_EQ(q.m_attributionQueue.front().values.at("value"), "0");
}

}  // namespace
