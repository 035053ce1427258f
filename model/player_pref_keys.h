#pragma once
// Every key the game writes to the settings store, in one place (encodings in main_model.h and
// the readers). Other code uses these names rather than literals.

#include <string>
#include <string_view>

namespace hexpop::PrefKey {

// Read by LoadUserInfo, in its order.
inline constexpr std::string_view LEVELS_MOVE_COUNT = "levels-move-count";
inline constexpr std::string_view HARD_LEVELS = "hard-levels";
inline constexpr std::string_view CURRENT_CHALLENGE_LEVELS = "current-challenge-levels";
inline constexpr std::string_view USER_DAILY_QUEST = "user-daily-quest";
inline constexpr std::string_view USER_SPIN_PROGRESS_CLAIMED = "user-spin-progress-claimed";
inline constexpr std::string_view USER_RESCUE_GIRL = "user-rescue-girl";
inline constexpr std::string_view USER_OLD_RESCUE_GIRL = "user-old-rescue-girl";
inline constexpr std::string_view CHALLENGE_ATTEMP = "challenge-attemp";
inline constexpr std::string_view CHALLENGE_TOP_LEVEL = "challenge-top-level";
inline constexpr std::string_view USER_CHALLENGE_STAR = "user-challenge-star";
inline constexpr std::string_view USER_COIN = "user-coin";
inline constexpr std::string_view USER_STAR = "user-star";
inline constexpr std::string_view TOP_LEVEL = "top-level";
inline constexpr std::string_view USER_PIGGY_BALANCE = "user-piggy-balance";
inline constexpr std::string_view USER_SPIN_PROGRESS = "user-spin-progress";
inline constexpr std::string_view USER_GIFT_PROGRESS = "user-gift-progress";
inline constexpr std::string_view USER_COIN_ADS_PROGRESS = "user-coin-ads-progress";
inline constexpr std::string_view USER_BOMB = "user-bomb";
inline constexpr std::string_view USER_RAINBOW = "user-rainbow";
inline constexpr std::string_view USER_LIGHTNING = "user-lightning";
inline constexpr std::string_view USER_BEAM = "user-beam";
inline constexpr std::string_view USER_FAIL = "user-fail";
inline constexpr std::string_view RAINBOW_GIFT_LEVEL = "rainbow-gift-level";
inline constexpr std::string_view LIGHTNING_GIFT_LEVEL = "lightning-gift-level";
inline constexpr std::string_view USER_QUEST_RESET = "user-quest-reset";
inline constexpr std::string_view NEW_FEATURE = "new-feature";
inline constexpr std::string_view SPIN_QUANTITY = "spin-quantity";
inline constexpr std::string_view KEY_QUANTITY = "key-quantity";

// Read and written by MainModel accessors.
inline constexpr std::string_view MAP_LEVEL = "map-level";
inline constexpr std::string_view LEVEL_STARS_SUFFIX = "-stars";
inline constexpr std::string_view LEVEL_SCORE_SUFFIX = "-score";

// Daily resets and countdowns.
inline constexpr std::string_view DAILY_REWARDS_COUNT = "daily-rewards-count";
inline constexpr std::string_view DAILY_REWARDS_TIME = "daily-rewards-time";
inline constexpr std::string_view USER_GIF_COUNTER = "user-gif-counter";
inline constexpr std::string_view SPIN_PROGRESS_TIME = "spin-progress-time";
inline constexpr std::string_view QUEST_REWARDS_TIME = "quest-rewards-time";
inline constexpr std::string_view CHALLENGE_REWARDS_TIME = "challenge-rewards-time";
inline constexpr std::string_view ADS_COIN_REWARDS_TIME = "ads-coin-rewards-time";
inline constexpr std::string_view CHALLENGE_START_TIME = "challenge-start-time";
inline constexpr std::string_view CHALLENGE_COUNTDOWN_TIME = "challenge-countdown-time";
inline constexpr std::string_view LUCKY_SPIN_START_TIME = "lucky-spin-start-time";
inline constexpr std::string_view LUCKY_SPIN_COUNTDOWN_TIME = "lucky-spin-countdown-time";

// Remote configuration and settings.
inline constexpr std::string_view DAY_COUNT = "day-count";
inline constexpr std::string_view SHOW_APP_OPEN = "SHOW_APP_OPEN";
inline constexpr std::string_view GIFT_FREE_COUNT = "GIFT_FREE_COUNT";
inline constexpr std::string_view TIME_DELAY_SHOW_INTER = "TIME_DELAY_SHOW_INTER";
inline constexpr std::string_view MUSIC_SETTING = "music-setting";
inline constexpr std::string_view SOUND_SETTING = "sound-setting";
/// 1: a symbol on each of the six colours (and on both halves of two-colour bubbles). Default 0.
inline constexpr std::string_view COLORBLIND_SETTING = "colorblind-setting";

/// The stars key of a level ("17-stars").
inline std::string LevelStars(int level) { return std::to_string(level) + std::string(LEVEL_STARS_SUFFIX); }
/// The score key of a level ("17-score").
inline std::string LevelScore(int level) { return std::to_string(level) + std::string(LEVEL_SCORE_SUFFIX); }

}  // namespace hexpop::PrefKey
