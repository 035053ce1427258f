#pragma once
// MainModel: the process-wide model — the player's persisted progress and economy, and the state
// of the level attempt in progress. A static class: it outlives every scene. Reset() returns it to
// its process-start state (process start and every test fixture).

#include <memory>
#include <optional>
#include <deque>
#include <string>
#include <vector>

#include "hubs/level_result.h"

namespace engine {
class GameObject;
}

namespace hexpop {

class BallObject;

/// Quest kinds (MainModel::playerQuestType) that count booster shots rather than bubbles of a
/// colour.
inline constexpr int kQuestBombShots = 6, kQuestBeamShots = 7;

class MainModel {
public:
    /// Back to the state of a fresh process (nothing loaded from the settings store).
    static void Reset();

    // ------------------------------------------------------------------------------------------
    // Level attempt in progress (not persisted unless noted).
    static int currentLevel;
    static bool startLevel;
    static bool isShooting;
    static bool showingPopup;
    static bool passLevel;
    static int bulletPool;
    static int bulletType;
    static int tempBulletCount;
    static int movesCount;
    static int levelLimit, levelHeight;
    static int levelStar1, levelStar2, levelMaxScore;
    static std::vector<int> definedBulletColor;
    static std::vector<int> remainPoolColor;
    static int currentScore;
    static int bonusScore;
    static int levelStars, levelScore;
    static int totalQuestProgressCount;
    static int FailRetryCounter;
    static int FailCounter;
    static int levelPauseRetryCount;
    static int levelTreasureKeys;
    static bool levelAdsAddMove;
    static bool isChallengeLevel;
    static bool bombReady, beamReady;
    static bool bombShowNoti, beamShowNoti;
    static bool bombLock, beamLock, rainbowLock, lightningLock;
    static bool rainbowInfi, lightningInfi;
    static std::vector<std::string> boostedItem;
    static bool bombBoosted, rainbowBoosted, lightningBoosted, beamBoosted;
    static bool tutorialGameplayLevel, newObjLevel, newItemLevel, newProgressItemLevel;
    /// Absent after QuitLevel (the map then shows no result animation).
    static std::optional<LevelResult> levelResult;

    /// Resets the per-attempt state at level start (order as the level flow expects).
    static void InitGameInfo();
    static void UpdateScore(int value) { currentScore += value; }

    // ------------------------------------------------------------------------------------------
    // Board searches and grid helpers (implemented in board/).
    struct GridPoint {
        int x = 0, y = 0;
        bool operator==(const GridPoint&) const = default;
    };
    /// The neighbouring cell in direction 0..5 (right, left, lower right, lower left, upper right,
    /// upper left); pure arithmetic, no range check. Inline: the board's floods call it per cell.
    static constexpr GridPoint NeighbourInDirection(int x, int y, int direction) {
        const int p = ((y % 2) + 2) % 2;  // 1 on odd rows (negative rows too)
        switch (direction) {
            case 1: return {x - 1, y};
            case 2: return {x + p, y + 1};
            case 3: return {x + p - 1, y + 1};
            case 4: return {x + p, y - 1};
            case 5: return {x + p - 1, y - 1};
            default: return direction > 5 ? GridPoint{x + p - 1, y - 1} : GridPoint{x + 1, y};
        }
    }
    static std::deque<engine::GameObject*> FindCluster(engine::GameObject* obj, bool matchColor, bool reset,
                                                       bool skip, bool& forceFall);
    static std::deque<engine::GameObject*> FindClusterForGhost(engine::GameObject* ghostObj,
                                                               engine::GameObject* bulletObj, bool matchColor,
                                                               bool reset, bool skip);
    static void ResetRemainPoolColor() { remainPoolColor.clear(); }
    static void UpdateRemainPoolColor(int color);
    /// The level's text ("Levels/level-" + level), or nothing when it is missing.
    static std::optional<std::string> GetLevelTextAssests(const std::string& level);

    // ------------------------------------------------------------------------------------------
    // Persisted player progress and economy, feature gates (model/).
    // Fields keep the names of their keys' meaning; keys are in model/player_pref_keys.h.
    static std::vector<int> levelsMoveCount;
    static std::vector<int> hardLevels;
    static std::vector<int> challengeLevels;
    static int playerQuestType, playerQuestProgress, playerQuestObjectiveProgress;
    static std::vector<bool> playerSpinProgressClaimed;
    static std::vector<int> playerRescueGirls;
    static std::vector<int> playerOldRescueGirls;
    static int challengeAttemp;
    static int challengeTopLevel;
    static int challengeTotalStars;
    static int totalCoin;
    static int totalStars;
    static int topLevel;
    static int playerPiggyBalance;
    static int playerSpinProgress;
    static int playerGiftProgress;
    static int playerCoinAdsProgress;
    static int bombPool, rainbowPool, lightningPool, beamPool;
    static bool firstFail;
    static bool rainbowGifted, lightningGifted;
    static bool questStartUp;
    static bool canShowNewFeature;
    static int spinQuantity;
    static int keyQuantity;

