// RemoteConfig's values, the table that ties them to their keys, and applying the service's values.

#include "model/remote_config.h"

#include <limits>
#include <vector>

#include "model/clock.h"
#include "model/player_pref_keys.h"
#include "model/pref_reader.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop {

int RemoteConfig::levelShowInterstitialNextLevel = 6;
int RemoteConfig::levelShowInterstitialReplay = 7;
int RemoteConfig::levelShowInterstitialBackHome = 7;
int RemoteConfig::countShowInterstitialRetry = 3;
int RemoteConfig::levelShowNoInternet = 25;
int RemoteConfig::levelShowPopupRateUs = 13;
bool RemoteConfig::showInAppReview = false;
int RemoteConfig::levelBackToMain = 6;
bool RemoteConfig::showAdBanner = true;
int RemoteConfig::levelShowQuest = 16;
int RemoteConfig::levelShowChallenge = 17;
int RemoteConfig::levelShowPiggy = 11;
int RemoteConfig::piggyMaxBalanceRemote = 1500;
int RemoteConfig::piggyPerLevelStar = 50;
bool RemoteConfig::showInterSpin = false;
int RemoteConfig::giftProgressLimit = 8;
int RemoteConfig::challengeCountDownTime = 10800;
int RemoteConfig::giftDropMoves = 10;
int RemoteConfig::levelShowGiftDrop = 4;
int RemoteConfig::levelGiftDropCountDown = 4;
int RemoteConfig::levelShowBonusGift = 16;
int RemoteConfig::streakBonusGift = 3;
bool RemoteConfig::showAppOpen = false;
int RemoteConfig::levelShowLuckySpin = 8;
int RemoteConfig::levelShowDaily = 10;
int RemoteConfig::giftFreeCount = 1;
std::string RemoteConfig::m_interstitialTimes;
InterstitialTimeConfig RemoteConfig::interstitialTimes;

namespace {

// One row per key, in the order the values are read from the service.
struct Entry {
    const char* key;
    int* intField = nullptr;
    bool* boolField = nullptr;
    std::string* textField = nullptr;
    engine::RemoteConfigValue initial;
    // Service default; empty for the stored keys, which register the value in memory.
    engine::RemoteConfigValue serviceDefault;
};

using V = engine::RemoteConfigValue;
V I(int v) { return V(std::int64_t{v}); }
V B(bool v) { return V(v); }

const std::vector<Entry>& Table() {
    using R = RemoteConfig;
    static const std::vector<Entry> table = {
        {"LEVEL_SHOW_INTER_NEXT_LEVEL", &R::levelShowInterstitialNextLevel, nullptr, nullptr, I(6), I(6)},
        {"LEVEL_SHOW_INTER_REPLAY", &R::levelShowInterstitialReplay, nullptr, nullptr, I(7), I(7)},
        {"LEVEL_SHOW_INTER_BACK_HOME", &R::levelShowInterstitialBackHome, nullptr, nullptr, I(7), I(7)},
        {"LEVEL_COUNT_SHOW_INTER_RETRY", &R::countShowInterstitialRetry, nullptr, nullptr, I(3), I(3)},
        {"LEVEL_SHOW_NO_INTERNET", &R::levelShowNoInternet, nullptr, nullptr, I(25), I(25)},
        {"LEVEL_SHOW_POPUP_RATE_US", &R::levelShowPopupRateUs, nullptr, nullptr, I(13), I(13)},
        {"IS_SHOW_IN_APP_REVIEW", nullptr, &R::showInAppReview, nullptr, B(false), B(true)},
        {"NOT_BACK_TO_MAIN", &R::levelBackToMain, nullptr, nullptr, I(6), I(8)},
        {"SHOW_ADS_BANNER", nullptr, &R::showAdBanner, nullptr, B(true), B(true)},
        {"LEVEL_SHOW_QUEST", &R::levelShowQuest, nullptr, nullptr, I(16), I(16)},
        {"LEVEL_SHOW_CHALLENGE", &R::levelShowChallenge, nullptr, nullptr, I(17), I(8)},
        {"LEVEL_SHOW_PIGGY", &R::levelShowPiggy, nullptr, nullptr, I(11), I(11)},
        {"PIGGY_COIN_MAX_BALANCE", &R::piggyMaxBalanceRemote, nullptr, nullptr, I(1500), I(1500)},
        {"PIGGY_COIN_PER_STAR", &R::piggyPerLevelStar, nullptr, nullptr, I(50), I(50)},
        {"SHOW_INTER_SPIN_FREE", nullptr, &R::showInterSpin, nullptr, B(false), B(false)},
        {"LEVEL_COUNT_OPEN_GIFT", &R::giftProgressLimit, nullptr, nullptr, I(8), I(8)},
        {"CHALLENGE_TIME_COUNT_DOWN", &R::challengeCountDownTime, nullptr, nullptr, I(10800), I(10800)},
        {"GIFT_DROP_MOVES_COUNT", &R::giftDropMoves, nullptr, nullptr, I(10), I(6)},
        {"LEVEL_SHOW_GIFT_DROP", &R::levelShowGiftDrop, nullptr, nullptr, I(4), I(4)},
        {"LEVEL_GIFT_DROP_COUNT_DOWN", &R::levelGiftDropCountDown, nullptr, nullptr, I(4), I(3)},
        {"LEVEL_SHOW_BONUS_GIFT", &R::levelShowBonusGift, nullptr, nullptr, I(16), I(16)},
        {"STREAK_BONUS_GIFT", &R::streakBonusGift, nullptr, nullptr, I(3), I(3)},
        {"SHOW_APP_OPEN", nullptr, &R::showAppOpen, nullptr, B(false), V()},
        {"LEVEL_SHOW_LUCKY_SPIN", &R::levelShowLuckySpin, nullptr, nullptr, I(8), I(8)},
        {"LEVEL_SHOW_DAILY", &R::levelShowDaily, nullptr, nullptr, I(10), I(10)},
        {"GIFT_FREE_COUNT", &R::giftFreeCount, nullptr, nullptr, I(1), V()},
        {"TIME_DELAY_SHOW_INTER", nullptr, nullptr, &R::m_interstitialTimes, V(std::string()), V()},
    };
    return table;
}

V Current(const Entry& e) {
    if (e.intField) return I(*e.intField);
    if (e.boolField) return B(*e.boolField);
    return V(*e.textField);
}

void Keep(const Entry& e, const char* why) {
    engine::Debug::LogWarning(std::string("remote config: \"") + e.key + "\" " + why +
                              "; keeping the previous value");
}

void ApplyInt(const Entry& e, const engine::RemoteConfigService& service) {
    auto v = service.GetInt64(e.key);
    if (!v) return Keep(e, "is missing or not an integer");
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return Keep(e, "is outside 32 bits");
    *e.intField = static_cast<int>(*v);
}

void ApplyBool(const Entry& e, const engine::RemoteConfigService& service) {
    auto v = service.GetBool(e.key);
    if (!v) return Keep(e, "is missing or not a bool");
    *e.boolField = *v;
}

void ApplySpacingText(const Entry& e, const engine::RemoteConfigService& service) {
    auto v = service.GetString(e.key);
    if (!v) return Keep(e, "is missing or not text");
    std::string error;
    auto parsed = InterstitialTimeConfig::Parse(*v, &error);
    if (!parsed) return Keep(e, ("is not interstitial spacing (" + error + ")").c_str());
    *e.textField = *v;
    RemoteConfig::interstitialTimes = std::move(*parsed);
}

}  // namespace

