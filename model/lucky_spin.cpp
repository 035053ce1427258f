/*
 * Decides each spin before it is animated and keeps the tickets, daily progress and chest flags
 * behind it. DrawSpin picks a distance, SpinBy turns it into an end angle, and SegmentAt maps that
 * angle to the prize in kWheel. Chests open against the progress counter without spending it, and
 * ResetProgressIfNewDay clears counter and flags together.
 */
#include "model/lucky_spin.h"

#include <cmath>
#include <tuple>

#include "hubs/main_controller.h"
#include "model/clock.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "model/stored_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/settings_store.h"

namespace hexpop::LuckySpin {

namespace {
/// The spin gift's coin slots 0, 2, 4, 6 and 8.
constexpr std::array<int, 5> kGiftCoins{500, 400, 300, 200, 100};

// Compared as year, then day of year, so ordering holds across New Year.
std::tuple<int, int> Day(double timestamp) {
    const LocalTime t = GameClock::Current().ToLocal(timestamp);
    return {t.year, t.dayOfYear};
}
}  // namespace

int SegmentAt(float degrees) {
    // Turning clockwise (negative) by one segment brings the next segment anticlockwise under
    // the pointer.
    const long steps = std::lround(-degrees / kSegmentDegrees);
    // C++ remainders keep the sign, hence the added kSegments: -108 degrees is 3 steps and segment
    // 3, while +36 is -1 step and segment 9.
    return static_cast<int>(((steps % kSegments) + kSegments) % kSegments);
}

Spin SpinBy(float fromDegrees, int advance) {
    Spin s;
    s.advance = advance;
    // From a whole segment, whatever drift an interrupted tween left.
    const float from = std::round(fromDegrees / kSegmentDegrees) * kSegmentDegrees;
    s.endDegrees = from - kSegmentDegrees * static_cast<float>(advance);
    // Taken from the final angle, not from the advance, so the starting segment counts. From 0
    // degrees, advance 63 ends at -2268, which is segment 3 and reward 4.
    s.segment = SegmentAt(s.endDegrees);
    s.rewardIndex = kWheel[static_cast<std::size_t>(s.segment)];
    return s;
}

Spin DrawSpin(float fromDegrees) {
    // The upper bound is exclusive, so + 1 keeps 68 reachable. With 60 to 68 steps on ten
    // segments, the segment just before the starting one is never hit.
    return SpinBy(fromDegrees, engine::Random::Range(kFewestSegments, kMostSegments + 1));
}

std::string_view PrizeName(int rewardIndex) {
    constexpr std::array<std::string_view, 8> kNames{"COIN100", "BOMB", "COIN25", "LIGHTNING",
                                                     "COIN15",  "BEAM", "COIN10", "RAINBOW"};
    // The wheel also pays index 8, which has no name here and gives an empty one.
    return rewardIndex >= 0 && rewardIndex < 8 ? kNames[static_cast<std::size_t>(rewardIndex)] : "";
}

// Unknown thresholds fall to flag 0, chest 1's, so pass a value from kChests.
int ChestFlag(int maxCount) { return maxCount == kChests[2] ? 2 : maxCount == kChests[1] ? 1 : 0; }

bool CanOpenChest(int maxCount) {
    const PlayerProgress& p = MainModel::player;
    const auto flag = static_cast<std::size_t>(ChestFlag(maxCount));
    // A flag list too short to hold this chest counts as unclaimed, which also avoids reading past
    // its end.
    const bool claimed = flag < p.playerSpinProgressClaimed.size() && p.playerSpinProgressClaimed[flag];
    return p.playerSpinProgress >= maxCount && !claimed;
}

bool OpenChest(int maxCount) {
    if (!CanOpenChest(maxCount)) return false;
    MainModel::SpinProgressClaimed(ChestFlag(maxCount), true);
    return true;
}

int DrawGiftPrize(int maxCount, int current) {
    if (maxCount == kChests[0]) return engine::Random::Range(0, kGiftPrizes / 2);
    if (maxCount == kChests[1]) return engine::Random::Range(0, kGiftPrizes);
    // The upper half of the prizes, 7 to 13, where the first chest draws 0 to 6.
    if (maxCount == kChests[2]) return engine::Random::Range(7, kGiftPrizes);
    return current;
}

std::vector<Payout> GiftPayout(int prize) { return SlotPrizes::For(prize, kGiftCoins); }

bool InterstitialOnClose(int spins, bool lastWasTicket, int ticketSpins, bool firstClosing) {
    // One ticket spin on the first closing shows nothing; a second ticket spin, or a later
    // closing, does.
    return spins > 0 && lastWasTicket && RemoteConfig::values.showInterSpin &&
           (ticketSpins > 1 || !firstClosing);
}

bool UseTicket() {
    if (MainModel::player.spinQuantity < 1) return false;
    MainController::UpdateSpin(-1);
    MainModel::SaveAllInfo();
    return true;
}

void GrantCountdownTicket() {
    MainController::UpdateSpin(1);
    StoredKeys::Save(StoredKeys::RowOf(&PlayerProgress::spinQuantity),
                     static_cast<const PlayerProgress&>(MainModel::player));
}

void AddProgress() { MainModel::UpdateSpinProgress(1, false); }

double ResetProgressIfNewDay() {
    const double stamp = StoredKeys::Read(StoredKeys::spinProgressTime);
    const double now = GameClock::Now();
    // Checked before the same-day test, since a stamp from a later day would otherwise fall
    // through to the reset below.
    if (Day(stamp) > Day(now)) {
        engine::Debug::LogWarning(
            "LuckySpin: the progress was reset on a later day than today (the clock was "
            "set back); it stays as it is");
        StoredKeys::Write(StoredKeys::spinProgressTime, now);
        engine::PlayerPrefs::Save();
        return now;
    }
    if (Day(stamp) == Day(now)) return stamp;
    // The stamp, the progress and the chests in one transaction.
    StoredKeys::Write(StoredKeys::spinProgressTime, now);
    MainModel::player.playerSpinProgress = 0;
    // Cleared along with the progress, or a chest claimed earlier would stay shut today; assign
    // also restores the list to three entries.
    MainModel::player.playerSpinProgressClaimed.assign(3, false);
    MainModel::SaveAllInfo();
    return now;
}

}  // namespace hexpop::LuckySpin
