#include "menu/map_controller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "ui/ui_parts.h"

// Interim: an empty map area, until the page list lands.
namespace hexpop {

namespace {
engine::Ref<MapController> s_instance;
}

MapController* MapController::Instance() { return s_instance.get(); }
bool MapController::scrolling() const { return false; }
void MapController::JumpToNextLevel() {}

MapController* BuildLevelMap(engine::Transform* parent, engine::Vec2 size, engine::Vec2 at) {
    auto* node = ui::Node("level-map", parent, size, at);
    auto* map = node->gameObject().AddComponent<MapController>();
    s_instance = engine::Ref<MapController>(map);
    return map;
}

}  // namespace hexpop
