// MainScene: what runs when the menu opens — the start-up routine that resets the daily features
// and requests the due popups one after the other, the badge routine, the hub refreshes of the
// coin videos, the free spin, the challenge and the quest.

#include <algorithm>
#include <string>

#include "art/ball_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "menu/main_scene.h"
#include "menu/menu_scene_data.h"
#include "model/bonus_gift.h"
#include "model/challenge_day.h"
#include "model/clock.h"
#include "model/coin_videos.h"
#include "model/countdown.h"
#include "model/daily_quest.h"
#include "model/daily_reset.h"
#include "model/daily_reward.h"
#include "model/lucky_spin.h"
#include "model/main_model.h"
#include "model/rate_us.h"
#include "model/remote_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "services/iar_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace MenuSceneData;

constexpr int kSecondsPerDay = 24 * 60 * 60;

// An empty value leaves the text as it was, so callers can show or hide a countdown without
// changing its figures. A null text is ignored, which lets callers pass optional elements
// unchecked.
void ShowText(engine::Text* text, bool shown, const std::string& value = {}) {
    if (!text) return;
    if (!value.empty()) text->text = value;
    // A countdown sits on a pill of its own: the pill comes and goes with it.
    engine::Transform* parent = text->transform().parent();
    // Switches the parent object, and the text itself just when it has no parent. A text passed
    // here therefore needs a parent of its own, or its neighbours would vanish with it.
    ui::Show(parent ? &parent->gameObject() : &text->gameObject(), shown);
}

}  // namespace

engine::Routine MainScene::BadgeRoutine() {
    // Loops once a second for as long as the routine is left running. The badges are left alone
    // while the panel is dimmed for scrolling, but the quest countdown goes on, so it does not
    // jump afterwards.
    for (;;) {
        if (m_isShowUI) ShowBadges();
        ShowQuestTime();
        co_await engine::WaitForSeconds(1);
    }
}

void MainScene::ShowQuestTime() {
    if (!m_questCountdown) return;
    // A new quest comes with the next local day.
    const LocalTime now = GameClock::Current().ToLocal(GameClock::Now());
    // Seconds since local midnight. At 21:30:15 that is 75,600 + 1,800 + 15 = 77,415, which leaves
    // 86,400 - 77,415 = 8,985 seconds, or 2 h 29 min 45 s.
    const int elapsed = now.hour * 3600 + now.minute * 60 + now.second;
    ShowText(m_questCountdown, true, FormatCountdown(kSecondsPerDay - elapsed));
}

engine::Routine MainScene::SchedulePopup(PopupType type, bool sfx) {
    co_await engine::WaitForSeconds(kScheduleDelay);
    // Set before the popup is opened, so code that runs during the opening already sees it.
    MainModel::attempt.showingPopup = true;
    MainController::OpenPopup(type, sfx);
}

engine::Routine MainScene::AskForReview() {
    co_await engine::WaitForSeconds(kScheduleDelay);
    IARManager::RequestReview();
}

engine::Routine MainScene::SelectNextLevel() {
    co_await engine::WaitForSeconds(kScheduleDelay);
    // The level is read after the wait, so it is the map level at that moment and not at the
    // request. The flag is cleared afterwards, so the next opening of the menu does not select a
    // level by itself.
    SelectLevel(MainModel::GetMapLevel());
    MainModel::menu.nextLevelOnClick = false;
}

