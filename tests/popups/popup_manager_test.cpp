// The menu's popup host: the queue, the kinds that stack, the drop rule while the reward popup is
// up, the coin counter, resuming after the last close, the animations, Esc and taps outside.

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

using T = PopupType;

// Sends open and close requests through MainController and checks how the popup host orders,
// stacks, drops and animates them. Plain frames stand in for the kinds in kPlain, while the reward
// popup stays the real one. The tests read the host's own state: m_prev lists what is open in
// opening order, including a popup still closing, and m_queue lists what waits. They call Settle,
// which outlasts the animations, before reading a final state, and shorter waits to look inside an
// animation. The first test runs a table of request sequences; the later ones cover single rules
// in detail.
TEST_F(MenuPopupsTest, RequestsAreShownQueuedOrDroppedByWhatIsOpen) {
    // Close_ and CloseNoWait send the same request, but after the second no time passes, so the
    // next step arrives while the popup is still closing. The trailing underscores keep the
    // enumerators from hiding the fixture's Open and Close, which are called below.
    enum Op { Open_, Close_, CloseNoWait };
    struct Step {
        Op op;
        T type;
    };
    // `open` and `queued` are compared in order, not as sets: oldest opened first, and next to
    // open first.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<T> open, queued;
        int resumes;
    };
    // In the longest row the reward opens over the piggy bank; the booster offer, the spin gift
    // and the second reward request are then dropped, and only the quest waits. MovesAds has no
    // popup registered: asked for on an idle menu it leads to one resume, but while another popup
    // is open it leaves no trace.
    const Case cases[] = {
        {"a request while one is open waits",
         {{Open_, T::LuckySpin}, {Open_, T::DailyReward}},
         {T::LuckySpin},
         {T::DailyReward},
         0},
        {"the waiting one opens once the open one has closed",
         {{Open_, T::LuckySpin}, {Open_, T::DailyReward}, {Close_, T::LuckySpin}},
         {T::DailyReward},
         {},
         0},
        {"booster offer, spin gift and reward open over what is open",
         {{Open_, T::DailyReward}, {Open_, T::BoosterAds}, {Open_, T::LuckySpinGift}},
         {T::DailyReward, T::BoosterAds, T::LuckySpinGift},
         {},
         0},
        {"closing the spin gift leaves the spin open",
         {{Open_, T::LuckySpin}, {Open_, T::LuckySpinGift}, {Close_, T::LuckySpinGift}},
         {T::LuckySpin},
         {},
         0},
        {"a close of a kind not shown changes nothing",
         {{Open_, T::DailyReward}, {Open_, T::Quest}, {Close_, T::LuckySpin}},
         {T::DailyReward},
         {T::Quest},
         0},
        {"over the reward the stacking kinds are dropped and the others wait",
         {{Open_, T::Piggy},
          {Open_, T::Gift},
          {Open_, T::BoosterAds},
          {Open_, T::LuckySpinGift},
          {Open_, T::Gift},
          {Open_, T::Quest}},
         {T::Piggy, T::Gift},
         {T::Quest},
         0},
        {"two requests of one kind are one",
         {{Open_, T::DailyReward}, {Open_, T::DailyReward}, {Open_, T::Quest}, {Open_, T::Quest}},
         {T::DailyReward},
         {T::Quest},
         0},
        {"the last close resumes the game", {{Open_, T::DailyReward}, {Close_, T::DailyReward}}, {}, {}, 1},
        {"a kind with no popup is dropped and the idle menu resumes", {{Open_, T::MovesAds}}, {}, {}, 1},
        {"a kind with no popup never waits",
         {{Open_, T::DailyReward}, {Open_, T::MovesAds}},
         {T::DailyReward},
         {},
         0},
        {"asked for again while it closes, it stays",
         {{Open_, T::DailyReward}, {CloseNoWait, T::DailyReward}, {Open_, T::DailyReward}},
         {T::DailyReward},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloading runs BuildMenu again, which points `host` at the new object. The resume
        // subscription belongs to the fixture and outlives the scene, so its count has to be reset
        // by hand.
        engine::SceneManager::LoadScene(kMenuScene);  // a fresh host for each case
        RunFrames(1);
        resumes = 0;
        for (const Step& s : c.steps) {
            if (s.op == Open_)
                Open(s.type);
            else
                Close(s.type);
            if (s.op != CloseNoWait) Settle();
        }
        Settle();
        EXPECT_EQ(host->m_prev, c.open);
        EXPECT_EQ(Queued(), c.queued);
        EXPECT_EQ(resumes, c.resumes);
        // The reward popup is not in kPlain, so only the m_prev comparison above covers it.
        for (T type : kPlain) {
            const bool open = std::find(c.open.begin(), c.open.end(), type) != c.open.end();
            EXPECT_EQ(host->PopupObject(type)->activeSelf(), open) << "popup " << static_cast<int>(type);
        }
    }
}

