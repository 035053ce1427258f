#include "model/daily_reset.h"

#include "model/clock.h"
#include "model/pref_reader.h"
#include "platform/settings_store.h"

namespace hexpop::DailyReset {

bool IsNewDay(double stamp) {
    const Clock& clock = GameClock::Current();
    LocalTime then = clock.ToLocal(stamp);
    LocalTime now = clock.ToLocal(clock.Now());
    return then.year != now.year || then.dayOfYear != now.dayOfYear;
}

bool IsNewDayFor(std::string_view key) { return IsNewDay(PrefReader::TimeStamp(key)); }

double Stamp(std::string_view key) {
    double now = GameClock::Now();
    PrefReader::WriteTimeStamp(key, now);
    engine::PlayerPrefs::Save();
    return now;
}

}  // namespace hexpop::DailyReset
