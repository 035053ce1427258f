// The flow's two rules as tables: the loading scene's choice and the return rule after a won
// map level's next-level button.

#include <gtest/gtest.h>

#include "level/scene_flow.h"
#include "model/main_model.h"
#include "model/remote_config.h"

namespace {

using namespace hexpop;

// Checks two scene choices as plain function calls, with no scene loaded: each row puts values
// into the static config or player state and compares the answer. StartsInMenu takes the top level
// as an argument and compares the level after it with levelBackToMain: top 5 against 6 gives next
// level 6, not yet past, while top 6 gives 7 and opens the menu. ReturnToMain takes no argument
// and reads everything from the static state, so its test resets that state before every row.
TEST(SceneFlow, TheLoadingSceneOpensTheMenuOnceTheNextLevelIsPastLevelBackToMain) {
    const struct {
        int topLevel, levelBackToMain;
        bool menu;
    } cases[] = {{0, 6, false}, {5, 6, false}, {6, 6, true}, {8, 6, true},
                 {8, 8, true},  {8, 9, false}, {0, 0, true}};
    for (const auto& c : cases) {
        RemoteConfig::values.levelBackToMain = c.levelBackToMain;
        EXPECT_EQ(SceneFlow::StartsInMenu(c.topLevel), c.menu)
            << "top " << c.topLevel << ", " << c.levelBackToMain;
    }
}

// With the initial remote values: levelBackToMain 6, piggy 11, quest 16, daily 10, lucky spin 8,
// challenge 17, rate us 13, bonus gift from 16 after a streak of 3. The player has just won level
// 3 (top level 3, next level 4), which returns to the menu on no count.
TEST(SceneFlow, TheReturnRuleSendsTheWinnerToTheMenuOnEachOfItsConditionsAlone) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and change only
        // static state.
        void (*set)();
        bool toMenu;
    };
    // Feature levels match by equality, not by being passed: next level 12 lies beyond 6, 8, 10
    // and 11 and still stays out of the menu.
    const Case cases[] = {
        {"no condition holds", [] {}, false},
        {"three keys", [] { MainModel::player.keyQuantity = 3; }, true},
        {"two keys are not enough", [] { MainModel::player.keyQuantity = 2; }, false},
        {"next level is levelBackToMain", [] { RemoteConfig::values.levelBackToMain = 4; }, true},
        {"next level is levelShowPiggy", [] { RemoteConfig::values.levelShowPiggy = 4; }, true},
        {"next level is levelShowQuest", [] { RemoteConfig::values.levelShowQuest = 4; }, true},
        {"next level is levelShowDaily", [] { MainModel::player.topLevel = 9; }, true},
        {"next level is levelShowLuckySpin", [] { RemoteConfig::values.levelShowLuckySpin = 4; }, true},
        {"next level is levelShowChallenge", [] { RemoteConfig::values.levelShowChallenge = 4; }, true},
        {"next level is levelShowPopupRateUs", [] { RemoteConfig::values.levelShowPopupRateUs = 4; }, true},
        {"next level 12 opens no feature", [] { MainModel::player.topLevel = 11; }, false},
        {"bonus gift level and streak",
         [] {
             // Next level 20 equals none of the feature levels, so only the bonus gift can cause
             // the return.
             MainModel::player.topLevel = 19;
             MainModel::menu.level3StarsStreak = 3;
         },
         true},
        {"bonus gift level, streak too short",
         [] {
             MainModel::player.topLevel = 19;
             MainModel::menu.level3StarsStreak = 2;
         },
         false},
        {"streak before the bonus gift level",
         [] {
             // Next level 14 is below 16, so even a streak of 5 does not count.
             MainModel::player.topLevel = 13;
             MainModel::menu.level3StarsStreak = 5;
         },
         false},
        {"a quest objective reached",
         [] {
             MainModel::player.questStartUp = false;
             MainModel::player.playerQuestType = 0;
             MainModel::player.playerQuestProgress = 0;
             // Reaching exactly 100 is enough; the following row stops at 99.
             MainModel::player.playerQuestObjectiveProgress = 100;
         },
         true},
        {"a quest objective short by one",
         [] {
             MainModel::player.questStartUp = false;
             MainModel::player.playerQuestObjectiveProgress = 99;
         },
         false},
    };
    for (const Case& c : cases) {
        MainModel::Reset();
        RemoteConfig::Reset();
        // Set after both resets and before the row's own change, so that a row can replace it.
        MainModel::player.topLevel = 3;
        c.set();
        EXPECT_EQ(SceneFlow::ReturnToMain(), c.toMenu) << c.name;
    }
}

}  // namespace
