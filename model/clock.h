#pragma once
// The device clock for wall-clock rules (new calendar day, countdowns of hours). Game logic reads
// it only through GameClock, so tests set "now" and the time zone instead of waiting.

#include <memory>

namespace hexpop {

/// A moment in local time, as the calendar rules need it.
struct LocalTime {
    int year = 1970;
    int dayOfYear = 1;  ///< 1..366
    int hour = 0, minute = 0, second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    /// Seconds (with fraction) since 1970-01-01 00:00:00 UTC.
    virtual double Now() const = 0;
    /// `timestamp` (seconds since the epoch) in the device's local time.
    virtual LocalTime ToLocal(double timestamp) const = 0;
};

/// The operating system's clock and time zone.
class SystemClock final : public Clock {
  public:
    double Now() const override;
    LocalTime ToLocal(double timestamp) const override;
};

/// A clock that stands still until moved, in a time zone with a fixed offset from UTC.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(double now = 0, int utcOffsetSeconds = 0) : now_(now), offset_(utcOffsetSeconds) {}
    void SetNow(double now) { now_ = now; }
    void Advance(double seconds) { now_ += seconds; }
    void SetUtcOffset(int seconds) { offset_ = seconds; }
    double Now() const override { return now_; }
    LocalTime ToLocal(double timestamp) const override;

  private:
    double now_;
    int offset_;
};

/// Calendar fields of `timestamp` + `offsetSeconds`, read as UTC (no time-zone database).
LocalTime CivilTime(double timestamp, long long offsetSeconds);

namespace GameClock {
/// Replaces the clock (null: the system clock).
void Set(std::shared_ptr<Clock> clock);
const Clock& Current();
inline double Now() { return Current().Now(); }
}  // namespace GameClock

}  // namespace hexpop
