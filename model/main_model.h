#pragma once
// MainModel: the process-wide model — the player's persisted progress and economy, and the state
// of the level attempt in progress. A static class: it outlives every scene. Reset() returns it to
// its process-start state (process start and every test fixture).

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hubs/booster.h"
#include "hubs/hub_state.h"
#include "hubs/level_result.h"
#include "platform/engine/resources.h"

namespace engine {
class GameObject;
}

namespace hexpop {

class BallObject;

/// Quest kinds (MainModel::player.playerQuestType) that count booster shots rather than bubbles of
/// a colour.
inline constexpr int kQuestBombShots = 6, kQuestBeamShots = 7;

/// The level attempt in progress (not persisted). InitGameInfo resets the part a new attempt
/// starts from; the rest carries over between attempts of one run.
struct LevelAttempt {
    int currentLevel = 0;
    bool startLevel = false;
    bool isShooting = true;
    bool showingPopup = false;
    bool passLevel = false;
    int bulletPool = 0;
    int bulletType = 0;
    int tempBulletCount = 0;
    int movesCount = -1;
    int levelLimit = 10, levelHeight = 10;
    int levelStar1 = 0, levelStar2 = 0, levelMaxScore = 0;
    std::vector<int> definedBulletColor;
    std::vector<int> remainPoolColor;
    int currentScore = 0;
    int bonusScore = 0;
    int levelStars = 0, levelScore = 0;
    int totalQuestProgressCount = 0;
    int FailRetryCounter = 0;
    int FailCounter = 0;
    int levelPauseRetryCount = 0;
    int levelTreasureKeys = 0;
    bool levelAdsAddMove = false;
    bool isChallengeLevel = false;
    bool bombReady = false, beamReady = false;
    bool bombShowNoti = false, beamShowNoti = false;
    /// A booster whose button does nothing this attempt (locked by level or by the tutorial).
    PerBooster<bool> boosterLock;
    bool rainbowInfi = false, lightningInfi = false;
    /// The charges armed at level start (gifts included), one entry each; they cost nothing.
    std::vector<Booster> boostedItem;
    /// Armed from the level-start offer: the next shot of that booster is free.
    PerBooster<bool> boosted;
    bool tutorialGameplayLevel = false, newObjLevel = false, newItemLevel = false,
         newProgressItemLevel = false;
    /// Absent after QuitLevel (the map then shows no result animation).
    std::optional<LevelResult> levelResult;
};

/// The player's persisted progress and economy. Each member's initializer is its stored key's
/// default; the keys, their encodings and who writes them are in model/stored_keys.cpp.
struct PlayerProgress {
    std::vector<int> levelsMoveCount;
    std::vector<int> hardLevels;
    std::vector<int> challengeLevels;
    int playerQuestType = 0, playerQuestProgress = 0, playerQuestObjectiveProgress = 0;
    std::vector<bool> playerSpinProgressClaimed = std::vector<bool>(3, false);
    std::vector<int> playerRescueGirls;
    std::vector<int> playerOldRescueGirls;
    int challengeAttemp = 1;
    int challengeTopLevel = 0;
    int challengeTotalStars = 0;
    int totalCoin = 0;
    int totalStars = 0;
    int topLevel = 0;
    int playerPiggyBalance = 0;
    int playerSpinProgress = 0;
    int playerGiftProgress = 0;
    int playerCoinAdsProgress = 0;
    /// Charges of each booster.
    PerBooster<int> boosterPool;
    bool firstFail = true;
    bool rainbowGifted = false, lightningGifted = false;
    bool questStartUp = true;
    bool canShowNewFeature = true;
    int spinQuantity = 1;
    int keyQuantity = 0;

    bool operator==(const PlayerProgress&) const = default;
};

/// Menu-side counters of this run (not persisted).
struct MenuState {
    int maxLevel = 1115;
    int level3StarsStreak = 0;
    bool onSpinStartUp = true;
    bool challengeStartUp = true;
    bool nextLevelOnClick = false;
    int mainscenePopupCount = -1;
    int challengeMaxLevel = 10;
};

class MainModel {
  public:
    static inline HubState<LevelAttempt> attempt;
    static inline HubState<PlayerProgress> player;
    static inline HubState<MenuState> menu;

    /// Back to the state of a fresh process (nothing loaded from the settings store).
    static void Reset();

    /// Resets the per-attempt state at level start (order as the level flow expects).
    static void InitGameInfo();
    static void UpdateScore(int value) { attempt.currentScore += value; }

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
            case 1:
                return {x - 1, y};
            case 2:
                return {x + p, y + 1};
            case 3:
                return {x + p - 1, y + 1};
            case 4:
                return {x + p, y - 1};
            case 5:
                return {x + p - 1, y - 1};
            default:
                return direction > 5 ? GridPoint{x + p - 1, y - 1} : GridPoint{x + 1, y};
        }
    }
    static std::deque<engine::GameObject*> FindCluster(engine::GameObject* obj, bool matchColor, bool reset,
                                                       bool skip, bool& forceFall);
    static std::deque<engine::GameObject*> FindClusterForGhost(engine::GameObject* ghostObj,
                                                               engine::GameObject* bulletObj, bool matchColor,
                                                               bool reset, bool skip);
    static void ResetRemainPoolColor() { attempt.remainPoolColor.clear(); }
    static void UpdateRemainPoolColor(int color);
    /// The level's text ("Levels/level-" + level), or why there is none (missing, unusable).
    static engine::Resources::TextLoad GetLevelTextAssests(const std::string& level);

    // ------------------------------------------------------------------------------------------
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
    /// Reads the stored map level (default 1) into currentLevel.
    static int GetMapLevel();
    static void SaveMapLevel(int level, bool testLevel = false);
    static int GetLevelStar(int level);
    static void SaveLevelStar(int count);
    static int GetLevelScore();
    static void SaveLevelScore(int score);
    static void UpdateTotalStar(int count);
    /// Level `level`'s move limit (1 ≤ level ≤ maxLevel) becomes `count`; the list is kept at
    /// maxLevel entries (a list stored by an older build is trimmed or padded with 0). Writes the
    /// list when `save` and it changed; returns whether it changed.
    static bool UpdateLevelsMove(int level, int count, bool save = true);
    /// Move limit of `level`; 0 (logged) outside 1 … maxLevel or beyond the filled part of the list.
    static int GetLevelMoves(int level);
    /// Adds `level` to the hard list (the level-file scan adds only levels not yet in it).
    static void UpdateHardLevel(int level, bool save = true);
    /// Removes the first `level` from the hard list; returns whether it was there.
    static bool RemoveHardLevel(int level, bool save = true);
    /// Write the move-limit list and the hard list (the level-file scan, once each per scan).
    static void SaveLevelsMove();
    static void SaveHardLevels();

    // Economy and items.
    static void UpdateTotalCoin(int coin);
    /// Takes `price` coins and adds `amount` charges to the booster's pool.
    static void UpdateSpecialMoves(Booster booster, int price, int amount);
    /// Arms the booster with `count` free charges; a gift (rainbow, lightning) marks it gifted instead.
    static void AddBoostedItems(Booster booster, int count, bool isGifted);
    /// Disarms every booster and drops the armed charges.
    static void ClearBoostedItems();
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
    static int GetQuestObjectiveCount() { return player.playerQuestObjectiveProgress; }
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
        if (menu.mainscenePopupCount <= 6) ++menu.mainscenePopupCount;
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
