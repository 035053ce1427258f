// MainScene: the top bar, the buttons and their handlers, the level selection, the map-scrolling
// dim and the notices. The start-up routine and the daily resets are in main_scene_startup.cpp.

#include "menu/main_scene.h"

#include <algorithm>
#include <string>

#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "menu/map_controller.h"
#include "menu/menu_notices.h"
#include "menu/menu_scene_data.h"
#include "menu/panel_next_obj.h"
#include "model/daily_reset.h"
#include "model/daily_reward.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/network_status.h"
#include "popups/popup_manager.h"
#include "popups/popup_play_game.h"
#include "services/ads_manager.h"
#include "services/iar_manager.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/fade_transition.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace MenuSceneData;

/// Below this next level a return to the menu counts as an interrupted level.
constexpr int kInterruptTrackedLevels = 6;

/// A top bar figure, its font shrunk for long figures so it stays inside its pill.
void ShowFigure(engine::Text* text, const std::string& figure) {
    if (!text) return;
    text->text = figure;
    // The larger of the two lengths divides, so a figure up to kCounterFitChars long keeps the
    // full font size and one twice as long gets half of it.
    const std::size_t n = std::max(figure.size(), kCounterFitChars);
    text->fontSize = kCounterFontSize * static_cast<float>(kCounterFitChars) / static_cast<float>(n);
}

void ShowButton(engine::Button* button, bool shown) {
    if (button) ui::Show(&button->gameObject(), shown);
}

/// Presses `button` as a tap would, when a tap could.
void Press(engine::Button* button) {
    if (button && button->gameObject().activeInHierarchy() && button->IsInteractable()) button->Click();
}
}  // namespace

void MainScene::Awake() {
    m_dailyTime = StoredKeys::Read(DAILY_KEY_TIME);
    m_spinProgressTime = StoredKeys::Read(SPIN_PROGRESS_KEY_TIME);
    m_questTime = StoredKeys::Read(QUEST_KEY_TIME);
    m_challengeTime = StoredKeys::Read(CHALLENGE_KEY_TIME);
    m_adsCoinTime = StoredKeys::Read(ADS_COIN_KEY_TIME);
    // Copied before the subscriptions exist, so it is taken before this scene can show a message;
    // OnNoVideoAds puts it back ahead of each showing.
    if (m_noVideoNotice) m_startPosNoVideo = m_noVideoNotice->m_startPos;
    Subscribe();
    Init();
}

// hub_ collects the subscriptions so that OnDestroy can drop them together. The events belong to
// MainController, not to this scene, so each handler tests its reference before it touches the
// scene.
void MainScene::Subscribe() {
    engine::Ref<MainScene> self(this);
    hub_ += MainController::onLoadMainSceneEvent.Subscribe([self] {
        if (self) self->Init();
    });
    hub_ += MainController::onBackToMainSceneEvent.Subscribe([self](bool reset) {
        if (self) self->OnCompleteChallenge(reset);
    });
    hub_ += MainController::onChangeGameSceneEvent.Subscribe([self](int level) {
        if (self) self->ChangeToGameScene(level);
    });
    hub_ += MainController::onLoadLevelEvent.Subscribe([self](int level) {
        if (self) self->SelectLevel(level);
    });
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    hub_ += MainController::updateChallengeEvent.Subscribe([self] {
        if (self) self->OnUpdateChallenge();
    });
    hub_ += MainController::onChallengeShowUpEvent.Subscribe([self] {
        if (self) self->OnChallengeShowUp();
    });
    hub_ += MainController::updateQuestEvent.Subscribe([self] {
        if (self) self->OnUpdateQuest();
    });
    hub_ += MainController::updateSpinEvent.Subscribe([self] {
        if (self) self->OnUpdateSpin();
    });
    hub_ += MainController::updateAdsCoinEvent.Subscribe([self] {
        if (self) self->OnUpdateAdsCoin();
    });
    // The last popup closed (a reward paid, a purchase made): the top bar catches up.
    hub_ += MainController::onResumeEvent.Subscribe([self] {
        if (self) self->ShowCounters();
    });
}

void MainScene::OnDestroy() {
    hub_.Clear();
    StopAllRoutines();
}

// The content shown follows a flag in MainModel that may have been set before a scene reload. The
// interruption report goes by the next level: a top level of 5 gives 6 and is reported, a top
// level of 6 gives 7 and is not.
void MainScene::Start() {
    StartRoutine(BadgeRoutine());
    StartRoutine(StartUpRoutine());
    SetContentVisibility();
    AdsManager::ShowBanner();
    // A player still among the first levels who is back in the menu left a level unfinished.
    if (MainModel::GetTopLevel() + 1 <= kInterruptTrackedLevels)
        TrackingManager::InterruptLevel(MainModel::GetMapLevel());
}

// Runs from Awake and again on onLoadMainSceneEvent, so a step added here must bear repeating. A
// repeat also clears the boosted items and calls CountMainScenePopup once more.
void MainScene::Init() {
    MainController::Init();
    ShowCounters();
    ShowFeatureButtons();
    SetContentVisibility();
    if (m_panelNextObj) m_panelNextObj->Refresh(MainModel::GetTopLevel());
    MainModel::ClearBoostedItems();
    MainModel::CountMainScenePopup();
}

