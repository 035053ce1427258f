// The table that ties RemoteConfig's values to the service's keys, and applying the service's values.

#include "model/remote_config.h"

#include <limits>
#include <variant>
#include <vector>

#include "model/clock.h"
#include "model/pref_reader.h"
#include "model/stored_keys.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop {

namespace {

// One row per key, in the order the values are read from the service.
struct Entry {
    std::string_view key;
    // The type of the member pointer picks the Apply and Value overloads, so a value of a new type
    // needs one of each.
    std::variant<int RemoteValues::*, bool RemoteValues::*, std::string RemoteValues::*> field;
    // Service default; empty for the values kept between runs, which register the value in memory.
    engine::RemoteConfigValue serviceDefault;
    // The row that keeps the value for the next run, if any (the service uses its key too).
    const StoredKeys::RemoteRow* kept = nullptr;
};

using V = engine::RemoteConfigValue;
// The int is widened first so that the value holds a 64-bit integer, the type Apply asks for
// through GetInt64.
V I(int v) { return V(std::int64_t{v}); }
V B(bool v) { return V(v); }

// Builds the table row of a value kept between runs. The key text comes from its StoredKeys row,
// so store and service cannot drift apart; RowOf stops the program if the field has no row there.
template <typename T>
Entry Kept(T RemoteValues::*field) {
    const StoredKeys::RemoteRow& row = StoredKeys::RowOf(field);
    // The empty V() marks the row for Defaults, which then registers the value in memory. The
    // pointer stays valid because the stored rows are static.
    return {row.key, field, V(), &row};
}

const std::vector<Entry>& Table() {
    using R = RemoteValues;
    // Built on the first call and shared by Defaults and ApplyValues, so a key registered with the
    // service is also a key that is read back.
    static const std::vector<Entry> table = {
        {"LEVEL_SHOW_INTER_NEXT_LEVEL", &R::levelShowInterstitialNextLevel, I(6)},
        {"LEVEL_SHOW_INTER_REPLAY", &R::levelShowInterstitialReplay, I(7)},
        {"LEVEL_SHOW_INTER_BACK_HOME", &R::levelShowInterstitialBackHome, I(7)},
        {"LEVEL_COUNT_SHOW_INTER_RETRY", &R::countShowInterstitialRetry, I(3)},
        {"LEVEL_SHOW_NO_INTERNET", &R::levelShowNoInternet, I(25)},
        {"LEVEL_SHOW_POPUP_RATE_US", &R::levelShowPopupRateUs, I(13)},
        {"IS_SHOW_IN_APP_REVIEW", &R::showInAppReview, B(true)},
        {"NOT_BACK_TO_MAIN", &R::levelBackToMain, I(8)},
        {"SHOW_ADS_BANNER", &R::showAdBanner, B(true)},
        {"LEVEL_SHOW_QUEST", &R::levelShowQuest, I(16)},
        {"LEVEL_SHOW_CHALLENGE", &R::levelShowChallenge, I(8)},
        {"LEVEL_SHOW_PIGGY", &R::levelShowPiggy, I(11)},
        {"PIGGY_COIN_MAX_BALANCE", &R::piggyMaxBalanceRemote, I(1500)},
        {"PIGGY_COIN_PER_STAR", &R::piggyPerLevelStar, I(50)},
        {"SHOW_INTER_SPIN_FREE", &R::showInterSpin, B(false)},
        {"LEVEL_COUNT_OPEN_GIFT", &R::giftProgressLimit, I(8)},
        {"CHALLENGE_TIME_COUNT_DOWN", &R::challengeCountDownTime, I(10800)},
        {"GIFT_DROP_MOVES_COUNT", &R::giftDropMoves, I(6)},
        {"LEVEL_SHOW_GIFT_DROP", &R::levelShowGiftDrop, I(4)},
        {"LEVEL_GIFT_DROP_COUNT_DOWN", &R::levelGiftDropCountDown, I(3)},
        {"LEVEL_SHOW_BONUS_GIFT", &R::levelShowBonusGift, I(16)},
        {"STREAK_BONUS_GIFT", &R::streakBonusGift, I(3)},
        Kept(&R::showAppOpen),
        {"LEVEL_SHOW_LUCKY_SPIN", &R::levelShowLuckySpin, I(8)},
        {"LEVEL_SHOW_DAILY", &R::levelShowDaily, I(10)},
        Kept(&R::giftFreeCount),
        Kept(&R::m_interstitialTimes),
        {"GAME_PAGE_URL", &R::gamePageUrl, V(std::string())},
        {"ANALYTICS_URL", &R::analyticsUrl, V(std::string())},
    };
    return table;
}

V Value(int v) { return I(v); }
// Without this overload a bool would convert to int and be registered as an integer.
V Value(bool v) { return B(v); }
V Value(const std::string& v) { return V(v); }
// Reads the live value through the row's member pointer, so the result depends on when it is
// called.
V Current(const Entry& e) {
    return std::visit([](auto field) { return Value(RemoteConfig::values.*field); }, e.field);
}

// Only logs. The previous value survives because each Apply returns here before it assigns
// anything.
void Keep(const Entry& e, std::string_view why) {
    engine::Debug::LogWarning("remote config: \"" + std::string(e.key) + "\" " + std::string(why) +
                              "; keeping the previous value");
}

void Apply(const Entry& e, int RemoteValues::*field, const engine::RemoteConfigService& service) {
    auto v = service.GetInt64(e.key);
    if (!v) return Keep(e, "is missing or not an integer");
    // The range is checked before the cast, which would otherwise change the number: 3000000000 is
    // above 2147483647, so the old value stays.
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return Keep(e, "is outside 32 bits");
    RemoteConfig::values.*field = static_cast<int>(*v);
}

void Apply(const Entry& e, bool RemoteValues::*field, const engine::RemoteConfigService& service) {
    auto v = service.GetBool(e.key);
    if (!v) return Keep(e, "is missing or not a bool");
    RemoteConfig::values.*field = *v;
}

// The interstitial spacing is applied only when it parses; other texts as they come.
void Apply(const Entry& e, std::string RemoteValues::*field, const engine::RemoteConfigService& service) {
    auto v = service.GetString(e.key);
    if (!v) return Keep(e, "is missing or not text");
    if (field != &RemoteValues::m_interstitialTimes) {
        RemoteConfig::values.*field = *v;
        return;
    }
    // Parsing comes before both assignments, so the text and the parsed list change together. A
    // text that fails leaves both as they were, and ApplyValues then stores the old text again.
    std::string error;
    auto parsed = InterstitialTimeConfig::Parse(*v, &error);
    if (!parsed) return Keep(e, "is not interstitial spacing (" + error + ")");
    RemoteConfig::values.*field = *v;
    RemoteConfig::values.interstitialTimes = std::move(*parsed);
}

}  // namespace

