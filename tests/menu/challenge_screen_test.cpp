// The challenge screen in the menu: the day's steps with their stars, the stars won since the last
// visit flying into the cloud and then the chest, and the chest that opens from 30 stars, pays
// through the reward popup once, takes the day's attempt and sends the player back to the map.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/ui_sprites.h"
#include "menu/challenge_scene_data.h"
#include "menu/challenge_screen.h"
#include "menu/level_btn.h"
#include "menu/menu_scene_data.h"
#include "model/challenge_day.h"
#include "model/stored_value.h"
#include "platform/engine/game_object.h"
#include "platform/engine/render_list.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/menu/menu_scene_fixture.h"
#include "tests/support/text_fit.h"
#include "ui/ui_parts.h"

namespace menu_testing {
namespace {

// Drives the challenge screen through the real menu, with preferences seeded first, then taps and
// simulated time, then checks on the widgets, the stored values and the drawn frame. PrepareDay
// goes before OpenScreen in each test, so the menu opens on a day that is already set up. The set
// it draws stays in set_, which lets tests translate a step's position into the map level behind
// it. Tests that need a second starting state call Restart, seed again and fetch the screen
// pointer anew.
class ChallengeScreenTest : public MenuSceneTest {
  protected:
    /// A player past the challenge's unlock on a day already reset: today's set stored, the
    /// first steps won with `stars` each, `counted` of them already in the cloud and chest.
    void PrepareDay(const std::vector<int>& stars, int counted) {
        engine::PlayerPrefs::SetInt("top-level", 19);
        engine::PlayerPrefs::SetInt("new-feature", 0);
        engine::PlayerPrefs::SetInt("spin-quantity", 0);
        // Both stamps hold the same noon the set is drawn for, so the seeded set, stars and count
        // all belong to one day.
        Stamp("daily-rewards-time", kNoon);
        Stamp("challenge-rewards-time", kNoon);
        set_ = ChallengeDay::DrawSet(ChallengeDay::DayOf(kNoon));
        engine::PlayerPrefs::SetString("current-challenge-levels", StoredValue::EncodeIntList(set_));
        // Stars are stored under the map level's number, not the step's position, so stars must
        // not be longer than set_. Steps past its end get no key, while a 0 in the list is written
        // as a real zero.
        for (std::size_t i = 0; i < stars.size(); ++i)
            engine::PlayerPrefs::SetInt(std::to_string(set_[i]) + "-stars", stars[i]);
        // The gap between this count and the sum of the stars is what flies: stars {3, 3, 2} with
        // 5 counted leave three to fly.
        engine::PlayerPrefs::SetInt("user-challenge-star", counted);
    }
    ChallengeMode* OpenScreen() {
        MainScene* menu = OpenMenu();
        WaitForMenuButtons();
        Tap(menu->m_btnChallenge);
        RunFrames(1);
        return menu->m_challengeContent->GetComponent<ChallengeMode>();
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    /// Where the first plain quad of `tint` comes in this frame's drawing order (-1: not drawn).
    std::ptrdiff_t DrawnAt(engine::Color tint) {
        // Asks for a drawn frame before the list is read; the flag stays on for the rest of the
        // test.
        backend.renderEveryFrame = true;
        RunFrames(1);
        const auto& commands = engine_->renderList().commands;
        // Only plain quads with exactly this tint match, and the first one wins. A larger index is
        // drawn later and so lies on top.
        const auto it = std::find_if(commands.begin(), commands.end(), [tint](const engine::DrawCommand& c) {
            const auto* quad = std::get_if<engine::DrawQuad>(&c);
            return quad && quad->tint == tint;
        });
        return it == commands.end() ? -1 : it - commands.begin();
    }
    /// Stars in the air: the copies of the (hidden) template.
    static int FlyingStars() {
        // Only direct children of the challenge content are looked at, and the activeSelf test
        // leaves the hidden template out.
        int n = 0;
        for (engine::Transform* child : Menu()->m_challengeContent->transform().children())
            n += child->gameObject().name() == "flying-star" && child->gameObject().activeSelf();
        return n;
    }
    // Visibility is read from the lock's parent, which stands for the whole locked display.
    static engine::GameObject* LockDisplay(ChallengeMode& m) {
        return &m.m_chestLock->transform().parent()->gameObject();
    }

    std::vector<int> set_;
};

TEST_F(ChallengeScreenTest, TheStepsPlayTheDaysLevelsAndShowTheirStars) {
    // The stars add up to the 5 already counted, so nothing flies and the texts can be checked at
    // once.
    PrepareDay({3, 0, 2}, 5);
    ChallengeMode* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    for (std::size_t i = 0; i < screen->levelBtn.size(); ++i) {
        const LevelBtn& step = *screen->levelBtn[i];
        EXPECT_EQ(step.numberText->text, std::to_string(i + 1));
        EXPECT_EQ(step.challengeLevel, set_[i]);
        EXPECT_FALSE(step.Lock->activeSelf()) << "every step can be played";
    }
    EXPECT_EQ(screen->levelBtn[0]->Stars[2]->sprite, art::Ui().starLit);
    EXPECT_EQ(screen->levelBtn[2]->Stars[1]->sprite, art::Ui().starLit);
    EXPECT_EQ(screen->levelBtn[2]->Stars[2]->sprite, art::Ui().starEmpty);
    ASSERT_TRUE(Shown(screen->m_nextStep));
    // Step 2 holds the stored 0, which makes it the first without stars even though step 3 has
    // two.
    const engine::Vec3 next = screen->m_nextStep->transform().localPosition();
    const engine::Vec3 step2 = screen->levelBtn[1]->transform().localPosition();
    EXPECT_EQ(next.x, step2.x) << "the light is on the first step without stars";
    EXPECT_EQ(next.y, step2.y);
    EXPECT_EQ(screen->m_challengeStars->text, "5");
    EXPECT_EQ(screen->m_iconCloudTextStars->text, "5/15");

    // Index 2 is the third step, so the log says 3 while the stored map level is set_[2].
    Tap(screen->levelBtn[2]->button);
    EXPECT_EQ(MainModel::GetMapLevel(), set_[2]);
    EXPECT_TRUE(Logged("load scene : challenge index 3 - level " + std::to_string(set_[2])));
}

TEST_F(ChallengeScreenTest, NewStarsFlyIntoTheCloudThenTheChestAndAreCountedBeforeTheyFly) {
    // The cloud holds 15 stars, then gives way to the lock, which gives way to the ready effect at
    // 30. A row's cloudText is compared only when cloud is true and its chestText only when lock
    // is true.
    const struct {
        const char* what;
        std::vector<int> stars;
        int counted;
        bool cloud, lock, ready;
        const char *cloudText, *chestText;
    } cases[] = {
        {"into the cloud", {3, 3, 2}, 5, true, false, false, "8/15", "8/30"},
        {"the cloud fills and leaves", {3, 3, 3, 3, 3, 3}, 13, false, true, false, "15/15", "18/30"},
        {"one short of thirty", {3, 3, 3, 3, 3, 3, 3, 3, 3, 2}, 28, false, true, false, "15/15", "29/30"},
        {"the lock opens at thirty",
         {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         28,
         false,
         false,
         true,
         "15/15",
         "30/30"},
        {"nothing new", {3, 3, 3, 3, 3}, 15, false, true, false, "15/15", "15/30"},
        {"a damaged count", {3, 3}, -500000, true, false, false, "6/15", "6/30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        PrepareDay(c.stars, c.counted);
        ChallengeMode* screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        int total = 0;
        for (int s : c.stars) total += s;
        // Checked before the flight has had time to run: the store already holds the full total,
        // so an interrupted flight cannot count its stars again.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("user-challenge-star"), total)
            << "counted as the flight begins";
        // The opening picture follows the old count: with 13 counted and 18 won, the cloud is
        // still there at first.
        EXPECT_EQ(Shown(screen->m_iconCloud), c.counted < 15) << "as it stood";
        // Half a second of lead, 0.6 s per new star and 2.5 s to settle: going from 13 to 18 runs
        // 0.5 + 3 + 2.5 = 6 s. The clamp makes the damaged count start at 0, so six stars fly
        // rather than half a million.
        RunSeconds(0.5f + 0.6f * static_cast<float>(total - std::max(c.counted, 0)) + 2.5f);
        EXPECT_EQ(Shown(screen->m_iconCloud), c.cloud);
        EXPECT_EQ(Shown(LockDisplay(*screen)), c.lock);
        EXPECT_EQ(Shown(screen->m_chestReadySfx), c.ready);
        if (c.cloud) {
            EXPECT_EQ(screen->m_iconCloudTextStars->text, c.cloudText);
        }
        if (c.lock) {
            EXPECT_EQ(screen->m_chestTextStar->text, c.chestText);
        }
        EXPECT_EQ(FlyingStars(), 0) << "every star has landed";
    }
}

TEST_F(ChallengeScreenTest, AFlightCutShortByLeavingTheScreenShowsTheStarsWhereTheyWereGoing) {
    PrepareDay({3, 3, 3, 3, 3, 3}, 13);
    ChallengeMode* screen = OpenScreen();
    // From 13 counted, these two are the stars that bring the cloud to 15, so leaving now
    // interrupts the handover from cloud to chest.
    RunSeconds(0.5f + 0.6f + 0.2f);  // the first two stars are in the air
    ASSERT_GT(FlyingStars(), 0);
    Tap(Menu()->m_btnCloseChallenge);
    Tap(Menu()->m_btnChallenge);
    EXPECT_EQ(FlyingStars(), 0) << "none left hanging in the air";
    RunFrames(1);
    EXPECT_FALSE(Shown(screen->m_iconCloud));
    EXPECT_TRUE(Shown(LockDisplay(*screen)));
    EXPECT_EQ(screen->m_chestTextStar->text, "18/30");
    // Long enough for the five new stars to fly again if reopening had restarted them.
    RunSeconds(5);
    EXPECT_EQ(screen->m_chestTextStar->text, "18/30") << "nothing flies twice";
    EXPECT_EQ(MainModel::player.challengeTotalStars, 18);
}

TEST_F(ChallengeScreenTest, ItsLongestFiguresFitTheirBoxesAtBothSizes) {
    PrepareDay({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 14);
    ChallengeMode* screen = OpenScreen();
    // Starting from 14 keeps the cloud on screen at this moment, so its text is among those
    // measured.
    RunSeconds(0.5f + 0.6f);  // the fifteenth star is on its way: the cloud still counts
    screen->m_iconCloudTextStars->text = "15/15";
    screen->m_chestTextStar->text = "30/30";
    // Shown directly, because a tap on the chest would need 30 stars to open it.
    ui::Show(screen->m_chestPopup, true);
    testing_support::TextFitChecker fit;
    EXPECT_EQ(fit.CheckScene({"menu-canvas", "chest-popup-canvas"}), "");
}

TEST_F(ChallengeScreenTest, TheChestOpensFromThirtyStarsPaysOnceAndEndsTheDaysChallenge) {
    PrepareDay({3, 3, 3, 3, 3, 3, 3, 3, 3, 2}, 29);
    ChallengeMode* screen = OpenScreen();
    RunSeconds(2);
    // Drops the sounds made while opening the screen, so the list below holds the tap's alone.
    backend.recordedAudio().Clear();
    Tap(screen->m_btnChest);
    EXPECT_EQ(backend.recordedAudio().names(), std::vector<std::string>{"common_button"});
    EXPECT_FALSE(Shown(screen->m_chestPopup)) << "29 stars open nothing";

    Restart();
    // One star is left to fly, which takes the total from 29 to 30 and opens the lock within the 2
    // s run below.
    PrepareDay({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 29);  // step 10 won again, with three stars
    screen = OpenScreen();
    RunSeconds(2);
    // Coins and boosters are noted just before the chest is tapped, so the differences below are
    // the chest's payment alone.
    const int coins = MainModel::player.totalCoin;
    const int boosters = MainModel::player.boosterPool.values[0] + MainModel::player.boosterPool.values[1] +
                         MainModel::player.boosterPool.values[2] + MainModel::player.boosterPool.values[3];
    Tap(screen->m_btnChest);
    ASSERT_TRUE(Shown(screen->m_chestPopup));
    EXPECT_FALSE(Shown(&Menu()->m_btnCloseChallenge->gameObject())) << "no way out while the chest opens";
    // Both quads are looked up by tint; the top bar must be found first, or a -1 would let the
    // comparison pass for nothing.
    const std::ptrdiff_t topBar = DrawnAt(MenuSceneData::kTopBarColor);
    ASSERT_GE(topBar, 0);
    EXPECT_GT(DrawnAt(ChallengeSceneData::kDimColor), topBar) << "the dim covers the top bar as well";
    Tap(screen->m_btnOpen);
    Tap(screen->m_btnOpen);  // a second tap opens nothing more
    RunSeconds(1.3f);
    EXPECT_FALSE(Shown(screen->m_chestPopup));
    const int paid = MainModel::player.totalCoin - coins;
    EXPECT_TRUE(paid == 1000 || paid == 1500) << paid;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin"), MainModel::player.totalCoin)
        << "saved as it is shown";
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("challenge-attemp", -1), 0) << "committed with the coins";
    EXPECT_FALSE(Menu()->m_btnChallenge->gameObject().activeSelf());
    EXPECT_TRUE(Logged("ChallengeMode: the chest pays " + std::to_string(paid) + " coins"));
    const int boostersNow = MainModel::player.boosterPool.values[0] +
                            MainModel::player.boosterPool.values[1] +
                            MainModel::player.boosterPool.values[2] + MainModel::player.boosterPool.values[3];
    // The sum over all four boosters may grow by two at most, whichever kinds are paid.
    EXPECT_LE(boostersNow - boosters, 2);

    RunSeconds(4.5f);
    ASSERT_TRUE(RunUntilScene("Main"));
    RunFrames(2);
    EXPECT_FALSE(MainModel::attempt.isChallengeLevel) << "back on the map";
    EXPECT_TRUE(Menu()->m_mainContent->activeSelf());
    // Compared again after the scene change, so a second payment on the way back to the map would
    // show up here.
    EXPECT_EQ(MainModel::player.totalCoin - coins, paid) << "paid once";

    ReopenMenu();
    EXPECT_FALSE(Menu()->m_btnChallenge->gameObject().activeSelf()) << "no second chest today";
}

}  // namespace
}  // namespace menu_testing
