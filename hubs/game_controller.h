#pragma once
// GameController: the level scene's event hub. The board, the launcher, scoring, the level flow,
// the HUD, the popups and the tutorial talk to each other only through it. Handlers run
// synchronously in subscription order; an event without handlers does nothing.

#include <string>

#include "hubs/booster.h"
#include "hubs/hub_state.h"
#include "platform/engine/sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexpop {

class GameController {
  public:
    static inline HubEvent<int> onScoreUpdateEvent;
    static inline HubEvent<> onTotalScoreUpdateEvent;
    static inline HubEvent<int, engine::GameObject*> onChangeBulletType;
    static inline HubEvent<int> onShootFinishedEvent;
    static inline HubEvent<float> onNextBulletEvent;
    static inline HubEvent<> onGenerateMovesEvent;
    static inline HubEvent<> onRecolorMovesEvent;
    static inline HubEvent<> onGetMovesLeftEvent;
    static inline HubEvent<int> onQuestProgressEvent;
    static inline HubEvent<int> onRescueGirlEvent;
    static inline HubEvent<float> onLevelGiftDropEvent;
    static inline HubEvent<int> onLevelStarPopupEvent;
    static inline HubEvent<> onGameOverEvent;
    static inline HubEvent<> onLevelCompleteEvent;
    static inline HubEvent<> onPiggyOpenEvent;
    static inline HubEvent<> onLevelResultOpenEvent;
    static inline HubEvent<int> onLevelSetupCompleteEvent;
    static inline HubEvent<> onLevelReadyEvent;
    static inline HubEvent<const std::string&> onTutorialEvent;
    static inline HubEvent<> onTutorialItemEvent;
    static inline HubEvent<> onTutorialGameplayEvent;
    static inline HubEvent<Booster, engine::SpritePtr, const std::string&, int> onSpecialPanelOpenEvent;
    static inline HubEvent<> specialBulletReadyEvent;
    /// Charges of a booster were bought (the launcher loads it).
    static inline HubEvent<Booster> onBoosterBuyMovesEvent;
    static inline HubEvent<> getBallCountEvent;
    static inline HubEvent<> updateLevelHeightEvent;
    static inline HubEvent<> updateSpecialBulletPoolEvent;
    static inline HubEvent<Booster, bool> onBoostedSpecialBulletEvent;
    static inline HubEvent<> resetGridLayoutEvent;
    static inline HubEvent<> updateHexLayoutEvent;
    static inline HubEvent<> clearGridLayoutEvent;
    static inline HubEvent<int, engine::Transform*> updateTreasureKeyEvent;
    static inline HubEvent<> onImpact;
    /// The level file did not load (message names the file, the line and the fault); the level
    /// flow sends the player back with a notice instead of starting a half-built board.
    static inline HubEvent<const std::string&> onLevelLoadFailedEvent;

    /// Level start: in-game music, the per-attempt reset, the key counter.
    static void Init();
    static void UpdateScore(int value);
    static void OnUpdateTotalScore() { onTotalScoreUpdateEvent.Raise(); }
    static void OnChangeBullet(int type, engine::GameObject* bullet);
    static void OnShootFinished(int bulletPool) { onShootFinishedEvent.Raise(bulletPool); }
    static void ToNextBullet(float delay) { onNextBulletEvent.Raise(delay); }
    static void GenerateMoves() { onGenerateMovesEvent.Raise(); }
    static void ReloadMoves() { onRecolorMovesEvent.Raise(); }
    static void GetMovesLeft() { onGetMovesLeftEvent.Raise(); }
    static void TrackingQuestProgress(int count) { onQuestProgressEvent.Raise(count); }
    static void TrackingRescuedGirl(int index) { onRescueGirlEvent.Raise(index); }
    static void OnLevelGiftDrop(float delay) { onLevelGiftDropEvent.Raise(delay); }
    static void StarPopup(int starCount) { onLevelStarPopupEvent.Raise(starCount); }
    static void OnLevelGameOver();
    static void OnLevelComplete();
    static void OnPiggyOpen();
    static void OnLevelResultOpen() { onLevelResultOpenEvent.Raise(); }
    static void OnLevelSetup(int levelHeight) { onLevelSetupCompleteEvent.Raise(levelHeight); }
    static void OnLevelReady() { onLevelReadyEvent.Raise(); }
    static void OnTutorialLevel(const std::string& title) { onTutorialEvent.Raise(title); }
    static void OnTutorialItemLevel() { onTutorialItemEvent.Raise(); }
    static void OnTutorialGameplayLevel() { onTutorialGameplayEvent.Raise(); }
    static void OpenBuySpecialMovesPanel(Booster booster, engine::SpritePtr icon,
                                         const std::string& description, int price) {
        onSpecialPanelOpenEvent.Raise(booster, std::move(icon), description, price);
    }
    static void DisplaySpecialNoti() { specialBulletReadyEvent.Raise(); }
    /// Buys `amount` charges of a booster for `price` coins and raises its buy event.
    static void AddSpecialMoves(Booster booster, int price, int amount);
    static void OnBallCountChange() { getBallCountEvent.Raise(); }
    static void OnLevelHeightChange() { updateLevelHeightEvent.Raise(); }
    static void OnUpdateSpecialBulletPool() { updateSpecialBulletPoolEvent.Raise(); }
    static void UpdateBoosterSpecialMoves(Booster booster, bool active);
    static void ResetGridProperties() { resetGridLayoutEvent.Raise(); }
    static void UpdateGridLayout() { updateHexLayoutEvent.Raise(); }
    static void ClearGridLayout() { clearGridLayoutEvent.Raise(); }
    static void UpdateTreasureKey(int value, engine::Transform* key);
    static void OnImpact() { onImpact.Raise(); }
    static void OnLevelLoadFailed(const std::string& message) { onLevelLoadFailedEvent.Raise(message); }
    static void CompleteLevel();
    static void FailLevel();
    static void QuitLevel();
};

}  // namespace hexpop
