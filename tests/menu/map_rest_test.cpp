// The menu at rest: its ambient motions rest or move in visible steps, so most frames draw the
// same picture and the window skips them.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/render_list.h"
#include "tests/menu/menu_scene_fixture.h"

namespace menu_testing {
namespace {

bool Same(const engine::DrawCommand& a, const engine::DrawCommand& b) {
    if (a.index() != b.index()) return false;
    if (const auto* q = std::get_if<engine::DrawQuad>(&a)) {
        const auto& r = std::get<engine::DrawQuad>(b);
        for (int i = 0; i < 4; ++i)
            if (q->corners[i].x != r.corners[i].x || q->corners[i].y != r.corners[i].y) return false;
        return q->texture == r.texture && q->source == r.source && q->tint == r.tint && q->blend == r.blend;
    }
    if (const auto* t = std::get_if<engine::DrawText>(&a)) {
        const auto& u = std::get<engine::DrawText>(b);
        return t->text == u.text && t->box == u.box && t->color == u.color && t->scale == u.scale;
    }
    return std::get<engine::SetClip>(a).rect == std::get<engine::SetClip>(b).rect;
}

bool Same(const std::vector<engine::DrawCommand>& a, const std::vector<engine::DrawCommand>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}

class MapRestTest : public MenuSceneTest {};

TEST_F(MapRestTest, AMapStandingStillChangesItsPictureInFewFrames) {
    NewProcess();
    engine::PlayerPrefs::SetInt("top-level", 400);
    engine::PlayerPrefs::SetInt("map-level", 401);
    OpenMenu();
    RunSeconds(10);  // the menu's start-up is over
    backend.renderEveryFrame = true;
    RunFrames(1);
    std::vector<engine::DrawCommand> last = engine_->renderList().commands;
    const int frames = 6 * 60;  // a whole turn and rest of the highlight
    int changed = 0;
    for (int i = 0; i < frames; ++i) {
        RunFrames(1);
        const auto& now = engine_->renderList().commands;
        if (!Same(now, last)) ++changed, last = now;
    }
    // The avatar's wobble steps two pixels at a time (a quarter of the frames on this 1080-wide
    // screen) and the highlight turns for a tenth of the time: a motion on every frame would change
    // them all.
    EXPECT_LT(changed, frames / 2);
}

}  // namespace
}  // namespace menu_testing
