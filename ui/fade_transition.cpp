#include "ui/fade_transition.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
/// A background load waits at 0.9 for activation; the margin absorbs float rounding of 0.9.
constexpr float kReadyProgress = 0.9f - 1e-4f;
/// The new scene clears the mask in this share of fadeTime: quicker out of the dip than in.
constexpr float kRevealShare = 0.5f;
constexpr engine::Color kMaskColor = engine::Color::Bytes(16, 10, 36, 255);
}  // namespace

FadeTransition* FadeTransition::Build() {
    engine::GameObject* canvas = ui::MakeCanvas("fade-canvas", Palette::kFadeCanvasOrder);
    auto* fade = canvas->AddComponent<FadeTransition>();
    engine::Color clear = kMaskColor;
    clear.a = 0;
    fade->mask = ui::MakeImage("fade", &canvas->transform(), {engine::kCanvasWidth, engine::kCanvasHeight},
                               {0, 0}, clear);
    fade->mask->gameObject().SetActive(false);
    return fade;
}

void FadeTransition::Awake() {
    // Awake runs while the scene is built, before its first frame is drawn: the mask is up
    // before anything of this scene shows.
    if (!s_arrival.arriving || !mask) return;
    s_arrival.arriving = false;
    // The last scene left the screen covered: uncover this one. Taps go through at once.
    mask->gameObject().SetActive(true);
    mask->raycastTarget = false;
    mask->color.a = 1;
    engine::Ref<FadeTransition> self(this);
    engine::DOFade(*mask, 0, fadeTime * kRevealShare).SetEase(engine::Ease::OutSine).OnComplete([self] {
        if (self && self->mask && !self->loading_) self->mask->gameObject().SetActive(false);
    });
}

void FadeTransition::LoadLevel(int sceneIndex) {
    if (loading_) {
        engine::Debug::LogWarning("FadeTransition: a scene move is already under way");
        return;
    }
    loading_ = true;
    fadeComplete_ = false;
    if (mask) {
        engine::DOTween::Kill(&mask->gameObject());
        mask->gameObject().SetActive(true);
        mask->raycastTarget = true;
    }
    StartRoutine(Fade());
    StartRoutine(Load(sceneIndex));
}

engine::Routine FadeTransition::Fade() {
    if (mask) {
        mask->color.a = 0;
        engine::DOFade(*mask, 1, fadeTime).SetEase(engine::Ease::Linear);
    }
    co_await engine::WaitForSeconds(fadeTime);
    fadeComplete_ = true;
}

engine::Routine FadeTransition::Load(int sceneIndex) {
    co_await engine::NextFrame();
    engine::AsyncOperationPtr op = engine::SceneManager::LoadSceneAsync(sceneIndex);
    if (!op) {
        engine::Debug::LogError("FadeTransition: no scene with build index " + std::to_string(sceneIndex));
        loading_ = false;
        co_return;
    }
    op->allowSceneActivation = false;
    while (!op->isDone && op->progress < kReadyProgress) co_await engine::NextFrame();
    while (!fadeComplete_) co_await engine::NextFrame();
    CoverNextScene();
    op->allowSceneActivation = true;
}

}  // namespace hexpop
