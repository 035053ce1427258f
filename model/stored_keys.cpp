// The table of stored keys: the only place a key's text is written (scripts/check-stored-keys).

#include "model/stored_keys.h"

#include "model/main_model.h"
#include "model/remote_values.h"

namespace hexpop::StoredKeys {

namespace {
using P = PlayerProgress;
using R = RemoteValues;
using enum Written;

// The player's progress, in the order LoadUserInfo reads it.
const PlayerRow kPlayer[] = {
    {"levels-move-count", &P::levelsMoveCount, ByItsOwnSaver},
    {"hard-levels", &P::hardLevels, ByItsOwnSaver},
    // Written even while empty: a set cleared by the daily reset must not come back after a restart.
    {"current-challenge-levels", &P::challengeLevels, ByEverySave, Loaded::IntoEmptyOnly},
    {"user-daily-quest",
     QuestTriple<P>{&P::playerQuestType, &P::playerQuestProgress, &P::playerQuestObjectiveProgress}},
    {"user-spin-progress-claimed", &P::playerSpinProgressClaimed, UnlessEmpty},
    {"user-rescue-girl", &P::playerRescueGirls, UnlessEmpty},
    {"user-old-rescue-girl", &P::playerOldRescueGirls, UnlessEmpty},
    {"challenge-attemp", &P::challengeAttemp},
    {"challenge-top-level", &P::challengeTopLevel, ByItsOwnSaver},
    {"user-challenge-star", &P::challengeTotalStars},
    {"user-coin", &P::totalCoin},
    {"user-star", &P::totalStars},
    {"top-level", &P::topLevel},
    {"user-piggy-balance", &P::playerPiggyBalance},
    {"user-spin-progress", &P::playerSpinProgress},
    {"user-gift-progress", &P::playerGiftProgress},
    {"user-coin-ads-progress", &P::playerCoinAdsProgress},
    {"user-bomb", BoosterCharges<P>{&P::boosterPool, Booster::Bomb}},
    {"user-rainbow", BoosterCharges<P>{&P::boosterPool, Booster::Rainbow}},
    {"user-lightning", BoosterCharges<P>{&P::boosterPool, Booster::Lightning}},
    {"user-beam", BoosterCharges<P>{&P::boosterPool, Booster::Beam}},
    {"user-fail", &P::firstFail},
    {"rainbow-gift-level", &P::rainbowGifted, ByItsOwnSaver},
    {"lightning-gift-level", &P::lightningGifted, ByItsOwnSaver},
    {"user-quest-reset", &P::questStartUp},
    {"new-feature", &P::canShowNewFeature},
    {"spin-quantity", &P::spinQuantity},
    {"key-quantity", &P::keyQuantity},
};

// Remote values kept for the next run: read when the loading scene starts, written as each value
// is applied. The service knows them under the same keys.
const RemoteRow kRemote[] = {
    {"SHOW_APP_OPEN", &R::showAppOpen, ByItsOwnSaver},
    {"GIFT_FREE_COUNT", &R::giftFreeCount, ByItsOwnSaver},
    {"TIME_DELAY_SHOW_INTER", &R::m_interstitialTimes, ByItsOwnSaver},
};
}  // namespace

template <>
std::span<const PlayerRow> Rows<PlayerProgress>() {
    return kPlayer;
}
template <>
std::span<const RemoteRow> Rows<RemoteValues>() {
    return kRemote;
}

// The map level the game opens on (MainModel::GetMapLevel / SaveMapLevel).
const IntKey mapLevel{"map-level", 1};
// A level's best stars and score.
const LevelKey levelStars{"-stars", 0}, levelScore{"-score", 0};

// The daily reward's last claimed day of the cycle (0..6; -1 before the first claim).
const IntKey dailyRewardsCount{"daily-rewards-count", -1};
// Gift-progress rewards claimed (free and plain claims; the free claims come first).
const IntKey giftCounter{"user-gif-counter", 0};
// Coins collected from treasure chests and not yet paid (paid on leaving the room).
const IntKey treasurePurse{"treasure-coins", 0};
// When each daily feature last reset (DailyReset); never stamped reads as a new day.
const SecondsKey dailyRewardsTime{"daily-rewards-time", 0}, spinProgressTime{"spin-progress-time", 0},
    questRewardsTime{"quest-rewards-time", 0}, challengeRewardsTime{"challenge-rewards-time", 0},
    adsCoinRewardsTime{"ads-coin-rewards-time", 0};
// The countdowns' start (absent: now) and length (countdown.h). The challenge's length defaults to
// the remote CHALLENGE_TIME_COUNT_DOWN, the free spin's to six hours.
const SecondsKey challengeStartTime{"challenge-start-time", 0},
    challengeCountdownTime{"challenge-countdown-time", 0};
const SecondsKey luckySpinStartTime{"lucky-spin-start-time", 0},
    luckySpinCountdownTime{"lucky-spin-countdown-time", 21600};

// Day of the year of the first launch (RemoteConfig::canShowAOA, which stores today on its first
// look, so the default is never read).
const IntKey dayCount{"day-count", 0};

// The player's switches.
const FlagKey musicSetting{"music-setting", true}, soundSetting{"sound-setting", true};
// A symbol on each of the six colours (and on both halves of two-colour bubbles).
const FlagKey colorblindSetting{"colorblind-setting", false};
// Less motion on screen: no camera shake, no confetti, no ripple through the board, shorter long tweens.
const FlagKey reducedMotionSetting{"reduced-motion", false};
// The window covers the display (applied when the game starts; a desktop choice, no phone has it).
const FlagKey fullscreenSetting{"fullscreen-setting", false};
// The rating request has been made (the rate-us popup shown or the review asked for): once only.
const FlagKey rateUsAsked{"rate-us-asked", false};
// The player lets the game report what happens in it (off: nothing is kept or sent), and the
// random id of this installation that the reports carry (made on first start, new after an opt-out).
const FlagKey analyticsSetting{"analytics-setting", true};
const TextKey analyticsInstallId{"analytics-install-id", {}};

// The daily notification as the desktop keeps it between runs (StoredNotificationKeeper): no
// system holds a schedule for a game that is closed. Identifier 0: none kept.
const IntKey notificationId{"notification-id", 0};
const TextKey notificationChannel{"notification-channel", {}}, notificationTitle{"notification-title", {}},
    notificationText{"notification-text", {}};
// First fire time, repeat interval (seconds) and the occurrence last shown (0: never).
const SecondsKey notificationFirstFire{"notification-first-fire", 0},
    notificationRepeat{"notification-repeat", 0}, notificationLastDelivered{"notification-last-delivered", 0};

// The level tutorial's hints, each shown until the player has dismissed it once (level/tutorial_hints.cpp).
const FlagKey tutorialAimSeen{"tutorial-aim-seen", false}, tutorialSwapSeen{"tutorial-swap-seen", false},
    tutorialBounceSeen{"tutorial-bounce-seen", false}, tutorialBombSeen{"tutorial-bomb-seen", false},
    tutorialBeamChargeSeen{"tutorial-beam-charge-seen", false}, tutorialBeamSeen{"tutorial-beam-seen", false},
    tutorialRainbowSeen{"tutorial-rainbow-seen", false},
    tutorialLightningSeen{"tutorial-lightning-seen", false}, tutorialMetalSeen{"tutorial-metal-seen", false},
    tutorialIceSeen{"tutorial-ice-seen", false}, tutorialBlackHoleSeen{"tutorial-black-hole-seen", false};

}  // namespace hexpop::StoredKeys
