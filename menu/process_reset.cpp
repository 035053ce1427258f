#include "menu/process_reset.h"

#include "board/assets_controller.h"
#include "hubs/game_controller.h"
#include "hubs/level_session.h"
#include "hubs/main_controller.h"
#include "hubs/system_controller.h"
#include "level/level_scene.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "model/system_variable.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"

namespace hexpop {

void ResetStaticState() {
    MainModel::Reset();
    RemoteConfig::Reset();
    SystemVariable::Reset();
    SystemController::Reset();
    MainController::Reset();
    GameController::Reset();
    LevelSession::Reset();
    SoundManager::Reset();
    AdsManager::Reset();
    ConfigLoader::Reset();
    SetLevelRequest(std::nullopt);
}

}  // namespace hexpop
