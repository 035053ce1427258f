#include "menu/map_data.h"

#include <algorithm>
#include <string>

#include "model/level_catalog.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "model/stored_keys.h"
#include "platform/engine/log.h"

namespace hexpop {

namespace {
constexpr int kSlots = kLevelPages * kLevelPage;  // 1116: the last one is laid out but hidden

// A remote value below 0 switches its marker off, as 0 does.
int MarkerStep(int value, const char* what) {
    if (value >= 0) return value;
    engine::Debug::LogWarning(std::string("map: ") + what + " is " + std::to_string(value) +
                              "; its markers are off");
    return 0;
}
}  // namespace

LevelNodeData NodeForLevel(int level, const MapMarkerInputs& in, int stars, bool hard) {
    // Wide arithmetic: a damaged top level or a huge remote step must not overflow.
    const long long L = level, N = static_cast<long long>(in.topLevel) + 1;
    const long long D = in.levelGiftDropCountDown, G = in.giftProgressLimit;
    LevelNodeData node;
    node.index = level;
    node.active = level >= 1 && level < kSlots;
    node.interact = L < N;
    node.isPassed = L <= N;
    // The first multiple of D above N (x mod 0 = x, so D = 0 marks nothing).
    node.isGiftDrop = D > 0 && L == N + D - N % D;
    node.isGift = G > 0 && L % G == 0 && L >= N && !node.isGiftDrop;
    node.isHard = hard;
    // The stars of a level passed just now are still to fly in.
    node.activeStarsCount = (level == in.topLevel && in.passLevel) ? 0 : std::clamp(stars, 0, 3);
    return node;
}

int EntryForLevel(int level) {
    level = std::clamp(level, 1, kSlots);
    return kLevelPages + 1 - (level + kLevelPage - 1) / kLevelPage;
}

MapData BuildMapData() {
    LevelCatalog::Scan(1, kSlots);

    const int topLevel = std::clamp(MainModel::GetTopLevel(), 0, MainModel::menu.maxLevel);
    const MapMarkerInputs in{
        topLevel, MainModel::attempt.passLevel,
        MarkerStep(RemoteConfig::values.giftProgressLimit, "giftProgressLimit"),
        MarkerStep(RemoteConfig::values.levelGiftDropCountDown, "levelGiftDropCountDown")};
    std::vector<bool> hard(kSlots + 1, false);
    for (int level : MainModel::player.hardLevels)
        if (level >= 1 && level <= kSlots) hard[static_cast<std::size_t>(level)] = true;

    MapData data;
    const auto& result = MainModel::attempt.levelResult;
    data.currentLevel = result ? result->mapLevel : topLevel;
    data.entries.resize(kMapEntries);  // the blank ends stay default pages
    for (int page = 1; page <= kLevelPages; ++page) {
        LevelPageData& entry = data.entries[static_cast<std::size_t>(kLevelPages + 1 - page)];
        entry.index = page;
        for (int i = 0; i < kLevelPage; ++i) {
            const int level = (page - 1) * kLevelPage + 1 + i;
            LevelNodeData& node = entry.nodes[static_cast<std::size_t>(i)];
            node = NodeForLevel(level, in, StoredKeys::Peek(StoredKeys::levelStars, level),
                                hard[static_cast<std::size_t>(level)]);
            data.totalStarsCount += node.activeStarsCount;
        }
    }
    data.jumpEntry = EntryForLevel(topLevel + 1);
    return data;
}

bool StoreStarTotal(const MapData& data) {
    if (MainModel::player.totalStars >= data.totalStarsCount) return false;
    MainModel::UpdateTotalStar(data.totalStarsCount);
    return true;
}

}  // namespace hexpop
