#include "popups/menu_popups.h"

#include "popups/popup_gift.h"
#include "popups/popup_level_stars.h"
#include "popups/popup_manager.h"
#include "popups/popup_play_game.h"

namespace hexpop {

PopupManager* BuildMenuPopups(engine::Transform* canvas) {
    PopupManager* host = PopupManager::Build(canvas);
    // One line per popup: each builds itself under the host and registers its own type.
    PopupPlayGame::Build(*host);
    PopupGift::Build(*host);
    PopupLevelStars::Build(*host);
    return host;
}

}  // namespace hexpop
