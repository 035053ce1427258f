// Reading and writing the stored-key rows: one codec per encoding (the field's type).

#include <cstdlib>

#include "model/main_model.h"
#include "model/pref_reader.h"
#include "model/remote_values.h"
#include "model/stored_keys.h"
#include "model/stored_value.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop::StoredKeys {

namespace {
namespace Prefs = engine::PlayerPrefs;

// The text lists hold when they are empty; an absent key reads as it.
constexpr std::string_view kEmptyList = "-1";

std::string EncodeList(const std::vector<int>& list) {
    return list.empty() ? std::string(kEmptyList) : StoredValue::EncodeIntList(list);
}

// The one default-built State from which codecs take their defaults, created on first use.
// Changing a member initializer therefore changes what players without that key load.
template <typename State>
const State& Defaults() {
    static const State fresh{};
    return fresh;
}

// One codec per field type: Read fills the field from the store, Write stores it.
template <typename State>
struct Codec {
    // Only referenced, so a codec must not outlive its row; Load and Save build one for a single
    // visit. The overloads below must cover each alternative of Field, or the visit does not
    // compile.
    const Row<State>& row;

    void Read(int State::*f, State& s) const { s.*f = PrefReader::Int(row.key, Defaults<State>().*f); }
    void Write(int State::*f, const State& s) const { Prefs::SetInt(row.key, s.*f); }

    // Each booster has its own key but shares the pool, so this touches one element and leaves the
    // other boosters' charges alone.
    void Read(const BoosterCharges<State>& c, State& s) const {
        (s.*c.pool)[c.booster] = PrefReader::Int(row.key, (Defaults<State>().*c.pool)[c.booster]);
    }
    void Write(const BoosterCharges<State>& c, const State& s) const {
        Prefs::SetInt(row.key, (s.*c.pool)[c.booster]);
    }

    void Read(bool State::*f, State& s) const { s.*f = PrefReader::Flag(row.key, Defaults<State>().*f); }
    void Write(bool State::*f, const State& s) const { Prefs::SetInt(row.key, s.*f ? 1 : 0); }

    void Read(std::string State::*f, State& s) const {
        s.*f = PrefReader::Text(row.key, Defaults<State>().*f);
    }
    void Write(std::string State::*f, const State& s) const { Prefs::SetString(row.key, s.*f); }

    void Read(std::vector<int> State::*f, State& s) const {
        if (row.loaded == Loaded::IntoEmptyOnly && !(s.*f).empty()) return;
        // The default is passed as text, so an absent key takes the same decoding path as a stored
        // list; an empty default becomes "-1".
        std::string text = PrefReader::Text(row.key, EncodeList(Defaults<State>().*f));
        if (auto list = StoredValue::DecodeIntList(text)) {
            s.*f = std::move(*list);
        } else {
            PrefReader::LogBadValue(row.key, text, "a list of integers");
            s.*f = Defaults<State>().*f;
        }
    }
    void Write(std::vector<int> State::*f, const State& s) const {
        // Returning here leaves the key's older text in place, so a later load brings that list
        // back. Under the other modes an empty list is written as "-1" and replaces it.
        if ((s.*f).empty() && row.written == Written::UnlessEmpty) return;
        Prefs::SetString(row.key, EncodeList(s.*f));
    }

    void Read(std::vector<bool> State::*f, State& s) const {
        // Reset first, so that an absent key, a short text and a bad text all end with the default
        // flags.
        s.*f = Defaults<State>().*f;
        std::string text = PrefReader::Text(row.key, kEmptyList);
        // The "-1" of an absent key is a single piece and leaves here without a log line. "0,1,0"
        // has three pieces and goes on to be decoded.
        if (StoredValue::PieceCount(text) < 2) return;
        if (auto flags = StoredValue::DecodeSpinClaimed(text))
            (s.*f).assign(flags->begin(), flags->end());
        else
            PrefReader::LogBadValue(row.key, text, "flags 0/1 joined by \",\"");
    }
    void Write(std::vector<bool> State::*f, const State& s) const {
        if ((s.*f).empty() && row.written == Written::UnlessEmpty) return;
        Prefs::SetString(row.key, StoredValue::EncodeSpinClaimed(s.*f));
    }