void MainScene::ShowCounters() {
    const int top = MainModel::GetTopLevel();
    ShowFigure(m_starsText, std::to_string(MainModel::player.totalStars));
    ShowFigure(m_coinText, ui::CoinToString(MainModel::player.totalCoin));
    // Shows the next level, held at maxLevel: a top level of 41 reads Level 42, but Level 41 if
    // maxLevel is 41. m_playLevelText uses the saved map level instead, which can be an earlier
    // level picked on the map.
    if (m_levelText)
        m_levelText->text = "Level " + std::to_string(std::min(top + 1, MainModel::menu.maxLevel));
    if (m_playLevelText) m_playLevelText->text = "Level " + std::to_string(MainModel::GetMapLevel());
}

void MainScene::ShowFeatureButtons() {
    // A day whose three quest stages are done shows no quest button until the next day.
    ShowButton(m_btnQuest, MainModel::CanStartQuest() && MainModel::player.playerQuestProgress <= 2);
    ShowButton(m_btnChallenge, MainModel::CanShowChallenge() && MainModel::player.challengeAttemp > 0);
    // The new-feature popup introduces the piggy bank before its button appears.
    ShowButton(m_btnPiggy, MainModel::CanShowPiggy() && !MainModel::player.canShowNewFeature);
    ShowButton(m_btnDaily, MainModel::CanShowDaily());
    ShowButton(m_btnLuckySpin, MainModel::CanShowLuckySpin());
}

// isChallengeLevel picks one content and hides the other, so it has to be set before this call.
// Because the flag lives in MainModel, it also carries the choice across a scene reload.
void MainScene::SetContentVisibility() {
    const bool challenge = MainModel::attempt.isChallengeLevel;
    ui::Show(m_mainContent, !challenge);
    ui::Show(m_challengeContent, challenge);
}

void MainScene::ShowBadges() {
    for (engine::GameObject* badge : {m_luckySpinBadge, m_dailyBadge, m_piggyBadge, m_rescueBadge})
        ui::Show(badge, false);
    const PlayerProgress& p = MainModel::player;
    ui::Show(m_luckySpinBadge, p.spinQuantity > 0);
    ui::Show(m_dailyBadge, DailyReward::HasReward());
    ui::Show(m_piggyBadge,
             p.playerPiggyBalance >= RemoteConfig::values.piggyMaxBalanceRemote && MainModel::CanShowPiggy());
    // Only the sizes are compared: with 3 rescued and 2 in the old list the badge shows.
    ui::Show(m_rescueBadge, p.playerOldRescueGirls.size() != p.playerRescueGirls.size());
}

// --- buttons ---

void MainScene::OpenFeature(PopupType type) {
    // Set before the popup opens, so code run during OpenPopup already finds the mark; nothing in
    // this method clears it.
    MainModel::attempt.showingPopup = true;
    MainController::OpenPopup(type, true);
}

void MainScene::PlayOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // While a fade is loading a scene, a further tap plays its sound but does not ask for the
    // level again.
    if (fade && fade->loading()) return;
    MainController::LoadGameScene(MainModel::GetMapLevel());
}

void MainScene::QuestOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    OpenFeature(PopupType::Quest);
    TrackingManager::ImpressionOpenQuest();
}

void MainScene::CoinRewardOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    OpenFeature(PopupType::CoinAds);
    TrackingManager::ImpressionOpenRewardedAds();
}

void MainScene::DailyRewardOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    OpenFeature(PopupType::DailyReward);
}

void MainScene::PiggyOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    OpenFeature(PopupType::Piggy);
    TrackingManager::ImpressionOpenPiggy();
}

void MainScene::LuckySpinOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The lucky-spin popup makes it usable again when it closes; without that popup nothing
    // would, so the button only waits while the popup is really there.
    if (m_btnLuckySpin && m_popups && m_popups->IsRegistered(PopupType::LuckySpin))
        m_btnLuckySpin->interactable = false;
    OpenFeature(PopupType::LuckySpin);
    TrackingManager::ImpressionOpenSpin();
}

void MainScene::RescueGirlsOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Saving brings the old list level with the current one, so a later ShowBadges keeps the badge
    // hidden; the direct hide below covers the time until then.
    MainModel::SaveOldRescueGirlsCollection();
    ui::Show(m_rescueBadge, false);
    OpenFeature(PopupType::RescueCollection);
    TrackingManager::ImpressionOpenRescue();
}

void MainScene::ChallengeOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainModel::attempt.isChallengeLevel = true;
    SetContentVisibility();
    TrackingManager::ImpressionOpenChallenge();
}

void MainScene::CloseChallengeOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainModel::attempt.isChallengeLevel = false;
    SetContentVisibility();
}

void MainScene::SettingOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    OpenFeature(PopupType::PauseSetting);
}

void MainScene::RatingOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    IARManager::RequestReview(&TrackingManager::ImpressionInAppReview);
}

// --- hub events ---

