/*
 * Holds the numbers, lookup strings and sound keys that other code reads by name, such as the
 * three sounds GameController hands to BoardSound::Play. Nothing here runs or changes, so there is
 * no setup order to respect. The members are static constexpr and therefore implicitly inline:
 * many source files can include them without a separate definition, and no GameConstant object is
 * needed.
 */
#pragma once
// Compile-time constants of the game: limits, scores, prices, tags, messages and sound keys.
// Stored keys live in their own table (model/stored_keys.cpp), the boosters' prices and sounds in
// theirs (hubs/booster.h).

namespace hexpop {

struct GameConstant {
    // Stays below 9001, where the challenge file numbers of LevelPlan begin, so a level number up
    // to this limit can't be mistaken for a challenge file.
    static constexpr int MAX_LEVEL = 1115;
    static constexpr int LEVEL_PAGE = 6;
    static constexpr int COLOR_PAGE = 4;
    static constexpr int MAX_LEVEL_CHALLENGE = 10;
    static constexpr int CHALLENGE_COIN = 20;
    static constexpr int BONUS_POINT = 10;
    static constexpr int SCORE_RATIO = 2;
    static constexpr int BONUS_SCORE = 500;
    static constexpr int MOVES_AMOUNT_ADS = 3;
    static constexpr int MOVES_AMOUNT_COIN = 5;
    static constexpr int MOVES_AMOUNT_BALLOBJECT = 2;
    static constexpr int PIGGY_BONUS_COIN = 50;
    // An int, as SCORE_RATIO is: dividing another int by it drops the remainder, so 14 / 5 gives
    // 2.
    static constexpr int COIN_RATIO = 5;
    static constexpr int SPIN_COIN = 200;
    static constexpr int BONUS_HEART_ADS = 1;
    static constexpr int BONUS_COIN_ADS = 500;
    // The amount is part of the name, so a different value needs a new name too.
    static constexpr int BONUS_1000_COIN_ADS = 1000;

    // The strings below are plain pointers: == between two of them compares addresses, not text.
    // Compare through std::string_view or std::string instead.
    static constexpr const char* TAG_MAP_BORDER = "map-border";
    static constexpr const char* TAG_COIN = "coin";
    static constexpr const char* TAG_LEVEL_STAR = "UI-level-star";
    static constexpr const char* TAG_BLOCK_MASK = "UI-block-mask";
    static constexpr const char* MESSAGE_NO_ADS = "No Video ads are available at the moment";
    static constexpr const char* MESSAGE_LEADER_BOARD_LOGIN = "LeaderBoard is not ready";
    // Settings of the build; the pages are the game's own.
    static constexpr const char* URL_POLICY = "https://hexpop.example/privacy";
    static constexpr const char* URL_TERM = "https://hexpop.example/terms";

    static constexpr const char* AUDIO_MUSIC_GAME = "music_ingame";
    static constexpr const char* AUDIO_MUSIC_MAIN = "music_menu";
    static constexpr const char* AUDIO_BUBBLE_BOUNCE = "bubble_bounce";
    static constexpr const char* AUDIO_BUBBLE_FALL = "bubble_fall";
    static constexpr const char* AUDIO_BUBBLE_JOIN = "bubble_join";
    static constexpr const char* AUDIO_BUBBLE_POP = "bubble_pop1";
    static constexpr const char* AUDIO_BUBBLE_CLEAR = "clear_bubbles";
    static constexpr const char* AUDIO_BUBBLE_SWITCH = "bubble_switch";
    static constexpr const char* AUDIO_BUBBLE_SHOOT = "bubble_shoot";
    // Name and key part ways here and on the next line: BOMB plays "bubble_fire" and FROZEN
    // "bubble_ice". Search for the string, not the constant's name, when tracing a sound.
    static constexpr const char* AUDIO_BUBBLE_BOMB = "bubble_fire";
    static constexpr const char* AUDIO_BUBBLE_FROZEN = "bubble_ice";
    static constexpr const char* AUDIO_BUBBLE_MAGIC = "bubble_magic";
    static constexpr const char* AUDIO_BUBBLE_BEAM = "bubble_beam";
    // The Lightning row of kBoosters spells out this same key, so renaming the sound means
    // changing both places.
    static constexpr const char* AUDIO_BUBBLE_LIGHTNING = "bubble_lightning";
    static constexpr const char* AUDIO_ITEM_RAINBOW_POP = "item_rainbow_paint";
    static constexpr const char* AUDIO_PLAY_CLEAR = "play_clear";
    static constexpr const char* AUDIO_PLAY_FAIL = "play_fail";
    static constexpr const char* AUDIO_PLAY_READY = "play_ready";
    static constexpr const char* AUDIO_PLAY_10MOVE = "play_10move";
    static constexpr const char* AUDIO_PIGGY_STAR = "piggy_star";
    static constexpr const char* AUDIO_PLAY_STAR = "play_star";
    static constexpr const char* AUDIO_CLEAR_STAR = "clear_star";
    static constexpr const char* AUDIO_GET_STAR = "play_progress";
    static constexpr const char* AUDIO_POPUP_IN = "popup_in";
    static constexpr const char* AUDIO_POPUP_OUT = "popup_out";
    static constexpr const char* AUDIO_POPUP_OUT_OF_MOVES = "popup_outofmoves";
    static constexpr const char* AUDIO_REWARD_GET = "reward_get";
    static constexpr const char* AUDIO_SPIN_REWARD_SPINNING = "reward_spin";
    static constexpr const char* AUDIO_CLEAR_HIGHSCORE = "clear_highscore";
    // The capital B belongs to the key; lowercasing it to match its neighbours would make it a
    // different string.
    static constexpr const char* AUDIO_CHARGED_BOOSTER = "charging_Booster_max";
    static constexpr const char* AUDIO_CLICK = "common_button";
    static constexpr const char* AUDIO_BULLET_FILL = "common_fill";
    static constexpr const char* AUDIO_EAT_COIN = "common_getcoin";
};

}  // namespace hexpop
