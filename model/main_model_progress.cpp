// MainModel accessors: map progress, level records, economy, quests, challenge and counters.

#include <algorithm>
#include <cctype>
#include <limits>

#include "model/main_model.h"
#include "model/player_pref_keys.h"
#include "model/remote_config.h"
#include "model/stored_value.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop {

namespace {
namespace K = PrefKey;
namespace Prefs = engine::PlayerPrefs;

// Counters never wrap: a damaged store holding a huge value must not turn a reward into a debt
// (or trip the overflow checker).
int SaturatingAdd(int a, long long b) {
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string Upper(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void WriteList(std::string_view key, const std::vector<int>& list) {
    // "-1" reads back as the empty list, so emptying a list is persisted too.
    Prefs::SetString(key, list.empty() ? std::string("-1") : StoredValue::EncodeIntList(list));
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// --- Map progress and level records ---

int MainModel::GetTopLevel() { return topLevel = Prefs::GetInt(K::TOP_LEVEL, 0); }

void MainModel::SaveTopLevel(int level) {
    if (topLevel < level) {
        ++topLevel;
        passLevel = true;
    }
    SaveAllInfo();
}

int MainModel::GetMapLevel() { return currentLevel = Prefs::GetInt(K::MAP_LEVEL, 1); }

void MainModel::SaveMapLevel(int level, bool testLevel) {
    if (!isChallengeLevel && !testLevel) level = std::min(level, maxLevel);
    Prefs::SetInt(K::MAP_LEVEL, level);
    Prefs::Save();
}

int MainModel::GetLevelStar(int level) { return levelStars = Prefs::GetInt(K::LevelStars(level), 0); }

void MainModel::SaveLevelStar(int count) {
    levelStars = count;
    Prefs::SetInt(K::LevelStars(currentLevel), count);
}

int MainModel::GetLevelScore() { return levelScore = Prefs::GetInt(K::LevelScore(currentLevel), 0); }

void MainModel::SaveLevelScore(int score) {
    levelScore = score;
    Prefs::SetInt(K::LevelScore(currentLevel), score);
}

void MainModel::UpdateTotalStar(int count) {
    totalStars = count;
    SaveAllInfo();
}

void MainModel::UpdateLevelsMove(int count) {
    levelsMoveCount.push_back(count);
    Prefs::SetString(K::LEVELS_MOVE_COUNT, StoredValue::EncodeIntList(levelsMoveCount));
}

int MainModel::GetLevelMoves(int level) {
    if (level < 1 || static_cast<std::size_t>(level) > levelsMoveCount.size()) {
        engine::Debug::LogWarning("GetLevelMoves: no move count for level " + std::to_string(level));
        return 0;
    }
    return levelsMoveCount[static_cast<std::size_t>(level) - 1];
}

void MainModel::UpdateHardLevel(int level) {
    hardLevels.push_back(level);
    WriteList(K::HARD_LEVELS, hardLevels);
}

void MainModel::RemoveHardLevel(int level) {
    if (auto it = std::find(hardLevels.begin(), hardLevels.end(), level); it != hardLevels.end())
        hardLevels.erase(it);
    WriteList(K::HARD_LEVELS, hardLevels);
}

// --- Economy and items ---

void MainModel::UpdateTotalCoin(int coin) {
    totalCoin = SaturatingAdd(totalCoin, coin);
    SaveAllInfo();
}

void MainModel::UpdateSpecialMoves(const std::string& name, int price, int amount) {
    totalCoin = SaturatingAdd(totalCoin, -static_cast<long long>(price));
    std::string upper = Upper(name);
    int* pool = upper == "BOMB"        ? &bombPool
                : upper == "RAINBOW"   ? &rainbowPool
                : upper == "LIGHTNING" ? &lightningPool
                : upper == "BEAM"      ? &beamPool
                                       : nullptr;
    if (pool)
        *pool = SaturatingAdd(*pool, amount);
    else
        engine::Debug::Log("Special bullet not found");
    SaveAllInfo();
}

void MainModel::AddBoostedItems(const std::string& item, int count, bool isGifted) {
    std::string upper = Upper(item);
    if (upper == "BOMB") {
        bombBoosted = true;
    } else if (upper == "RAINBOW") {
        if (isGifted) {
            rainbowGifted = true;
            Prefs::SetInt(K::RAINBOW_GIFT_LEVEL, 1);
        } else {
            rainbowBoosted = true;
        }
    } else if (upper == "LIGHTNING") {
        if (isGifted) {
            lightningGifted = true;
            Prefs::SetInt(K::LIGHTNING_GIFT_LEVEL, 1);
        } else {
            lightningBoosted = true;
        }
    } else if (upper == "BEAM") {
        beamBoosted = true;
    } else {
        engine::Debug::Log("Boosted Items not found");
        return;
    }
    for (int i = 0; i < count; ++i) boostedItem.push_back(upper);
}

bool MainModel::GetBoostedItemsState(const std::string& item) {
    std::string upper = Upper(item);
    if (upper == "BOMB") return bombBoosted;
    if (upper == "RAINBOW") return rainbowBoosted;
    if (upper == "LIGHTNING") return lightningBoosted;
    if (upper == "BEAM") return beamBoosted;
    bombBoosted = rainbowBoosted = lightningBoosted = beamBoosted = false;
    boostedItem.clear();
    return false;
}

void MainModel::UpdateTreasureKey(int count) {
    keyQuantity = SaturatingAdd(keyQuantity, count);
    SaveAllInfo();
}

void MainModel::UpdatePiggyBalance(int value) {
    long long balance = static_cast<long long>(playerPiggyBalance) + value;
    balance = std::min<long long>(balance, RemoteConfig::piggyMaxBalanceRemote);
    playerPiggyBalance = static_cast<int>(std::max<long long>(balance, 0));
    SaveAllInfo();
}

namespace {
void Progress(int& field, int value, bool reset) { field = reset ? value : SaturatingAdd(field, value); }
}  // namespace

void MainModel::UpdateSpinProgress(int value, bool reset) {
    Progress(playerSpinProgress, value, reset);
    SaveAllInfo();
}

void MainModel::UpdateGiftProgress(int value, bool reset) {
    Progress(playerGiftProgress, value, reset);
    SaveAllInfo();
}

void MainModel::UpdateCoinAdsProgress(int value, bool reset) {
    Progress(playerCoinAdsProgress, value, reset);
    SaveAllInfo();
}

void MainModel::SpinProgressClaimed(int index, bool value) {
    if (playerSpinProgressClaimed.size() < 3) playerSpinProgressClaimed.resize(3, false);
    if (index < 0 || index > 2) {
        engine::Debug::LogWarning("SpinProgressClaimed: no spin gift " + std::to_string(index));
        return;
    }
    playerSpinProgressClaimed[static_cast<std::size_t>(index)] = value;
    SaveAllInfo();
}

void MainModel::ResetSpinProgressClaimed() {
    playerSpinProgressClaimed.assign(3, false);
    SaveAllInfo();
}

// --- Quests, collection, challenge and counters ---

void MainModel::UpdateQuestProgress(int questType, int questProgress, int objectiveProgress, bool reset) {
    playerQuestType = questType;
    playerQuestProgress = questProgress;
    Progress(playerQuestObjectiveProgress, objectiveProgress, reset);
    SaveAllInfo();
}

void MainModel::ResetDailyQuestPopup(bool reset) {
    questStartUp = reset;
    SaveAllInfo();
}

int MainModel::QuestObjectiveTarget(int questType, int questProgress) {
    static constexpr int kColour[3] = {100, 200, 300};
    static constexpr int kSpecial[3] = {10, 15, 30};
    int stage = std::max(questProgress, 0);
    if (stage >= 3) return 0;
    return (questType == 6 || questType == 7) ? kSpecial[stage] : kColour[stage];
}

bool MainModel::CheckQuestComplete() {
    return !questStartUp &&
           playerQuestObjectiveProgress >= QuestObjectiveTarget(playerQuestType, playerQuestProgress);
}

void MainModel::UpdateRescueGirlsCollection(int index) {
    if (Contains(playerRescueGirls, index)) return;
    playerRescueGirls.push_back(index);
    SaveAllInfo();
}

void MainModel::SaveOldRescueGirlsCollection() {
    if (playerRescueGirls.size() == playerOldRescueGirls.size()) return;
    for (int index : playerRescueGirls)
        if (!Contains(playerOldRescueGirls, index)) playerOldRescueGirls.push_back(index);
    SaveAllInfo();
}

int MainModel::GetChallengeMapLevel(int levelIndex) {
    int i = std::min(levelIndex, 9);
    if (i < 0 || static_cast<std::size_t>(i) >= challengeLevels.size()) {
        engine::Debug::LogWarning("GetChallengeMapLevel: no challenge step " + std::to_string(levelIndex));
        return 0;
    }
    return challengeLevels[static_cast<std::size_t>(i)];
}

int MainModel::GetChallengeTopLevel() { return challengeTopLevel = Prefs::GetInt(K::CHALLENGE_TOP_LEVEL, 0); }

void MainModel::SaveChallengeTopLevel(int level, bool reset) {
    if (challengeTopLevel < level) ++challengeTopLevel;
    if (reset) challengeTopLevel = level;
    Prefs::SetInt(K::CHALLENGE_TOP_LEVEL, challengeTopLevel);
}

void MainModel::UpdateChallengeTotalStar(int count) {
    challengeTotalStars = count;
    SaveAllInfo();
}

void MainModel::UpdateChallengeLevels(int level) {
    challengeLevels.push_back(level);
    SaveAllInfo();
}

int MainModel::GetChallengeLevelIndex(int level) {
    auto it = std::find(challengeLevels.begin(), challengeLevels.end(), level);
    return it == challengeLevels.end() ? -1 : static_cast<int>(it - challengeLevels.begin());
}

void MainModel::UpdateChallengeAttemp(int count) {
    challengeAttemp = count;
    SaveAllInfo();
}

void MainModel::UpdateFirstFail() {
    firstFail = false;
    SaveAllInfo();
}

void MainModel::UpdateFailRetry(int count) {
    FailRetryCounter = std::clamp(SaturatingAdd(FailRetryCounter, count), 0, 5);
}

void MainModel::UpdateLevelPauseRetryCount(int value, bool reset) {
    levelPauseRetryCount = reset ? value : SaturatingAdd(levelPauseRetryCount, 1);
}

void MainModel::ResetNewFeature(bool active) {
    canShowNewFeature = active;
    SaveAllInfo();
}

}  // namespace hexpop
