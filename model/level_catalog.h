#pragma once
// What the level files say that the map and the menu need without building a board: each
// level's move limit (MainModel::player.levelsMoveCount, entry L-1 for level L) and its hard mark
// (MainModel::player.hardLevels). A file is read the first time a scan reaches it in a process and
// again only when its modification time changes; a scan writes each stored list at most once, and
// only when it changed.

#include <string_view>

namespace hexpop::LevelCatalog {

/// What a scan (or one file's text) changed.
struct ScanResult {
    int filesRead = 0;
    bool movesChanged = false;
    bool hardChanged = false;
};

/// Scans the files of levels `first` … `last` (at most maxLevel + 1, the map's hidden slot) under
/// engine::Resources::root(): each file new to
/// this process or with a new modification time is read into the model. A missing or unreadable
/// file leaves its level as it was. Each list that changed is then written once (no flush).
ScanResult Scan(int first, int last);

/// Applies one level's text to the model in memory: a good "LIMIT a/b" line sets the level's move
/// limit to b (levels 1 … maxLevel; the list is kept at maxLevel entries); "HARD_LEVEL 1/…" adds
/// a level not yet in the hard list (a level once there stays). A malformed LIMIT line is logged
/// and changes nothing.
ScanResult ProcessGameDataFromString(std::string_view mapText, int level);

/// Forgets which files were read, so the next scan reads every file again.
void Forget();

}  // namespace hexpop::LevelCatalog
