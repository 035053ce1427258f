// The per-frame input loop: aim while the pointer is held, fire on release, tutorial aiming,
// the score-panel fades and the firing step (gift drop, level-1 analytics).

#include <algorithm>

#include "hubs/game_controller.h"
#include "launcher/aim_geometry.h"
#include "launcher/shooter.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_events.h"
#include "platform/engine/ui/ui_tweens.h"
#include "services/board_sound.h"
#include "services/tracking_manager.h"

namespace hexpop {

namespace {
// Alpha of the score panel while aiming. It is also stored in panelAlpha_ and compared there
// exactly, so both uses must keep this same constant.
constexpr float kPanelDimAlpha = 0.1f;
constexpr float kPanelFadeSeconds = 0.5f;
constexpr float kTutorialAimDelay = 0.11f;
constexpr float kTutorialHandLowY = -2.5f;
/// Gift drop comes this many shots early on the level that introduces it.
constexpr int kGiftDropEarlyShots = 3;
constexpr float kGiftDropSeconds = 5.f;
constexpr int kTrackedLevel1Shots = 9;
}  // namespace

// Each frame falls into one of three states: level over or popup open (aim dropped), input blocked
// (button only tracked), or aiming. The release frame makes no new trace, so a shot follows the
// path traced on the last held frame.
void Shooter::Update() {
    const bool complete = MainModel::attempt.levelResult && MainModel::attempt.levelResult->isComplete;
    if (MainModel::attempt.showingPopup || complete) {
        ShowScorePanel();
        ClearAim();
        // Forgetting the button makes one still held when the popup closes count as a new press,
        // so the test for a press over the UI runs again.
        wasHeld_ = false;
        return;
    }
    if (MainModel::attempt.startLevel || MainModel::attempt.isShooting ||
        MainModel::attempt.bulletPool <= 0) {
        // Tracking the button while blocked keeps a release that happens during a flight from
        // being taken for a firing release once input opens again.
        wasHeld_ = engine::Input::GetMouseButton(0);
        return;
    }
    const bool held = engine::Input::GetMouseButton(0);
    const bool pressed = held && !wasHeld_;
    const bool released = !held && wasHeld_;
    wasHeld_ = held;
    // A press that begins over a button belongs to the UI, not to the aim.
    if (pressed) pressedOverUi_ = engine::UiEvents::IsPointerOverUI();

    // While the tutorial runs, every frame starts another delayed aim at the hand, so the aim line
    // trails the moving hand by 0.11 seconds. Starting it before the press check matters:
    // EndTutorialAim then stops this newest routine together with the waiting ones.
    if (MainModel::attempt.tutorialGameplayLevel) {
        StartRoutine(DelayTutorial(kTutorialAimDelay));
        if (held && !pressedOverUi_) EndTutorialAim();
    }
    if (!cam) cam = engine::Camera::main();
    if (held && !pressedOverUi_ && cam) {
        engine::Vec2 screen = engine::Input::mousePosition();
        GetMouseInput(cam->ScreenToWorldPoint({screen.x, screen.y, 0}));
    }
    if (released) {
        const bool fromUi = pressedOverUi_;
        pressedOverUi_ = false;
        // An empty trace means no shot. Dragging the pointer out of the aim fan before letting go
        // therefore cancels, because GetMouseInput has cleared the rays by then.
        if (!fromUi && !TutorialRunning() && HasValidAim() && !MainModel::attempt.isShooting) {
            shoot();
            ShowScorePanel();
        }
    }
}

bool Shooter::TutorialRunning() const { return MainModel::attempt.tutorialGameplayLevel; }

void Shooter::EndTutorialAim() {
    // Stops the delayed aims still waiting, along with any other routine running on this
    // component. The hand's tween loops without end, so it has to be killed separately.
    StopAllRoutines();
    MainModel::attempt.tutorialGameplayLevel = false;
    tutorialHandTween_.Kill();
    if (auto* hand = tutorialInput.get(); hand && hand->transform().parent())
        hand->transform().parent()->gameObject().SetActive(false);
    ShowScorePanel();
    ClearAim();
}

void Shooter::ClearAim() {
    // Has to be read first, since the calls below empty all three of these.
    const bool shown = !rays.empty() || !finalBurstRange.empty() || oldRayCount > 0;
    ClearLines(0, 0);
    DestroyRays();
    ClearHighlights();
    // Clearing the highlights walks the whole board: only when there was an aim to clear.
    if (shown) GameController::ClearGridLayout();
}

void Shooter::DestroyRays() {
    rays.clear();
    predictPos.reset();
    // The next aim traces again even at the same point: the board may have changed meanwhile.
    oldAim = {1e9f, 1e9f, 0};
    oldRayCount = 0;
}

// Turns a world point into an aim, for the real pointer and the tutorial hand alike. The direction
// is measured from spawnPos, but the angle limit is tested from spawnerLimit when there is one.
// Leaving the fan discards the aim instead of clamping it.
void Shooter::GetMouseInput(engine::Vec3 point) {
    aim = point - spawnPos;
    aim.z = 0;
    engine::Vec2 origin = spawnerLimit ? spawnerLimit->position().xy() : spawnPos.xy();
    if (InAimFan(origin, point.xy())) {
        HideScorePanel();
        DrawPoints();
    } else {
        ShowScorePanel();
        ClearAim();
    }
}

namespace {
/// Fades every text and image under `panel` to `alpha`; returns the new fades.
std::vector<engine::TweenRef> FadePanel(engine::Transform& panel, float alpha) {
    // The caller keeps these handles so that it can stop this fade when the panel has to turn back
    // halfway.
    std::vector<engine::TweenRef> fades;
    for (auto* text : panel.gameObject().GetComponentsInChildren<engine::Text>())
        fades.push_back(engine::DOFade(*text, alpha, kPanelFadeSeconds));
    for (auto* image : panel.gameObject().GetComponentsInChildren<engine::Image>())
        fades.push_back(engine::DOFade(*image, alpha, kPanelFadeSeconds));
    return fades;
}
}  // namespace

void Shooter::ShowScorePanel() {
    engine::GameObject* panelObject = m_scorePanel.get();
    engine::Transform* panel = panelObject ? &panelObject->transform() : nullptr;
    // panelAlpha_ holds the target, not the current alpha, so calling this every frame starts one
    // fade only. Without a panel it stays unchanged.
    if (!panel || panelAlpha_ == 1.f) return;  // already there or on its way
    // A fade still running the other way would compete with the new one for the same alpha.
    for (auto& fade : panelFades_) fade.Kill();
    panelAlpha_ = 1.f;
    panelFades_ = FadePanel(*panel, 1.f);
}

void Shooter::HideScorePanel() {
    engine::GameObject* panelObject = m_scorePanel.get();
    engine::Transform* panel = panelObject ? &panelObject->transform() : nullptr;
    if (!panel || panelAlpha_ == kPanelDimAlpha) return;
    for (auto& fade : panelFades_) fade.Kill();
    panelAlpha_ = kPanelDimAlpha;
    panelFades_ = FadePanel(*panel, kPanelDimAlpha);
}

engine::Routine Shooter::DelayTutorial(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The tutorial may have ended or a shot begun during the wait, so both are checked again. The
    // hand's position is likewise read only now.
    if (!MainModel::attempt.tutorialGameplayLevel || MainModel::attempt.isShooting) co_return;
    if (engine::GameObject* hand = tutorialInput.get()) GetMouseInput(hand->transform().position());
}

void Shooter::MoveTutorialInput() {
    engine::GameObject* handObject = tutorialInput.get();
    if (!handObject) return;
    engine::Transform* hand = &handObject->transform();
    tutorialHandTween_.Kill();
    auto seq = engine::DOTween::Sequence();
    // One cycle takes two seconds: down to -2.5, then up to 0. Restart jumps back to the starting
    // height, so the loop is seamless when the hand starts at 0.
    seq.Append(engine::DOMoveY(*hand, kTutorialHandLowY, 1.f)).Append(engine::DOMoveY(*hand, 0.f, 1.f));
    seq.SetLoops(-1, engine::LoopType::Restart);
    tutorialHandTween_ = seq;
}

void Shooter::shoot() {
    lockSwap = true;
    // Fire runs while rays and predictPos still hold the trace; DestroyRays below empties them.
    Fire();
    ClearLines(0, 0);
    DestroyRays();
    ClearHighlights();
    GameController::ClearGridLayout();
    // Counted before the checks below, so the count includes this shot.
    ++shootCount;

    // Exact comparison triggers the drop on one shot only. With giftDropMoves at 10, the
    // introducing level drops on shot 7 and other eligible levels on shot 10.
    if (MainModel::player.topLevel + 1 == RemoteConfig::values.levelShowGiftDrop) {
        if (shootCount == RemoteConfig::values.giftDropMoves - kGiftDropEarlyShots)
            GameController::OnLevelGiftDrop(kGiftDropSeconds);
    } else if (MainModel::CanShowGiftDrop() && shootCount == RemoteConfig::values.giftDropMoves) {
        GameController::OnLevelGiftDrop(kGiftDropSeconds);
    }
    if (currentLevel == 1 && shootCount <= kTrackedLevel1Shots)
        TrackingManager::BehaviourShootLevel1(shootCount);
}

}  // namespace hexpop
