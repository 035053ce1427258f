#pragma once
// The menu scene's popups: the host and every popup it serves, built under the menu's popup canvas.

namespace engine {
class Transform;
}

namespace hexpop {

class PopupManager;

/// Builds the popup host under `canvas` (a canvas drawn above the map) with every menu popup
/// registered; returns the host.
PopupManager* BuildMenuPopups(engine::Transform* canvas);

}  // namespace hexpop
