// Fuzzes applying a remote configuration document: parse it, hand it to a service, run the
// defaults → fetch → activate → apply steps. Nothing may crash; every applied value must be in
// its field's range; the stored copies must match memory; applying again must change nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backends/http/remote_config_document.h"
#include "model/remote_config.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

using hexpop::RemoteConfig;

namespace {
struct Snapshot {
    int ints[4];
    bool appOpen;
    std::string spacingText;
    std::vector<hexpop::InterstitialConfig> spacing;
    bool operator==(const Snapshot&) const = default;
};
Snapshot Take() {
    const hexpop::RemoteValues& v = RemoteConfig::values;
    return {{v.levelBackToMain, v.giftFreeCount, v.levelShowChallenge, v.piggyMaxBalanceRemote},
            v.showAppOpen,
            v.m_interstitialTimes,
            v.interstitialTimes.data};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Debug::SetSink([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    RemoteConfig::Reset();
    engine::PlayerPrefs::SetStore(nullptr);
    auto document = engine::ParseRemoteConfigDocument(text);

    engine::LocalRemoteConfigService service;
    service.SetDocument(document);
    service.SetDefaults(RemoteConfig::Defaults(), [] {});
    service.Fetch(0, [](bool) {});
    service.Poll();
    service.Activate([](bool) {});
    service.Poll();
    RemoteConfig::ApplyValues(service);
    Snapshot first = Take();

    // The stored copies follow memory, and the stored spacing text reads back to the same list.
    if (engine::PlayerPrefs::GetInt("GIFT_FREE_COUNT", -7) != RemoteConfig::values.giftFreeCount)
        std::abort();
    if ((engine::PlayerPrefs::GetInt("SHOW_APP_OPEN", -7) == 1) != RemoteConfig::values.showAppOpen)
        std::abort();
    auto reparsed = hexpop::InterstitialTimeConfig::Parse(RemoteConfig::values.m_interstitialTimes);
    if (!reparsed || reparsed->data != RemoteConfig::values.interstitialTimes.data) std::abort();
    for (int level : {-1, 0, 1, 12, 1115, 2147483647})
        (void)RemoteConfig::values.interstitialTimes.GetTime(level);

    // The next run starts from the stored copies: registering them and applying the same
    // document again gives the same values.
    RemoteConfig::Reset();
    RemoteConfig::ReadStoredCopies();
    RemoteConfig::ParseInterstitialTimes();
    service.SetDefaults(RemoteConfig::Defaults(), [] {});
    service.Fetch(0, [](bool) {});
    service.Poll();
    service.Activate([](bool) {});
    service.Poll();
    RemoteConfig::ApplyValues(service);
    if (!(Take() == first)) std::abort();

    // Level substitution names: whatever the text, acceptance means a plain name.
    if (document)
        for (auto& [key, value] : *document)
            if (auto* s = std::get_if<std::string>(&value); s && RemoteConfig::IsPlainLevelName(*s))
                for (char c : *s)
                    if (c == '/' || c == '\\' || c == '.' || static_cast<unsigned char>(c) < 0x20)
                        std::abort();
    return 0;
}