    // Menu side, not persisted.
    static int maxLevel;
    static int level3StarsStreak;
    static bool onSpinStartUp;
    static bool challengeStartUp;
    static bool nextLevelOnClick;
    static int mainscenePopupCount;
    static int challengeMaxLevel;

    // Loading and saving.
    /// Loads the player's state (once per process, from the loading scene).
    static void LoadConfig() { LoadUserInfo(); }
    /// Reads every persisted field; a stored value that does not decode keeps its default (logged).
    static void LoadUserInfo();
    /// Writes every field SaveAllInfo owns and flushes the settings store.
    static void SaveAllInfo();

    // Map progress and level records.
    static int GetTopLevel();
    static void SaveTopLevel(int level);
    /// Reads "map-level" (default 1) into currentLevel.
    static int GetMapLevel();
    static void SaveMapLevel(int level, bool testLevel = false);
    static int GetLevelStar(int level);
    static void SaveLevelStar(int count);
    static int GetLevelScore();
    static void SaveLevelScore(int score);
    static void UpdateTotalStar(int count);
    static void UpdateLevelsMove(int count);
    /// Move limit of `level`; 0 (logged) beyond the filled part of the list.
    static int GetLevelMoves(int level);
    static void UpdateHardLevel(int level);
    static void RemoveHardLevel(int level);

    // Economy and items.
    static void UpdateTotalCoin(int coin);
    static void UpdateSpecialMoves(const std::string& name, int price, int amount);
    static void AddBoostedItems(const std::string& item, int count, bool isGifted);
    /// The armed flag of a booster; any other name (the empty one) disarms all of them.
    static bool GetBoostedItemsState(const std::string& item);
    static void UpdateTreasureKey(int count);
    static void UpdatePiggyBalance(int value);
    static void UpdateSpinProgress(int value, bool reset);
    static void UpdateGiftProgress(int value, bool reset);
    static void UpdateCoinAdsProgress(int value, bool reset);
    static void SpinProgressClaimed(int index, bool value);
    static void ResetSpinProgressClaimed();

    // Quests, collection, challenge and counters.
    static void UpdateQuestProgress(int questType, int questProgress, int objectiveProgress, bool reset);
    static void ResetDailyQuestPopup(bool reset);
    static int GetQuestObjectiveCount() { return playerQuestObjectiveProgress; }
    /// The objective count the current quest stage asks for (0 past the last stage).
    static int QuestObjectiveTarget(int questType, int questProgress);
    static bool CheckQuestComplete();
    static void UpdateRescueGirlsCollection(int index);
    static void SaveOldRescueGirlsCollection();
    /// Level of challenge step `levelIndex` (capped at 9); 0 (logged) while the set is short.
    static int GetChallengeMapLevel(int levelIndex);
    static int GetChallengeTopLevel();
    static void SaveChallengeTopLevel(int level, bool reset);
    static void UpdateChallengeTotalStar(int count);
    static void UpdateChallengeLevels(int level);
    static int GetChallengeLevelIndex(int level);
    static void UpdateChallengeAttemp(int count);
    static void UpdateFirstFail();
    static void UpdateFailRetry(int count);
    static void UpdateLevelPauseRetryCount(int value, bool reset);
    static void ResetNewFeature(bool active);
    /// One more menu visit: mainscenePopupCount climbs while it is at most 6.
    static void CountMainScenePopup() {
        if (mainscenePopupCount <= 6) ++mainscenePopupCount;
    }

    // Feature gates (T = topLevel, thresholds from RemoteConfig).
    static bool CanShowDaily();
    static bool CanShowLuckySpin();
    static bool CanShowPiggy();
    static bool CanShowChallenge();
    static bool CanShowBonusGift();
    static bool CanStartQuest();
    static bool CanShowGiftDrop();
    static bool CanShowInterstitialNextLevel();
    static bool CanShowInterstitialReplay();
    static bool CanShowInterstitialBackHome();
    static bool CanShowInterstitialRetry();
};

}  // namespace hexpop
