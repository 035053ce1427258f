// A day of the challenge through the flow driver, as a player meets it: the challenge button, the
// day's steps, three of them played by the bot in the level scene and left through "Next" back to
// the challenge screen, the stars flying into the cloud and the chest, the chest opened and its
// reward found in the store by the next process.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/hexpop-sim/flow_runner.h"
#include "hubs/booster.h"
#include "level/game_scene.h"
#include "level/game_scene_menu.h"
#include "level/level_scene.h"
#include "menu/challenge_screen.h"
#include "menu/level_btn.h"
#include "menu/main_scene.h"
#include "model/challenge_day.h"
#include "model/clock.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "tests/app/hexpop-sim/menu_flow_support.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop;
using namespace hexpop::simapp;
using testing_support::TempDir;

constexpr engine::Vec2 kChallengeButton{430, 430};
constexpr engine::Vec2 kStartPopupPlay{0, -230};
constexpr engine::Vec2 kNextButton{0, -300};
constexpr float kMenuMask = 7.5f;
constexpr double kFirstMorning = 1798794000;  // 2027-01-01 09:00:00 UTC
constexpr double kDay = 24 * 60 * 60;
constexpr int kBotSteps = 3;  // the first steps are played; the others were won earlier today
/// Pool levels on which the bot takes three stars (hexpop-sim --level N --bot): the test plays on
/// a day whose first steps are among them.
const std::set<int> kBotThreeStars{9001, 9005, 9007, 9008, 9009, 9013, 9015, 9018, 9019, 9020};

/// The first morning of 2027 whose set begins with kBotSteps of kBotThreeStars (0: none).
double MorningForTheBot() {
    for (int day = 0; day < 365; ++day) {
        const double morning = kFirstMorning + day * kDay;
        const std::vector<int> set = ChallengeDay::DrawSet(ChallengeDay::DayOf(morning));
        if (std::all_of(set.begin(), set.begin() + kBotSteps, [](int l) { return kBotThreeStars.count(l); }))
            return morning;
    }
    return 0;
}

MainScene* Menu() {
    engine::GameObject* go = engine::GameObject::Find("menu-canvas");
    return go ? go->GetComponent<MainScene>() : nullptr;
}
ChallengeMode* Screen() {
    return Menu() ? Menu()->m_challengeContent->GetComponent<ChallengeMode>() : nullptr;
}

engine::Vec2 Centre(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>()->canvasRect().center();
}

int Boosters() {
    int n = 0;
    for (int b : MainModel::player.boosterPool.values) n += b;
    return n;
}

