// The rating request's rules: asked once, at the remote level, through the review or the popup;
// how the slider's value reads as stars and a verdict; which game page may be opened.

#include <gtest/gtest.h>

#include "model/rate_us.h"
#include "model/stored_keys.h"
#include "tests/model/model_fixture.h"

using namespace hexpop;

namespace {

// Checks the rating rules as plain calls, without any popup on screen. The remote values and the
// stored \"asked\" flag decide what Due answers, MarkAsked closes the matter for good, and the
// slider and page checks depend on nothing stored.
class RateUsRulesTest : public model_testing::ModelTest {
  protected:
    // The base constructor runs first and sets the store to null, so the memory store must be
    // installed here, after that reset.
    RateUsRulesTest() { engine::PlayerPrefs::SetStore(engine::MakeMemorySettingsStore()); }
};

// The level must match exactly: with 13 configured, 12 is too early and 14 too late, so a player
// who goes past the level unasked is not asked later.
TEST_F(RateUsRulesTest, ThePlayerIsAskedOnceAtTheRemoteLevel) {
    struct Case {
        const char* name;
        int next;
        bool inAppReview, askedBefore;
        RateUs::Ask ask;
    };
    const Case cases[] = {
        {"the level, the game's popup", 13, false, false, RateUs::Ask::Popup},
        {"the level, the platform's review", 13, true, false, RateUs::Ask::Review},
        {"a level before", 12, false, false, RateUs::Ask::Nothing},
        {"a level after", 14, true, false, RateUs::Ask::Nothing},
        {"asked before", 13, false, true, RateUs::Ask::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for each case because MarkAsked at the end of the previous one leaves the flag
        // set.
        StoredKeys::Write(StoredKeys::rateUsAsked, c.askedBefore);
        RemoteConfig::values.levelShowPopupRateUs = 13;
        RemoteConfig::values.showInAppReview = c.inAppReview;
        EXPECT_EQ(RateUs::Due(c.next), c.ask);
        RateUs::MarkAsked();
        EXPECT_EQ(RateUs::Due(c.next), RateUs::Ask::Nothing) << "once";
    }
    EXPECT_TRUE(engine::PlayerPrefs::GetInt("rate-us-asked", 0)) << "kept across runs";
}

// A star lights once the value is more than 0.2 into it, so 1.2 lights one and 1.21 two; the first
// lights at 0.1 already. Thanks depend on the value and not on the stars: 2.9 lights three but
// earns none.
TEST_F(RateUsRulesTest, TheSliderLightsStarsAndThreeWholeStarsThankThePlayer) {
    struct Case {
        float value;
        int lit;
        bool thanks;
    };
    const Case cases[] = {{0, 0, false},    {0.1f, 1, false}, {1.2f, 1, false}, {1.21f, 2, false},
                          {2.9f, 3, false}, {3.0f, 3, true},  {3.2f, 3, true},  {3.3f, 4, true},
                          {4.2f, 4, true},  {4.21f, 5, true}, {5, 5, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(RateUs::LitStars(c.value), c.lit) << c.value;
        EXPECT_EQ(RateUs::Thanks(c.value), c.thanks) << c.value;
    }
}

TEST_F(RateUsRulesTest, OnlyAnHttpsGamePageIsEverOpened) {
    struct Case {
        const char* configured;
        const char* page;
    };
    const Case cases[] = {
        {"https://example.org/hexpop", "https://example.org/hexpop"},
        {"", ""},
        {"http://example.org/hexpop", ""},
        {"file:///home/player/.bashrc", ""},
        {"https://example.org/x y", ""},
    };
    for (const Case& c : cases) {
        RemoteConfig::values.gamePageUrl = c.configured;
        EXPECT_EQ(RateUs::GamePage(), c.page) << c.configured;
    }
}

}  // namespace
