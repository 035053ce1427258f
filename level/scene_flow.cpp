/*
 * Answers the flow's questions from the remote values and the player's stored progress, and keeps
 * no state of its own. KeepSane can only restore what Current copied, so that copy has to be taken
 * before new remote values are applied.
 */
#include "level/scene_flow.h"

#include <string>

#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/log.h"

namespace hexpop::SceneFlow {

// With levelBackToMain 5, a topLevel of 4 gives 5 < 5 and starts in the level; 5 gives 5 < 6 and
// starts in the menu.
bool StartsInMenu(int topLevel) { return RemoteConfig::values.levelBackToMain < topLevel + 1; }

bool ReturnToMain() {
    if (MainModel::player.keyQuantity > 2) return true;
    const int next = MainModel::player.topLevel + 1;
    // These match one exact level, while the bonus gift below holds from its level onwards as long
    // as the streak is long enough.
    for (int level : {RemoteConfig::values.levelBackToMain, RemoteConfig::values.levelShowPiggy,
                      RemoteConfig::values.levelShowQuest, RemoteConfig::values.levelShowDaily,
                      RemoteConfig::values.levelShowLuckySpin, RemoteConfig::values.levelShowChallenge,
                      RemoteConfig::values.levelShowPopupRateUs})
        if (next == level) return true;
    if (next >= RemoteConfig::values.levelShowBonusGift &&
        MainModel::menu.level3StarsStreak >= RemoteConfig::values.streakBonusGift)
        return true;
    return MainModel::CheckQuestComplete();
}

bool AppOpenAllowed() { return RemoteConfig::canShowAOA(); }

GuardedValues Current() { return {RemoteConfig::values.levelBackToMain}; }

void KeepSane(const GuardedValues& before) {
    if (RemoteConfig::values.levelBackToMain < 1) {
        engine::Debug::LogWarning(
            "remote config: NOT_BACK_TO_MAIN " + std::to_string(RemoteConfig::values.levelBackToMain) +
            " would open the menu before level 1; keeping " + std::to_string(before.levelBackToMain));
        RemoteConfig::values.levelBackToMain = before.levelBackToMain;
    }
}

}  // namespace hexpop::SceneFlow