void RemoteConfig::Reset() {
    for (const Entry& e : Table()) {
        if (e.intField) *e.intField = static_cast<int>(std::get<std::int64_t>(e.initial));
        if (e.boolField) *e.boolField = std::get<bool>(e.initial);
        if (e.textField) *e.textField = std::get<std::string>(e.initial);
    }
    interstitialTimes = {};
}

void RemoteConfig::ReadStoredCopies() {
    showAppOpen = PrefReader::Flag(PrefKey::SHOW_APP_OPEN, false);
    giftFreeCount = PrefReader::Int(PrefKey::GIFT_FREE_COUNT, 1);
    m_interstitialTimes = PrefReader::Text(PrefKey::TIME_DELAY_SHOW_INTER, "");
}

void RemoteConfig::ParseInterstitialTimes() {
    if (m_interstitialTimes.empty()) return;
    std::string error;
    if (auto parsed = InterstitialTimeConfig::Parse(m_interstitialTimes, &error))
        interstitialTimes = std::move(*parsed);
    else
        engine::Debug::LogWarning(
            "remote config: stored \"TIME_DELAY_SHOW_INTER\" is not interstitial spacing (" + error +
            "); keeping the previous spacing");
}

engine::RemoteConfigValues RemoteConfig::Defaults() {
    engine::RemoteConfigValues defaults;
    for (const Entry& e : Table())
        defaults[e.key] =
            std::holds_alternative<std::monostate>(e.serviceDefault) ? Current(e) : e.serviceDefault;
    return defaults;
}

void RemoteConfig::ApplyValues(const engine::RemoteConfigService& service) {
    engine::Debug::Log(std::string("remote config: last fetch status ") +
                       engine::ToString(service.lastFetchStatus()));
    for (const Entry& e : Table()) {
        if (e.intField)
            ApplyInt(e, service);
        else if (e.boolField)
            ApplyBool(e, service);
        else
            ApplySpacingText(e, service);
        // The stored copies follow the value in memory right after it is read.
        if (e.boolField == &showAppOpen)
            engine::PlayerPrefs::SetInt(PrefKey::SHOW_APP_OPEN, showAppOpen ? 1 : 0);
        if (e.intField == &giftFreeCount)
            engine::PlayerPrefs::SetInt(PrefKey::GIFT_FREE_COUNT, giftFreeCount);
        if (e.textField == &m_interstitialTimes)
            engine::PlayerPrefs::SetString(PrefKey::TIME_DELAY_SHOW_INTER, m_interstitialTimes);
    }
    engine::PlayerPrefs::Save();
}

bool RemoteConfig::IsPlainLevelName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        if (!ok) return false;
    }
    return true;
}

bool RemoteConfig::canShowAOA() {
    int today = GameClock::Current().ToLocal(GameClock::Now()).dayOfYear;
    if (!engine::PlayerPrefs::HasKey(PrefKey::DAY_COUNT))
        engine::PlayerPrefs::SetInt(PrefKey::DAY_COUNT, today);
    int firstDay = PrefReader::Int(PrefKey::DAY_COUNT, today);
    return showAppOpen && today != firstDay;
}

}  // namespace hexpop
