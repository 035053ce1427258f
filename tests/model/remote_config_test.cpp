// RemoteConfig: initial values, applying the service's values, the stored copies, the start-up
// sequence, level substitution and the app-open day rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/remote_config_loader.h"
#include "platform/engine/engine_all.h"
#include "tests/model/model_fixture.h"
#include "tests/support/support.h"

using engine::RemoteConfigValues;
using hexpop::RemoteConfig;
namespace Prefs = engine::PlayerPrefs;

namespace {

// Runs remote values from a local service into RemoteConfig::values and checks what arrives, what
// is refused and what is stored for the next run. Most tests drive the service by hand: set a
// document, register the defaults, fetch, activate, then call ApplyValues. The sequence tests
// leave those steps to the loader component and run frames instead. The order matters, because the
// defaults are taken from RemoteConfig when they are registered, so stored copies have to be read
// before that.
constexpr const char* kSpacing =
    R"({"data":[{"level_start":1,"level_end":10,"time":90},{"level_start":11,"level_end":50,"time":45},)"
    R"({"level_start":40,"level_end":60,"time":30}]})";

/// A local service handed to RemoteConfigServices; returns it for setting up the document.
std::shared_ptr<engine::LocalRemoteConfigService> UseLocalService(
    std::optional<RemoteConfigValues> document) {
    // Passing no document makes every fetch fail, while an empty document is a fetch that succeeds
    // and brings no keys. The tests use both, and they lead to different fetch results.
    auto service = std::make_shared<engine::LocalRemoteConfigService>();
    service->SetDocument(std::move(document));
    engine::RemoteConfigServices::SetService(service);
    return service;
}

/// The sequence steps a service goes through, run by hand (no frame loop).
void RegisterFetchActivate(engine::LocalRemoteConfigService& service) {
    // Poll takes the place of the frame loop and is called once after the fetch and once after the
    // activation. The callbacks are empty because the tests look at the service and the applied
    // values instead.
    service.SetDefaults(RemoteConfig::Defaults(), [] {});
    service.Fetch(0, [](bool) {});
    service.Poll();
    service.Activate([](bool) {});
    service.Poll();
}

class RemoteConfigTest : public model_testing::ModelTest {};

/// The start-up component in a test scene with the headless engine.
class RemoteConfigSequenceTest : public testing_support::EngineTest {
  protected:
    // This fixture builds on the engine's test base and not on ModelTest, so it has to reset the
    // model's statics itself, both before and after the test.
    RemoteConfigSequenceTest() { model_testing::ResetModelState(); }
    ~RemoteConfigSequenceTest() override { model_testing::ResetModelState(); }
    hexpop::RemoteConfigLoader* CreateLoader() {
        return engine::GameObject::Create("RemoteConfig")->AddComponent<hexpop::RemoteConfigLoader>();
    }
};

}  // namespace

// Two sets of fallbacks exist and they differ. Before anything is applied the challenge level is
// 17 and the back-to-main level 6; after a failed fetch the registered service defaults apply, and
// both become 8.
TEST_F(RemoteConfigTest, NoNetworkOnAFreshInstallGivesTheServiceDefaults) {
    EXPECT_EQ(RemoteConfig::values.levelShowChallenge, 17);
    EXPECT_EQ(RemoteConfig::values.levelBackToMain, 6);
    auto service = UseLocalService(std::nullopt);  // every fetch fails
    RegisterFetchActivate(*service);
    RemoteConfig::ApplyValues(*service);
    EXPECT_EQ(service->lastFetchStatus(), engine::RemoteConfigFetchStatus::Failure);
    EXPECT_EQ(RemoteConfig::values.levelShowChallenge, 8);
    EXPECT_EQ(RemoteConfig::values.levelBackToMain, 8);
    EXPECT_EQ(RemoteConfig::values.giftDropMoves, 6);
    EXPECT_EQ(RemoteConfig::values.levelGiftDropCountDown, 3);
    EXPECT_TRUE(RemoteConfig::values.showInAppReview);
    EXPECT_EQ(RemoteConfig::Defaults().size(), 29u);
}

