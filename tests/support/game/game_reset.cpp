// Linked into every game suite: each test starts from the process-start state of the static
// hubs and models, so no test leaks state into the next.

#include <gtest/gtest.h>

#include "board/assets_controller.h"
#include "board/hex_grid_layout.h"
#include "level/game_controller.h"
#include "menu/system_controller.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "model/system_variable.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"
#include "services/sound_manager.h"

namespace {

void ResetStatics() {
    engine::Debug::SetSink(nullptr);
    engine::PlayerPrefs::SetStore(nullptr);  // a fresh in-memory store
    hexpop::MainModel::Reset();
    hexpop::RemoteConfig::Reset();
    hexpop::SystemVariable::Reset();
    hexpop::SystemController::Reset();
    hexpop::GameController::Reset();
    hexpop::SoundManager::Reset();
    hexpop::ConfigLoader::Reset();
    hexpop::HexGridLayout::Reset();
}

class ResetStaticsBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetStatics(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStaticsBeforeEachTest);
    return true;
}();

}  // namespace