// Fills only the kept fields, and an absent key sets its field back to the initial value. The
// spacing arrives as text, so ParseInterstitialTimes has to run afterwards to bring the parsed
// list in line.
void RemoteConfig::ReadStoredCopies() { StoredKeys::LoadAll<RemoteValues>(values); }

void RemoteConfig::ParseInterstitialTimes() {
    // Empty is the initial value, as on a run with nothing stored, so it is no error and gets no
    // warning.
    if (values.m_interstitialTimes.empty()) return;
    std::string error;
    if (auto parsed = InterstitialTimeConfig::Parse(values.m_interstitialTimes, &error))
        values.interstitialTimes = std::move(*parsed);
    else
        engine::Debug::LogWarning("remote config: stored \"" +
                                  std::string(StoredKeys::RowOf(&RemoteValues::m_interstitialTimes).key) +
                                  "\" is not interstitial spacing (" + error +
                                  "); keeping the previous spacing");
}

// Call this after ReadStoredCopies: the kept rows take whatever is in memory at this moment, and
// called earlier it would register the initial values instead of the last run's.
engine::RemoteConfigValues RemoteConfig::Defaults() {
    engine::RemoteConfigValues defaults;
    for (const Entry& e : Table())
        defaults[std::string(e.key)] =
            std::holds_alternative<std::monostate>(e.serviceDefault) ? Current(e) : e.serviceDefault;
    return defaults;
}

// Each row is applied on its own, so one bad value does not hold back the others. The fetch status
// is only logged and does not decide whether values are applied.
void RemoteConfig::ApplyValues(const engine::RemoteConfigService& service) {
    engine::Debug::Log(std::string("remote config: last fetch status ") +
                       engine::ToString(service.lastFetchStatus()));
    for (const Entry& e : Table()) {
        // The visit hands Apply the concrete member pointer, which selects the int, bool or text
        // version.
        std::visit([&](auto field) { Apply(e, field, service); }, e.field);
        // A value kept between runs is written right after it is read.
        if (e.kept) StoredKeys::Save(*e.kept, static_cast<const RemoteValues&>(values));
    }
    // One flush after the loop covers all the kept rows, since Save itself does not flush.
    engine::PlayerPrefs::Save();
}

// Compares against explicit ASCII ranges, so the locale has no say and accented letters fail.
// "level_12" passes; "a.b", "a/b" and a name of 33 characters do not.
bool RemoteConfig::IsPlainLevelName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        if (!ok) return false;
    }
    return true;
}

// Answers false throughout the day of the first call and compares days of the year after that:
// first called on day 40, it is false on day 40 and can be true on day 41.
bool RemoteConfig::canShowAOA() {
    const StoredKeys::IntKey& firstLaunch = StoredKeys::dayCount;
    int today = GameClock::Current().ToLocal(GameClock::Now()).dayOfYear;
    // Runs before showAppOpen is looked at, so the first day is recorded even while these ads are
    // switched off. The HasKey test keeps later calls from overwriting it.
    if (!engine::PlayerPrefs::HasKey(firstLaunch.key)) StoredKeys::Write(firstLaunch, today);
    int firstDay = PrefReader::Int(firstLaunch.key, today);
    return values.showAppOpen && today != firstDay;
}

}  // namespace hexpop
