// The menu's booster offer after a lost attempt (which boosters a video may win on which level,
// no video, no thanks) and the new-feature notice of the piggy bank.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "backends/headless/scripted_ad_service.h"
#include "hubs/game_constant.h"
#include "hubs/system_controller.h"
#include "platform/ad_service.h"
#include "platform/engine/random.h"
#include "platform/engine/ui/image.h"
#include "popups/new_feature_popup.h"
#include "popups/popup_booster_offer.h"
#include "services/ads_manager.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

using engine::ScriptedShow;

// Drives the real menu popups headless and follows the way from a lost attempt to the next start
// of a level. PlayAfterALoss stores the loss, presses play and leaves the booster offer open; the
// tests then press the offer's buttons and read the outcome from `starts`, from the armed boosters
// in MainModel::attempt and from the buttons' own state. The parameterized draw test skips the
// menu and calls the booster draw directly with seeded random numbers. The last test times the
// piggy bank notice from its opening to its closing.
class MenuOffersTest : public MenuPopupsTest {
  protected:
    // Passes false so that the real popups stay registered; a plain frame has no booster icons or
    // watch button to test.
    MenuOffersTest() : MenuPopupsTest(/*standIns=*/false) {
        started_ =
            MainController::onChangeGameSceneEvent.Subscribe([this](int level) { starts.push_back(level); });
    }
    // Gives null when the child or its Button is missing. Callers here use the result directly, so
    // a path has to match the popup's object tree.
    engine::Button* ButtonAt(PopupType type, const std::string& path) {
        engine::GameObject* child = host->PopupObject(type)->FindChild(path);
        return child ? child->GetComponent<engine::Button>() : nullptr;
    }
    /// The play button of the level-start popup of map level `level`, after a lost attempt.
    void PlayAfterALoss(int level) {
        // The saved level and the fail count have to be in place before play is pressed, since
        // that press is what brings up the offer.
        MainModel::SaveMapLevel(level, false);
        MainModel::attempt.FailCounter = 1;
        Open(PopupType::PlayGame);
        Settle();
        ButtonAt(PopupType::PlayGame, "content/play")->Click();
        Settle();
    }
    std::vector<int> starts;  ///< levels the menu was asked to start

  private:
    // Declared after `starts` and so destroyed before it: the handler can't push into a vector
    // that is already gone.
    engine::Subscription started_;
};

TEST_F(MenuOffersTest, AfterALostAttemptTheOfferShowsAndNoThanksStartsTheLevel) {
    PlayAfterALoss(10);
    ASSERT_TRUE(host->IsOpen(PopupType::BoosterAds));
    EXPECT_TRUE(starts.empty()) << "the offer comes first";
    for (const char* icon :
         {"content/icon-BOMB", "content/icon-RAINBOW", "content/icon-LIGHTNING", "content/icon-BEAM"})
        EXPECT_NE(host->PopupObject(PopupType::BoosterAds)->FindChild(icon), nullptr) << icon;
    auto* offer = host->PopupObject(PopupType::BoosterAds)->GetComponent<PopupBoosterOffer>();
    // The icons are indexed in the order bomb, rainbow, lightning, beam. One that can't be won on
    // this level is faded rather than removed, which is why the loop above still finds all four.
    EXPECT_LT(offer->m_icons[1]->color.a, 1.f) << "no rainbow to win on level 10";
    EXPECT_LT(offer->m_icons[2]->color.a, 1.f) << "nor lightning";
    EXPECT_EQ(offer->m_icons[3]->color.a, 1.f) << "the beam may be won";

    engine::Button* noThanks = ButtonAt(PopupType::BoosterAds, "content/no-thanks");
    // No frame runs between the click and the checks, so the start and the locking of the button
    // must both happen inside the click handler.
    noThanks->Click();
    EXPECT_EQ(starts, std::vector<int>{10});
    EXPECT_FALSE(noThanks->IsInteractable()) << "one start only";
    EXPECT_TRUE(MainModel::attempt.boostedItem.empty());
}

TEST_F(MenuOffersTest, WithoutAVideoNothingIsWonAndBothButtonsWorkAgain) {
    PlayAfterALoss(10);
    ASSERT_TRUE(host->IsOpen(PopupType::BoosterAds));
    std::vector<std::string> notices;
    engine::Subscription s =
        MainController::noticeEvent.Subscribe([&](const std::string& m) { notices.push_back(m); });
    // This test sets no mediation service, so the refusal arrives within the click itself and the
    // buttons can be checked without running a frame.
    ButtonAt(PopupType::BoosterAds, "content/watch")->Click();
    EXPECT_EQ(notices, std::vector<std::string>{GameConstant::MESSAGE_NO_ADS});
    EXPECT_TRUE(ButtonAt(PopupType::BoosterAds, "content/watch")->IsInteractable());
    EXPECT_TRUE(ButtonAt(PopupType::BoosterAds, "content/no-thanks")->IsInteractable());
    EXPECT_TRUE(MainModel::attempt.boostedItem.empty());
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(host->IsOpen(PopupType::BoosterAds));
}

