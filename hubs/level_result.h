#pragma once
// The outcome of one level attempt, left in MainModel for the level map.

namespace hexpop {

struct LevelResult {
    bool isComplete = false;
    int mapLevel = 0;
    int highestStars = 0;
    int currentPlaythroughStars = 0;
};

}  // namespace hexpop
