// GameSceneMenu: the presentation around the result — result stars, the gift-progress bar, the
// notice banner — and the add-moves follow-up.

#include <algorithm>
#include <string>

#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "level/game_scene_menu.h"
#include "level/level_scene_data.h"
#include "model/gift_progress.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace LevelSceneData;
constexpr int kResultButtonsLevel = 5;  ///< close and replay show above this level
constexpr engine::Color kGiftFill = engine::Color::Bytes(255, 170, 60, 255);
constexpr engine::Color kGiftGlow = engine::Color::Bytes(255, 240, 150, 255);
}  // namespace

// --- stars ---

void GameSceneMenu::OnStarPopup(int starCount) { StartRoutine(StarsPopup(starCount)); }

// Shows the stars one after another, half a second each, then reports the count: three stars take
// about 1.5 seconds before the report goes out.
engine::Routine GameSceneMenu::StarsPopup(int count) {
    // Keeps the index inside levelStars: with three slots, 5 becomes 3 and -1 becomes 0. The
    // clamped number is also the one reported.
    count = std::clamp(count, 0, static_cast<int>(levelStars.size()));
    for (int i = 0; i < count; ++i) {
        // The sound name ends in the star's position counted from 1, so each star asks for its own
        // clip.
        SoundManager::PlaySound(std::string(GameConstant::AUDIO_CLEAR_STAR) + std::to_string(i + 1));
        engine::GameObject* star = levelStars[static_cast<std::size_t>(i)];
        // The effects list may be shorter than the star list; a star without an effect still
        // appears.
        engine::GameObject* sfx =
            i < static_cast<int>(levelStarsSfx.size()) ? levelStarsSfx[static_cast<std::size_t>(i)] : nullptr;
        if (star) {
            // Stops a scale tween still running on this star, which would otherwise work against
            // the reset to zero.
            engine::DOKill(star->transform());
            star->SetActive(true);
            star->transform().set_localScale({0, 0, 1});
            // Held as a checked reference because the effect may be destroyed before the tween
            // completes.
            engine::Ref<engine::GameObject> effect(sfx);
            engine::DOScale(star->transform(), 1.f, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([effect] {
                if (effect) effect->SetActive(true);
            });
        }
        // Matches the length of the scale tween, so one star has grown before the next begins. An
        // empty slot still plays its sound and takes its half second.
        co_await engine::WaitForSeconds(0.5f);
    }
    TrackingManager::WinStarCount(currentLevel, count);
}

// --- gift-progress bar ---

void GameSceneMenu::SetUpGiftProgress() {
    // Up to level 5 the close and replay buttons are hidden, leaving the next button as it is.
    const bool fewButtons = currentLevel <= kResultButtonsLevel;
    if (m_resultCloseBtn) m_resultCloseBtn->gameObject().SetActive(!fewButtons);
    if (m_resultReplayBtn) m_resultReplayBtn->gameObject().SetActive(!fewButtons);
    if (MainModel::attempt.isChallengeLevel || !m_giftProgress) {
        // Hiding the bar is also a signal: OnGiftProgress() treats an inactive bar as no gift
        // progress for this level.
        if (m_giftProgress) m_giftProgress->gameObject().SetActive(false);
        return;
    }
    currentGiftLimit = RemoteConfig::values.giftProgressLimit;
    if (currentGiftLimit <= 0) {
        // A remote limit of 0 would divide by zero below; the bar stays hidden instead.
        engine::Debug::LogWarning("Gift progress: limit " + std::to_string(currentGiftLimit) +
                                  " is not usable");
        m_giftProgress->gameObject().SetActive(false);
        return;
    }
    // A full bar whose gift was never claimed stays full (still owed).
    currentGiftProgress = GiftProgress::SetUpAtLevelStart();
    m_giftProgress->maxValue = static_cast<float>(currentGiftLimit);
    // The stored progress can exceed a limit that was lowered remotely: 8 against a limit of 5
    // draws a full bar.
    m_giftProgress->set_value(static_cast<float>(std::clamp(currentGiftProgress, 0, currentGiftLimit)));
    if (m_giftProgressText)
        m_giftProgressText->text =
            std::to_string(currentGiftProgress) + "/" + std::to_string(currentGiftLimit);
}

// Settles the gift bar after a normal win. With a limit of 5, a stored progress of 5 means the
// gift is still owed, so its popup opens and nothing is counted; 4 counts this win, fills the bar
// and then opens the popup; 2 just moves the bar on by one. A level that was already beaten counts
// nothing.
void GameSceneMenu::OnGiftProgress() {
    // Read at the win, as the gift rules read it: remote values can arrive while a level runs.
    if (m_giftProgress && m_giftProgress->gameObject().activeSelf()) {
        currentGiftLimit = RemoteConfig::values.giftProgressLimit;
        // A limit of zero or less leaves the slider's range alone; the check below then ends the
        // method with the buttons usable.
        if (currentGiftLimit > 0) m_giftProgress->maxValue = static_cast<float>(currentGiftLimit);
    }
    if (!m_giftProgress || !m_giftProgress->gameObject().activeSelf() || currentGiftLimit <= 0) {
        SoftLockBtn(true);
        return;
    }
    const int progress = MainModel::player.playerGiftProgress;
    // This win would complete the bar, so the buttons are locked until the animation ends.
    // Otherwise the player could leave during its 1.5 seconds, before the gift popup opens.
    if (currentGiftLimit == progress + 1) SoftLockBtn(false);
    if (progress >= currentGiftLimit) {
        SoftLockBtn(true);
        MainController::OpenPopup(PopupType::GiftProgress, true);
        TrackingManager::ImpressionOpenGiftProgress();
        return;
    }
    // topLevel is the value from the start of the level, so the order of this call and
    // SaveTopLevel() in the win handler does not change the outcome.
    if (currentLevel <= topLevel) {
        SoftLockBtn(true);
        return;
    }
    // Counted (and saved) before the bar shows it: the gift it fills is owed from this moment.
    GiftProgress::CountWin();
    // The glow lasts through the delay and the fill; the completion callback restores the normal
    // colour.
    if (m_giftProgressFill) m_giftProgressFill->color = kGiftGlow;
    engine::Ref<GameSceneMenu> self(this);
    engine::DOValue(*m_giftProgress, m_giftProgress->value() + 1, 0.5f)
        .SetDelay(1.f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            // The tween can complete after the menu is destroyed, so nothing of it may be touched
            // before this test.
            if (!self) return;
            if (self->m_giftProgressFill) self->m_giftProgressFill->color = kGiftFill;
            self->SoftLockBtn(true);
            // Read back from the player's data, not from the slider, so the label and the full-bar
            // check use the counted progress.
            self->currentGiftProgress = MainModel::player.playerGiftProgress;
            if (self->m_giftProgressText)
                self->m_giftProgressText->text =
                    std::to_string(self->currentGiftProgress) + "/" + std::to_string(self->currentGiftLimit);
            if (self->currentGiftProgress >= self->currentGiftLimit) {
                MainController::OpenPopup(PopupType::GiftProgress, true);
                TrackingManager::ImpressionOpenGiftProgress();
            }
        });
}

