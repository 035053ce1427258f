#include "level/tutorial.h"

#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "hubs/level_request.h"
#include "hubs/level_session.h"
#include "launcher/shooter.h"
#include "level/level_scene.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/ingame_popup_manager.h"
#include "popups/tutorial_popup.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr float kOpenDelay = 0.1f;    ///< a hint opens this long after its event
constexpr float kResumeDelay = 0.5f;  ///< play goes on this long after a hint that held it
constexpr float kSwapMaskAlpha = 0.4f;
constexpr float kItemMaskAlpha = 0.75f;
constexpr float kHoleGrow = 1.45f;      ///< the hole is this much wider than its booster button
constexpr float kSwapHoleGrow = 1.1f;   ///< the swap button is larger than the bubble it swaps
constexpr float kSwapRingGrow = 1.25f;  ///< the swap highlight: a ring pulsing around the hole
constexpr float kSwapPulse = 1.12f, kSwapPulseSeconds = 0.6f;
constexpr const char* kNewItemTitle = "New item!";

LevelAttempt& Attempt() { return MainModel::attempt; }

bool IsHand(const TutorialHint& hint) {
    return hint.target == HintTarget::AimHand || hint.target == HintTarget::BounceHand;
}

void Log(const std::string& line) { engine::Debug::Log("Tutorial: " + line); }
}  // namespace

// --- lifecycle ---

void Tutorial::Awake() {
    engine::Ref<Tutorial> self(this);
    hub_ += GameController::onTutorialEvent.Subscribe([self](const std::string& title) {
        if (self) self->TutorialLevel(title);
    });
    hub_ += GameController::onTutorialItemEvent.Subscribe([self] {
        if (self) self->TutorialLevelItem();
    });
    hub_ += GameController::onTutorialGameplayEvent.Subscribe([self] {
        if (self) self->TutorialLevelGameplay();
    });
}

void Tutorial::OnEnable() {
    // The board set this level's tutorial flags when it was enabled (it is built first); the
    // hints dismissed before switch theirs off again before the launcher or the gate reads them.
    currentLevel = LevelToPlay(CurrentLevelRequest());
    ForgetSeenTutorials(currentLevel, Attempt());
}

void Tutorial::OnDestroy() { hub_.Clear(); }

void Tutorial::Update() {
    if (!shown_) return;
    if (LevelSession::ended()) {  // the result screen takes over; nothing waits for the hint
        HideViews();
        shown_ = nullptr;
        return;
    }
    // On levels 1 and 4 the launcher ends the hint when the player starts to aim.
    if (IsHand(*shown_) && !Attempt().tutorialGameplayLevel) {
        HideViews();
        Finish("ended: the player aimed");
    }
}

// --- the three events ---

void Tutorial::TutorialLevel(const std::string& title) {
    const TutorialHint* hint = HintFor(HintEvent::Picture, currentLevel, Attempt());
    if (!hint) {
        if (AtLevelStart()) ReleasePlay();
        return;
    }
    Begin(*hint);
    holdsLaunch_ = true;  // the popup takes the launcher itself
    SoundManager::PlaySound(GameConstant::AUDIO_POPUP_OUT);
    Attempt().isShooting = true;
    Attempt().showingPopup = true;
    StartRoutine(ShowTutorial(title));
}

void Tutorial::TutorialLevelItem() {
    const TutorialHint* hint = HintFor(HintEvent::Item, currentLevel, Attempt());
    if (!hint) {
        if (AtLevelStart()) ReleasePlay();
        return;
    }
    Begin(*hint);
    engine::Vec2 centre;
    float diameter = 0;
    if (!OnScreen(boosterPos[hint->booster], centre, diameter)) {
        Skip(*hint, "the " + std::string(Name(hint->booster)) + " button is not on screen");
        return;
    }
    SoundManager::PlaySound(GameConstant::AUDIO_POPUP_OUT);
    Attempt().showingPopup = true;
    itemName = std::string(Name(hint->booster));
    StartRoutine(ShowTutorialMask(centre));
}

