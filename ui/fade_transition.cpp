#include "ui/fade_transition.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"

namespace hexpop {

namespace {
/// A background load waits at 0.9 for activation; the margin absorbs float rounding of 0.9.
constexpr float kReadyProgress = 0.9f - 1e-4f;
}

void FadeTransition::LoadLevel(int sceneIndex) {
    if (loading_) {
        engine::Debug::LogWarning("FadeTransition: a scene move is already under way");
        return;
    }
    loading_ = true;
    fadeComplete_ = false;
    if (mask) {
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
    op->allowSceneActivation = true;
}

}  // namespace hexpop
