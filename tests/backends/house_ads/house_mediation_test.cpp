// The house network's rewarded videos, interstitials and banner: the timing and the answers a
// real network gives, and every failure it can act out.

#include "backends/house_ads/house_mediation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backends/house_ads/house_banner.h"
#include "tests/backends/house_ads/house_ads_fixture.h"

using namespace hexpop::houseads;
using house_ads_test::HouseAdsTest;
using Events = std::vector<std::string>;

namespace {

// Half a second of loading lets the tests wait 0.6 or 1 second for an ad. Settings not named here
// keep their defaults, among them the 15 seconds of a video.
HouseAdSettings Quick(HouseAdFailure failure = HouseAdFailure::None, double fill = 1) {
    HouseAdSettings s;
    s.failure = failure;
    s.fillRate = fill;
    s.loadSeconds = 0.5f;
    return s;
}

}  // namespace

class MediationTest : public HouseAdsTest {
  protected:
    // The callbacks are set before Init so that "ready" is recorded. The second that follows
    // covers the half second of loading in Quick, and a video is then available without a load
    // call, while interstitials and banners have to be asked for. The callbacks point into the
    // fixture, so the returned service must not outlive the test body.
    std::unique_ptr<HouseMediation> Started(const HouseAdSettings& settings) {
        auto m = std::make_unique<HouseMediation>(settings, nullptr);
        m->SetCallbacks(Recording());
        m->Init("", engine::kRewardedVideoUnit | engine::kInterstitialUnit | engine::kBannerUnit);
        Seconds(1, m.get());
        return m;
    }
};

TEST_F(MediationTest, AWatchedVideoOpensRewardsAtTheEndOfItsCountdownAndClosesOnTheButton) {
    auto m = Started(Quick());
    ASSERT_TRUE(m->IsRewardedVideoAvailable());
    m->ShowRewardedVideo("continue");
    EXPECT_EQ(events, Events{"ready"});  // nothing from inside the call
    Frames(1, m.get());
    EXPECT_EQ(events, (Events{"ready", "impression REWARDED house house 0.000000 continue", "video opened"}));
    // With the frame before it this makes 895 frames, just short of the 900 that 15 seconds take.
    // The 12 frames of the next wait carry the countdown past its end.
    Seconds(14.9f, m.get());
    EXPECT_EQ(events.size(), 3u);
    Seconds(0.2f, m.get());
    EXPECT_EQ(events.back(), "video rewarded");
    ASSERT_NE(m->showing(), nullptr);
    EXPECT_FALSE(m->IsRewardedVideoAvailable());  // one ad on screen at a time

    Tap(kCloseAt, m.get());
    EXPECT_EQ(events.back(), "video closed");
    EXPECT_EQ(m->showing(), nullptr);
    EXPECT_EQ(engine::Overlays::Top(), nullptr);
    // Frames doesn't update the service while the video is up, so the next load is given its full
    // half second and a little more after the close.
    Seconds(0.6f, m.get());
    EXPECT_TRUE(m->IsRewardedVideoAvailable());  // the next one loaded by itself
}

TEST_F(MediationTest, ClosingBeforeTheCountdownEndsSkipsWithoutTheReward) {
    auto m = Started(Quick());
    m->ShowRewardedVideo("coins");
    // Five seconds is well inside the 15-second countdown, so the close that follows is an early
    // one.
    Seconds(5, m.get());
    Tap({0, 0}, m.get());  // beside the button: nothing
    ASSERT_NE(m->showing(), nullptr);
    backend.PressKey(engine::KeyCode::Escape);  // the desktop's back key closes it too
    Frames(1, m.get());
    EXPECT_EQ(m->showing(), nullptr);
    // The whole list is counted, because a reward recorded anywhere in it would be wrong, not just
    // one at the end.
    EXPECT_EQ(std::count(events.begin(), events.end(), "video rewarded"), 0);
    EXPECT_EQ(events.back(), "video closed");
}