engine::Routine MainScene::StartUpRoutine() {
    co_await engine::WaitForSeconds(kStartUpDelay);
    // References, not copies: the resets below change the model, and the later tests must see the
    // new values.
    PlayerProgress& p = MainModel::player;
    MenuState& menu = MainModel::menu;
    const int next = MainModel::GetTopLevel() + 1;

    if (MainModel::CanShowDaily() && DailyReward::HasReward())
        StartRoutine(SchedulePopup(PopupType::DailyReward, true));
    m_spinProgressTime = LuckySpin::ResetProgressIfNewDay();
    // Accepts a visit count of zero, so the wheel may open on the first visit, while the quest
    // popup below needs a count above zero.
    if (p.spinQuantity > 0 && MainModel::CanShowLuckySpin() && menu.onSpinStartUp &&
        menu.mainscenePopupCount >= 0)
        StartRoutine(SchedulePopup(PopupType::LuckySpin, true));
    if (MainModel::CanStartQuest()) {
        DailyQuest::StartIfDue(m_questTime, [] { return engine::Random::Range(0, DailyQuest::kTypes); });
        // Not on the first visit of a run: the game has just opened with its own popups.
        if (p.questStartUp && menu.mainscenePopupCount > 0)
            StartRoutine(SchedulePopup(PopupType::Quest, true));
        // Comes after StartIfDue so that the button shows the quest just started. OnUpdateQuest
        // opens the quest popup itself only when questStartUp is clear, and the request above
        // needs it set, so one pass does not ask twice.
        OnUpdateQuest();
    }
    if (MainModel::CanShowChallenge()) OnChallengeShowUp();
    // Due from three keys on.
    if (p.keyQuantity > 2) StartRoutine(SchedulePopup(PopupType::TreasureKeys, true));
    if (BonusGift::TakeIfDue()) StartRoutine(SchedulePopup(PopupType::BonusGift3Stars, true));
    if (const RateUs::Ask ask = RateUs::Due(next); ask != RateUs::Ask::Nothing) {
        // Recorded when the request is made, not when the player answers, so leaving the menu
        // during the delay still counts as having been asked.
        RateUs::MarkAsked();
        StartRoutine(ask == RateUs::Ask::Review ? AskForReview() : SchedulePopup(PopupType::RateUs, true));
    }
    if (MainModel::CanShowPiggy() && p.canShowNewFeature) {
        MainModel::ResetNewFeature(false);
        StartRoutine(SchedulePopup(PopupType::NewFeature, false));
    }
    if (menu.nextLevelOnClick) StartRoutine(SelectNextLevel());

    // The calls to SchedulePopup above have only started routines that wait first. The mask stays
    // a little longer so that the buttons are not pressed in the meantime.
    co_await engine::WaitForSeconds(kStartUpMaskSeconds);
    ui::Show(m_startUpMask, false);
    m_readyToCheckInternet = true;
}

void MainScene::OnUpdateAdsCoin() {
    // Resets without raising updateAdsCoinEvent again, which would land here once more.
    m_adsCoinTime = CoinVideos::ResetIfNewDay();
}

void MainScene::OnUpdateSpin() {
    if (!isActiveAndEnabled()) return;
    if (MainModel::player.spinQuantity > 0) {
        // With a spin in hand there is nothing to count down to. During the countdown's own end
        // action the routine is left to finish by itself, since it would otherwise be stopped from
        // within.
        if (spinCountdown_ && !endingCountdown_) StopRoutine(spinCountdown_);
        ShowText(m_luckySpinTime, false);
        ShowText(m_luckySpinPopupTime, false);
        return;
    }
    // The event can come many times during one wait; starting again each time would leave several
    // routines writing to the same texts.
    if (spinCountdown_) return;  // already counting
    ShowText(m_luckySpinTime, true);
    ShowText(m_luckySpinPopupTime, true);
    engine::Ref<MainScene> self(this);
    spinCountdown_ = StartRoutine(RunCountdown(
        LuckySpinCountdown(),
        [self](const std::string& left) {
            if (!self) return;
            ShowText(self->m_luckySpinTime, true, left);
            ShowText(self->m_luckySpinPopupTime, true, left);
        },
        [self] {
            // The spin it grants raises updateSpinEvent, which must not stop this routine.
            if (self) self->endingCountdown_ = true;
            LuckySpin::GrantCountdownTicket();
            // Tested again because listeners of the event have run since the first test. The flag
            // must be cleared here, or later updates could no longer stop a countdown.
            if (self) self->endingCountdown_ = false;
        }));
}

void MainScene::OnUpdateChallenge() {
    if (!MainModel::CanShowChallenge()) return;
    // The reset stands first in the condition so that it runs even when no countdown does. A
    // countdown from the day before is stopped, so that a new one can start below with the new
    // day's time.
    if (ChallengeDay::ResetIfNewDay(m_challengeTime) && challengeCountdown_) StopRoutine(challengeCountdown_);
    if (MainModel::player.challengeAttemp <= 0) {
        if (challengeCountdown_ && !endingCountdown_) StopRoutine(challengeCountdown_);
        if (m_btnChallenge) ui::Show(&m_btnChallenge->gameObject(), false);
        return;
    }
    if (m_btnChallenge) ui::Show(&m_btnChallenge->gameObject(), true);
    // Comes after the button has been shown, so an inactive scene still gets the right button
    // state and just starts no routine.
    if (challengeCountdown_ || !isActiveAndEnabled()) return;
    engine::Ref<MainScene> self(this);
    challengeCountdown_ = StartRoutine(RunCountdown(
        ChallengeCountdown(),
        [self](const std::string& left) {
            if (self) ShowText(self->m_challengeTimeText, true, left);
        },
        [self] {
            // Taking the attempt raises updateChallengeEvent, which must not stop this routine.
            if (self) self->endingCountdown_ = true;
            // With one attempt left this makes it 0, and the event leads back into
            // OnUpdateChallenge, which hides the button but skips the stop because the flag is
            // set.
            MainController::UpdateChallengeAttemp(-1, false);
            if (self) self->endingCountdown_ = false;
        }));
}

