// The catalogue: one operation per event, each building its name(s) and parameters. Numbers in
// names are decimal without leading zeros; "level" events carry game_level (an integer for
// analytics, its decimal text for attribution).

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/lucky_spin.h"
#include "services/tracking_manager.h"

namespace hexpop {

namespace {
using TM = TrackingManager;
using engine::AnalyticsParameters;

/// Levels up to this one also send a numbered twin of their start and win.
constexpr int kNumberedTwinLevels = 20;

std::string N(int value) { return std::to_string(value); }

// The analytics side gets nullopt, not an empty parameter list, so SendNext picks the LogEvent
// call that takes a name alone. The attribution side has no such distinction and gets an empty set
// of values.
void Bare(const std::string& name) { TM::Report({name, std::nullopt}, {name, {}}); }

/// One event under a name per service.
void Bare(const std::string& analyticsName, const std::string& attributionName) {
    // For events that the two services know by different names; the order of the arguments decides
    // which service gets which name.
    TM::Report({analyticsName, std::nullopt}, {attributionName, {}});
}

// The level goes out as a parameter, so the event name stays the same for all levels. Level 7 is
// the 64-bit integer 7 for analytics and the text "7" for attribution, whose values are strings.
void WithLevel(const std::string& name, int level) {
    TM::Report({name, AnalyticsParameters{{TM::PARAM_GAME_LEVEL, std::int64_t{level}}}},
               {name, {{TM::PARAM_GAME_LEVEL, N(level)}}});
}

// Gives the prefix of the early-level events: level 3 becomes "LV3".
std::string Level(int level) { return "LV" + N(level); }

// Works on its own copy, so the caller's text is unchanged. The cast to unsigned char is needed
// because std::toupper is undefined for negative values, which a plain char can hold.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// The shortest decimal text that reads back as `value`.
std::string DecimalText(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 leave room to spare.
    std::array<char, 32> buffer{};
    // to_chars ignores the locale, so the decimal point stays a dot, and it writes no terminating
    // zero; the string is therefore built up to the returned end pointer.
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc{} ? std::string(buffer.data(), end) : "0";
}

/// The wheel's slots, 0..7.
}  // namespace

void TrackingManager::LoadingStart() { Bare("LOADING_START"); }
void TrackingManager::LoadingEnd() { Bare("LOADING_FINISH"); }

// ---- Level play.

void TrackingManager::StartLevel(int level) {
    // The event with the level parameter is sent at any level; the numbered one is an addition,
    // not a replacement.
    WithLevel("LEVEL_START", level);
    // Level 5 sends LEVEL_START and then LEVEL_START_5, level 20 still sends both, and level 21
    // sends the first alone. The lower bound keeps zero and negative numbers out of the names.
    if (level >= 1 && level <= kNumberedTwinLevels) Bare("LEVEL_START_" + N(level));
}
void TrackingManager::CompleteLevel(int level) {
    WithLevel("COMPLETE_LEVEL", level);
    // The limits match those in StartLevel, so a numbered start has a numbered win to be compared
    // with.
    if (level >= 1 && level <= kNumberedTwinLevels) Bare("COMPLETE_LEVEL_" + N(level));
}
void TrackingManager::FailLevel(int level) { WithLevel("FAIL_LEVEL", level); }
// Unlike start and win, the numbered twin has no upper limit here: level 150 also sends
// INTERRUPT_LEVEL_150.
void TrackingManager::InterruptLevel(int level) {
    WithLevel("INTERRUPT_LEVEL", level);
    Bare("INTERRUPT_LEVEL_" + N(level));
}
// The star count is part of the name and the level is a parameter: 3 stars on level 12 send
// WIN_STAR_3 with game_level 12.
void TrackingManager::WinStarCount(int level, int count) { WithLevel("WIN_STAR_" + N(count), level); }
void TrackingManager::RetryLevel(int level) { WithLevel("RETRY_LEVEL", level); }
void TrackingManager::ReplayLevel(int level) { WithLevel("REPLAY_LEVEL", level); }
void TrackingManager::BackHomeFromLevel(int level) { WithLevel("BACK_HOME_LEVEL", level); }
void TrackingManager::NextLevel(int level) { WithLevel("NEXT_LEVEL", level); }
// Not the same event as ReplayLevel, despite the similar name: this one sends MENU_REPLAY and that
// one REPLAY_LEVEL, so swapping the calls would move counts between them.
void TrackingManager::LevelReplay(int level) { WithLevel("MENU_REPLAY", level); }
void TrackingManager::ImpressionPauseReplay(int level) { WithLevel("IMPRESSION_PAUSE_RETRY", level); }
void TrackingManager::ImpressionPauseBackHome(int level) { WithLevel("IMPRESSION_PAUSE_BACK_HOME", level); }

// ---- Challenge mode.

void TrackingManager::StartChallengeLevel(int step) { Bare("CHALLENGE_START_LV_" + N(step)); }
// Start and completion carry the step in the name and have no parameters, so step 4 sends
// CHALLENGE_COMPLETE_LV_4.
void TrackingManager::CompleteChallengeLevel(int step) { Bare("CHALLENGE_COMPLETE_LV_" + N(step)); }
// In this event and the two after it game_level holds the challenge step, not a map level. The
// _CHALLENGE ending of the name is what tells the two meanings apart.
void TrackingManager::RetryChallengeLevel(int step) { WithLevel("RETRY_LEVEL_CHALLENGE", step); }
void TrackingManager::ReplayChallengeLevel(int step) { WithLevel("REPLAY_LEVEL_CHALLENGE", step); }
void TrackingManager::BackHomeFromChallengeLevel(int step) { WithLevel("BACK_HOME_LEVEL_CHALLENGE", step); }
void TrackingManager::ChallengeClaim() { Bare("CHALLENGE_CLAIM_CHEST"); }
void TrackingManager::ImpressionOpenChallenge() { Bare("IMPRESSION_OPEN_CHALLENGE"); }

// ---- Early-level behaviour.

void TrackingManager::BehaviourShootLevel1(int count) { Bare("LV1_SHOOT" + N(count)); }
void TrackingManager::BehaviourNextLevel(int level) { Bare(Level(level) + "_NEXT"); }
void TrackingManager::BehaviourPauseLevel(int level) { Bare(Level(level) + "_PAUSE"); }
void TrackingManager::BehaviourSwitchBubbles(int level) { Bare(Level(level) + "_SWITCH"); }
// The count follows an underscore, so LV2_SWITCH_1 stays distinct from the LV2_SWITCH that
// BehaviourSwitchBubbles sends for level 2.
void TrackingManager::BehaviourSwitchBubblesLV2(int count) { Bare("LV2_SWITCH_" + N(count)); }
void TrackingManager::BehaviourLV2SwitchFirst() { Bare("LV2_FIRST_SWITCH"); }
// The bullet type enters the name as it is, with no change of case, so its spelling is up to the
// caller: level 4 with "BOMB" gives LV4_CLICK_BOMB, while "Bomb" would be another event.
void TrackingManager::BehaviourChangeBullet(int level, const std::string& bulletType) {
    Bare(Level(level) + "_CLICK_" + bulletType);
}
void TrackingManager::BehaviourClickOtherBullet(int level) { Bare(Level(level) + "_CLICK_OTHER_BULLET"); }
void TrackingManager::BehaviourClickBuyBombLV3() { Bare("LV3_CLICK_BUY_BOMB"); }
void TrackingManager::BehaviourWatchAdsBombLV3() { Bare("LV3_WATCH_INGAME_COIN"); }
void TrackingManager::BehaviourUseBullet(int level, const std::string& bulletType) {
    Bare(Level(level) + "_USE_" + bulletType);
}
// Adds the count to the name BehaviourUseBullet builds: level 3, "BOMB" and 2 give LV3_USE_BOMB_2.
// Neither method sends the other's event, so a caller wanting both calls both.
void TrackingManager::BehaviourUseBulletCount(int level, const std::string& bulletType, int count) {
    Bare(Level(level) + "_USE_" + bulletType + "_" + N(count));
}
void TrackingManager::BehaviourClickGift(int level) { Bare(Level(level) + "_CLICK_GIFT"); }
void TrackingManager::BehaviourGiftClaim(int level) { Bare(Level(level) + "_GIFT_CLAIM"); }
void TrackingManager::BehaviourGiftClaimX3(int level) { Bare(Level(level) + "_GIFT_CLAIM_X3"); }

// ---- Impressions.

void TrackingManager::ImpressionClickBomb() { Bare("IMPRESSION_CLICK_BOMB"); }
void TrackingManager::ImpressionClickRainbow() { Bare("IMPRESSION_CLICK_RAINBOW"); }
void TrackingManager::ImpressionClickLightning() { Bare("IMPRESSION_CLICK_LIGHTNING"); }
void TrackingManager::ImpressionClickBeam() { Bare("IMPRESSION_CLICK_BEAM"); }
void TrackingManager::ImpressionBuyBomb() { Bare("IMPRESSION_BUY_BOMB"); }
void TrackingManager::ImpressionBuyRainbow() { Bare("IMPRESSION_BUY_RAINBOW"); }
void TrackingManager::ImpressionBuyLightning() { Bare("IMPRESSION_BUY_LIGHTNING"); }
void TrackingManager::ImpressionBuyBeam() { Bare("IMPRESSION_BUY_BEAM"); }
void TrackingManager::ImpressionUseBomb() { Bare("IMPRESSION_USE_BOMB"); }
void TrackingManager::ImpressionUseRainbow() { Bare("IMPRESSION_USE_RAINBOW"); }
void TrackingManager::ImpressionUseLightning() { Bare("IMPRESSION_USE_LIGHTNING"); }
void TrackingManager::ImpressionUseBeam() { Bare("IMPRESSION_USE_BEAM"); }
void TrackingManager::ImpressionOpenGiftProgress() { Bare("IMPRESSION_OPEN_GIFT"); }
void TrackingManager::ImpressionOpenPiggy() { Bare("IMPRESSION_OPEN_PIGGY"); }
void TrackingManager::ImpressionOpenQuest() { Bare("IMPRESSION_OPEN_QUEST"); }
void TrackingManager::ImpressionOpenSpin() { Bare("IMPRESSION_OPEN_SPIN"); }
void TrackingManager::ImpressionOpenRescue() { Bare("IMPRESSION_OPEN_RESCUE"); }
void TrackingManager::ImpressionOpenRewardedAds() { Bare("IMPRESSION_OPEN_MENU_COIN"); }
void TrackingManager::ImpressionSpin() { Bare("IMPRESSION_SPIN"); }
void TrackingManager::ImpressionOpenGiftDrop() { Bare("IMPRESSION_OPEN_GIFT_DROP"); }
void TrackingManager::ImpressionOpenBonusGift3Stars() { Bare("IMPRESSION_OPEN_BONUSGIFT"); }
void TrackingManager::ImpressionOpenTreasure() { Bare("IMPRESSION_OPEN_TREASURE"); }
void TrackingManager::TreasureOpen() { Bare("TREASURE_OPEN"); }
void TrackingManager::ImpressionInAppReview() { Bare("IN_APP_REVIEW_IMPRESSION"); }
void TrackingManager::ImpressionLuckySpinProgress(int index) { Bare("SPIN_CLAIM_GIFT_" + N(index)); }
void TrackingManager::ImpressionLuckySpin(int count) { Bare("WATCH_SPIN_ALL_" + N(count)); }
void TrackingManager::ImpressionLuckySpinReward(int index) {
    // Held as a std::string because it is joined to a prefix twice, once for each service.
    const std::string slot(LuckySpin::PrizeName(index));
    // Analytics and attribution get different prefixes. The attribution one is also used by
    // ImpressionLuckySpin, there followed by a count instead of a prize name.
    Bare("WATCH_SPIN_REWARD_" + slot, "WATCH_SPIN_ALL_" + slot);
}
void TrackingManager::DailyRewardClaim(int day) { Bare("CLAIM_DAY_" + N(day)); }
void TrackingManager::QuestClaim(int count) { Bare("CLAIM_QUEST_" + N(count)); }

// ---- Rewarded videos watched.

void TrackingManager::WatchAds3Moves() { Bare("WATCH_AD_3MOVES"); }
void TrackingManager::WatchAdsChallenge3Moves() { Bare("WATCH_AD_3MOVES_CHALLENGE"); }
void TrackingManager::WatchAdsRevive(int turn) { Bare("WATCH_AD_REVIVE_" + N(turn)); }
void TrackingManager::WatchAdsChallengeRevive(int turn) { Bare("WATCH_AD_CHALLENGE_REVIVE_" + N(turn)); }
void TrackingManager::WatchAdsBooster() { Bare("WATCH_AD_BOOSTER"); }
void TrackingManager::WatchAdsChallengeBooster() { Bare("WATCH_AD_BOOSTER_CHALLENGE"); }
void TrackingManager::WatchAdsPiggy() { Bare("WATCH_AD_PIGGY"); }
void TrackingManager::WatchAdsHomeRewardedCoin() { Bare("WATCH_AD_MENU_COIN"); }
void TrackingManager::WatchAdsHomeRewardedCoinSpecial() { Bare("WATCH_AD_MENU_COIN_SPECIAL"); }
// Analytics says INGAME and attribution says GAME, so the same video is found under a different
// name in each service. The challenge version below uses one name for both.
void TrackingManager::WatchAdsGamesceneRewardedCoin() { Bare("WATCH_AD_INGAME_COIN", "WATCH_AD_GAME_COIN"); }
void TrackingManager::WatchAdsChallengeGamesceneRewardedCoin() { Bare("WATCH_AD_INGAME_COIN_CHALLENGE"); }
// Sends a numbered event and a plain one that totals them. That is two places in each queue, and
// since SendNext takes one event per queue and call, they leave in different frames.
void TrackingManager::WatchAdsLuckySpin(int count) {
    Bare("WATCH_SPIN_AD_" + N(count));
    Bare("WATCH_AD_LUCKY_SPIN");
}
void TrackingManager::WatchAdsGiftProgressClaimX3() { Bare("WATCH_AD_GIFT_CLAIM_X3"); }
void TrackingManager::WatchAdsDailyRewardClaimX2() { Bare("WATCH_AD_DAILY_X2"); }
void TrackingManager::WatchAdsGiftDrop() { Bare("WATCH_AD_GIFT_DROP"); }
void TrackingManager::WatchAdsBonusGift3Stars(int count) {
    Bare("WATCH_AD_BONUSGIFT");
    Bare("WATCH_BONUSGIFT_" + N(count));
}
// The value appears only in the name of the first event: 3 gives WATCH_TREASURE_KEY_3. The second
// is the same for any value.
void TrackingManager::WatchAdsTreasureKeys(int value) {
    Bare("WATCH_TREASURE_KEY_" + N(value));
    Bare("WATCH_AD_TREASURE_KEY");
}
void TrackingManager::WatchAdsTreasureClaimX2() { Bare("WATCH_AD_TREASURE_CLAIM_X2"); }

// ---- Ads.

void TrackingManager::ShowInterstitial(const std::string& placement) {
    // The placement is put in upper case first, so "home" and "Home" both count as
    // INTERSTITIAL_HOME.
    Bare("INTERSTITIAL_" + Upper(placement));
}
// The lower-case names from here on are sent exactly as spelt; changing a letter would start a
// separate event.
void TrackingManager::InterstitialShow() { Bare("interstial_show"); }
void TrackingManager::InterstitialComplete() { Bare("interstial_show_completed"); }
void TrackingManager::VideoRewardShow() { Bare("rewarded_show"); }
void TrackingManager::VideoRewardComplete() { Bare("rewarded_show_complete"); }

void TrackingManager::AdsImpression(const engine::AdImpression& impression) {
    // One filled field is enough to report the impression; it is dropped only when all three are
    // empty.
    if (impression.network.empty() && impression.adUnit.empty() && impression.format.empty())
        return;  // no data
    namespace Names = engine::AnalyticsNames;
    // A NaN or infinite revenue counts as 0, so the impression is still reported but adds nothing
    // to a sum.
    const double value = std::isfinite(impression.revenue) ? impression.revenue : 0;
    const AnalyticsParameters parameters{
        {std::string(Names::kAdPlatform), std::string(kAdPlatform)},
        {std::string(Names::kAdSource), impression.network},
        {std::string(Names::kAdUnitName), impression.adUnit},
        {std::string(Names::kAdFormat), impression.format},
        {std::string(Names::kCurrency), impression.currency},
        {std::string(Names::kValue), value},
        {"precision", impression.precision},
    };
    engine::AttributionValues values;
    // Turns the same parameters into text for attribution, so a revenue of 0.0125 becomes
    // "0.0125". It handles doubles and strings only: a parameter of another type added above would
    // make std::get throw.
    for (const auto& p : parameters)
        values[p.name] = std::holds_alternative<double>(p.value) ? DecimalText(std::get<double>(p.value))
                                                                 : std::get<std::string>(p.value);
    // Two analytics events go with a single attribution event, so the queues are filled separately
    // here instead of through Report. Both analytics events carry the same parameters.
    ReportAnalytics({"ad_impression", parameters});
    ReportAnalytics({"ad_impression_game", parameters});
    ReportAttribution({std::string(Names::kAdImpression), std::move(values)});
}

}  // namespace hexpop