void Tutorial::TutorialLevelGameplay() {
    const TutorialHint* hint = HintFor(HintEvent::Gameplay, currentLevel, Attempt());
    if (!hint) {
        if (AtLevelStart()) ReleasePlay();
        return;
    }
    Begin(*hint);
    SoundManager::PlaySound(GameConstant::AUDIO_POPUP_OUT);
    ui::Show(swapMask, false);
    if (IsHand(*hint)) {
        if (!tutorialInput) {
            Skip(*hint, "there is no hand to show the aim");
            return;
        }
        ShowHand(true);
        // The player aims while the hint is up: the first touch ends it (Update).
        holdsLaunch_ = false;
        Attempt().isShooting = false;
        Attempt().showingPopup = false;
        StartRoutine(ShowTutorialGameplay({}, 0, true));
        return;
    }
    engine::Vec2 centre;
    float diameter = 0;
    if (!OnScreen(swapPos, centre, diameter)) {
        Skip(*hint, "the swap button is not on screen");
        return;
    }
    if (swapMask) {
        // A ring, not a fill: the bubble to swap shows through the hole untouched.
        if (auto* rt = swapMask->GetComponent<engine::RectTransform>()) {
            rt->set_anchoredPosition(centre);
            rt->sizeDelta = {diameter * kSwapRingGrow, diameter * kSwapRingGrow};
        }
        swapMask->SetActive(true);
        swapMask->transform().set_localScale({1, 1, 1});
        swapPulse_.Kill();
        swapPulse_ = engine::DOScale(swapMask->transform(), kSwapPulse, kSwapPulseSeconds)
                         .SetEase(engine::Ease::InOutSine)
                         .SetLoops(-1, engine::LoopType::Yoyo);
    }
    Attempt().showingPopup = true;
    StartRoutine(ShowTutorialGameplay(centre, kSwapMaskAlpha, false));
}

// --- showing ---

engine::Routine Tutorial::ShowTutorial(std::string title) {
    const TutorialHint* hint = shown_;
    co_await engine::WaitForSeconds(kOpenDelay);
    if (shown_ != hint || !hint) co_return;
    if (!tutorialPopup || !tutorialPopup->Show(currentLevel, title)) {
        Skip(*hint, "no picture for level " + std::to_string(currentLevel));
        co_return;
    }
    view_ = View::Picture;
    opened_ = true;
    Log("picture of " + std::string(hint->name) + " shown");
}

engine::Routine Tutorial::ShowTutorialMask(engine::Vec2 position) {
    const TutorialHint* hint = shown_;
    co_await engine::WaitForSeconds(kOpenDelay);
    if (shown_ != hint || !hint) co_return;
    // The target may have gone meanwhile (a booster loaded hides the panel).
    engine::Vec2 centre = position;
    float diameter = 0;
    if (!OnScreen(boosterPos[hint->booster], centre, diameter)) {
        Skip(*hint, "the " + std::string(Name(hint->booster)) + " button is not on screen");
        co_return;
    }
    OpenView(tutorialMask, hint->text, centre, diameter * kHoleGrow, kItemMaskAlpha, true);
    view_ = View::Mask;
    opened_ = true;
    Log("hint " + std::string(hint->name) + " shown");
}

engine::Routine Tutorial::ShowTutorialGameplay(engine::Vec2 position, float alpha, bool disableCutout) {
    const TutorialHint* hint = shown_;
    co_await engine::WaitForSeconds(kOpenDelay);
    if (shown_ != hint || !hint) co_return;
    engine::Vec2 centre = position;
    float diameter = 0;
    if (!disableCutout && !OnScreen(swapPos, centre, diameter)) {
        Skip(*hint, "the swap button is not on screen");
        co_return;
    }
    OpenView(tutorialGameplay, hint->text, centre, disableCutout ? 0.f : diameter * kSwapHoleGrow, alpha,
             !disableCutout);
    view_ = View::Gameplay;
    opened_ = true;
    Log("hint " + std::string(hint->name) + " shown");
}

bool Tutorial::OnScreen(const engine::Transform* target, engine::Vec2& centre, float& diameter) {
    if (!target || !target->gameObject().activeInHierarchy()) return false;
    const auto* rect = target->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    const engine::Rect r = rect->canvasRect();
    if (r.width <= 1 || r.height <= 1) return false;
    centre = r.center();
    diameter = std::max(r.width, r.height);
    return engine::RectTransform::CanvasRectUnits().Contains(centre);
}

// --- dismissing ---

bool Tutorial::WaitsForTap() const { return shown_ && !IsHand(*shown_); }

