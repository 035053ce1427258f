#pragma once
// Every key the game keeps in the settings store, declared once (stored_keys.cpp): the key text,
// the field or value it holds, its encoding and its default. Loading and saving walk these rows;
// other code names a row or the field it holds, never the key text. Players' saved files rely on
// the texts, encodings and defaults, so a row never changes them.

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "hubs/booster.h"

namespace hexpop {

struct PlayerProgress;
struct RemoteValues;

namespace StoredKeys {

// ---- Rows of a state struct. A row's default is its field's member initializer (State{}).

/// The three quest fields, stored together as "type,stage,count".
template <typename State>
struct QuestTriple {
    int State::*type;
    int State::*stage;
    int State::*count;
};

/// One booster's charges in a pool indexed by Booster.
template <typename State>
struct BoosterCharges {
    PerBooster<int> State::*pool;
    Booster booster;
};

/// The field a row holds; its type is the encoding (one codec each, stored_codec.cpp):
///   int, BoosterCharges  an integer
///   bool                 an integer, true exactly when it is 1
///   std::vector<int>     text "4,9,12"; "-1" (and an absent key) is the empty list
///   std::vector<bool>    the spin-gift flags, text "0,1,0"; read only from two or more pieces
///   std::string          the text itself
///   QuestTriple          text "type,stage,count"; read only from three pieces, else kept
template <typename State>
using Field = std::variant<int State::*, bool State::*, std::vector<int> State::*, std::vector<bool> State::*,
                           std::string State::*, QuestTriple<State>, BoosterCharges<State>>;

/// Which saves write a row.
enum class Written {
    ByEverySave,    ///< every save of its state (MainModel::SaveAllInfo)
    UnlessEmpty,    ///< every save, except while its list is empty: the key keeps what it held
    ByItsOwnSaver,  ///< only where the field changes (UpdateHardLevel, SaveChallengeTopLevel …)
};

/// When a load reads a row.
enum class Loaded {
    Always,
    IntoEmptyOnly,  ///< only while the list in memory is empty (a set drawn this run is kept)
};

template <typename State>
struct Row {
    std::string_view key;
    Field<State> field;
    Written written = Written::ByEverySave;
    Loaded loaded = Loaded::Always;
};
using PlayerRow = Row<PlayerProgress>;
using RemoteRow = Row<RemoteValues>;

/// The rows of a state, in the order they are loaded: PlayerProgress (MainModel::LoadUserInfo),
/// RemoteValues (the remote values kept between runs, RemoteConfig::ReadStoredCopies).
template <typename State>
std::span<const Row<State>> Rows();
template <>
std::span<const PlayerRow> Rows<PlayerProgress>();
template <>
std::span<const RemoteRow> Rows<RemoteValues>();

/// Reads one row into `state`. An absent key gives the field's default; so does a stored value
/// that does not decode, with one log line naming the key. (The quest triple keeps its fields
/// unless three pieces are stored; an IntoEmptyOnly row leaves a filled list alone.)
template <typename State>
void Load(const Row<State>& row, State& state);
/// Writes one row from `state` (no flush); an UnlessEmpty row writes nothing for an empty list.
template <typename State>
void Save(const Row<State>& row, const State& state);
/// Every row of the state, in table order; SaveAll leaves out the rows written by their own saver.
template <typename State>
void LoadAll(State& state);
template <typename State>
void SaveAll(const State& state);
/// An integer row read without the checks of Load: a text there reads as the default, unlogged.
int Peek(const PlayerRow& row);

namespace detail {
/// A field that has no row is a fault of the table: logged, then the program stops.
[[noreturn]] void NoRowFor(const char* what);
}  // namespace detail

/// The row holding `field` (a saver or getter of one field names it by the field).
template <typename State, typename T>
const Row<State>& RowOf(T State::*field) {
    for (const Row<State>& row : Rows<State>())
        if (auto* held = std::get_if<T State::*>(&row.field); held && *held == field) return row;
    detail::NoRowFor("a field");
}

// ---- Keys kept on their own, read and written where they are used. The default is the row's.

/// An integer (bool: an integer, true exactly when it is 1; double: seconds as decimal text).
template <typename T>
struct Key {
    std::string_view key;
    T fallback;
};
using IntKey = Key<int>;
using FlagKey = Key<bool>;
using SecondsKey = Key<double>;
using TextKey = Key<std::string>;

/// One integer per level under "<level><suffix>".
struct LevelKey {
    std::string_view suffix;
    int fallback;
    std::string For(int level) const { return std::to_string(level) + std::string(suffix); }
};

/// The stored value, or the default when absent or not an integer (unlogged: read often).
int Peek(const IntKey& key);
bool Peek(const FlagKey& key);
int Peek(const LevelKey& key, int level);
/// The stored seconds, or the default when absent; a text that is not a number gives the default
/// (logged).
double Read(const SecondsKey& key);
/// The stored text, or the default when absent or stored as an integer (logged).
std::string Read(const TextKey& key);
/// Writes the value (no flush).
void Write(const IntKey& key, int value);
void Write(const FlagKey& key, bool value);
void Write(const LevelKey& key, int level, int value);
void Write(const SecondsKey& key, double seconds);
void Write(const TextKey& key, std::string_view text);

extern const IntKey mapLevel;
extern const LevelKey levelStars, levelScore;
extern const IntKey dailyRewardsCount, giftCounter, treasurePurse;
extern const SecondsKey dailyRewardsTime, spinProgressTime, questRewardsTime, challengeRewardsTime,
    adsCoinRewardsTime;
extern const SecondsKey challengeStartTime, challengeCountdownTime, luckySpinStartTime,
    luckySpinCountdownTime;
extern const IntKey dayCount;
extern const FlagKey musicSetting, soundSetting, colorblindSetting, reducedMotionSetting, fullscreenSetting;
extern const IntKey notificationId;
extern const TextKey notificationChannel, notificationTitle, notificationText;
extern const SecondsKey notificationFirstFire, notificationRepeat, notificationLastDelivered;
extern const FlagKey analyticsSetting;
extern const FlagKey rateUsAsked;
extern const TextKey analyticsInstallId;
extern const FlagKey tutorialAimSeen, tutorialSwapSeen, tutorialBounceSeen, tutorialBombSeen,
    tutorialBeamChargeSeen, tutorialBeamSeen, tutorialRainbowSeen, tutorialLightningSeen, tutorialMetalSeen,
    tutorialIceSeen, tutorialBlackHoleSeen;

}  // namespace StoredKeys
}  // namespace hexpop
