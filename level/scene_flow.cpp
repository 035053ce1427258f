#include "level/scene_flow.h"

#include <string>

#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/log.h"

namespace hexpop::SceneFlow {

bool StartsInMenu(int topLevel) { return RemoteConfig::levelBackToMain < topLevel + 1; }

bool ReturnToMain() {
    if (MainModel::player.keyQuantity > 2) return true;
    const int next = MainModel::player.topLevel + 1;
    for (int level :
         {RemoteConfig::levelBackToMain, RemoteConfig::levelShowPiggy, RemoteConfig::levelShowQuest,
          RemoteConfig::levelShowDaily, RemoteConfig::levelShowLuckySpin, RemoteConfig::levelShowChallenge,
          RemoteConfig::levelShowPopupRateUs})
        if (next == level) return true;
    if (next >= RemoteConfig::levelShowBonusGift &&
        MainModel::menu.level3StarsStreak >= RemoteConfig::streakBonusGift)
        return true;
    return MainModel::CheckQuestComplete();
}

bool AppOpenAllowed() { return RemoteConfig::canShowAOA(); }

GuardedValues Current() { return {RemoteConfig::levelBackToMain}; }

void KeepSane(const GuardedValues& before) {
    if (RemoteConfig::levelBackToMain < 1) {
        engine::Debug::LogWarning(
            "remote config: NOT_BACK_TO_MAIN " + std::to_string(RemoteConfig::levelBackToMain) +
            " would open the menu before level 1; keeping " + std::to_string(before.levelBackToMain));
        RemoteConfig::levelBackToMain = before.levelBackToMain;
    }
}

}  // namespace hexpop::SceneFlow
