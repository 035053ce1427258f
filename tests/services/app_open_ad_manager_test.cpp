// AppOpenAdManager against a scripted app-open service: the ladder of ad units, the first ad of
// a run, four-hour freshness on the game's clock (a stale ad is replaced), and what a show leaves
// behind.

#include "services/app_open_ad_manager.h"

#include <gtest/gtest.h>

#include "model/stored_keys.h"
#include "tests/services/ads_fixture.h"

namespace ads_testing {
namespace {

class AppOpenTest : public AdsTest {
  protected:
    // The base constructor has already made the manager, so the units can be set here. Restart
    // makes another manager, so a test that calls it must call Units again.
    AppOpenTest() { Units(); }
    void Units() {
        aoa->ID_TIER_1 = "unit-1";
        aoa->ID_TIER_2 = "unit-2";
        aoa->ID_TIER_3 = "unit-3";
    }
    /// App-open ads are allowed today (not the day of the first launch).
    static void AllowAppOpen() {
        RemoteConfig::values.showAppOpen = true;
        StoredKeys::Write(StoredKeys::dayCount, 400);
    }
    std::vector<std::string> Loads() const {
        std::vector<std::string> loads;
        // "Load:unit-2" becomes "unit-2". Keeping the order of the calls lets a test compare the
        // exact path through the tiers.
        for (const std::string& call : appOpen->calls)
            if (call.starts_with("Load:")) loads.push_back(call.substr(5));
        return loads;
    }
};

TEST_F(AppOpenTest, EachLoadRequestWalksTheTiersOnceFromTheFirst) {
    struct Case {
        std::set<std::string> failing;
        std::vector<std::string> loads;
        bool loaded;
    };
    // The number of loads is also the last tier tried, which the log check below relies on. The
    // first row must stay first: the log is kept over Restart, and that row expects no tier 1
    // failure in it.
    const Case cases[] = {
        {{}, {"unit-1"}, true},
        {{"unit-1"}, {"unit-1", "unit-2"}, true},
        {{"unit-1", "unit-2"}, {"unit-1", "unit-2", "unit-3"}, true},
        {{"unit-1", "unit-2", "unit-3"}, {"unit-1", "unit-2", "unit-3"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loads.size());
        Restart();
        Units();
        appOpen->failingUnits = c.failing;
        StartAppOpen();
        RunSeconds(1);
        EXPECT_EQ(Loads(), c.loads) << "and no more: a spent ladder waits for the next request";
        EXPECT_EQ(aoa->ad, c.loaded);
        // Back at the first tier after a success as well as after a spent ladder, so the next
        // request starts from unit-1 again.
        EXPECT_EQ(aoa->tierIndex, 1);
        EXPECT_TRUE(Logged("Start request Open App Ads Tier " + std::to_string(c.loads.size())));
        // Every set of failing units that is not empty contains unit-1, so this line is expected
        // exactly when something fails.
        EXPECT_EQ(Logged("Failed to load the ad. (reason: no fill), tier 1"), !c.failing.empty());
    }
}

TEST_F(AppOpenTest, TheFirstAdOfARunShowsWhenAllowedAndOnlyTheFirst) {
    struct Case {
        const char* name;
        bool allowed, configOpenApp;
        int shows;
    };
    const Case cases[] = {
        {"allowed", true, true, 1},
        {"the day of the first launch", false, true, 0},
        {"switched off", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Units();
        // Has to come before StartAppOpen, because the first ad is shown or passed over when its
        // load arrives, within the frames run there.
        if (c.allowed) AllowAppOpen();
        aoa->configOpenApp = c.configOpenApp;
        StartAppOpen();
        EXPECT_EQ(appOpen->Count("Show"), c.shows);
        // In the second row nothing shows, yet the flag is set: the one chance of this run is used
        // up. With configOpenApp off it stays unset.
        EXPECT_EQ(aoa->showFirstOpen, c.configOpenApp) << "decided once, allowed or not";
        RunSeconds(1.5f);
        if (c.shows) {
            EXPECT_TRUE(Logged("AOA - App open ad full screen content opened."));
            EXPECT_TRUE(Logged("AOA - App open ad full screen content closed."));
            EXPECT_FALSE(aoa->isShowingAd);
            // One load at the start and one after the close. The second arrives during the time
            // run above, and the count below confirms that it did not show itself.
            EXPECT_EQ(Loads().size(), 2u) << "the next one is loaded after the close";
        }
        EXPECT_EQ(appOpen->Count("Show"), c.shows) << "later loads do not show by themselves";
    }
}

TEST_F(AppOpenTest, AnAdOlderThanFourHoursIsReplacedByAFreshLoadShownAtTheNextReturn) {
    // AllowAppOpen is not called, so the first ad stays loaded and unshown. ShowAdIfAvailable does
    // not ask for that permission and can show it later.
    StartAppOpen();
    ASSERT_TRUE(aoa->ad);
    // Freshness follows the game clock, so moving it by hand ages the ad without running hours of
    // frames.
    clock->Advance(3 * 3600);
    AppOpenAdManager::ShowAdIfAvailable();
    RunSeconds(1.5f);
    EXPECT_EQ(appOpen->Count("Show"), 1) << "three hours old: fresh";
    ASSERT_EQ(Loads().size(), 2u);

    // The ad now held was loaded after the first one closed, so it is five hours old and not
    // eight.
    clock->Advance(5 * 3600);
    AppOpenAdManager::ShowAdIfAvailable();
    EXPECT_EQ(appOpen->Count("Show"), 1) << "five hours old: not shown";
    // The discard and the new request both happen inside the ShowAdIfAvailable call, before
    // another frame runs.
    EXPECT_EQ(appOpen->Count("Discard"), 1) << "but dropped";
    EXPECT_EQ(Loads().size(), 3u) << "and a fresh one asked for";
    AppOpenAdManager::ShowAdIfAvailable();
    EXPECT_EQ(Loads().size(), 3u) << "once, while it loads";
    RunSeconds(1);
    EXPECT_TRUE(aoa->IsAdAvailable());
    EXPECT_EQ(appOpen->Count("Show"), 1) << "the fresh ad waits for the next return";
    AppOpenAdManager::ShowAdIfAvailable();
    EXPECT_EQ(appOpen->Count("Show"), 2);
}

TEST_F(AppOpenTest, AReturnAfterASpentLadderStartsItAgain) {
    appOpen->failingUnits = {"unit-1", "unit-2", "unit-3"};
    StartAppOpen();
    RunSeconds(1);
    ASSERT_EQ(Loads().size(), 3u);
    appOpen->failingUnits.clear();
    // Nothing is loaded, so this call shows nothing and requests a load instead. With the failures
    // cleared, unit-1 answers at once and the fourth load is the last.
    AppOpenAdManager::ShowAdIfAvailable();
    RunSeconds(1);
    EXPECT_EQ(Loads(), (std::vector<std::string>{"unit-1", "unit-2", "unit-3", "unit-1"}));
    EXPECT_TRUE(aoa->IsAdAvailable());
}

TEST_F(AppOpenTest, AShowThatFailsDropsTheAdAndLoadsTheNext) {
    StartAppOpen();
    appOpen->shows = {ScriptedShow::ShowFails};
    AppOpenAdManager::ShowAdIfAvailable();
    // The first call marks the ad as showing before the service answers, and that turns the second
    // one away.
    AppOpenAdManager::ShowAdIfAvailable();  // asked twice before the answer: shown once
    RunFrames(1);
    EXPECT_TRUE(
        Logged("AOA - App open ad failed to open full screen content with error : scripted show failure"));
    EXPECT_EQ(appOpen->Count("Show"), 1);
    EXPECT_FALSE(aoa->isShowingAd);
    // The failure and the new load's answer take a frame each: the first clears isShowingAd and
    // requests the next ad, the second delivers it.
    RunFrames(1);
    EXPECT_TRUE(aoa->IsAdAvailable()) << "the next one";
    EXPECT_EQ(Loads().size(), 2u);
}

TEST_F(AppOpenTest, ShowingBeforeTheServiceStartedStartsItInstead) {
    AppOpenAdManager::ShowAdIfAvailable();
    // Comparing the whole list also shows that no load or show was sent before the service was
    // ready.
    EXPECT_EQ(appOpen->calls, std::vector<std::string>{"Init"});
    // Covers the answer to Init and then that of the first load, which follows without another
    // call.
    RunFrames(3);
    EXPECT_TRUE(aoa->m_initStatus);
    EXPECT_TRUE(aoa->ad);
    EXPECT_EQ(appOpen->Count("Show"), 0) << "the first load's show needs canShowAOA";
    AppOpenAdManager::ShowAdIfAvailable();
    EXPECT_EQ(appOpen->Count("Show"), 1);
}

}  // namespace
}  // namespace ads_testing
