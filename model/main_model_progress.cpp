// MainModel accessors: map progress, level records, economy, quests, challenge and counters.

#include <algorithm>
#include <limits>

#include "model/main_model.h"
#include "model/remote_config.h"
#include "model/stored_keys.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop {

namespace {
namespace Prefs = engine::PlayerPrefs;

// Writes the row of one player field (the fields SaveAllInfo leaves to their own savers).
template <typename T>
void Store(T PlayerProgress::*field) {
    // The row is written from the live player state, so callers assign the field first and call
    // Store after.
    StoredKeys::Save(StoredKeys::RowOf(field), static_cast<const PlayerProgress&>(MainModel::player));
}

// The stored value of one integer field, re-read (a getter's quiet read).
int Stored(int PlayerProgress::*field) { return StoredKeys::Peek(StoredKeys::RowOf(field)); }

// Counters never wrap: a damaged store holding a huge value must not turn a reward into a debt
// (or trip the overflow checker).
int SaturatingAdd(int a, long long b) {
    // Widening before the addition keeps the sum itself from overflowing. Example: 2147483600 plus
    // 100 gives 2147483700 in long long, which the clamp brings down to 2147483647.
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// --- Map progress and level records ---

int MainModel::GetTopLevel() { return player.topLevel = Stored(&PlayerProgress::topLevel); }

void MainModel::SaveTopLevel(int level) {
    // The record climbs one step per call however far ahead level is: with topLevel 5, a call with
    // 9 gives 6. passLevel is set only when the record moves, and a replay of an older level
    // leaves the flag as it was.
    if (player.topLevel < level) {
        ++player.topLevel;
        attempt.passLevel = true;
    }
    SaveAllInfo();
}

// Refreshing currentLevel matters beyond the return value: SaveLevelStar, GetLevelScore and
// SaveLevelScore use it to pick the level whose record they touch.
int MainModel::GetMapLevel() { return attempt.currentLevel = StoredKeys::Peek(StoredKeys::mapLevel); }

void MainModel::SaveMapLevel(int level, bool testLevel) {
    // Ordinary progress stops at the last level: with maxLevel 1115, a request for 1116 stores
    // 1115. Challenge attempts and test levels keep the number they were given. currentLevel does
    // not change here; it follows at the next GetMapLevel.
    if (!attempt.isChallengeLevel && !testLevel) level = std::min(level, menu.maxLevel);
    StoredKeys::Write(StoredKeys::mapLevel, level);
    Prefs::Save();
}

int MainModel::GetLevelStar(int level) {
    // The result also replaces attempt.levelStars, even when level is not the one being played.
    return attempt.levelStars = StoredKeys::Peek(StoredKeys::levelStars, level);
}

void MainModel::SaveLevelStar(int count) {
    attempt.levelStars = count;
    // The count overwrites the stored record even when it is lower, so a caller that wants to keep
    // the best result compares first.
    StoredKeys::Write(StoredKeys::levelStars, attempt.currentLevel, count);
}

int MainModel::GetLevelScore() {
    return attempt.levelScore = StoredKeys::Peek(StoredKeys::levelScore, attempt.currentLevel);
}

void MainModel::SaveLevelScore(int score) {
    attempt.levelScore = score;
    StoredKeys::Write(StoredKeys::levelScore, attempt.currentLevel, score);
}

void MainModel::UpdateTotalStar(int count) {
    player.totalStars = count;
    SaveAllInfo();
}

bool MainModel::UpdateLevelsMove(int level, int count, bool save) {
    if (level < 1 || level > menu.maxLevel) {
        engine::Debug::LogWarning("UpdateLevelsMove: no level " + std::to_string(level));
        return false;
    }
    auto& moves = player.levelsMoveCount;
    const auto size = static_cast<std::size_t>(menu.maxLevel);
    // A list of the wrong length counts as a change by itself, so its repaired form is saved even
    // when the level's count is already right.
    bool changed = moves.size() != size;
    moves.resize(size, 0);
    // The reference is taken after the resize because a resize may move the elements. Levels start
    // at 1, so level 1 lives in slot 0.
    int& slot = moves[static_cast<std::size_t>(level) - 1];
    changed |= slot != count;
    slot = count;
    if (save && changed) SaveLevelsMove();
    return changed;
}

int MainModel::GetLevelMoves(int level) {
    // The test for level < 1 comes first, so the casts to an unsigned size never see a negative
    // number.
    if (level < 1 || level > menu.maxLevel ||
        static_cast<std::size_t>(level) > player.levelsMoveCount.size()) {
        engine::Debug::LogWarning("GetLevelMoves: no move count for level " + std::to_string(level));
        return 0;
    }
    return player.levelsMoveCount[static_cast<std::size_t>(level) - 1];
}

void MainModel::UpdateHardLevel(int level, bool save) {
    player.hardLevels.push_back(level);
    if (save) SaveHardLevels();
}

bool MainModel::RemoveHardLevel(int level, bool save) {
    auto it = std::find(player.hardLevels.begin(), player.hardLevels.end(), level);
    bool found = it != player.hardLevels.end();
    // One entry goes per call; a level listed twice stays hard until it is removed again.
    if (found) player.hardLevels.erase(it);
    if (save) SaveHardLevels();
    return found;
}

void MainModel::SaveLevelsMove() { Store(&PlayerProgress::levelsMoveCount); }
void MainModel::SaveHardLevels() { Store(&PlayerProgress::hardLevels); }

// --- Economy and items ---

void MainModel::UpdateTotalCoin(int coin) {
    player.totalCoin = SaturatingAdd(player.totalCoin, coin);
    SaveAllInfo();
}

void MainModel::UpdateSpecialMoves(Booster booster, int price, int amount) {
    // The price is widened before it is negated, since the lowest int has no positive counterpart.
    // Nothing here checks that the player can pay: 50 coins and a price of 80 leave -30, so the
    // caller must test the balance first.
    player.totalCoin = SaturatingAdd(player.totalCoin, -static_cast<long long>(price));
    player.boosterPool[booster] = SaturatingAdd(player.boosterPool[booster], amount);
    SaveAllInfo();
}

void MainModel::AddBoostedItems(Booster booster, int count, bool isGifted) {
    // Only rainbow and lightning have a gift; any other grant arms the booster.
    if (isGifted && booster == Booster::Rainbow) {
        // A gift sets a persisted flag and writes just that row. The attempt's boosted flag stays
        // untouched on this path.
        player.rainbowGifted = true;
        Store(&PlayerProgress::rainbowGifted);
    } else if (isGifted && booster == Booster::Lightning) {
        player.lightningGifted = true;
        Store(&PlayerProgress::lightningGifted);
    } else {
        attempt.boosted[booster] = true;
    }
    // Gifts and armed boosters alike add one entry per charge. A count of 0 or less adds none, yet
    // the flag above is still set.
    for (int i = 0; i < count; ++i) attempt.boostedItem.push_back(booster);
}

void MainModel::ClearBoostedItems() {
    // Only the attempt's state is dropped; the persisted rainbowGifted and lightningGifted flags
    // survive.
    attempt.boosted = {};
    attempt.boostedItem.clear();
}

void MainModel::UpdateTreasureKey(int count) {
    player.keyQuantity = SaturatingAdd(player.keyQuantity, count);
    SaveAllInfo();
}

void MainModel::UpdatePiggyBalance(int value) {
    // The cap is applied before the floor, so a negative capacity still ends at 0 rather than
    // below it. Example: balance 90 plus 20 with capacity 100 gives 100, while a withdrawal larger
    // than the balance gives 0.
    long long balance = static_cast<long long>(player.playerPiggyBalance) + value;
    balance = std::min<long long>(balance, RemoteConfig::values.piggyMaxBalanceRemote);
    player.playerPiggyBalance = static_cast<int>(std::max<long long>(balance, 0));
    SaveAllInfo();
}

namespace {
// With reset, value becomes the new count instead of being added: a field at 4 and a value of 1
// give 1 with reset and 5 without.
void Progress(int& field, int value, bool reset) { field = reset ? value : SaturatingAdd(field, value); }
}  // namespace

void MainModel::UpdateSpinProgress(int value, bool reset) {
    Progress(player.playerSpinProgress, value, reset);
    SaveAllInfo();
}

void MainModel::UpdateGiftProgress(int value, bool reset) {
    Progress(player.playerGiftProgress, value, reset);
    SaveAllInfo();
}

void MainModel::UpdateCoinAdsProgress(int value, bool reset) {
    Progress(player.playerCoinAdsProgress, value, reset);
    SaveAllInfo();
}

void MainModel::SpinProgressClaimed(int index, bool value) {
    // A stored list may be shorter than the three gifts, so it is padded before it is indexed. A
    // bad index returns before SaveAllInfo, so nothing is written for it.
    if (player.playerSpinProgressClaimed.size() < 3) player.playerSpinProgressClaimed.resize(3, false);
    if (index < 0 || index > 2) {
        engine::Debug::LogWarning("SpinProgressClaimed: no spin gift " + std::to_string(index));
        return;
    }
    player.playerSpinProgressClaimed[static_cast<std::size_t>(index)] = value;
    SaveAllInfo();
}

void MainModel::ResetSpinProgressClaimed() {
    player.playerSpinProgressClaimed.assign(3, false);
    SaveAllInfo();
}

// --- Quests, collection, challenge and counters ---

void MainModel::UpdateQuestProgress(int questType, int questProgress, int objectiveProgress, bool reset) {
    player.playerQuestType = questType;
    player.playerQuestProgress = questProgress;
    // Type and stage are replaced on every call, and only the objective count can accumulate. A
    // caller that moves to another stage passes reset so that the old count does not carry over.
    Progress(player.playerQuestObjectiveProgress, objectiveProgress, reset);
    SaveAllInfo();
}

void MainModel::ResetDailyQuestPopup(bool reset) {
    player.questStartUp = reset;
    SaveAllInfo();
}

int MainModel::QuestObjectiveTarget(int questType, int questProgress) {
    static constexpr int kColour[3] = {100, 200, 300};
    static constexpr int kSpecial[3] = {10, 15, 30};
    // A negative stage is read as the first one. Examples: type 6 at stage 1 asks for 15 shots,
    // and a colour quest at stage 1 asks for 200 bubbles.
    int stage = std::max(questProgress, 0);
    if (stage >= 3) return 0;
    return (questType == 6 || questType == 7) ? kSpecial[stage] : kColour[stage];
}

// The stage test is needed because QuestObjectiveTarget returns 0 past the last stage, which a
// count of 0 would already satisfy. While questStartUp is set, no quest counts as complete.
bool MainModel::CheckQuestComplete() {
    // A finished quest (all three steps claimed) has no objective left to reach.
    return !player.questStartUp && player.playerQuestProgress <= 2 &&
           player.playerQuestObjectiveProgress >=
               QuestObjectiveTarget(player.playerQuestType, player.playerQuestProgress);
}

void MainModel::UpdateRescueGirlsCollection(int index) {
    // Keeping the list free of duplicates is what lets SaveOldRescueGirlsCollection compare sizes.
    if (Contains(player.playerRescueGirls, index)) return;
    player.playerRescueGirls.push_back(index);
    SaveAllInfo();
}

void MainModel::SaveOldRescueGirlsCollection() {
    // Equal sizes are taken to mean nothing new, which holds while the old list contains only
    // entries copied from the current one. Example: {1, 4, 7} against {1, 4} appends 7 and saves.
    if (player.playerRescueGirls.size() == player.playerOldRescueGirls.size()) return;
    for (int index : player.playerRescueGirls)
        if (!Contains(player.playerOldRescueGirls, index)) player.playerOldRescueGirls.push_back(index);
    SaveAllInfo();
}

int MainModel::GetChallengeMapLevel(int levelIndex) {
    // Only the upper end is capped: index 12 reads step 9, while a negative index falls through to
    // the warning.
    int i = std::min(levelIndex, 9);
    if (i < 0 || static_cast<std::size_t>(i) >= player.challengeLevels.size()) {
        engine::Debug::LogWarning("GetChallengeMapLevel: no challenge step " + std::to_string(levelIndex));
        return 0;
    }
    return player.challengeLevels[static_cast<std::size_t>(i)];
}

int MainModel::GetChallengeTopLevel() {
    // The stored value replaces the one in memory, so a change must be stored before this is
    // called, as SaveChallengeTopLevel does.
    return player.challengeTopLevel = Stored(&PlayerProgress::challengeTopLevel);
}

void MainModel::SaveChallengeTopLevel(int level, bool reset) {
    // The reset comes last and overrides the single step, and it may also lower the record.
    // Example: from 3, level 7 gives 4 without reset and 7 with it.
    if (player.challengeTopLevel < level) ++player.challengeTopLevel;
    if (reset) player.challengeTopLevel = level;
    Store(&PlayerProgress::challengeTopLevel);
}

void MainModel::UpdateChallengeTotalStar(int count) {
    player.challengeTotalStars = count;
    SaveAllInfo();
}

void MainModel::UpdateChallengeLevels(int level) {
    // Call order defines the steps, because GetChallengeMapLevel reads the list by position.
    // Duplicates are not filtered.
    player.challengeLevels.push_back(level);
    SaveAllInfo();
}

int MainModel::GetChallengeLevelIndex(int level) {
    auto it = std::find(player.challengeLevels.begin(), player.challengeLevels.end(), level);
    // The position is 0-based, and a level listed twice gives its first step.
    return it == player.challengeLevels.end() ? -1 : static_cast<int>(it - player.challengeLevels.begin());
}

void MainModel::UpdateChallengeAttemp(int count) {
    player.challengeAttemp = count;
    SaveAllInfo();
}

void MainModel::UpdateFirstFail() {
    player.firstFail = false;
    SaveAllInfo();
}

void MainModel::UpdateFailRetry(int count) {
    // The counter stays within 0 to 5: 4 plus 3 gives 5, and a count of -5 or less always brings
    // it back to 0. It lives in the attempt, so nothing is saved.
    attempt.FailRetryCounter = std::clamp(SaturatingAdd(attempt.FailRetryCounter, count), 0, 5);
}

void MainModel::UpdateLevelPauseRetryCount(int value, bool reset) {
    // Without reset the counter rises by exactly one, whatever value holds.
    attempt.levelPauseRetryCount = reset ? value : SaturatingAdd(attempt.levelPauseRetryCount, 1);
}

void MainModel::ResetNewFeature(bool active) {
    player.canShowNewFeature = active;
    SaveAllInfo();
}

}  // namespace hexpop
