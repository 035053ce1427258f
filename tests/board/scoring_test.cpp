// The score bar: star fractions, stars earned, star awards, the score text; the hub's scoring.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "services/board_sound.h"
#include "hubs/game_constant.h"
#include "board/score_calculator.h"
#include "hubs/main_controller.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "tests/board/board_fixture.h"

using hexpop::GameController;
using hexpop::Booster;
using hexpop::MainModel;

namespace {

class ScoringTest : public board_testing::BoardTest {
protected:
    hexpop::ScoreCalculator* Bar(int star1, int star2, int max) {
        MainModel::attempt.levelStar1 = star1;
        MainModel::attempt.levelStar2 = star2;
        MainModel::attempt.levelMaxScore = max;
        auto* hud = engine::GameObject::Create("hud");
        auto* calc = hexpop::BuildScoreBar(hud->transform());
        RunFrames(1);
        return calc;
    }
};

TEST_F(ScoringTest, StarsEarnedAgainstTheThresholds) {
    auto* calc = Bar(1000, 3000, 6000);
    EXPECT_FLOAT_EQ(calc->starScore1, 1.f / 6);
    EXPECT_FLOAT_EQ(calc->starScore2, 0.5f);
    for (auto [value, stars] : {std::pair{999, 0}, {1000, 1}, {2999, 1}, {3000, 2}, {5999, 2}, {6000, 3}, {9000, 3}}) {
        calc->scoreProgress->set_value(static_cast<float>(value));
        EXPECT_EQ(calc->GetStarIndex(), stars) << value;
    }
}

TEST_F(ScoringTest, MissingThresholdsSitAtTenAndSixtyPercentAndNoMaximumGivesNoStars) {
    auto* calc = Bar(0, 0, 5000);
    EXPECT_FLOAT_EQ(calc->starScore1, 0.1f);
    EXPECT_FLOAT_EQ(calc->starScore2, 0.6f);
    EXPECT_FLOAT_EQ(calc->starProgress2->value(), 0.6f);
    calc->SetMaxScore(0);
    calc->scoreProgress->set_value(100);
    EXPECT_EQ(calc->GetStarIndex(), 0);
}

TEST_F(ScoringTest, ABurstCrossingTwoMarkersAwardsBothStarsOnceInOrder) {
    std::vector<std::string> played;
    hexpop::BoardSound::SetSink([&](std::string_view clip, bool, bool) {
        if (clip.rfind("play_star", 0) == 0) played.emplace_back(clip);
    });
    auto* calc = Bar(1000, 3000, 6000);
    GameController::UpdateScore(3500);
    RunSeconds(3);
    hexpop::BoardSound::SetSink({});
    EXPECT_EQ(played, (std::vector<std::string>{"play_star1", "play_star2"}));
    EXPECT_TRUE(calc->checkStars[0] && calc->checkStars[1] && !calc->checkStars[2]);
    EXPECT_EQ(calc->txt_score->text, "3,500");
}

TEST_F(ScoringTest, ScoreTextGroupsThousandsAndHidesZero) {
    for (auto [score, text] : {std::pair{0, ""}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}})
        EXPECT_EQ(hexpop::FormatScore(score), text);
}

TEST_F(ScoringTest, UpdateScoreAddsBeforeItsHandlersRun) {
    MainModel::attempt.currentScore = 5;
    std::vector<std::string> order;
    auto a = GameController::onScoreUpdateEvent.Subscribe([&](int v) {
        order.push_back("score " + std::to_string(v) + " total " + std::to_string(MainModel::attempt.currentScore));
    });
    auto b = GameController::onTotalScoreUpdateEvent.Subscribe([&] { order.push_back("total"); });
    GameController::UpdateScore(20);
    EXPECT_EQ(order, (std::vector<std::string>{"score 20 total 25", "total"}));
}

TEST_F(ScoringTest, BuyingBoostersGoesThroughTheModelAndOnlyForKnownNames) {
    MainModel::player.totalCoin = 1000;
    int bombs = 0;
    auto s = GameController::onBombBuyMovesEvent.Subscribe([&] { ++bombs; });
    GameController::AddSpecialMoves("bomb", 300, 3);
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(MainModel::player.totalCoin, 700);
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], 3);
    board_testing::LogCapture log;
    GameController::AddSpecialMoves("rocket", 300, 3);
    EXPECT_TRUE(log.Has("Special bullet not found"));
    EXPECT_EQ(MainModel::player.totalCoin, 700);
    GameController::OnPiggyOpen();  // nobody listens: nothing happens
    hexpop::ResetAllHubState();
    GameController::AddSpecialMoves("BOMB", 0, 1);
    EXPECT_EQ(bombs, 1) << "Reset drops every handler";
}

TEST_F(ScoringTest, OpeningThePiggyRequestsItsPopupWithTheSoundBeforeItsEvent) {
    hexpop::SoundManager::Create();
    std::vector<std::string> order;
    auto a = hexpop::MainController::openPopupEvent.Subscribe([&](hexpop::PopupType type, const std::any&) {
        order.push_back(type == hexpop::PopupType::Piggy ? "popup Piggy" : "another popup");
    });
    auto b = GameController::onPiggyOpenEvent.Subscribe([&] { order.push_back("event"); });
    GameController::OnPiggyOpen();
    EXPECT_EQ(order, (std::vector<std::string>{"popup Piggy", "event"}));
    auto heard = backend.recordedAudio().names();
    EXPECT_NE(std::find(heard.begin(), heard.end(), hexpop::GameConstant::AUDIO_POPUP_OUT), heard.end());
}

TEST_F(ScoringTest, AWonLevelRecordsBetterStars) {
    auto* calc = Bar(1000, 3000, 6000);
    calc->currentLevel = 4;
    calc->scoreProgress->set_value(3000);
    int results = 0, popupStars = -1;
    auto a = GameController::onLevelResultOpenEvent.Subscribe([&] { ++results; });
    auto b = GameController::onLevelStarPopupEvent.Subscribe([&](int n) { popupStars = n; });
    MainModel::attempt.currentLevel = 4;
    calc->OnLevelComplete();
    EXPECT_EQ(MainModel::attempt.levelResult->currentPlaythroughStars, 2);
    EXPECT_EQ(MainModel::attempt.levelResult->highestStars, 0);
    EXPECT_EQ(MainModel::GetLevelStar(4), 2);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(popupStars, 2);
}

}  // namespace
