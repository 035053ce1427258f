/*
 * Runs the bar and the background load side by side and joins them through two flags. ChooseScene
 * sets m_resourceComplete once the next scene is ready; Services then rushes the bar to its end
 * and sets m_simulateComplete; only then does ChooseScene let the scene in. Each routine waits for
 * the other's flag, so both must be running.
 */
#include "menu/loading_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hubs/main_controller.h"
#include "hubs/scene_index.h"
#include "hubs/system_controller.h"
#include "level/scene_flow.h"
#include "menu/menu_scene_data.h"
#include "menu/persistent_services.h"
#include "model/main_model.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "services/tracking_manager.h"
#include "ui/fade_transition.h"

namespace hexpop {

namespace {
using namespace MenuSceneData;
/// A background load waits at 0.9 for activation; the margin absorbs float rounding of 0.9.
constexpr float kReadyProgress = 0.9f - 1e-4f;
constexpr int kMaxFrameRate = 60;
}  // namespace

void LoadingScene::Awake() {
    engine::Screen::set_keepScreenAwake(true);
    // A display that reports no rate (0) is paced as a 60 Hz one.
    const int refresh = engine::Screen::refreshRate();
    // A 120 Hz display is held to 60, a 50 Hz one runs at 50.
    engine::Application::set_targetFrameRate(refresh > 0 ? std::min(refresh, kMaxFrameRate) : kMaxFrameRate);
    // With vertical sync on, the engine would pace frames by the display and ignore the target
    // rate.
    engine::QualitySettings::set_vSyncCount(0);
    MainController::LoadConfig();

    SetProcess(0);
    engine::Ref<LoadingScene> self(this);
    m_tweener = RunBar(kBarFirstStop, kBarFirstSeconds).OnComplete([self] {
        if (self) self->m_tweener = self->RunBar(1, kBarRestSeconds);
    });
}

void LoadingScene::Start() {
    // After the first frame is on screen: the services' art and sounds take a moment to make.
    StartPersistentServices();
    StartRoutine(Services());
    StartRoutine(ChooseScene());
    TrackingManager::LoadingStart();
}

void LoadingScene::SetProcess(float value) {
    m_process = std::clamp(value, 0.f, 1.f);
    if (m_slider) m_slider->set_value(m_process);
    // Rounded down, so 100% appears only when the bar is really full: 0.999 shows 99%.
    if (m_percent) m_percent->text = std::to_string(static_cast<int>(std::floor(m_process * 100))) + "%";
}

engine::TweenRef LoadingScene::RunBar(float to, float seconds) {
    engine::Ref<LoadingScene> self(this);
    // The tween starts from the current m_process, so a new run picks up where the last one
    // stopped and the bar never jumps back.
    return engine::DOTween::To([self] { return self ? self->m_process : 0.f; },
                               [self](float v) {
                                   if (self) self->SetProcess(v);
                               },
                               to, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(&gameObject());
}

engine::Routine LoadingScene::Services() {
    co_await engine::NextFrame();
    const bool appOpen = SceneFlow::AppOpenAllowed();
    if (appOpen) SystemController::InitAppOpen();
    co_await engine::NextFrame();
    if (!appOpen) co_await engine::NextFrame();
    SystemController::InitAttribution();

    co_await engine::WaitUntil([this] { return m_resourceComplete; });
    // Killed first, or the old run would keep writing its own values against the final one.
    m_tweener.Kill();
    engine::Ref<LoadingScene> self(this);
    m_tweener = RunBar(1, kBarFinishSeconds).OnComplete([self] {
        if (!self) return;
        TrackingManager::LoadingEnd();
        self->m_simulateComplete = true;
    });
}

engine::Routine LoadingScene::ChooseScene() {
    m_startTime = engine::Time::timeAsDouble();
    co_await engine::NextFrame();
    const bool menu = SceneFlow::StartsInMenu(MainModel::GetTopLevel());
    // The level scene plays the stored map level, so a player without one gets level 1 before that
    // scene loads.
    if (!menu && MainModel::GetMapLevel() <= 0) MainModel::SaveMapLevel(1, false);
    nextScene_ = menu ? SceneIndex::Main : SceneIndex::Level;
    engine::AsyncOperationPtr op = engine::SceneManager::LoadSceneAsync(nextScene_);
    // Set right after the load starts, so the scene cannot open by itself when it is ready.
    op->allowSceneActivation = false;
    // The waits capture a plain pointer (see RemoteConfigLoader::Sequence); the frame keeps `op`.
    engine::AsyncOperation* load = op.get();
    // Both must hold: a load ready after 3 s still waits until 8 s. By then the bar stands near
    // 0.90 (0.85 plus 5/15 of the remaining 0.15).
    co_await engine::WaitUntil([this, load] {
        return load->progress >= kReadyProgress &&
               engine::Time::timeAsDouble() - m_startTime >= kMinimumSeconds;
    });
    m_resourceComplete = true;
    co_await engine::WaitUntil([this] { return m_simulateComplete; });
    FadeTransition::CoverNextScene();
    op->allowSceneActivation = true;
}

}  // namespace hexpop
