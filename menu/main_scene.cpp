/*
 * Runs the menu by listening to MainController's events and answering them with model updates,
 * popups or a scene change. Awake subscribes first and then calls Init, which also runs again on
 * each load event. Choosing a level takes two steps: SelectLevel stores it and opens the
 * level-start popup, and a later change-scene event starts the move. Both scene moves end in
 * FadeTo. The figures on screen are copies of MainModel's values, so ShowCounters must run again
 * after those change.
 */
#include "menu/main_scene.h"

#include <algorithm>
#include <string>

#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "menu/menu_scene_data.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "services/sound_manager.h"
#include "ui/fade_transition.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
/// A top bar figure, its font shrunk for long figures so it stays inside its pill.
void ShowFigure(engine::Text* text, const std::string& figure) {
    if (!text) return;
    text->text = figure;
    // The floor of 6 characters keeps short figures at the full size of 54; a figure of 9
    // characters gets 54 × 6 / 9 = 36.
    const std::size_t n = std::max(figure.size(), MenuSceneData::kCounterFitChars);
    text->fontSize = MenuSceneData::kCounterFontSize * static_cast<float>(MenuSceneData::kCounterFitChars) /
                     static_cast<float>(n);
}
}  // namespace

void MainScene::Awake() {
    // The callbacks capture this reference and test it before each call, so an event that arrives
    // after the scene is gone does nothing.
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
    // The last popup closed (a reward paid, a purchase made): the top bar catches up.
    hub_ += MainController::onResumeEvent.Subscribe([self] {
        if (self) self->ShowCounters();
    });
    Init();
}

void MainScene::Init() {
    MainController::Init();
    ShowCounters();
    MainModel::ClearBoostedItems();
    MainModel::CountMainScenePopup();
}

void MainScene::ShowCounters() {
    const int top = MainModel::GetTopLevel();
    const int mapLevel = MainModel::GetMapLevel();
    ShowFigure(m_starsText, std::to_string(MainModel::player.totalStars));
    ShowFigure(m_coinText, ui::CoinToString(MainModel::player.totalCoin));
    // The next level is capped at the last one, so a player who has finished every level sees that
    // level's number and not one past it.
    if (m_levelText)
        m_levelText->text = "Level " + std::to_string(std::min(top + 1, MainModel::menu.maxLevel));
    if (m_playLevelText) m_playLevelText->text = "Level " + std::to_string(mapLevel);
}

void MainScene::PlayOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // While a fade is already loading a scene, a further click makes its sound but starts nothing.
    if (fade && fade->loading()) return;
    MainController::LoadGameScene(MainModel::GetMapLevel());
}

void MainScene::SelectLevel(int level) {
    const int top = MainModel::GetTopLevel();
    // A negative level asks for the next one. With 100 levels all done, -1 becomes 101, the check
    // below brings it back to 100, and the final max turns 0 into 1.
    if (level < 0) level = top + 1;
    if (level > MainModel::menu.maxLevel) level = top;
    level = std::max(level, 1);
    MainModel::SaveMapLevel(level, false);
    // The level-start popup's play button confirms (MainController::ChangeGameScene).
    MainController::OpenPopup(PopupType::PlayGame, true);
}

// The level argument is not needed here, since the level was stored earlier. The target comes from
// the build order: from the menu at 1 to the level scene at 2.
void MainScene::ChangeToGameScene(int) { FadeTo(engine::SceneManager::GetActiveScene().buildIndex + 1); }

void MainScene::OnCompleteChallenge(bool reset) {
    MainModel::attempt.isChallengeLevel = !reset;
    FadeTo(engine::SceneManager::GetActiveScene().buildIndex);
}

void MainScene::FadeTo(int sceneIndex) {
    // The button is switched off before the move begins, so a second press cannot ask for another
    // load during the fade.
    if (m_playButton) m_playButton->interactable = false;
    if (fade)
        fade->LoadLevel(sceneIndex);
    else
        engine::SceneManager::LoadScene(sceneIndex);
}

}  // namespace hexpop
