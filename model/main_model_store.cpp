// Loading and saving the persisted part of MainModel: the player rows of the stored-key table.

#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/settings_store.h"

namespace hexpop {

void MainModel::LoadUserInfo() { StoredKeys::LoadAll<PlayerProgress>(player); }

void MainModel::SaveAllInfo() {
    StoredKeys::SaveAll<PlayerProgress>(player);
    engine::PlayerPrefs::Save();
}

}  // namespace hexpop
