/*
 * Builds the objects that both the loading screen and the menu put on screen. Each function
 * creates its objects, sets their fixed style from MenuSceneData and keeps no state, so every call
 * makes a new set. The camera and the backdrop stand on their own, while the motif and the title
 * need a parent from the caller's canvas.
 */
#include "menu/screen_parts.h"

#include "art/menu_art.h"
#include "menu/menu_scene_data.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "ui/ui_parts.h"

namespace hexpop::MenuParts {

namespace {
using namespace MenuSceneData;
/// The backdrop's lowest colour, for the bars beside the canvas.
constexpr Color kClearColor = Color::Bytes(26, 15, 64, 255);
constexpr float kCameraZ = -10;
}  // namespace

void MakeClearCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->set_tag("MainCamera");
    go->transform().set_position({0, 0, kCameraZ});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = kClearColor;
}

engine::GameObject* MakeBackdrop() {
    engine::GameObject* canvas = ui::MakeCanvas("backdrop-canvas", kBackdropCanvasOrder);
    // A white tint leaves the picture's own colours unchanged.
    ui::MakeImage("backdrop", &canvas->transform(), {engine::kCanvasWidth, engine::kCanvasHeight}, {0, 0},
                  Color::White(), art::Menu().backdrop)
        ->raycastTarget = false;
    return canvas;
}

engine::Image* MakeMotif(engine::Transform* parent, engine::Vec2 at, engine::Vec2 size) {
    engine::Image* motif = ui::MakeImage("motif", parent, size, at, Color::White(), art::Menu().motif);
    motif->raycastTarget = false;
    // A breath, then a rest: a motif that never stops would repaint its square every frame of an
    // idle menu.
    auto breath = engine::DOTween::Sequence();
    // The sequence has no end of its own, so it carries the motif's object as its target, by which
    // it can be found.
    breath.SetTarget(&motif->gameObject());
    // Each half of the breath takes 0.7 s: up to 1.04, which makes the 512 wide motif about 532
    // wide, then back to 1.
    breath.Append(engine::DOScale(motif->transform(), kMotifPulse, kMotifPulseSeconds / 2)
                      .SetEase(engine::Ease::InOutSine));
    breath.Append(
        engine::DOScale(motif->transform(), 1.f, kMotifPulseSeconds / 2).SetEase(engine::Ease::InOutSine));
    // The rest is part of the loop, so one full cycle lasts 1.4 + 3.6 = 5 s.
    breath.AppendInterval(kMotifRestSeconds);
    // A count of -1 repeats for ever. Restart causes no jump because the second half has already
    // brought the scale back to 1.
    breath.SetLoops(-1, engine::LoopType::Restart);
    return motif;
}

engine::Text* MakeTitle(engine::Transform* parent, engine::Vec2 at, float fontSize) {
    engine::Text* title = ui::MakeText("title", parent, "Hexpop", kTitleSize, at, fontSize, true, kTitleColor,
                                       kTitleOutlineColor);
    title->outlineWidth = kTitleOutline;
    return title;
}

}  // namespace hexpop::MenuParts
