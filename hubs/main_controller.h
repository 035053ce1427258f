#pragma once
// MainController: the menu-side event hub and command facade. Popup requests, coin and item
// credits, reward popups and scene moves go through it; both scenes' popup hosts listen to it.

#include <any>
#include <string>

#include "hubs/booster.h"
#include "platform/engine/event.h"
#include "hubs/popup_type.h"

namespace engine {
class GameObject;
}

namespace hexpop {

class MainController {
public:
    /// Drops every handler of every event (process start, test fixtures).
    static void Reset();

    static engine::Event<const std::string&> noticeEvent;
    static engine::Event<PopupType, const std::any&> openPopupEvent;
    static engine::Event<PopupType> closePopupEvent;
    static engine::Event<> onResumeEvent;
    static engine::Event<> onLoadMainSceneEvent;
    static engine::Event<bool> onBackToMainSceneEvent;
    static engine::Event<int> onLoadLevelEvent;
    static engine::Event<int> onChangeGameSceneEvent;
    static engine::Event<int> onShowNewFeature;
    static engine::Event<> onGetPiggyEvent;
    static engine::Event<> onGiftDropClaimEvent;
    static engine::Event<int> addMovesAdsEvent;
    static engine::Event<int, int> popupRewardsEvent;
    static engine::Event<int> bonusCoinEvent;
    static engine::Event<int, engine::GameObject*> bonusItemsEvent;
    static engine::Event<int> bonusLuckySpinEvent;
    static engine::Event<> updateChallengeEvent;
    static engine::Event<> onChallengeShowUpEvent;
    static engine::Event<> updateAdsCoinEvent;
    static engine::Event<> updateQuestEvent;
    static engine::Event<int, int, int> completeQuestEvent;
    static engine::Event<> updateTreasureKeyEvent;
    static engine::Event<int> onBonusGiftOpenEvent;
    static engine::Event<> updateSpinEvent;
    static engine::Event<int> openGiftSpinProgressEvent;
    static engine::Event<> doLuckySpinEvent;
    static engine::Event<int> doCoinAdsEvent;
    static engine::Event<> dailyRewardClaimX2Event;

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
    static void CompleteQuest(int type, int oldProgress, int count) { completeQuestEvent.Raise(type, oldProgress, count); }
    static void OpenGiftSpin(int giftIndex);
    static void DoLuckySpin() { doLuckySpinEvent.Raise(); }
    static void DoCoinAds(int coin) { doCoinAdsEvent.Raise(coin); }
    static void DailyRewardClaimX2() { dailyRewardClaimX2Event.Raise(); }
};

}  // namespace hexpop
