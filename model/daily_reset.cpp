/*
 * Decides daily resets by comparing local calendar dates and records stamps; a caller checks the
 * stored stamp first, then writes a new one.
 */
#include "model/daily_reset.h"

#include "model/clock.h"
#include "platform/settings_store.h"

namespace hexpop::DailyReset {

bool IsNewDay(double stamp) {
    const Clock& clock = GameClock::Current();
    LocalTime then = clock.ToLocal(stamp);
    LocalTime now = clock.ToLocal(clock.Now());
    // Any difference counts, so a stamp dated after today also passes.
    return then.year != now.year || then.dayOfYear != now.dayOfYear;
}

bool IsNewDayFor(const StoredKeys::SecondsKey& key) { return IsNewDay(StoredKeys::Read(key)); }

double Stamp(const StoredKeys::SecondsKey& key) {
    double now = GameClock::Now();
    StoredKeys::Write(key, now);
    engine::PlayerPrefs::Save();
    return now;
}

}  // namespace hexpop::DailyReset