TEST_F(MenuOffersTest,
       AWatchedVideoArmsTheDrawnBoosterAndStartsTheLevelAndOneClosedEarlyGivesTheButtonsBack) {
    auto mediation = std::make_shared<engine::ScriptedMediationService>();
    engine::AdServices::SetMediation(mediation);
    // The mediation service is global state. The guard clears it however the body ends, even if
    // at(0) below throws on an empty list, so later tests start without ads.
    struct NoAdsAfter {
        ~NoAdsAfter() { engine::AdServices::SetMediation(nullptr); }
    } noAdsAfter;
    AdsManager::Create();
    SystemController::InitAds();
    RunFrames(2);
    // The order matters. A video closed early leaves the offer open and `starts` empty, so the
    // second pass reuses the same popup; the completed video then adds the single 10. The other
    // way round, the early close would find that 10 still in `starts`.
    for (ScriptedShow answer : {ScriptedShow::ClosedEarly, ScriptedShow::Completed}) {
        const bool won = answer == ScriptedShow::Completed;
        SCOPED_TRACE(won);
        if (!host->IsOpen(PopupType::BoosterAds)) PlayAfterALoss(10);
        mediation->videoShows = {answer};
        engine::Button* watch = ButtonAt(PopupType::BoosterAds, "content/watch");
        watch->Click();
        // Both buttons lock within the click, before the video has an answer, so a second press
        // can't ask for another video or start the level meanwhile.
        EXPECT_FALSE(watch->IsInteractable());
        EXPECT_FALSE(ButtonAt(PopupType::BoosterAds, "content/no-thanks")->IsInteractable());
        RunSeconds(1.5f);
        EXPECT_EQ(watch->IsInteractable(), !won);
        EXPECT_EQ(ButtonAt(PopupType::BoosterAds, "content/no-thanks")->IsInteractable(), !won);
        EXPECT_EQ(MainModel::attempt.boostedItem.size(), won ? 1u : 0u);
        EXPECT_EQ(starts, won ? std::vector<int>{10} : std::vector<int>{});
    }
    // The draw is random and not seeded here, so either booster that level 10 allows is accepted.
    // The win is recorded twice, in the list and as a flag, and both are checked.
    const Booster booster = MainModel::attempt.boostedItem.at(0);
    EXPECT_TRUE(booster == Booster::Bomb || booster == Booster::Beam);
    EXPECT_TRUE(MainModel::attempt.boosted[booster]);
}

struct DrawCase {
    int level;
    std::set<Booster> possible;
};

// The draw needs only the engine's random numbers.
class BoosterDrawTest : public testing_support::EngineTest, public ::testing::WithParamInterface<DrawCase> {};

// Reseeding before each draw makes the result depend on the seed alone. Comparing whole sets
// checks both directions: a locked booster drawn even once fails, and so does an unlocked one
// missing from all 200 draws.
TEST_P(BoosterDrawTest, OnlyBoostersTheLevelHasUnlockedAreDrawnAndEachOfThemIs) {
    const DrawCase& c = GetParam();
    std::set<Booster> drawn;
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        drawn.insert(PopupBoosterOffer::DrawBooster(c.level));
    }
    EXPECT_EQ(drawn, c.possible);
}

// Each row adds one booster to the row before: beam by level 10, rainbow by 20, lightning by 30.
// The level forms the test name, so two rows can't share a level.
INSTANTIATE_TEST_SUITE_P(
    Levels, BoosterDrawTest,
    ::testing::Values(DrawCase{5, {Booster::Bomb}}, DrawCase{10, {Booster::Bomb, Booster::Beam}},
                      DrawCase{20, {Booster::Bomb, Booster::Rainbow, Booster::Beam}},
                      DrawCase{30, {Booster::Bomb, Booster::Rainbow, Booster::Lightning, Booster::Beam}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(MenuOffersTest, ThePiggyNoticeFliesToTheHiddenPiggyButtonShowsItAndClosesAfter2_7Seconds) {
    // The menu's piggy button, hidden until the notice brings it.
    engine::GameObject* map = engine::GameObject::Find("map-canvas");
    engine::Button* piggy =
        ui::MakeButton("piggy", &map->transform(), "", {120, 120}, {-400, 200}, Palette::kPurpleButton);
    piggy->gameObject().SetActive(false);

    Open(PopupType::NewFeature);
    ASSERT_TRUE(host->IsOpen(PopupType::NewFeature));
    engine::GameObject* icon =
        host->PopupObject(PopupType::NewFeature)->FindChild("content/feature-piggy/icon");
    ASSERT_NE(icon, nullptr);
    // Time is counted from the opening, with no Settle in between; adding one would shift this
    // check and the next.
    RunSeconds(2.2f);
    EXPECT_TRUE(piggy->gameObject().activeSelf()) << "shown once the icon has landed";
    const engine::Vec3 at = icon->transform().position(), target = piggy->transform().position();
    EXPECT_NEAR(at.x, target.x, 1e-3f);
    EXPECT_NEAR(at.y, target.y, 1e-3f);
    EXPECT_TRUE(host->IsOpen(PopupType::NewFeature));
    // This brings the total to 2.8 s, just past the 2.7 s at which the close is requested. The
    // close animation may still be running, so either state passes here, and the Settle below lets
    // it finish.
    RunSeconds(0.6f);
    EXPECT_TRUE(host->IsClosing(PopupType::NewFeature) || !host->IsOpen(PopupType::NewFeature))
        << "asked to close 2.7 s after it began";
    Settle();
    EXPECT_FALSE(host->IsOpen(PopupType::NewFeature));
    EXPECT_EQ(resumes, 1);
}

}  // namespace
}  // namespace popups_testing
