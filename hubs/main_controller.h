#pragma once
// MainController: the menu-side event hub and command facade. Popup requests, coin and item
// credits, reward popups and scene moves go through it; both scenes' popup hosts listen to it.

#include <any>
#include <string>

#include "hubs/booster.h"
#include "hubs/hub_state.h"
#include "hubs/popup_type.h"

namespace engine {
class GameObject;
}

namespace hexpop {

class MainController {
  public:
    static inline HubEvent<const std::string&> noticeEvent;
    static inline HubEvent<PopupType, const std::any&> openPopupEvent;
    static inline HubEvent<PopupType> closePopupEvent;
    static inline HubEvent<> onResumeEvent;
    static inline HubEvent<> onLoadMainSceneEvent;
    static inline HubEvent<bool> onBackToMainSceneEvent;
    static inline HubEvent<int> onLoadLevelEvent;
    static inline HubEvent<int> onChangeGameSceneEvent;
    static inline HubEvent<int> onShowNewFeature;
    static inline HubEvent<> onGetPiggyEvent;
    static inline HubEvent<> onGiftDropClaimEvent;
    static inline HubEvent<int> addMovesAdsEvent;
    static inline HubEvent<int, int> popupRewardsEvent;
    static inline HubEvent<int> bonusCoinEvent;
    static inline HubEvent<int, engine::GameObject*> bonusItemsEvent;
    static inline HubEvent<int> bonusLuckySpinEvent;
    static inline HubEvent<> updateChallengeEvent;
    static inline HubEvent<> onChallengeShowUpEvent;
    static inline HubEvent<> updateAdsCoinEvent;
    static inline HubEvent<> updateQuestEvent;
    static inline HubEvent<int, int, int> completeQuestEvent;
    static inline HubEvent<> updateTreasureKeyEvent;
    static inline HubEvent<int> onBonusGiftOpenEvent;
    static inline HubEvent<> updateSpinEvent;
    static inline HubEvent<int> openGiftSpinProgressEvent;
    static inline HubEvent<> doLuckySpinEvent;
    static inline HubEvent<int> doCoinAdsEvent;
    static inline HubEvent<> dailyRewardClaimX2Event;

    /// Loads the player's state.
    static void LoadConfig();
    /// Menu music, then the coin-ads, spin and challenge refreshes.
    static void Init();
    /// Popup sound when `sfx`; holds play (isShooting, showingPopup); asks the hosts to open `type`.
    static void OpenPopup(PopupType type, bool sfx);
    static void ClosePopup(PopupType type, bool sfx);
    static void ShowNotice(const std::string& message) { noticeEvent.Raise(message); }
    static void ResumeGame() { onResumeEvent.Raise(); }
    static void LoadMainScene() { onLoadMainSceneEvent.Raise(); }
    static void BackToMainScene(bool reset) { onBackToMainSceneEvent.Raise(reset); }
    static void LoadGameScene(int levelIndex) { onLoadLevelEvent.Raise(levelIndex); }
    /// Asks the menu to fade to the level; a level at or below the top level is a replay.
    static void ChangeGameScene(int level);
    static void UpdateCoin(int coin);
    static void BonusCoin(int coin);
    static void BonusItems(Booster booster, int value, engine::GameObject* go);
    static void BonusSpin(int value);
    /// spinQuantity += quantity (saved by whoever saves next).
    static void UpdateSpin(int quantity);
    static void ShowRewardPopup(int rewardIndex, int value);
    static void ShowNewFeature(int featureIndex) { onShowNewFeature.Raise(featureIndex); }
    static void BreakPiggy() { onGetPiggyEvent.Raise(); }
    static void OpenGiftDrop() { onGiftDropClaimEvent.Raise(); }
    static void UpdateChallengeAttemp(int quantity, bool reset);
    static void ScheduleShowChallengeBtn() { onChallengeShowUpEvent.Raise(); }
    /// Adds the video's moves (MOVES_AMOUNT_ADS) to the launcher's pool; callers pass 3.
    static void AddMovesAds(int amount);
    static void OnBoostedItem(Booster booster);
    static void UpdateAdsCoinProgress(int quantity, bool reset);
    static void UpdateTreasureKey(int key);
    static void OpenBonusGift(int index) { onBonusGiftOpenEvent.Raise(index); }
    static void UpdateQuest() { updateQuestEvent.Raise(); }
    static void CompleteQuest(int type, int oldProgress, int count) {
        completeQuestEvent.Raise(type, oldProgress, count);
    }
    static void OpenGiftSpin(int giftIndex);
    static void DoLuckySpin() { doLuckySpinEvent.Raise(); }
    static void DoCoinAds(int coin) { doCoinAdsEvent.Raise(coin); }
    static void DailyRewardClaimX2() { dailyRewardClaimX2Event.Raise(); }
};

}  // namespace hexpop
