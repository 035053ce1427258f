/*
 * Fills the current engine with a fixed set of objects and hands nothing back, so an engine must
 * already exist when the function runs. The objects form two trees: world sprites under one board
 * object, seen through a camera, and texts and a panel under a canvas. A child gets its parent's
 * transform when it is created, so each place given below counts from the parent. World places are
 * in units, while canvas sizes and offsets are a hundred times finer.
 */
#include "app/hexpop/test_scene.h"

#include <array>

#include "art/ball_sprites.h"
#include "art/ui_sprites.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace hexpop {

namespace {
using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Scene data.
constexpr float kOrthographicSize = 9.6f;  // half of 19.2 world units: 100 canvas pixels per unit
const Color kBackground = Color::Bytes(24, 30, 58);
// Two hexagonal rows: neighbours are 1 unit apart, and the lower row is shifted by half a unit and
// sits 0.87 lower, close to √3/2, so circles one unit wide just touch.
const std::array<Vec3, 7> kBubblePlaces{Vec3{-1.5f, 1.3f}, Vec3{-0.5f, 1.3f},  Vec3{0.5f, 1.3f},
                                        Vec3{1.5f, 1.3f},  Vec3{-1.0f, 0.43f}, Vec3{0.0f, 0.43f},
                                        Vec3{1.0f, 0.43f}};
constexpr Vec3 kGlowPlace{0.f, -2.2f};
constexpr float kGlowScale = 5.f;
constexpr float kTitleSize = 150, kLineSize = 44;

// All three leading pairs are the middle point, so a caller gives only a size and an offset from
// the parent's centre.
engine::RectTransform* AddRect(engine::GameObject& object, Vec2 size, Vec2 position) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    return rect;
}
}  // namespace

void BuildTestScene() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform().set_localPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kOrthographicSize;
    camera->backgroundColor = kBackground;

    engine::GameObject* board = engine::GameObject::Create("board");
    for (std::size_t i = 0; i < kBubblePlaces.size(); ++i) {
        engine::GameObject* bubble =
            engine::GameObject::Create("bubble-" + std::to_string(i), &board->transform());
        bubble->transform().set_localPosition(kBubblePlaces[i]);
        auto* sprite = bubble->AddComponent<engine::SpriteRenderer>();
        // The remainder repeats the sprites when there are fewer than seven; `plain` must hold at
        // least one.
        sprite->sprite = art::Balls().plain[i % art::Balls().plain.size()];
    }
    engine::GameObject* glow = engine::GameObject::Create("glow", &board->transform());
    glow->transform().set_localPosition(kGlowPlace);
    glow->transform().set_localScale({kGlowScale, kGlowScale, 1});
    auto* glowSprite = glow->AddComponent<engine::SpriteRenderer>();
    glowSprite->sprite = art::Balls().glow;
    glowSprite->color = Color::Bytes(255, 220, 120);
    glowSprite->additive = true;
    // Sprites are drawn in rising order, so the glow is added on top of anything with a lower
    // order.
    glowSprite->sortingOrder = 1;

    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>()->Stretch();
    canvasObject->AddComponent<engine::Canvas>();

    engine::GameObject* title = engine::GameObject::Create("title", &canvasObject->transform());
    // Covers y from 550 to 750; the line below is centred at 470 and 160 high, so its top edge
    // meets this box at 550.
    AddRect(*title, {900, 200}, {0, 650});
    auto* titleText = title->AddComponent<engine::Text>();
    titleText->text = "Hexpop";
    titleText->bold = true;
    titleText->fontSize = kTitleSize;
    titleText->color = Color::Bytes(255, 214, 64);
    titleText->outlineColor = Color::Bytes(120, 40, 10);
    titleText->outlineWidth = 6;

    engine::GameObject* line = engine::GameObject::Create("line", &canvasObject->transform());
    AddRect(*line, {860, 160}, {0, 470});
    auto* lineText = line->AddComponent<engine::Text>();
    lineText->text = "Aim, fire and pop three or more bubbles of one colour.";
    lineText->fontSize = kLineSize;
    lineText->wrap = true;

    engine::GameObject* panel = engine::GameObject::Create("panel", &canvasObject->transform());
    AddRect(*panel, {760, 260}, {0, -620});
    auto* image = panel->AddComponent<engine::Image>();
    image->sprite = art::Ui().button;
    // Slicing keeps the border at its own size while the middle stretches, so the corners hold
    // their shape in a wide box.
    image->type = engine::Image::Type::Sliced;
    image->sliceBorder = art::kPanelBorder;
    image->color = Color::Bytes(90, 160, 255);

    engine::GameObject* label = engine::GameObject::Create("label", &panel->transform());
    // Centred in the panel with 30 units to spare on each side: (760 - 700) / 2 and (260 - 200) /
    // 2.
    AddRect(*label, {700, 200}, {0, 0});
    auto* labelText = label->AddComponent<engine::Text>();
    labelText->text = "PLAY";
    labelText->bold = true;
    labelText->fontSize = 96;
    labelText->outlineColor = Color::Bytes(20, 50, 120);
    labelText->outlineWidth = 4;
}

}  // namespace hexpop
