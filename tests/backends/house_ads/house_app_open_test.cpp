// The house network's app-open splash: loads with the network's fill and latency, a show that
// opens, is closable after its seconds and closes, and the failures.

#include "backends/house_ads/house_app_open.h"

#include <gtest/gtest.h>

#include "tests/backends/house_ads/house_ads_fixture.h"

using namespace hexpop::houseads;
using house_ads_test::HouseAdsTest;
using Events = std::vector<std::string>;

// Its Recording hides the fixture's function of the same name, so tests built on this class get
// app-open callbacks rather than mediation ones.
class AppOpenTest : public HouseAdsTest {
  protected:
    engine::AppOpenShowCallbacks Recording() {
        // The callbacks are given by position: opened, closed, failed. The first two have the same
        // shape, so swapping them would still compile.
        return {[this] { events.push_back("opened"); }, [this] { events.push_back("closed"); },
                [this](const std::string& m) { events.push_back("failed: " + m); }};
    }
    void LoadInto(HouseAppOpen& ads) {
        ads.Load("tier-1", [this](bool loaded, const std::string& m) {
            // The message is joined only to the failure text, since + binds tighter than the
            // conditional.
            events.push_back(loaded ? "loaded" : "not loaded: " + m);
        });
    }
};

TEST_F(AppOpenTest, ASplashLoadsOpensAndClosesAfterItsSeconds) {
    HouseAppOpen ads({}, nullptr);
    ads.Init([this] { events.push_back("started"); });
    LoadInto(ads);
    // Neither Init nor Load may answer from inside the call; both answers arrive while frames run.
    EXPECT_TRUE(events.empty());
    Seconds(0.6f, nullptr, &ads);
    ads.Show(Recording());
    Frames(1, nullptr, &ads);
    // This tap comes too early and must leave the splash up. The same tap two seconds later closes
    // it.
    Tap(kCloseAt, nullptr, &ads);
    EXPECT_NE(ads.showing(), nullptr);
    Seconds(2, nullptr, &ads);
    Tap(kCloseAt, nullptr, &ads);
    EXPECT_EQ(ads.showing(), nullptr);
    EXPECT_EQ(events, (Events{"started", "loaded", "opened", "closed"}));
    ads.Show(Recording());  // the ad was used up
    Frames(1, nullptr, &ads);
    EXPECT_EQ(events.back(), "failed: No ad is loaded");
}

TEST_F(AppOpenTest, FailuresAnswerAsTheNetworkWouldAndNeverLeaveTheSplashUp) {
    struct Case {
        const char* name;
        HouseAdFailure failure;
        double fill;
        Events events;  // after a load, a show, four seconds and a tap on the close button
    };
    // A crash reports an opening with no closing, and a splash that never opens reports a closing
    // with no opening, so a caller can't rely on the two coming as a pair.
    const Case cases[] = {
        {"no fill", HouseAdFailure::None, 0, {"not loaded: No fill", "failed: No ad is loaded"}},
        {"never loads", HouseAdFailure::NeverLoads, 1, {"failed: No ad is loaded"}},
        {"fails to show", HouseAdFailure::FailsToShow, 1, {"loaded", "failed: The ad could not be shown"}},
        {"crashes", HouseAdFailure::CrashesMidShow, 1, {"loaded", "opened"}},
        {"never opens", HouseAdFailure::NeverOpens, 1, {"loaded", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        HouseAdSettings s;
        s.failure = c.failure;
        s.fillRate = c.fill;
        // Each case has its own service, so no loaded ad or failure mode carries over. Init is not
        // called here: a load has to work without it.
        HouseAppOpen ads(s, nullptr);
        LoadInto(ads);
        Seconds(1, nullptr, &ads);
        ads.Show(Recording());
        Seconds(4, nullptr, &ads);
        // The tap comes before the comparison, so an extra event set off by it, such as a second
        // closing, would fail the case.
        Tap(kCloseAt, nullptr, &ads);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(engine::Overlays::Top(), nullptr);
    }
}
