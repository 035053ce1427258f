#pragma once
// The daily rule: a feature resets the first time it is looked at on a new calendar day in local
// time (not after 24 hours). Stamps are seconds since the epoch, stored as decimal text.

#include "model/stored_keys.h"

namespace hexpop::DailyReset {

/// A new local calendar day has begun since `stamp` (a stamp of 0 always counts as one).
bool IsNewDay(double stamp);
/// As above, for the stamp stored under `key` (absent: 0).
bool IsNewDayFor(const StoredKeys::SecondsKey& key);
/// Records now under `key` and flushes; returns the stamp written.
double Stamp(const StoredKeys::SecondsKey& key);

}  // namespace hexpop::DailyReset
