// The rate-us popup as the player meets it: the verdict half a second after the rating last
// moved (below three stars it closes, three or more thank), a drag passing the low stars, and the
// thank-you view's OK opening the game's page in the browser.

#include <gtest/gtest.h>

#include <memory>

#include "backends/headless/headless_services.h"
#include "model/rate_us.h"
#include "model/remote_config.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "popups/popup_rate_us.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

// Moves the rating slider or taps a star, lets the popup's timer run and checks which of its two
// views is left, or that it closed. The constructor puts in a recording URL opener and opens the
// popup, so a test starts on the rating view and can list the pages asked for without a real
// browser. Tests with several cases open the popup again when the case before has closed it.
class RateUsPopupTest : public MenuPopupsTest {
  protected:
    RateUsPopupTest() : MenuPopupsTest(false) {
        engine::UrlOpeners::SetService(browser);
        popup = host->PopupObject(PopupType::RateUs)->GetComponent<PopupRateus>();
        Open(PopupType::RateUs);
        Settle();
    }
    // The opener is set through a static call, so it is taken out before the next test.
    ~RateUsPopupTest() override { engine::UrlOpeners::SetService(nullptr); }
    int Lit() const {
        int n = 0;
        for (engine::Image* star : popup->m_stars) n += star->color == engine::Color::White();
        return n;
    }
    // Checks both views, so a thank-you drawn over a rating view that is still active does not
    // pass.
    bool Thanking() const {
        return popup->m_contentRated->activeSelf() && !popup->m_contentRating->activeSelf();
    }

    // Initialised with the member itself, before the constructor's body runs, so it exists when
    // the body hands it to UrlOpeners.
    std::shared_ptr<engine::RecordingUrlOpener> browser = std::make_shared<engine::RecordingUrlOpener>();
    PopupRateus* popup = nullptr;
};

// The values sit on both sides of the limit: 2.9 closes and 3.0 thanks, so the raw slider value is
// judged without rounding it to stars.
TEST_F(RateUsPopupTest, HalfASecondAfterTheRatingBelowThreeClosesAndThreeOrMoreThanks) {
    struct Case {
        float value;
        bool thanks;
    };
    for (const Case c : {Case{2.9f, false}, Case{3.0f, true}, Case{1, false}, Case{5, true}}) {
        SCOPED_TRACE(c.value);
        if (!host->IsOpen(PopupType::RateUs)) {
            Open(PopupType::RateUs);
            Settle();
        }
        EXPECT_EQ(Lit(), 0) << "all dark on opening";
        popup->m_starReview->set_value(c.value);
        EXPECT_EQ(Lit(), RateUs::LitStars(c.value));
        // 0.4 seconds is still too early for the verdict, and with the next 0.2 the time reaches
        // 0.6, just past the half second.
        RunSeconds(0.4f);
        EXPECT_TRUE(popup->m_contentRating->activeSelf()) << "not yet";
        RunSeconds(0.2f);
        Settle();
        EXPECT_EQ(host->IsOpen(PopupType::RateUs), c.thanks);
        if (c.thanks) {
            EXPECT_TRUE(Thanking());
            // Leaves the thank-you view, so that the next case reopens the popup and can check
            // that the stars are dark again.
            popup->m_btnClose->Click();
            Settle();
        }
    }
    // Two cases left the thank-you view by its close button, which must not open the page.
    EXPECT_TRUE(browser->opened.empty());
}

// The three low values are 0.2 seconds apart. By the time 4.6 is set, 0.6 seconds have passed
// since the first, so a wait that did not start anew with each move would have closed the popup.
TEST_F(RateUsPopupTest, ADragPassingTheLowStarsOnItsWayUpIsNotARating) {
    for (float v : {0.5f, 1.5f, 2.5f}) {
        popup->m_starReview->set_value(v);
        RunSeconds(0.2f);
    }
    popup->m_starReview->set_value(4.6f);
    RunSeconds(0.6f);
    EXPECT_TRUE(host->IsOpen(PopupType::RateUs));
    EXPECT_TRUE(Thanking());
}

TEST_F(RateUsPopupTest, OkOpensTheConfiguredPageOnceAndCloses) {
    struct Case {
        const char* page;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"https://example.org/hexpop", {"https://example.org/hexpop"}},
        {"javascript:alert(1)", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        browser->opened.clear();
        // Set before the click on OK, which is when the page is needed.
        RemoteConfig::values.gamePageUrl = c.page;
        if (!host->IsOpen(PopupType::RateUs)) {
            Open(PopupType::RateUs);
            Settle();
        }
        popup->m_stars[4]->GetComponent<engine::Button>()->Click();  // a tap on the fifth star
        RunSeconds(0.6f);
        ASSERT_TRUE(Thanking());
        popup->m_btnOk->Click();
        Settle();
        // The list is compared as a whole, so a page opened twice fails. The popup closes in all
        // the cases, whether a page was opened or not.
        EXPECT_EQ(browser->opened, c.opened);
        EXPECT_FALSE(host->IsOpen(PopupType::RateUs));
    }
}

}  // namespace
}  // namespace popups_testing