void MainScene::SelectLevel(int level) {
    std::string title, description;
    if (MainModel::attempt.isChallengeLevel) {
        // step counts from 0, so step 3 is titled Level 4, or Level 3 when challengeMaxLevel is
        // only 3.
        const int step = MainModel::GetChallengeLevelIndex(level);
        title = "Level " + std::to_string(std::min(step + 1, MainModel::menu.challengeMaxLevel));
        description = "Pop all bubbles";
        engine::Debug::Log("check challenge level: " + std::to_string(level));
    } else {
        const int top = MainModel::GetTopLevel();
        // A negative level asks for the next one. With a top level of 20, -1 becomes 21; if
        // maxLevel is 20 that is too high and falls back to 20. A value that is too high takes the
        // top level, not maxLevel. The last clamp turns 0 into 1, which also covers a player with
        // no level passed.
        if (level < 0) level = top + 1;
        if (level > MainModel::menu.maxLevel) level = top;
        level = std::max(level, 1);
        title = "Level " + std::to_string(level);
        description = "Pop all bubbles in " + std::to_string(MainModel::GetLevelMoves(level)) + " moves!";
    }
    // Saved after the clamping, so outside a challenge the level that GetMapLevel is later asked
    // for is the one named in the title.
    MainModel::SaveMapLevel(level, false);
    // The texts go in before the popup opens. If no popup object is found this step is skipped,
    // and the popup is still requested below.
    if (engine::GameObject* popup = m_popups ? m_popups->PopupObject(PopupType::PlayGame) : nullptr)
        if (auto* play = popup->GetComponent<PopupPlayGame>()) play->SetTexts(title, description);
    // The level-start popup shows the stars and its play button confirms (ChangeGameScene).
    OpenFeature(PopupType::PlayGame);
}

// The level argument is unused: the target is the scene after the current one in build order, so a
// menu at index 1 leads to index 2.
void MainScene::ChangeToGameScene(int) { FadeTo(engine::SceneManager::GetActiveScene().buildIndex + 1); }

void MainScene::OnCompleteChallenge(bool reset) {
    // A true reset brings the menu back on the map, a false one on the challenge screen. The flag
    // must be set before the reload, since the new scene's Start reads it.
    MainModel::attempt.isChallengeLevel = !reset;
    FadeTo(engine::SceneManager::GetActiveScene().buildIndex);
}

void MainScene::FadeTo(int sceneIndex) {
    // Keeps the play button from being pressed again during the fade; it is not enabled again
    // here, as a scene load follows.
    if (m_playButton) m_playButton->interactable = false;
    if (fade)
        fade->LoadLevel(sceneIndex);
    else
        engine::SceneManager::LoadScene(sceneIndex);
}

void MainScene::OnNoVideoAds(const std::string& message) {
    if (!m_noVideoNotice) return;
    m_noVideoNotice->m_startPos = m_startPosNoVideo;
    m_noVideoNotice->Show(message);
}

// --- every frame ---

void MainScene::Update() {
    // Keys work as the buttons do: not under the start-up mask, not behind a popup.
    const bool popupOpen = m_popups && !m_popups->m_prev.empty();
    const bool masked = m_startUpMask && m_startUpMask->activeSelf();
    if (popupOpen || masked) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Home))
        if (MapController* map = MapController::Instance()) map->JumpToNextLevel();
    // Press checks that the button is interactable, so Return does nothing once FadeTo has
    // switched it off.
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) Press(m_playButton);
}

void MainScene::LateUpdate() {
    CheckMapScrolling();
    CheckInternet();
}

void MainScene::CheckMapScrolling() {
    MapController* map = MapController::Instance();
    const bool show = !(map && map->scrolling());
    if (show == m_isShowUI) return;
    m_isShowUI = show;
    // If scrolling stops halfway through the dimming, two fades would work on one alpha, so the
    // old one is ended first. Badges switch at once, without a fade, and ShowBadges works them out
    // afresh when scrolling ends.
    uiFade_.Kill();
    if (show)
        ShowBadges();
    else
        for (engine::GameObject* badge : {m_luckySpinBadge, m_dailyBadge, m_piggyBadge, m_rescueBadge})
            ui::Show(badge, false);
    if (m_uiGroup) uiFade_ = engine::DOFade(*m_uiGroup, show ? 1.f : kDimmedAlpha, kDimSeconds);
}

void MainScene::CheckInternet() {
    if (!m_popupNoInternet || !m_readyToCheckInternet) return;
    // With levelShowNoInternet at 10, a top level of 8 gives 9 and the check is skipped; from 9 on
    // it runs.
    if (MainModel::GetTopLevel() + 1 < RemoteConfig::values.levelShowNoInternet) return;
    const bool offline = !engine::NetworkAvailable();
    // The popup's own active state remembers the last result, so the lines below run only when the
    // connection changes. Going offline sets showingPopup; coming back clears it only when no
    // other popup is open.
    if (offline == m_popupNoInternet->activeSelf()) return;
    m_popupNoInternet->SetActive(offline);
    // Back online, a popup still open keeps its mark.
    if (offline || !m_popups || m_popups->m_prev.empty()) MainModel::attempt.showingPopup = offline;
}

}  // namespace hexpop
