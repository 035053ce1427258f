/*
 * Sorts each analytics event into a kind by its name and adds it to the counts of a map level.
 * Start, win, fail and retry bring their own level number; boosters and videos take the level
 * their session last started, which Add remembers until a leave event. The result therefore
 * depends on lines arriving in the order they were written.
 */
#include "app/hexpop-report/level_tally.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace hexpop::report {

namespace {

// Keeps the level well inside an int, which Add narrows it to.
constexpr int kMaxLevel = 1000000;

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the length to what is there, so a text shorter than the prefix just compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

/// `text` is `prefix` followed by one or more digits.
bool NumberedAfter(std::string_view text, std::string_view prefix) {
    if (!StartsWith(text, prefix) || text.size() == prefix.size()) return false;
    return std::all_of(text.begin() + prefix.size(), text.end(), [](char c) { return std::isdigit(c) != 0; });
}

/// "LV" + digits + "_" + the rest; the rest, or empty when `event` is not of that form.
std::string_view AfterLevelPrefix(std::string_view event) {
    // "LV12_USE_BOMB" gives "USE_BOMB"; "LV_NEXT" has no digits and "LV12" no underscore, so both
    // give an empty text.
    if (!StartsWith(event, "LV")) return {};
    std::size_t i = 2;
    while (i < event.size() && std::isdigit(static_cast<unsigned char>(event[i]))) ++i;
    if (i == 2 || i >= event.size() || event[i] != '_') return {};
    return event.substr(i + 1);
}

constexpr std::array<std::string_view, 4> kBoosters = {"BOMB", "RAINBOW", "LIGHTNING", "BEAM"};

bool IsBooster(std::string_view name) {
    return std::find(kBoosters.begin(), kBoosters.end(), name) != kBoosters.end();
}

/// "USE_" + booster, optionally "_" + digits.
bool IsUseTwin(std::string_view rest) {
    // After "LV3_" this takes "USE_BOMB" and "USE_BOMB_2", but not "USE_BOMB_" or an unlisted
    // booster.
    if (!StartsWith(rest, "USE_")) return false;
    rest.remove_prefix(4);
    for (std::string_view booster : kBoosters)
        if (rest == booster || NumberedAfter(rest, std::string(booster) + "_")) return true;
    return false;
}

}  // namespace

EventKind Classify(std::string_view event) {
    if (event == "LEVEL_START") return EventKind::Start;
    if (event == "COMPLETE_LEVEL") return EventKind::Win;
    if (event == "FAIL_LEVEL") return EventKind::Fail;
    if (event == "RETRY_LEVEL" || event == "IMPRESSION_PAUSE_RETRY") return EventKind::Retry;
    // 15 is the length of "IMPRESSION_USE_"; what follows must be exactly a booster's name.
    if (StartsWith(event, "IMPRESSION_USE_") && IsBooster(event.substr(15))) return EventKind::Booster;
    if (StartsWith(event, "WATCH_AD_")) return EventKind::Video;
    if (NumberedAfter(event, "LEVEL_START_") || NumberedAfter(event, "COMPLETE_LEVEL_") ||
        NumberedAfter(event, "INTERRUPT_LEVEL_") || NumberedAfter(event, "WATCH_SPIN_AD_") ||
        NumberedAfter(event, "WATCH_BONUSGIFT_") || NumberedAfter(event, "WATCH_TREASURE_KEY_") ||
        event == "LV3_WATCH_INGAME_COIN")
        return EventKind::Twin;
    // Empty for a name without the level prefix, which matches neither test on `rest` below.
    const std::string_view rest = AfterLevelPrefix(event);
    if (IsUseTwin(rest)) return EventKind::Twin;
    if (rest == "NEXT" || event == "NEXT_LEVEL" || event == "BACK_HOME_LEVEL" ||
        event == "IMPRESSION_PAUSE_BACK_HOME" || event == "LOADING_START" ||
        NumberedAfter(event, "CHALLENGE_START_LV_"))
        return EventKind::Leave;
    return EventKind::Other;
}

bool LevelTally::Add(const EventLine& line, std::string& why) {
    if (line.service != "analytics") {
        ++attribution_;
        return true;
    }
    const EventKind kind = Classify(line.event);
    int level = 0;
    // Checked before any counter moves, so a refused line leaves the tally as it was.
    if (kind == EventKind::Start || kind == EventKind::Win || kind == EventKind::Fail ||
        kind == EventKind::Retry) {
        const std::optional<long long> value = line.IntParam("game_level");
        if (!value || *value < 1 || *value > kMaxLevel) {
            why = line.event + " without an integer \"game_level\" from 1 to " + std::to_string(kMaxLevel);
            return false;
        }
        level = static_cast<int>(*value);
    }
    ++analytics_;
    auto current = currentLevel_.find(line.session);
    // The entry exists already, since a session gets a current level only after its start was
    // counted there. A map keeps its elements in place, so the pointer outlives later insertions.
    LevelCounts* here = current == currentLevel_.end() ? &outside_ : &levels_[current->second];
    switch (kind) {
        case EventKind::Start:
            ++levels_[level].starts;
            // Replaces any earlier level of this session. A win, fail or retry leaves it set, so a
            // video watched after a loss still counts for the level.
            currentLevel_[line.session] = level;
            break;
        case EventKind::Win:
            ++levels_[level].wins;
            break;
        case EventKind::Fail:
            ++levels_[level].fails;
            break;
        case EventKind::Retry:
            ++levels_[level].retries;
            break;
        case EventKind::Booster:
            ++here->boosters;
            break;
        case EventKind::Video:
            ++here->videos;
            break;
        case EventKind::Leave:
            if (current != currentLevel_.end()) currentLevel_.erase(current);
            break;
        case EventKind::Twin:
        case EventKind::Other:
            break;
    }
    return true;
}

}  // namespace hexpop::report
