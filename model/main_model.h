#pragma once
// MainModel: the process-wide model — the player's persisted progress and economy, and the state
// of the level attempt in progress. A static class: it outlives every scene. Reset() returns it to
// its process-start state (process start and every test fixture).

#include <memory>
#include <optional>
#include <deque>
#include <string>
#include <vector>

#include "level/level_result.h"

namespace engine {
class GameObject;
}

namespace hexpop {

class BallObject;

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
    /// upper left); pure arithmetic, no range check.
    static GridPoint NeighbourInDirection(int x, int y, int direction);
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
    // (keys, LoadUserInfo, SaveAllInfo, accessors — see model/main_model_*.cpp)
};

}  // namespace hexpop