// Each key is judged by itself, so five bad ones do not stop the two good ones. 4294967296 is 2 to
// the power of 32 and would turn into 0 if it were cut to 32 bits, while -2147483648 just fits.
TEST_F(RemoteConfigTest, BadValuesKeepThePreviousValueAndTheOtherKeysStillApply) {
    auto service = UseLocalService(RemoteConfigValues{
        {"NOT_BACK_TO_MAIN", std::string("9")},                                      // text for an integer
        {"LEVEL_SHOW_PIGGY", std::int64_t{4294967296}},                              // outside 32 bits
        {"LEVEL_SHOW_DAILY", 2.5},                                                   // not whole
        {"SHOW_ADS_BANNER", std::int64_t{0}},                                        // integer for a bool
        {"TIME_DELAY_SHOW_INTER", std::string("{\"data\":[{\"level_start\":1}]}")},  // wrong shape
        {"LEVEL_SHOW_QUEST", std::int64_t{20}},                                      // good
        {"GIFT_DROP_MOVES_COUNT", std::int64_t{-2147483648}},                        // good, at the edge
    });
    // Gives the spacing a previous value to fall back on. Both forms are set, the text and the
    // parsed table, since the checks below expect both to survive the malformed replacement.
    RemoteConfig::values.m_interstitialTimes = kSpacing;
    RemoteConfig::ParseInterstitialTimes();
    RegisterFetchActivate(*service);
    // Capture starts after the fetch, so the counted lines come from ApplyValues.
    model_testing::LogCapture log;
    RemoteConfig::ApplyValues(*service);
    EXPECT_EQ(RemoteConfig::values.levelBackToMain, 6);
    EXPECT_EQ(RemoteConfig::values.levelShowPiggy, 11);
    EXPECT_EQ(RemoteConfig::values.levelShowDaily, 10);
    EXPECT_TRUE(RemoteConfig::values.showAdBanner);
    EXPECT_EQ(RemoteConfig::values.m_interstitialTimes, kSpacing);
    EXPECT_EQ(RemoteConfig::values.interstitialTimes.data.size(), 3u);
    EXPECT_EQ(RemoteConfig::values.levelShowQuest, 20);
    EXPECT_EQ(RemoteConfig::values.giftDropMoves, -2147483648);
    for (const char* key : {"NOT_BACK_TO_MAIN", "LEVEL_SHOW_PIGGY", "LEVEL_SHOW_DAILY", "SHOW_ADS_BANNER",
                            "TIME_DELAY_SHOW_INTER"})
        EXPECT_EQ(log.Count(std::string("\"") + key + "\""), 1) << key;
}

// ApplyValues also writes copies to the local store, with a bool kept as the integer 1. A later
// run starts from those copies instead of the built-in values.
TEST_F(RemoteConfigTest, StoredCopiesCarryTheLastValuesIntoTheNextRun) {
    auto service = UseLocalService(RemoteConfigValues{{"SHOW_APP_OPEN", true},
                                                      {"GIFT_FREE_COUNT", std::int64_t{3}},
                                                      {"TIME_DELAY_SHOW_INTER", std::string(kSpacing)}});
    RegisterFetchActivate(*service);
    RemoteConfig::ApplyValues(*service);
    EXPECT_EQ(Prefs::GetInt("SHOW_APP_OPEN"), 1);
    EXPECT_EQ(Prefs::GetInt("GIFT_FREE_COUNT"), 3);
    EXPECT_EQ(Prefs::GetString("TIME_DELAY_SHOW_INTER"), kSpacing);

    // Next run: the console no longer holds the keys, so the stored values are the defaults.
    RemoteConfig::Reset();
    EXPECT_FALSE(RemoteConfig::values.showAppOpen);
    // Has to come before the defaults are registered below. The new document is empty, so the
    // stored values can win only by being handed to the service as its defaults.
    RemoteConfig::ReadStoredCopies();
    EXPECT_TRUE(RemoteConfig::values.showAppOpen);
    EXPECT_EQ(RemoteConfig::values.giftFreeCount, 3);
    // Reading the copies restores the text alone; the table used for lookups is built by this
    // separate call.
    RemoteConfig::ParseInterstitialTimes();
    auto next = UseLocalService(RemoteConfigValues{});
    RegisterFetchActivate(*next);
    RemoteConfig::ApplyValues(*next);
    EXPECT_TRUE(RemoteConfig::values.showAppOpen);
    EXPECT_EQ(RemoteConfig::values.giftFreeCount, 3);
    EXPECT_EQ(RemoteConfig::values.interstitialTimes.GetTime(12), 45);
}