    // Not three pieces (an absent key among them): the fields stay as they are.
    void Read(const QuestTriple<State>& q, State& s) const {
        std::string text = PrefReader::Text(row.key, kEmptyList);
        // Returns silently, so an absent key is not reported as a bad value.
        if (StoredValue::PieceCount(text) != 3) return;
        // The whole text is decoded before any field is set, so the three never mix old and new:
        // "2,0,5" gives type 2, stage 0, count 5.
        if (auto triple = StoredValue::DecodeQuest(text)) {
            s.*q.type = (*triple)[0];
            s.*q.stage = (*triple)[1];
            s.*q.count = (*triple)[2];
        } else {
            PrefReader::LogBadValue(row.key, text, "three integers");
        }
    }
    void Write(const QuestTriple<State>& q, const State& s) const {
        // The order must match the indices used in Read, or saved quests load with their fields
        // swapped.
        Prefs::SetString(row.key, StoredValue::EncodeIntList({s.*q.type, s.*q.stage, s.*q.count}));
    }
};
}  // namespace

template <typename State>
void Load(const Row<State>& row, State& state) {
    std::visit([&](const auto& field) { Codec<State>{row}.Read(field, state); }, row.field);
}

// Does not look for ByItsOwnSaver; only SaveAll does. That is how a field's own saver writes its
// row through this function.
template <typename State>
void Save(const Row<State>& row, const State& state) {
    std::visit([&](const auto& field) { Codec<State>{row}.Write(field, state); }, row.field);
}

template <typename State>
void LoadAll(State& state) {
    for (const Row<State>& row : Rows<State>()) Load(row, state);
}

template <typename State>
void SaveAll(const State& state) {
    for (const Row<State>& row : Rows<State>())
        if (row.written != Written::ByItsOwnSaver) Save(row, state);
}

// The templates are defined in this file, so other files can link only to the instantiations
// listed here. RemoteValues has no SaveAll, and its rows are all ByItsOwnSaver, which SaveAll
// would skip anyway.
template void Load(const PlayerRow&, PlayerProgress&);
template void Save(const PlayerRow&, const PlayerProgress&);
template void LoadAll(PlayerProgress&);
template void SaveAll(const PlayerProgress&);
template void Load(const RemoteRow&, RemoteValues&);
template void Save(const RemoteRow&, const RemoteValues&);
template void LoadAll(RemoteValues&);

// Works for rows holding a plain int only; std::get throws std::bad_variant_access for any other
// kind, bool and booster rows included.
int Peek(const PlayerRow& row) {
    int PlayerProgress::*field = std::get<int PlayerProgress::*>(row.field);
    return Prefs::GetInt(row.key, Defaults<PlayerProgress>().*field);
}

// Never returning is what lets RowOf end without a return statement after its loop.
void detail::NoRowFor(const char* what) {
    engine::Debug::LogError(std::string("stored keys: no row holds ") + what);
    std::abort();
}

// ---- Keys kept on their own.

int Peek(const IntKey& key) { return Prefs::GetInt(key.key, key.fallback); }
// A stored 2 or 0 reads as false, even when the fallback is true; the fallback counts only through
// the value given for an absent key.
bool Peek(const FlagKey& key) { return Prefs::GetInt(key.key, key.fallback ? 1 : 0) == 1; }
// Level 12 with the suffix "-stars" reads the key "12-stars".
int Peek(const LevelKey& key, int level) { return Prefs::GetInt(key.For(level), key.fallback); }
std::string Peek(const TextKey& key) { return Prefs::GetString(key.key, key.fallback); }

// The fallback is encoded and decoded again when the key is absent, so only a stored text that
// fails to decode reaches the log line.
double Read(const SecondsKey& key) {
    std::string text = PrefReader::Text(key.key, StoredValue::EncodeTimeStamp(key.fallback));
    if (auto seconds = StoredValue::DecodeTimeStamp(text)) return *seconds;
    PrefReader::LogBadValue(key.key, text, "a time stamp");
    return key.fallback;
}

void Write(const IntKey& key, int value) { Prefs::SetInt(key.key, value); }
void Write(const FlagKey& key, bool value) { Prefs::SetInt(key.key, value ? 1 : 0); }
void Write(const LevelKey& key, int level, int value) { Prefs::SetInt(key.For(level), value); }
// Must use the encoder that pairs with the decoder in Read, otherwise stored times fall back to
// their defaults.
void Write(const SecondsKey& key, double seconds) {
    Prefs::SetString(key.key, StoredValue::EncodeTimeStamp(seconds));
}
void Write(const TextKey& key, const std::string& value) { Prefs::SetString(key.key, value); }

}  // namespace hexpop::StoredKeys