// The first request opens at once and the other three wait. After 0.2 s the closing popup is still
// the only entry in m_prev, and 0.4 s later the next one has taken its place. Resuming between two
// of them would push the count above 1.
TEST_F(MenuPopupsTest, ThreeWaitingRequestsOpenInRequestOrderEachAfterThePreviousCloses) {
    Open(T::Piggy);
    Open(T::DailyReward);
    Open(T::Quest);
    Open(T::LuckySpin);
    Settle();
    for (T next : {T::Piggy, T::DailyReward, T::Quest, T::LuckySpin}) {
        ASSERT_EQ(host->m_prev, std::vector<T>{next});
        Close(next);
        RunSeconds(0.2f);
        EXPECT_EQ(host->m_prev, std::vector<T>{next}) << "the next waits for the close animation";
        Settle();
    }
    EXPECT_TRUE(host->m_prev.empty());
    EXPECT_EQ(resumes, 1) << "resumed once, after the last";
}

TEST_F(MenuPopupsTest, APopupThatCannotOpenHandsItsTurnOn) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it must be removed before the test ends. The checks
    // up to that point are EXPECTs, because a failing ASSERT would return early and leave the sink
    // pointing at a dead vector.
    engine::Debug::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    refuseToOpen = true;
    Open(T::DailyReward);
    Open(T::BonusGift3Stars);
    Open(T::Quest);
    Settle();
    // The refusing popup is next in line, yet the quest behind it ends up open: a refusal must
    // pass the turn on within the same close, since no further request arrives to restart the
    // queue.
    Close(T::DailyReward);
    Settle();
    EXPECT_EQ(host->m_prev, std::vector<T>{T::Quest});
    EXPECT_FALSE(host->PopupObject(T::BonusGift3Stars)->activeSelf());

    // Alone in the queue, it leaves the menu idle rather than stuck.
    Open(T::BonusGift3Stars);
    Close(T::Quest);
    Settle();
    EXPECT_TRUE(host->m_prev.empty());
    EXPECT_TRUE(host->m_queue.empty());
    // The first close handed over to the quest and so did not resume; only the second, which left
    // nothing able to open, did.
    EXPECT_EQ(resumes, 1);
    engine::Debug::SetSink({});
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("could not open") != std::string::npos;
    }));
}

TEST_F(MenuPopupsTest, ContentScalesOpenAndClosedAndThePopupHidesAfterwards) {
    Open(T::DailyReward);
    // No frame has run yet, so opening itself must set the scale to 0; otherwise the popup would
    // flash at full size.
    EXPECT_EQ(Content(T::DailyReward).localScale().x, 0.f);
    RunSeconds(0.1f);
    const float midway = Content(T::DailyReward).localScale().x;
    EXPECT_GT(midway, 0.f);
    // The bound lies above 1 to leave room for an animation that overshoots before it settles.
    EXPECT_LT(midway, 1.1f);
    Settle();
    EXPECT_FLOAT_EQ(Content(T::DailyReward).localScale().x, 1.f);

    Close(T::DailyReward);
    RunSeconds(0.2f);
    EXPECT_TRUE(host->PopupObject(T::DailyReward)->activeSelf()) << "still shrinking";
    EXPECT_LT(Content(T::DailyReward).localScale().x, 1.f);
    Settle();
    EXPECT_FALSE(host->PopupObject(T::DailyReward)->activeSelf());
}