engine::Button* Tutorial::DismissButton() const {
    if (!shown_ || !opened_ || !WaitsForTap()) return nullptr;
    switch (view_) {
        case View::Picture:
            return tutorialPopup ? tutorialPopup->m_btnOk : nullptr;
        case View::Mask:
            return tutorialMask.m_button;
        case View::Gameplay:
            return tutorialGameplay.m_button;
    }
    return nullptr;
}

bool Tutorial::Dismiss() {
    if (!shown_) return false;
    // Also while it is still opening: the back key takes it before it shows.
    switch (view_) {
        case View::Picture:
            Resume();
            break;
        case View::Mask:
            TutorialNewItemOnClick();
            break;
        case View::Gameplay:
            TutorialGameplayOnClick();
            break;
    }
    return true;
}

void Tutorial::TutorialGameplayOnClick() {
    Resume();
    Attempt().tutorialGameplayLevel = false;
}

void Tutorial::TutorialNewItemOnClick() {
    const TutorialHint* hint = shown_;
    HideViews();
    if (!hint) return;
    if (Attempt().newItemLevel) {
        // The introduction: the new booster is loaded at once (for nothing: it is unlimited on
        // this level), then its picture.
        GameController::AddSpecialMoves(hint->booster, 0, 0);
        Attempt().newItemLevel = false;
        MarkHintSeen(*hint);
        Log("hint " + std::string(hint->name) + " dismissed; the " + itemName + " is loaded");
        opened_ = false;
        view_ = View::Picture;
        Attempt().isShooting = true;
        Attempt().showingPopup = true;
        StartRoutine(ShowTutorial(kNewItemTitle));
        return;
    }
    Resume();
}

void Tutorial::Resume() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    SoundManager::PlaySound(GameConstant::AUDIO_POPUP_IN);
    const bool held = holdsLaunch_;
    const bool wasShown = shown_ != nullptr;
    const bool hand = shown_ && IsHand(*shown_);
    HideViews();
    Finish("dismissed");
    if (!wasShown || hand || Attempt().startLevel) return;  // a hand hint never held play
    StartRoutine(WaitToShoot(kResumeDelay, held));
}

engine::Routine Tutorial::WaitToShoot(float duration, bool releaseLaunch) {
    co_await engine::WaitForSeconds(duration);
    // Another hint or a popup opened meanwhile holds play; its own end releases it.
    if (shown_ || IngamePopupManager::AnyOpen()) co_return;
    Attempt().showingPopup = false;
    if (releaseLaunch) Attempt().isShooting = false;
}

void Tutorial::Skip(const TutorialHint& hint, const std::string& why) {
    engine::Debug::LogWarning("Tutorial: hint " + std::string(hint.name) + " on level " +
                              std::to_string(currentLevel) + " skipped: " + why);
    // What its tap would have switched off, so nothing waits for it.
    if (hint.event == HintEvent::Gameplay) Attempt().tutorialGameplayLevel = false;
    if (hint.event == HintEvent::Item) Attempt().newItemLevel = false;
    const bool held = holdsLaunch_;
    HideViews();
    shown_ = nullptr;
    opened_ = false;
    if (!IngamePopupManager::AnyOpen()) Attempt().showingPopup = false;
    if (held && !Attempt().startLevel) Attempt().isShooting = false;
}

void Tutorial::ReleasePlay() {
    // An event at the level start that brings no hint: play starts as the gate would start it.
    if (Attempt().startLevel) return;
    Attempt().isShooting = false;
    Attempt().showingPopup = false;
}

bool Tutorial::AtLevelStart() const {
    const Shooter* s = shooter.get();
    return !s || s->shootCount == 0;
}

void Tutorial::Begin(const TutorialHint& hint) {
    // A hint arriving over another replaces it; the first still holds what it held.
    const bool held = shown_ && holdsLaunch_;
    if (shown_) HideViews();
    shown_ = &hint;
    opened_ = false;
    holdsLaunch_ = held || AtLevelStart();
    view_ = hint.event == HintEvent::Picture ? View::Picture
            : hint.event == HintEvent::Item  ? View::Mask
                                             : View::Gameplay;
}

void Tutorial::Finish(const char* how) {
    if (!shown_) return;
    MarkHintSeen(*shown_);
    Log("hint " + std::string(shown_->name) + " " + how);
    shown_ = nullptr;
    opened_ = false;
}

}  // namespace hexpop
