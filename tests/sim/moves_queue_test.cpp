// Minus bubbles take moves: the launcher's queue follows the moves on every shot of the shipped
// levels that hold them, and taking moves is no error of the launcher.

#include <gtest/gtest.h>

#include "backends/headless/headless_backend.h"
#include "content/bot_play.h"
#include "hubs/level_request.h"
#include "hubs/main_controller.h"
#include "launcher/shooter.h"
#include "level/level_scene.h"
#include "menu/scenes.h"
#include "model/main_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "sim/bot.h"
#include "sim/level_driver.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop;

// The parameter is the level number handed to RequestForLevel; each value in the list at the end
// of the file runs as a test of its own.
class MinusBubbleLevels : public testing::TestWithParam<int> {};

TEST_P(MinusBubbleLevels, TheQueueHoldsOneBulletPerMoveAfterEveryShot) {
    std::vector<std::string> errors;
    // Installed before the engine exists, so errors logged while the level is set up are caught as
    // well. The lambda refers to the local vector, which is why the sink is cleared again before
    // the test returns.
    engine::Debug::SetSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    engine::HeadlessBackend backend;
    int shots = 0, mismatches = 0;
    {
        // The inner block destroys the engine while the backend and the sink still stand, so
        // errors logged during its teardown count too.
        engine::Engine world(&backend);
        world.set_assetsRoot(testing_support::SourceDir() / "assets");
        content::ResetGameState();
        engine::Random::InitState(1);
        MainController::LoadConfig();
        StartGame(RequestForLevel(GetParam()));
        sim::LevelDriver driver(world,
                                [&backend](engine::Vec2 p, bool down) { backend.SetPointer(p, down); });
        const sim::Bot bot;
        sim::PlayWithBot(driver, bot, false, [&](const sim::ShotReport& report) {
            ++shots;
            const Shooter* shooter = CurrentLevelScene().shooter.get();
            // With the level over or the shooter gone there is no queue left to compare; the shot
            // still counts.
            if (!shooter || driver.End() != sim::LevelEnd::None) return;
            const int queued = static_cast<int>(shooter->bulletPoolObject.size());
            if (queued != MainModel::attempt.bulletPool) {
                ++mismatches;
                ADD_FAILURE() << "shot " << report.shot << ": " << queued << " bullets for "
                              << MainModel::attempt.bulletPool << " moves";
            }
        });
        // The bot must have played to an end of the level, not stopped halfway.
        EXPECT_NE(driver.End(), sim::LevelEnd::None);
    }
    engine::Debug::SetSink({});
    content::ResetGameState();
    // Without a single shot the mismatch count would be 0 and prove nothing.
    EXPECT_GT(shots, 0);
    EXPECT_EQ(mismatches, 0);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The levels whose minus bubbles the bot pops (first seed).
INSTANTIATE_TEST_SUITE_P(ShippedLevels, MinusBubbleLevels,
                         testing::Values(210, 233, 472, 689, 741, 988, 1085, 1100),
                         [](const testing::TestParamInfo<int>& info) {
                             return "level_" + std::to_string(info.param);
                         });

}  // namespace
