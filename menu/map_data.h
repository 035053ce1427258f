#pragma once
// The level map's records: one LevelNodeData per level slot, six to a LevelPageData, and the
// 188-entry list the map's scroll view shows (top to bottom: a blank page, pages 186 down to 1,
// a blank page). Built up front as plain records; only the visible pages become objects.

#include <array>
#include <vector>

namespace hexpop {

inline constexpr int kLevelPage = 6;     ///< levels on one page
inline constexpr int kLevelPages = 186;  ///< pages holding levels (1116 slots; slot 1116 hidden)
inline constexpr int kMapEntries = kLevelPages + 2;

struct LevelNodeData {
    int index = 0;  ///< level number; 0 on the blank pages
    bool active = false;
    bool interact = false;
    bool isGift = false;
    bool isGiftDrop = false;
    bool isHard = false;
    int activeStarsCount = 0;
    bool isPassed = false;
    bool operator==(const LevelNodeData&) const = default;
};

struct LevelPageData {
    int index = 0;  ///< page number; 0 for a blank page
    std::array<LevelNodeData, kLevelPage> nodes{};
};

/// What the markers of one node depend on.
struct MapMarkerInputs {
    int topLevel = 0;                ///< T, the highest completed level
    bool passLevel = false;          ///< T was raised just now: its stars are still to fly in
    int giftProgressLimit = 8;       ///< G (0: no gift markers)
    int levelGiftDropCountDown = 4;  ///< D (0: no gift-drop markers)
};

/// The node of level `level`, with `stars` stored for it and `hard` from the hard-level list.
LevelNodeData NodeForLevel(int level, const MapMarkerInputs& in, int stars, bool hard);

struct MapData {
    std::vector<LevelPageData> entries;  ///< kMapEntries, top to bottom
    int totalStarsCount = 0;             ///< stars over all nodes, as built
    int currentLevel = 0;                ///< the level whose stars the reward sequence flies in
    int jumpEntry = 0;                   ///< the entry holding the next level to play
};

/// The entry of the page that holds `level` (1 ≤ level ≤ 1116).
int EntryForLevel(int level);

/// Builds the map's records from the model and the remote values, after the level-file scan.
MapData BuildMapData();

/// Stores the map's star count as the player's total when it is larger (the total then needs
/// the menu refreshed); returns whether it did.
bool StoreStarTotal(const MapData& data);

}  // namespace hexpop
