#pragma once
// The game's tunable values with their compiled-in initial values. RemoteConfig holds one copy
// (RemoteConfig::values) and replaces them, once per run, with what the remote configuration
// service returns.

#include <string>

#include "model/interstitial_time_config.h"

namespace hexpop {

struct RemoteValues {
    int levelShowInterstitialNextLevel = 6;
    int levelShowInterstitialReplay = 7;
    int levelShowInterstitialBackHome = 7;
    int countShowInterstitialRetry = 3;
    int levelShowNoInternet = 25;
    int levelShowPopupRateUs = 13;
    bool showInAppReview = false;
    int levelBackToMain = 6;
    bool showAdBanner = true;
    int levelShowQuest = 16;
    int levelShowChallenge = 17;
    int levelShowPiggy = 11;
    int piggyMaxBalanceRemote = 1500;
    int piggyPerLevelStar = 50;
    bool showInterSpin = false;
    int giftProgressLimit = 8;
    int challengeCountDownTime = 10800;
    int giftDropMoves = 10;
    int levelShowGiftDrop = 4;
    int levelGiftDropCountDown = 4;
    int levelShowBonusGift = 16;
    int streakBonusGift = 3;
    bool showAppOpen = false;
    int levelShowLuckySpin = 8;
    int levelShowDaily = 10;
    int giftFreeCount = 1;
    /// The game's page, opened for a review on desktop (empty: no review is asked for).
    std::string gamePageUrl;
    /// A collector the analytics events also go to, unless the player's options name one.
    std::string analyticsUrl;
    /// The interstitial spacing as the service sent it (JSON text)…
    std::string m_interstitialTimes;
    /// …and parsed (ParseInterstitialTimes, ApplyValues).
    InterstitialTimeConfig interstitialTimes;

    bool operator==(const RemoteValues&) const = default;
};

}  // namespace hexpop