TEST_F(RemoteConfigTest, InterstitialSpacingByLevel) {
    auto config = hexpop::InterstitialTimeConfig::Parse(kSpacing);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetTime(12), 45);
    // Level 45 lies in both 11 to 50 and 40 to 60, and the earlier row decides. The ends of a row
    // belong to it, so 60 still gives 30, and 61 lies outside all rows and gets the fallback of
    // 60.
    EXPECT_EQ(config->GetTime(45), 45);  // in two rows: the first wins
    EXPECT_EQ(config->GetTime(60), 30);
    EXPECT_EQ(config->GetTime(61), 60);
    EXPECT_EQ(hexpop::InterstitialTimeConfig{}.GetTime(1), 60);
    // Empty text is a valid configuration without rows. Malformed text gives no configuration at
    // all, which lets the caller keep its previous one.
    EXPECT_TRUE(hexpop::InterstitialTimeConfig::Parse("")->data.empty());
    // One bad row or field refuses the whole text: a time given as text fails, and so does
    // 3000000000, which is beyond a 32-bit integer.
    for (const char* bad : {"{", "[]", R"({"data":{}})", R"({"data":[1]})",
                            R"({"data":[{"level_start":1,"level_end":2,"time":"9"}]})",
                            R"({"data":[{"level_start":1,"level_end":2,"time":3000000000}]})"})
        EXPECT_FALSE(hexpop::InterstitialTimeConfig::Parse(bad)) << bad;
}

// The value becomes part of a level's file name, so after trimming the spaces only plain names get
// through, and anything else falls back to the level's own number. Separators, dots, percent signs
// and line breaks are refused. A name of 32 characters passes and one of 200 does not.
TEST_F(RemoteConfigTest, TestLevelSubstitutionAcceptsOnlyPlainNames) {
    auto service = UseLocalService(std::nullopt);
    EXPECT_EQ(RemoteConfig::GetTestLevel(37), "37");  // no value at all
    struct Case {
        std::string value;
        std::string expected;
    };
    // The case with the explicit length 7 keeps the zero byte inside the string. Read as a C
    // string it would end after \"12\" and look like a good name.
    const Case cases[] = {
        {"  ", "37"},
        {"", "37"},
        {"alt-37_b", "alt-37_b"},
        {" 12 ", "12"},
        {"../x", "37"},
        {"..\\x", "37"},
        {"/etc/passwd", "37"},
        {"C:\\x", "37"},
        {"%2e%2e", "37"},
        {std::string("12\0../x", 7), "37"},
        {std::string(200, 'a'), "37"},
        {std::string(32, 'a'), std::string(32, 'a')},
        {"a.b", "37"},
        {"x\ny", "37"},
    };
    for (const Case& c : cases) {
        service->SetDocument(RemoteConfigValues{{"LEVEL_TEST_37", c.value}});
        RegisterFetchActivate(*service);
        EXPECT_EQ(RemoteConfig::GetTestLevel(37), c.expected) << c.value;
    }
    // A whole number is accepted as well and used as its text.
    service->SetDocument(RemoteConfigValues{{"LEVEL_TEST_37", std::int64_t{90}}});
    RegisterFetchActivate(*service);
    EXPECT_EQ(RemoteConfig::GetTestLevel(37), "90");
}

// The first call stores the day of the year, 318 for 14 November 2023, and refuses. Later calls
// compare the current day with it, so the next day, 319, is allowed.
TEST_F(RemoteConfigTest, AppOpenAdsStayOffOnTheDayOfTheFirstLaunch) {
    RemoteConfig::values.showAppOpen = true;
    auto clock = UseClock(1700000000);  // 2023-11-14 22:13 UTC
    EXPECT_FALSE(RemoteConfig::canShowAOA());
    EXPECT_EQ(Prefs::GetInt("day-count"), 318);
    clock->Advance(86400);
    EXPECT_TRUE(RemoteConfig::canShowAOA());
    RemoteConfig::values.showAppOpen = false;
    EXPECT_FALSE(RemoteConfig::canShowAOA());
    RemoteConfig::values.showAppOpen = true;
    // In all 365 days after the first launch. The leap day of 2024 lies between, so the date is 13
    // November, which is again day 318: the rule knows the day but not the year.
    clock->Advance(364 * 86400.0);  // the same day of the year, a year later
    EXPECT_FALSE(RemoteConfig::canShowAOA());
}