TEST_F(MenuPopupsTest, TheCoinCounterShowsOverCoinPopupsAndTheLastCloseHidesItAndGivesItsTapBack) {
    Open(T::DailyReward);
    Settle();
    EXPECT_FALSE(CounterShown());
    // The daily reward does not show the counter, but the reward opened over it does. Closing the
    // reward hides the counter at once, even though a popup is still open beneath.
    Open(T::Gift);
    Settle();
    EXPECT_TRUE(CounterShown());
    EXPECT_FALSE(host->m_userCoinBtn->interactable);
    Close(T::Gift);
    EXPECT_FALSE(CounterShown()) << "hidden as the reward starts closing";
    Settle();
    // Empties the host, since the piggy bank would otherwise wait in the queue.
    Close(T::DailyReward);
    Settle();

    Open(T::Piggy);
    Settle();
    EXPECT_TRUE(CounterShown());
    EXPECT_FALSE(host->m_userCoinBtn->interactable);
    Close(T::Piggy);
    Settle();
    EXPECT_FALSE(CounterShown());
    EXPECT_TRUE(host->m_userCoinBtn->interactable);

    // Set before the popup opens, so that the counter has the new total to show.
    MainModel::player.totalCoin = 12345;
    Open(T::CoinAds);
    Settle();
    EXPECT_TRUE(CounterShown());
    EXPECT_TRUE(host->m_userCoinBtn->interactable);
    EXPECT_EQ(host->m_userCoinText->text, "12,345");
    // Siblings are drawn in order, so the last child of the host lies on top.
    EXPECT_EQ(host->m_userCoin->transform().GetSiblingIndex(), host->transform().childCount() - 1)
        << "drawn over every popup";
}

// The plain frame used here has no code that raises this event, so it must come from the opening
// itself. The handler also checks that the popup already counts as open when the request arrives.
TEST_F(MenuPopupsTest, TheFeatureNoticeAsksForItsFeatureOnceOpen) {
    std::vector<int> asked;
    engine::Subscription s = MainController::onShowNewFeature.Subscribe([&](int feature) {
        asked.push_back(feature);
        EXPECT_TRUE(host->IsOpen(T::NewFeature));
    });
    Open(T::NewFeature);
    EXPECT_EQ(asked, std::vector<int>{0});
}

TEST_F(MenuPopupsTest, EscClosesTheTopPopupThroughItsCloseButtonOnly) {
    Open(T::DailyReward);
    Open(T::BoosterAds);
    Settle();
    backend.PressKey(engine::KeyCode::Escape);
    Settle();
    EXPECT_EQ(host->m_prev, std::vector<T>{T::DailyReward});
    // Two popups were opened before this, so a count of 1 also shows that opening doesn't play
    // this clip.
    EXPECT_EQ(Heard("popup_in"), 1) << "pressed the button: its sound too";

    // Otherwise the next popup would only be queued.
    Close(T::DailyReward);
    Settle();
    Open(T::LevelStars);  // no close button
    Settle();
    backend.PressKey(engine::KeyCode::Escape);
    Settle();
    EXPECT_EQ(host->m_prev, std::vector<T>{T::LevelStars});
}

TEST_F(MenuPopupsTest, ATapOutsideAPopupReachesNothing) {
    Open(T::DailyReward);
    Settle();
    // Below the 600 × 400 panel, over the map's button (screen = canvas + half the canvas).
    const engine::Vec2 outside{540, 960 - 500};
    backend.SetPointer(outside, true);
    // The press needs a frame of its own before the release; set back to back, the two would never
    // be seen as a tap.
    RunFrames(1);
    backend.SetPointer(outside, false);
    Settle();
    EXPECT_EQ(host->m_prev, std::vector<T>{T::DailyReward});
    EXPECT_EQ(mapTaps, 0);

    Close(T::DailyReward);
    Settle();
    // Control run: without it, a point that missed the button would make the check above pass for
    // the wrong reason.
    backend.SetPointer(outside, true);
    RunFrames(1);
    backend.SetPointer(outside, false);
    RunFrames(2);
    EXPECT_EQ(mapTaps, 1) << "the same tap reaches the map once nothing is open";
}

}  // namespace
}  // namespace popups_testing
