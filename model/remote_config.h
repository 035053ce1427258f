#pragma once
// RemoteConfig: the game's tunable values. Each has a compiled-in initial value and is replaced,
// once per run, by the value the remote configuration service returns for its key. The values are
// static so that any code can read them at any time; RemoteConfigLoader (remote_config_loader.h)
// runs the start-up sequence that fetches and applies them.

#include <string>
#include <string_view>

#include "model/interstitial_time_config.h"
#include "platform/remote_config_service.h"

namespace hexpop {

class RemoteConfig {
  public:
    static int levelShowInterstitialNextLevel;
    static int levelShowInterstitialReplay;
    static int levelShowInterstitialBackHome;
    static int countShowInterstitialRetry;
    static int levelShowNoInternet;
    static int levelShowPopupRateUs;
    static bool showInAppReview;
    static int levelBackToMain;
    static bool showAdBanner;
    static int levelShowQuest;
    static int levelShowChallenge;
    static int levelShowPiggy;
    static int piggyMaxBalanceRemote;
    static int piggyPerLevelStar;
    static bool showInterSpin;
    static int giftProgressLimit;
    static int challengeCountDownTime;
    static int giftDropMoves;
    static int levelShowGiftDrop;
    static int levelGiftDropCountDown;
    static int levelShowBonusGift;
    static int streakBonusGift;
    static bool showAppOpen;
    static int levelShowLuckySpin;
    static int levelShowDaily;
    static int giftFreeCount;
    static std::string m_interstitialTimes;
    static InterstitialTimeConfig interstitialTimes;

    /// Every value back to its compiled-in initial value (process start, test fixtures).
    static void Reset();

    /// Reads the three stored copies ("SHOW_APP_OPEN", "GIFT_FREE_COUNT", "TIME_DELAY_SHOW_INTER").
    static void ReadStoredCopies();
    /// Parses m_interstitialTimes into interstitialTimes when it is not empty; a text that does
    /// not parse keeps the previous list (logged).
    static void ParseInterstitialTimes();
    /// The 27 defaults handed to the service; the three stored keys take the values in memory.
    static engine::RemoteConfigValues Defaults();
    /// Reads every key from the service in table order and writes the stored copies (flushed).
    /// A value that is missing, of another type or outside 32 bits keeps the previous value.
    static void ApplyValues(const engine::RemoteConfigService& service);

    /// The level file name to load for map level `level`: the remote "LEVEL_TEST_<level>" when it
    /// holds a plain level name, else `level` in decimal.
    static std::string GetTestLevel(int level);
    /// A plain level name: letters, digits, '-' and '_', 1 to 32 characters.
    static bool IsPlainLevelName(std::string_view name);

    /// App-open ads are allowed: showAppOpen, and today is not the day of the year of the first
    /// launch (stored in "day-count" on the first call).
    static bool canShowAOA();
};

}  // namespace hexpop