TEST_F(RemoteConfigSequenceTest, TheSequenceAppliesTheValuesAndAnnouncesThem) {
    UseLocalService(RemoteConfigValues{{"LEVEL_SHOW_CHALLENGE", std::int64_t{5}}});
    // Stored before the loader is created, because the loader reads the copies at that moment.
    Prefs::SetString("TIME_DELAY_SHOW_INTER", kSpacing);
    int announced = 0;
    auto sub = hexpop::SystemController::configLoadedEvt.Subscribe([&] {
        ++announced;
        EXPECT_EQ(RemoteConfig::values.levelShowChallenge, 5);  // applied before the event
    });
    auto* loader = CreateLoader();
    EXPECT_EQ(RemoteConfig::values.m_interstitialTimes, kSpacing);  // stored copies read on creation
    // The text is there but not yet parsed; the table fills up later in the sequence, as the
    // lookup at the end shows.
    EXPECT_TRUE(RemoteConfig::values.interstitialTimes.data.empty());
    // After one frame the initial 17 must still stand, so code that runs this early can't count on
    // remote values and has to wait for the event.
    RunFrames(1);
    EXPECT_EQ(RemoteConfig::values.levelShowChallenge, 17);  // nothing applied within the first frame
    RunFrames(10);
    EXPECT_EQ(loader->stage(), hexpop::RemoteConfigLoader::Stage::Applied);
    EXPECT_TRUE(hexpop::SystemVariable::flags.servicesReady);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(RemoteConfig::values.levelShowChallenge, 5);
    EXPECT_EQ(RemoteConfig::values.levelBackToMain, 8);  // service default
    EXPECT_EQ(RemoteConfig::values.interstitialTimes.GetTime(12), 45);
    EXPECT_TRUE(loader->gameObject().persistent());
}

TEST_F(RemoteConfigSequenceTest, UnavailableDependenciesKeepTheInitialValuesForTheRun) {
    auto service = UseLocalService(RemoteConfigValues{{"LEVEL_SHOW_CHALLENGE", std::int64_t{5}}});
    // Set before the loader exists, so that its dependency check meets this status. The document
    // does hold a 5, which shows that the values are not applied rather than not there.
    service->SetDependencyStatus(engine::DependencyStatus::Unavailable);
    int announced = 0;
    auto sub = hexpop::SystemController::configLoadedEvt.Subscribe([&] { ++announced; });
    auto* loader = CreateLoader();
    // Almost twice the eleven frames that are enough in the successful run, so a late announcement
    // would be noticed.
    RunFrames(20);
    EXPECT_EQ(loader->stage(), hexpop::RemoteConfigLoader::Stage::Unavailable);
    EXPECT_FALSE(hexpop::SystemVariable::flags.servicesReady);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(RemoteConfig::values.levelShowChallenge, 17);
}

// Both names pass the rule for plain names, so the file itself decides: the link is refused and
// level 3 keeps its own number, while the regular file is accepted for level 4.
TEST_F(RemoteConfigSequenceTest, ASymbolicLinkInTheLevelsFolderIsNotFollowed) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Levels");
    std::ofstream(assets.path() / "Levels" / "level-alt.txt") << "a level";
    std::filesystem::create_symlink("/etc/passwd", assets.path() / "Levels" / "level-evil.txt");
    // The lookup goes through the resource root, so it must point at the temporary folder before
    // GetTestLevel is called.
    engine::Resources::SetRoot(assets.path());
    auto service = UseLocalService(
        RemoteConfigValues{{"LEVEL_TEST_3", std::string("evil")}, {"LEVEL_TEST_4", std::string("alt")}});
    RegisterFetchActivate(*service);
    model_testing::LogCapture log;
    EXPECT_EQ(RemoteConfig::GetTestLevel(3), "3");
    EXPECT_EQ(RemoteConfig::GetTestLevel(4), "alt");
    EXPECT_EQ(log.Count("symbolic link"), 1);
}