TEST_F(MediationTest, EachFailureModeGivesTheAnswersOfANetworkThatFailsThatWay) {
    struct Case {
        const char* name;
        HouseAdFailure failure;
        double fill;
        bool available;    // a video is there to show after a second
        Events afterShow;  // what follows a show, the countdown and a tap on the close button
    };
    // Without fill, the first load has failed by the time of the show and the retry ten seconds
    // later fails inside the 16-second wait, which gives one more "No fill"; a further retry would
    // fall after the end of the case. A crash brings neither reward nor closing, and a video that
    // never opens still rewards and closes, so code that waits for the opening first would miss
    // the reward.
    const Case cases[] = {
        {"no fill (it tries again after ten seconds)",
         HouseAdFailure::None,
         0,
         false,
         {"video show failed: No video is loaded", "video load failed: No fill"}},
        {"never loads", HouseAdFailure::NeverLoads, 1, false, {"video show failed: No video is loaded"}},
        {"fails to show",
         HouseAdFailure::FailsToShow,
         1,
         true,
         {"video show failed: The video could not be shown"}},
        {"crashes",
         HouseAdFailure::CrashesMidShow,
         1,
         true,
         {"impression REWARDED house house 0.000000 x", "video opened"}},
        {"never opens", HouseAdFailure::NeverOpens, 1, true, {"video rewarded", "video closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        auto m = Started(Quick(c.failure, c.fill));
        EXPECT_EQ(m->IsRewardedVideoAvailable(), c.available);
        // An unfilled load reports its failure during the start-up second, while one that never
        // loads stays silent and leaves "ready" as the only event. A caller can't count on hearing
        // about every load.
        if (c.fill == 0) {
            EXPECT_EQ(events.back(), "video load failed: No fill");
        }
        if (c.failure == HouseAdFailure::NeverLoads) {
            EXPECT_EQ(events, Events{"ready"});
        }
        // Start-up events are dropped here so that afterShow lists only what the show leads to.
        events.clear();
        m->ShowRewardedVideo("x");
        EXPECT_TRUE(events.empty());
        // Sixteen seconds outlast the 15-second countdown, so a reward that is due has been given
        // before the tap.
        Seconds(16, m.get());
        Tap(kCloseAt, m.get());
        EXPECT_EQ(events, c.afterShow);
        EXPECT_EQ(engine::Overlays::Top(), nullptr);  // the game is never left under a dead ad
    }
}

TEST_F(MediationTest, AnInterstitialCardClosesOnlyAfterItsSeconds) {
    auto m = Started(Quick());
    // Init doesn't load an interstitial by itself, so it is asked for here and given 0.6 seconds
    // to arrive.
    m->LoadInterstitial();
    Seconds(0.6f, m.get());
    ASSERT_TRUE(m->IsInterstitialReady());
    m->ShowInterstitial("NEXT_LEVEL");
    Seconds(1, m.get());
    // This tap, one second in, must be ignored. The next comes more than three seconds after the
    // show and closes the card, and the event list below allows for only one closing.
    Tap(kCloseAt, m.get());
    EXPECT_NE(m->showing(), nullptr);
    Seconds(2.1f, m.get());
    Tap(kCloseAt, m.get());
    EXPECT_EQ(m->showing(), nullptr);
    EXPECT_EQ(events, (Events{"ready", "interstitial loaded",
                              "impression INTERSTITIAL house house 0.000000 NEXT_LEVEL",
                              "interstitial opened", "interstitial closed"}));
    EXPECT_FALSE(m->IsInterstitialReady());  // the manager loads the next one
}

TEST_F(MediationTest, TheBannerStripIsDrawnOverTheGameOnlyWhileShown) {
    auto m = Started(Quick());
    m->ShowBanner();  // not loaded yet: nothing
    auto& strip = engine_->System<HouseBanner>();
    EXPECT_FALSE(strip.shown());
    m->LoadBanner();
    Seconds(0.6f, m.get());
    EXPECT_EQ(events.back(), "banner loaded");
    // This is the baseline for the checks below, so it has to be taken while the banner is loaded
    // but not yet shown.
    const std::size_t without = engine_->BuildRenderList().commands.size();
    m->ShowBanner();
    m->ShowBanner();  // one impression per appearance
    // The entry ends in a space because a banner impression has an empty placement.
    EXPECT_EQ(std::count(events.begin(), events.end(), "impression BANNER house house 0.000000 "), 1);
    EXPECT_GT(engine_->BuildRenderList().commands.size(), without);
    // A copy is kept, so the later comparison is against the old text whatever line() returns by
    // then.
    const std::string first = strip.line();
    Seconds(kBannerLineSeconds + 0.1f, m.get());
    EXPECT_NE(strip.line(), first);  // its line moves on
    // A window wider than the canvas: the banner moves into the left bar and off the canvas.
    engine::DeviceInfo& device = engine_->device();
    // A 9:16 canvas in a window 1080 high is 607.5 wide, rounded to 608. The remaining 1312 pixels
    // split into two bars of 656, so the left bar covers x from 0 to 656 and no corner of the
    // banner may lie beyond that.
    device.windowWidth = 1920, device.windowHeight = 1080;
    device.screenWidth = 608, device.screenHeight = 1080, device.viewportX = 656;
    const engine::RenderList& wide = engine_->BuildRenderList();
    // A count equal to the baseline means that the banner adds nothing to the canvas while it is
    // in the bar.
    EXPECT_EQ(wide.commands.size(), without);
    // The loop below would pass on an empty list, so the list has to be checked first.
    ASSERT_FALSE(wide.letterbox.empty());
    for (const engine::DrawCommand& c : wide.letterbox)
        if (const auto* q = std::get_if<engine::DrawQuad>(&c)) {
            for (const engine::Vec2& corner : q->corners) EXPECT_LE(corner.x, 656);
        }
    m->HideBanner();
    EXPECT_TRUE(engine_->BuildRenderList().letterbox.empty());
    EXPECT_EQ(engine_->BuildRenderList().commands.size(), without);
}

TEST(HouseAdSettingsTest, FailureNamesAndRangesAreChecked) {
    // Each name has to parse back to its own mode, so a mode whose name and parser disagree fails
    // here.
    for (auto f : {HouseAdFailure::None, HouseAdFailure::NeverLoads, HouseAdFailure::FailsToShow,
                   HouseAdFailure::CrashesMidShow, HouseAdFailure::NeverOpens})
        EXPECT_EQ(ParseHouseAdFailure(HouseAdFailureName(f)), f);
    EXPECT_EQ(ParseHouseAdFailure("sometimes"), std::nullopt);
    // Values out of range move to the nearest limit: 3 becomes 1 and -1 becomes 0. NaN compares
    // false with every limit, so it has no nearest one and is replaced by 15.
    HouseAdSettings wild;
    wild.fillRate = 3;
    wild.loadSeconds = -1;
    wild.videoSeconds = std::numeric_limits<float>::quiet_NaN();
    const HouseAdSettings s = wild.Checked();
    EXPECT_EQ(s.fillRate, 1);
    EXPECT_EQ(s.loadSeconds, 0);
    EXPECT_EQ(s.videoSeconds, 15);
}