std::string Events(const TempDir& data) {
    std::ifstream in(data.path() / "events.jsonl");
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ChallengeFlow, ADaysStepsFillTheCloudAndTheChestWhoseRewardOutlivesARestart) {
    TempDir data;
    std::ostringstream out;
    const double morning = MorningForTheBot();
    ASSERT_GT(morning, 0) << "no day of 2027 opens with steps the bot takes three stars on";
    auto clock = std::make_shared<ManualClock>(morning);
    const std::vector<int> set = ChallengeDay::DrawSet(ChallengeDay::DayOf(morning));
    const std::vector<std::pair<std::string, int>> player{
        {"top-level", 19}, {"map-level", 20}, {"spin-quantity", 0}, {"new-feature", 0}};
    {
        // The morning's first visit resets the challenge for the day.
        FlowSession flow({data.path(), player, 1, {}, true, true, {}, {}, clock}, out, {false, {}});
        flow.Wait(1);
        ASSERT_EQ(MainModel::player.challengeAttemp, 1);
    }
    // Steps 4 to 10 were won earlier today with three stars each.
    std::vector<std::pair<std::string, int>> won = player;
    for (std::size_t i = kBotSteps; i < set.size(); ++i)
        won.emplace_back(std::to_string(set[i]) + "-stars", 3);

    int coinsBefore = 0, boostersBefore = 0, coinsAfter = 0, boostersAfter = 0;
    {
        // From the loading scene, as the game starts (and its analytics with it).
        FlowSession flow({data.path(), won, 1, {}, false, true, {}, {}, clock}, out, {false, {}});
        flow.Wait(9);
        ASSERT_EQ(flow.activeScene(), "Main") << out.str();
        flow.Wait(kMenuMask);
        flow_testing::ClaimTheCalendar(flow);
        flow.Wait(1);
        flow.Tap(kChallengeButton);
        flow.Wait(0.5f + 0.6f * 21 + 1.5f);  // 21 stars: 15 into the cloud, which leaves, 6 into the chest
        ASSERT_NE(Screen(), nullptr);
        ASSERT_TRUE(Menu()->m_challengeContent->activeInHierarchy()) << out.str();
        EXPECT_EQ(MainModel::player.challengeLevels, set);
        EXPECT_FALSE(Screen()->m_iconCloud->activeInHierarchy()) << "15 stars sent the cloud away";
        EXPECT_EQ(MainModel::player.challengeTotalStars, 21);

        int stars = 21;
        for (int step = 0; step < kBotSteps; ++step) {
            SCOPED_TRACE(step + 1);
            flow.Tap(Centre(*Screen()->levelBtn[static_cast<std::size_t>(step)]));
            flow.Wait(0.6f);
            flow.Tap(kStartPopupPlay);
            flow.Wait(6);
            ASSERT_EQ(flow.activeScene(), "Level") << out.str();
            EXPECT_EQ(MainModel::GetMapLevel(), set[static_cast<std::size_t>(step)]);
            EXPECT_EQ(CurrentLevelScene().gameScene->m_levelLabel->text, "LEVEL " + std::to_string(step + 1))
                << "named by its step";
            // Until three stars: a step can be played again, and its stars only rise.
            const int level = set[static_cast<std::size_t>(step)];
            for (int attempt = 0; MainModel::GetLevelStar(level) < 3; ++attempt) {
                ASSERT_LT(attempt, 6) << "the bot never took three stars";
                const std::optional<sim::LevelEnd> end = flow.Bot();
                ASSERT_TRUE(end.has_value());
                flow.Wait(3);
                if (MainModel::GetLevelStar(level) < 3) {
                    GameSceneMenu* result = CurrentLevelScene().menu.get();
                    ASSERT_NE(result, nullptr);
                    ASSERT_EQ(*end, sim::LevelEnd::Win) << out.str();
                    flow.Tap(Centre(*result->m_resultReplayBtn));
                    flow.Wait(6);
                }
            }
            EXPECT_GE(MainModel::GetChallengeTopLevel(), step + 1);
            flow.Tap(kNextButton);
            flow.Wait(3);
            ASSERT_EQ(flow.activeScene(), "Main") << out.str();
            ASSERT_TRUE(Menu()->m_challengeContent->activeInHierarchy()) << "back on the challenge screen";
            EXPECT_EQ(MainModel::GetMapLevel(), set[static_cast<std::size_t>(step + 1)]) << "the next step";
            flow.Wait(kMenuMask);
            flow.Key(engine::KeyCode::Escape);  // the day's quest, introduced on the second visit
            flow.Wait(0.5f);
            flow_testing::TakeTheBonusGiftIfOpen(flow);  // three three-star steps earn it
            stars += 3;
            EXPECT_EQ(MainModel::player.challengeTotalStars, stars);
        }
        ASSERT_TRUE(Screen()->m_chestReadySfx->activeInHierarchy()) << "30 stars: the chest is ready";
        EXPECT_EQ(MainModel::player.challengeAttemp, 1) << "playing the steps spends no attempt";

        coinsBefore = MainModel::player.totalCoin;
        boostersBefore = Boosters();
        flow.Tap(Centre(*Screen()->m_btnChest));
        flow.Wait(0.5f);
        flow.Tap(Centre(*Screen()->m_btnOpen));
        flow.Wait(1.5f);
        coinsAfter = MainModel::player.totalCoin;
        boostersAfter = Boosters();
        EXPECT_TRUE(coinsAfter - coinsBefore == 1000 || coinsAfter - coinsBefore == 1500);
        EXPECT_NE(out.str().find(R"("popup":"Gift","open":true)"), std::string::npos) << out.str();
        flow.Wait(6);
        EXPECT_EQ(flow.activeScene(), "Main");
        EXPECT_FALSE(MainModel::attempt.isChallengeLevel) << "back on the map";
        EXPECT_FALSE(Menu()->m_btnChallenge->gameObject().activeSelf());
    }
    FlowSession flow({data.path(), {}, 1, {}, true, true, {}, {}, clock}, out, {false, {}});
    flow.Wait(1);
    EXPECT_EQ(MainModel::player.totalCoin, coinsAfter);
    EXPECT_EQ(Boosters(), boostersAfter);
    EXPECT_LE(boostersAfter - boostersBefore, 2);
    EXPECT_EQ(MainModel::player.challengeAttemp, 0) << "one chest a day";
    EXPECT_FALSE(Menu()->m_btnChallenge->gameObject().activeSelf());

    const std::string events = Events(data);
    for (const char* event : {"IMPRESSION_OPEN_CHALLENGE", "CHALLENGE_START_LV_1", "CHALLENGE_COMPLETE_LV_3",
                              "CHALLENGE_CLAIM_CHEST"})
        EXPECT_NE(events.find(event), std::string::npos) << event;
}

}  // namespace
