// A stand-in renderer for the test scene: sprites at their world place and scale, then canvas
// images and texts at their canvas rects. Enough to show that the backend draws what it is given.
#include <algorithm>

#include "app/hexpop/test_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace hexpop {

// Appends to the list in two passes, sprites through the camera and then canvas items, so the
// interface comes after the world in the command order.
void TestSceneDrawing::Collect(engine::RenderList& list) {
    using namespace engine;
    Engine& e = Engine::Current();
    Camera* camera = nullptr;
    // The loop runs to the end, so with several active cameras the last one in object order is
    // used.
    for (auto& o : e.objects())
        if (auto* c = o->GetComponent<Camera>(); c && o->activeInHierarchy()) camera = c;
    // With no active camera the list stays as it came, clear colour included.
    if (!camera) return;
    list.clearColor = camera->backgroundColor;
    const float w = static_cast<float>(list.viewportWidth), h = static_cast<float>(list.viewportHeight);
    // A viewport 960 pixels high and a size of 9.6 give 960 / 19.2 = 50 pixels per unit.
    const float unit = h / (2 * camera->orthographicSize);  // viewport pixels per world unit
    const Vec3 eye = camera->transform().position();

    std::vector<SpriteRenderer*> sprites;
    for (auto& o : e.objects())
        if (auto* s = o->GetComponent<SpriteRenderer>(); s && s->sprite && o->activeInHierarchy()) sprites.push_back(s);
    // A stable sort keeps object order among sprites of equal sorting order.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (SpriteRenderer* s : sprites) {
        const Vec3 p = s->transform().position(), scale = s->transform().lossyScale();
        const Vec2 size = s->sprite->worldSize();
        // World y grows upwards and pixel y downwards, hence the minus. At 540 × 960 with the eye
        // at the origin, a bubble at (-1.5, 1.3) lands at (195, 415).
        const float cx = w / 2 + (p.x - eye.x) * unit, cy = h / 2 - (p.y - eye.y) * unit;
        const float hw = size.x * scale.x * unit / 2, hh = size.y * scale.y * unit / 2;
        DrawQuad q;
        q.texture = s->sprite->texture;
        q.source = s->sprite->rect;
        // Corners run clockwise on screen from the top left; rotation is not read, so quads stay
        // upright.
        q.corners[0] = {cx - hw, cy - hh}, q.corners[1] = {cx + hw, cy - hh};
        q.corners[2] = {cx + hw, cy + hh}, q.corners[3] = {cx - hw, cy + hh};
        q.tint = s->color;
        q.blend = s->additive ? BlendMode::Additive : BlendMode::Alpha;
        list.commands.emplace_back(std::move(q));
    }

    // Canvas units (origin at the centre, y up) → viewport pixels.
    const float k = w / kCanvasWidth;
    auto toViewport = [&](Rect r) {
        // A canvas rect starts at its bottom edge, so its height is subtracted too, giving the top
        // edge in pixels.
        return Rect{(r.x + kCanvasWidth / 2) * k, (kCanvasHeight / 2 - r.y - r.height) * k, r.width * k, r.height * k};
    };
    // An object's image goes in before its text, so the text lies over its own background.
    for (auto& o : e.objects()) {
        if (!o->activeInHierarchy()) continue;
        auto* rect = o->GetComponent<RectTransform>();
        if (!rect) continue;
        const Rect box = toViewport(rect->canvasRect());
        if (auto* image = o->GetComponent<Image>()) {
            DrawQuad q;
            if (image->sprite) q.texture = image->sprite->texture, q.source = image->sprite->rect;
            q.corners[0] = {box.x, box.y}, q.corners[1] = {box.x + box.width, box.y};
            q.corners[2] = {box.x + box.width, box.y + box.height}, q.corners[3] = {box.x, box.y + box.height};
            q.tint = image->color;
            list.commands.emplace_back(std::move(q));
        }
        if (auto* text = o->GetComponent<Text>()) {
            DrawText t;
            t.text = text->text;
            t.box = box;
            // Font size and outline width are canvas units as well: at k = 0.5, size 150 becomes
            // 75 pixels.
            t.pixelSize = text->fontSize * k;
            t.bold = text->bold;
            t.color = text->color;
            t.align = text->alignment;
            t.outline = text->outlineColor;
            t.outlineWidth = text->outlineWidth * k;
            t.wrap = text->wrap;
            list.commands.emplace_back(std::move(t));
        }
    }
}

}  // namespace hexpop