void GameSceneMenu::OpenGiftProgressPopup() {
    MainController::OpenPopup(PopupType::GiftProgress, true);
    TrackingManager::ImpressionOpenGiftProgress();
}

// Despite the name, true makes the buttons usable and false locks them. Only the win-side buttons
// are covered, and they stay visible while locked.
void GameSceneMenu::SoftLockBtn(bool active) {
    for (engine::Button* b : {m_resultCloseBtn, m_resultNextBtn, m_resultReplayBtn})
        if (b) b->interactable = active;
}

// --- notice banner and add-moves ---

void GameSceneMenu::OnNoVideoAds(const std::string& message) {
    if (!m_noVideoAds) return;
    if (engine::GameObject* label = m_noVideoAds->FindChild("text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = message;
    engine::Transform& t = m_noVideoAds->transform();
    engine::DOKill(t);
    // Starts from the saved rest position, so a notice arriving while the banner is lowered does
    // not push it further down.
    t.set_localPosition(noticeStart);
    m_noVideoAds->SetActive(true);
    engine::Ref<engine::GameObject> banner(m_noVideoAds);
    // Slides down for half a second, stays for two and slides back for half a second, so a notice
    // lasts three seconds in all. Both targets derive from noticeStart, not from the current
    // position.
    noticeSequence_ = engine::DOTween::Sequence()
                          .Append(engine::DOLocalMoveY(t, noticeStart.y - kNoticeBannerDrop, 0.5f))
                          .AppendInterval(2.f)
                          .Append(engine::DOLocalMoveY(t, noticeStart.y, 0.5f))
                          .AppendCallback([banner] {
                              if (banner) banner->SetActive(false);
                          })
                          .SetTarget(m_noVideoAds);
}

// The amount carried by the event is not used here; the controller generates the moves, then the
// special bullet pool is updated.
void GameSceneMenu::OnAddMoves(int) {
    GameController::GenerateMoves();
    GameController::OnUpdateSpecialBulletPool();
}

}  // namespace hexpop
