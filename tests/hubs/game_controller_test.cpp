// GameController's scoring and purchases: a score reaches the model before its handlers run,
// each booster is bought through the model and raises the buy event of that booster, and the piggy asks for
// its popup.

#include "hubs/game_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "services/sound_manager.h"
#include "tests/model/model_fixture.h"
#include "tests/support/support.h"

using hexpop::Booster;
using hexpop::BoosterRow;
using hexpop::GameController;
using hexpop::kBoosterCount;
using hexpop::kBoosters;
using hexpop::MainModel;

namespace {

// Calls GameController's static functions with the test subscribed to the hub events, then
// compares what the handlers saw with MainModel. Handlers append to one list, so the list shows
// the order of events, even across two controllers. The model and the events are shared static
// state, so each test sets the values it depends on before the call.
class GameControllerTest : public testing_support::EngineTest {};

TEST_F(GameControllerTest, UpdateScoreAddsBeforeItsHandlersRun) {
    MainModel::attempt.currentScore = 5;
    std::vector<std::string> order;
    auto a = GameController::onScoreUpdateEvent.Subscribe([&](int v) {
        // The total is read inside the handler, because reading it after the call could not tell
        // whether the model changed first. Here 5 + 20 gives 25.
        order.push_back("score " + std::to_string(v) + " total " +
                        std::to_string(MainModel::attempt.currentScore));
    });
    auto b = GameController::onTotalScoreUpdateEvent.Subscribe([&] { order.push_back("total"); });
    GameController::UpdateScore(20);
    EXPECT_EQ(order, (std::vector<std::string>{"score 20 total 25", "total"}));
}

TEST_F(GameControllerTest, BuyingABoosterGoesThroughTheModelAndRaisesTheBuyEventOfThatBooster) {
    // The coins must cover the summed prices of the whole table, since the balance is never topped
    // up between rows.
    MainModel::player.totalCoin = 2000;
    std::vector<Booster> bought;
    auto s = GameController::onBoosterBuyMovesEvent.Subscribe([&](Booster b) { bought.push_back(b); });
    int spent = 0;
    for (const BoosterRow& row : kBoosters) {
        // The price is for the whole purchase: three charges cost row.price once, not three times.
        GameController::AddSpecialMoves(row.booster, row.price, 3);
        spent += row.price;
        EXPECT_EQ(bought.back(), row.booster) << row.name;
        EXPECT_EQ(MainModel::player.boosterPool[row.booster], 3) << row.name;
        EXPECT_EQ(MainModel::player.totalCoin, 2000 - spent) << row.name;
    }
    EXPECT_EQ(bought.size(), kBoosterCount);
    GameController::OnPiggyOpen();  // nobody listens: nothing happens
    hexpop::ResetAllHubState();
    // At price 0 the purchase cannot fail for lack of coins, so a missing event can only come from
    // the reset.
    GameController::AddSpecialMoves(Booster::Bomb, 0, 1);
    EXPECT_EQ(bought.size(), kBoosterCount) << "Reset drops every handler";
}

TEST_F(GameControllerTest, OpeningThePiggyRequestsItsPopupWithTheSoundBeforeItsEvent) {
    // The sound manager has to exist before the piggy opens, or the popup sound looked for below
    // would not reach the recorder.
    hexpop::SoundManager::Create();
    std::vector<std::string> order;
    auto a = hexpop::MainController::openPopupEvent.Subscribe([&](hexpop::PopupType type, const std::any&) {
        order.push_back(type == hexpop::PopupType::Piggy ? "popup Piggy" : "another popup");
    });
    auto b = GameController::onPiggyOpenEvent.Subscribe([&] { order.push_back("event"); });
    GameController::OnPiggyOpen();
    EXPECT_EQ(order, (std::vector<std::string>{"popup Piggy", "event"}));
    auto heard = backend.recordedAudio().names();
    // The sound is searched for among all those heard, so other sounds played along the way do not
    // matter.
    EXPECT_NE(std::find(heard.begin(), heard.end(), hexpop::GameConstant::AUDIO_POPUP_OUT), heard.end());
}

}  // namespace
