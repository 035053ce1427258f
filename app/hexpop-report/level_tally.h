#pragma once
// The designer's counts per map level, from the analytics lines of events.jsonl: starts, wins,
// fails, retries, boosters used and videos watched.
//
// Each action is counted once: the attribution copy of every event is left out, and so are the
// numbered twins the game sends beside a named event (LEVEL_START_7 beside LEVEL_START,
// LV3_USE_BOMB beside IMPRESSION_USE_BOMB, WATCH_SPIN_AD_2 beside WATCH_AD_LUCKY_SPIN …).
// Booster and video events carry no level: they count for the map level their session is in —
// from its LEVEL_START until the player leaves it (home, next level, a challenge step, a new
// start of the game) — and outside the map levels otherwise.

#include <map>
#include <string>
#include <string_view>

#include "app/hexpop-report/event_line.h"

namespace hexpop::report {

struct LevelCounts {
    long starts = 0, wins = 0, fails = 0, retries = 0, boosters = 0, videos = 0;
    bool operator==(const LevelCounts&) const = default;
};

/// What an analytics event counts as.
enum class EventKind {
    Start,
    Win,
    Fail,
    Retry,    ///< retry after a loss, or a restart from the pause menu
    Booster,  ///< a booster fired
    Video,    ///< a rewarded video watched to its reward
    Leave,    ///< the player leaves the map level they were in
    Twin,     ///< the numbered copy of an event counted under its own name
    Other,
};
EventKind Classify(std::string_view event);

class LevelTally {
  public:
    /// Counts one line; false (with `why`) for an analytics level event without a usable
    /// "game_level", which is then a bad line.
    bool Add(const EventLine& line, std::string& why);

    const std::map<int, LevelCounts>& levels() const { return levels_; }
    /// Booster and video events outside any map level (menu, challenge steps).
    const LevelCounts& outside() const { return outside_; }
    long analyticsLines() const { return analytics_; }
    long attributionLines() const { return attribution_; }

  private:
    std::map<int, LevelCounts> levels_;
    LevelCounts outside_;
    std::map<std::string, int> currentLevel_;  ///< per session: the map level being played
    long analytics_ = 0, attribution_ = 0;
};

}  // namespace hexpop::report
