/*
 * Turns timestamps into calendar fields and holds the clock the game reads. SystemClock asks the
 * operating system for local time and falls back to CivilTime, read as UTC, when that cannot be
 * done; ManualClock uses CivilTime with its own offset. GameClock keeps one installed clock, which
 * Set replaces and Current reads.
 */
#include "model/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "hubs/hub_state.h"

namespace hexpop {

namespace {
bool IsLeap(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

LocalTime CivilTime(double timestamp, long long offsetSeconds) {
    // Converting NaN or infinity to an integer is undefined, so such stamps are read as the epoch.
    if (!std::isfinite(timestamp)) timestamp = 0;
    // Keep far-off stamps inside what the calendar arithmetic below handles exactly.
    constexpr double kLimit = 1e13;  // about 317 000 years
    if (timestamp > kLimit) timestamp = kLimit;
    if (timestamp < -kLimit) timestamp = -kLimit;
    long long t = static_cast<long long>(std::floor(timestamp)) + offsetSeconds;
    // Rounds down for negative times too: t = -1 gives day -1 and second 86399, which is 23:59:59
    // on 31 December 1969.
    long long days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
    long long secs = t - days * 86400;
    // Days since the epoch → civil date (H. Hinnant's algorithm).
    long long z = days + 719468;
    // Days are now counted from 1 March of year 0, in eras of 400 years or 146097 days. Starting
    // years in March puts the leap day last, so month lengths need no leap case.
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    long long d = doy - (153 * mp + 2) / 5 + 1;
    long long m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a March-based year, so they belong to the next calendar year.
    if (m <= 2) ++y;
    static constexpr int kStart[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    LocalTime out;
    out.year = static_cast<int>(y);
    // The table is for a common year; after February a leap year adds one. 1 March 2024 gives 59 +
    // 1 + 1 = 61.
    out.dayOfYear = kStart[m - 1] + static_cast<int>(d) + (m > 2 && IsLeap(y) ? 1 : 0);
    out.hour = static_cast<int>(secs / 3600);
    out.minute = static_cast<int>(secs / 60 % 60);
    out.second = static_cast<int>(secs % 60);
    return out;
}

double SystemClock::Now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::ToLocal(double timestamp) const {
    // Checked before the cast, because a value outside time_t's range must not be converted.
    if (!std::isfinite(timestamp) || std::fabs(timestamp) > 1e13) return CivilTime(timestamp, 0);
    std::time_t t = static_cast<std::time_t>(std::floor(timestamp));
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return CivilTime(timestamp, 0);
    // The C library counts years from 1900 and days of the year from 0, while LocalTime counts
    // days from 1.
    return LocalTime{tm.tm_year + 1900, tm.tm_yday + 1, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

LocalTime ManualClock::ToLocal(double timestamp) const { return CivilTime(timestamp, offset_); }

namespace GameClock {
namespace {
// Hub state: a reset puts the system clock back, so a test's manual clock does not outlive it.
struct Slot {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
};
std::shared_ptr<Clock>& Installed() {
    static HubState<Slot> slot;
    return slot.clock;
}
}  // namespace
void Set(std::shared_ptr<Clock> clock) {
    // Null becomes a new system clock, so the slot is never empty and Current can dereference it
    // unchecked.
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}
// The reference does not keep the clock alive, so fetch it anew instead of storing it across a
// Set.
const Clock& Current() { return *Installed(); }
}  // namespace GameClock

}  // namespace hexpop
