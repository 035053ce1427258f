/*
 * Reads single settings by key and checks that each is stored in the encoding the caller expects.
 * The three readers share one path: an absent key gives the fallback silently, a value of the
 * wrong kind goes through LogBadValue and then gives the fallback, and otherwise the store's own
 * getter answers.
 */
#include "model/pref_reader.h"

#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop::PrefReader {

namespace {
// No game key ever holds this text, so getting it back means "not stored as text".
constexpr std::string_view kNotText = "\x01hexpop-not-text\x01";

// The getter hands back its default both for an absent key and for a value that is not text, so
// callers test HasKey first to tell the two apart.
bool StoredAsText(std::string_view key) { return engine::PlayerPrefs::GetString(key, kNotText) != kNotText; }

std::string Printable(std::string_view value) {
    std::string out;
    // Where char is signed, the cast keeps bytes from 0x80 up, such as UTF-8 text, from comparing
    // as negative and turning into '?'.
    for (char c : value.substr(0, 64)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (value.size() > 64) out += "...";
    return out;
}
}  // namespace

void LogBadValue(std::string_view key, std::string_view value, std::string_view expected) {
    engine::Debug::LogWarning("settings: \"" + std::string(key) + "\" holds \"" + Printable(value) +
                              "\", not " + std::string(expected) + "; using its default");
}

int Int(std::string_view key, int fallback) {
    if (!engine::PlayerPrefs::HasKey(key)) return fallback;
    if (StoredAsText(key)) {
        LogBadValue(key, engine::PlayerPrefs::GetString(key, ""), "an integer");
        return fallback;
    }
    return engine::PlayerPrefs::GetInt(key, fallback);
}

bool Flag(std::string_view key, bool fallback) {
    if (!engine::PlayerPrefs::HasKey(key)) return fallback;
    if (StoredAsText(key)) {
        LogBadValue(key, engine::PlayerPrefs::GetString(key, ""), "a flag (integer)");
        return fallback;
    }
    // A stored 2 gives false, not the fallback: only an absent key or text falls back.
    return engine::PlayerPrefs::GetInt(key, fallback ? 1 : 0) == 1;
}

std::string Text(std::string_view key, std::string_view fallback) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::string(fallback);
    if (!StoredAsText(key)) {
        LogBadValue(key, std::to_string(engine::PlayerPrefs::GetInt(key, 0)), "text");
        return std::string(fallback);
    }
    return engine::PlayerPrefs::GetString(key, fallback);
}

}  // namespace hexpop::PrefReader
