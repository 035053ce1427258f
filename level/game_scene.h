#pragma once
// GameScene: the level controller. It runs the flow of one attempt (setup, level-state refresh
// after every shot, board scroll, result check, win with the end bonus, obstacle drop, fail) and
// drives the HUD from the hub's events (booster buttons, notices, add-moves and gift-drop buttons,
// treasure keys).
//
//   game_scene.cpp        setup, hub subscriptions, level-state refresh, board height, result check
//   game_scene_end.cpp    win, bonus, obstacle drop, fail
//   game_scene_hud.cpp    booster buttons, notices, moves watch, keys, gift drop

#include <string>
#include <vector>

#include "launcher/booster_button_model.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class BallObject;
class Shooter;

class GameScene : public engine::Cloneable<GameScene> {
  public:
    // ---- scene elements (the level scene builder fills them) ----
    std::vector<SpecialBullet> specialBullets;  ///< one per booster, in table order
    std::vector<engine::Button*> specialBulletButtons;
    engine::GameObject* m_specialBulletsPanel = nullptr;
    engine::GameObject* m_specialBulletCancel = nullptr;
    engine::GameObject* m_movesPos = nullptr;
    engine::Text* m_textAmmo = nullptr;
    engine::Text* m_textRemain = nullptr;
    engine::Text* m_levelLabel = nullptr;
    engine::GameObject* m_functionPanel = nullptr;
    engine::Button* m_btnPause = nullptr;
    engine::GameObject* m_bombGlow = nullptr;
    engine::Image* m_bombMat = nullptr;
    engine::GameObject* m_beamGlow = nullptr;
    engine::Image* m_beamMat = nullptr;
    engine::GameObject* m_notiBombReady = nullptr;
    engine::GameObject* m_notiBeamReady = nullptr;
    engine::GameObject* m_notiMovesLeft = nullptr;
    engine::GameObject* m_readyPopup = nullptr;
    engine::Text* m_readyText = nullptr;
    engine::GameObject* m_notiQuestProgressPanel = nullptr;
    engine::Image* m_notiQuestType = nullptr;
    engine::Text* m_notiQuestCount = nullptr;
    engine::Button* m_btnAddMovesAds = nullptr;
    engine::Button* m_btnGiftDropAds = nullptr;
    engine::GameObject* treasureKeyPanel = nullptr;
    std::vector<engine::Image*> treasureKeys;
    std::vector<engine::SpritePtr> m_spriteTreasureKeys;  ///< [0] filled, [1] empty
    engine::GameObject* m_popupNoInternet = nullptr;
    engine::GameObject* m_effectWin = nullptr;
    engine::GameObject* m_loadErrorPanel = nullptr;
    engine::Text* m_loadErrorText = nullptr;
    engine::Ref<Shooter> shooter;
    engine::Transform* boardTop = nullptr;  ///< the board object; its y scrolls with the board height

    // ---- state of the attempt ----
    int currentLevel = 0;
    int topLevel = 0;
    int remainBall = 0;
    int levelHeight = 0;
    engine::Vec3 startPos;
    std::vector<int> rescueCollected;
    int questProgressCount = 0;
    bool isSnapping = false;
    bool levelWon = false;
    bool levelFailing = false;

    // ---- flow ----
    void UpdateLevelState();
    void CountDistinct(const std::vector<engine::SpritePtr>& sprites);
    void OnLevelHeightChange();
    void CheckLevelResult(int bulletPool);
    engine::Routine LevelComplete();
    engine::Routine LevelFail();
    engine::Routine BonusScore();
    void CheckRemainObj();
    engine::Routine PlayBallSnapSound();
    void OnRescueTracking(int index);
    void OnLevelLoadFailed(const std::string& message);
    /// The load-error panel's retry button: reload the level scene.
    void RetryLoad();

    // ---- HUD ----
    void OnUpdateSpecialBullet();
    void ChangeBulletType(int type, engine::GameObject* bullet);
    void OnBoostedSpecialBullet(Booster booster, bool isBoosted);
    void DisplaySpecialBulletReady();
    void OnSpecialEffectEnable(engine::GameObject* glow, engine::Image* mat);
    void OnSpecialEffectDisable(engine::GameObject* glow, engine::Image* mat);
    engine::Routine NotiSpecialBulletReady(engine::GameObject* noti, float delay);
    void OnCheckMovesLeft();
    engine::Routine Noti10MovesLeft();
    void ShowReadyPopup();
    void SetUpQuest();
    void OnQuestTraking(int count);
    void OnGiftDrop(float delay);
    void OnUpdateTreasureKey(int value, engine::Transform* icon);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void LevelLoadedSetup();
    void UpdateMovesText();
    void ShowFunctionPanel(bool levelRule);
    void BlinkOn(engine::Image* mat);

    engine::Subscriptions hub_;
    engine::RoutineHandle snapRoutine_;
    engine::RoutineHandle movesNotice_;
    engine::TweenRef boardMove_;
    engine::TweenRef readySequence_;
    engine::TweenRef questSequence_;
    std::vector<engine::TweenRef> blinks_;
    bool introOver_ = false;
};

}  // namespace hexpop