void MainScene::OnChallengeShowUp() {
    if (!MainModel::menu.challengeStartUp || !m_btnChallenge) return;
    // Cleared at once, so the entrance does not play again on the next call.
    MainModel::menu.challengeStartUp = false;
    engine::Transform& button = m_btnChallenge->transform();
    button.set_localScale({0, 0, 1});
    engine::Ref<MainScene> self(this);
    engine::Ref<engine::Button> challenge(m_btnChallenge);
    engine::DOScale(button, 1.f, kChallengeShowSeconds)
        .SetDelay(kChallengeShowDelay)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, challenge] {
            if (!self || !challenge || !self->m_uiPanel) return;
            engine::GameObject* icon = challenge->gameObject().FindChild("icon");
            // The panel's parent is the main content, so the copy lies outside the panel's
            // CanvasGroup and is not dimmed with the buttons.
            engine::Transform* parent = self->m_uiPanel->transform().parent();
            if (!icon || !parent) return;
            // A copy of the icon bursts out of the button over the whole panel.
            engine::GameObject* burst = engine::Instantiate(*icon, parent);
            // The copy has a different parent from the icon, so its world position is set to make
            // it start exactly over the original.
            burst->transform().set_position(icon->transform().position());
            engine::Ref<engine::GameObject> copy(burst);
            engine::DOScale(burst->transform(), engine::Vec3{kIconBurstScale, kIconBurstScale, 1},
                            kIconBurstSeconds);
            // The fade lasts as long as the growth, and its end removes the copy. The Ref guards
            // against the copy having gone earlier with the scene.
            if (auto* image = burst->GetComponent<engine::Image>())
                engine::DOFade(*image, 0.f, kIconBurstSeconds).OnComplete([copy] {
                    if (copy) engine::Destroy(copy.get());
                });
        });
}

void MainScene::OnUpdateQuest() {
    const PlayerProgress& p = MainModel::player;
    if (p.playerQuestProgress > 2) {
        // The day's three stages are done: no quest until tomorrow.
        if (m_btnQuest) ui::Show(&m_btnQuest->gameObject(), false);
        return;
    }
    if (m_questIcon) {
        const art::BallSprites& balls = art::Balls();
        const int kind = p.playerQuestType;
        // A kind within the plain balls is used as the index of its sprite. This range is tested
        // first, so the two booster kinds must lie outside it; an unknown kind keeps the present
        // icon.
        if (kind >= 0 && kind < static_cast<int>(balls.plain.size()))
            m_questIcon->sprite = balls.plain[static_cast<std::size_t>(kind)];
        else if (kind == kQuestBombShots)
            m_questIcon->sprite = balls.boosterIcon.at(art::kBoosterNames[0]);
        else if (kind == kQuestBeamShots)
            m_questIcon->sprite = balls.boosterIcon.at(art::kBoosterNames[3]);
    }
    const int target = MainModel::QuestObjectiveTarget(p.playerQuestType, p.playerQuestProgress);
    // Keeps the count between 0 and the target: with a target of 20, a progress of 23 shows as
    // 20/20 and one of -1 as 0/20.
    const int count = std::min(std::max(p.playerQuestObjectiveProgress, 0), target);
    if (m_questCount) m_questCount->text = std::to_string(count) + "/" + std::to_string(target);
    // A finished stage opens the popup at once, without the delay of SchedulePopup. While
    // questStartUp is set, the popup is left to StartUpRoutine.
    if (count >= target && !p.questStartUp) {
        MainModel::attempt.showingPopup = true;
        MainController::OpenPopup(PopupType::Quest, true);
    }
}

}  // namespace hexpop
