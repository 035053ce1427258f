// Loading and saving the persisted part of MainModel.

#include "model/main_model.h"
#include "model/player_pref_keys.h"
#include "model/pref_reader.h"
#include "model/stored_value.h"
#include "platform/settings_store.h"

namespace hexpop {

namespace {
namespace K = PrefKey;
using engine::PlayerPrefs::SetInt;
using engine::PlayerPrefs::SetString;

void SetFlag(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

// Empty lists are never written: the key keeps what it held.
void SetListIfAny(std::string_view key, const std::vector<int>& list) {
    if (!list.empty()) SetString(key, StoredValue::EncodeIntList(list));
}
}  // namespace

void MainModel::LoadUserInfo() {
    levelsMoveCount = PrefReader::IntList(K::LEVELS_MOVE_COUNT);
    hardLevels = PrefReader::IntList(K::HARD_LEVELS);
    if (challengeLevels.empty()) challengeLevels = PrefReader::IntList(K::CURRENT_CHALLENGE_LEVELS);

    std::string quest = PrefReader::Text(K::USER_DAILY_QUEST, "-1");
    if (StoredValue::PieceCount(quest) == 3) {
        if (auto triple = StoredValue::DecodeQuest(quest)) {
            playerQuestType = (*triple)[0];
            playerQuestProgress = (*triple)[1];
            playerQuestObjectiveProgress = (*triple)[2];
        } else {
            PrefReader::LogBadValue(K::USER_DAILY_QUEST, quest, "three integers");
        }
    }

    playerSpinProgressClaimed.assign(3, false);
    std::string claimed = PrefReader::Text(K::USER_SPIN_PROGRESS_CLAIMED, "-1");
    if (StoredValue::PieceCount(claimed) >= 2) {
        if (auto flags = StoredValue::DecodeSpinClaimed(claimed))
            playerSpinProgressClaimed.assign(flags->begin(), flags->end());
        else
            PrefReader::LogBadValue(K::USER_SPIN_PROGRESS_CLAIMED, claimed, "flags 0/1 joined by \",\"");
    }

    playerRescueGirls = PrefReader::IntList(K::USER_RESCUE_GIRL);
    playerOldRescueGirls = PrefReader::IntList(K::USER_OLD_RESCUE_GIRL);
    challengeAttemp = PrefReader::Int(K::CHALLENGE_ATTEMP, 1);
    challengeTopLevel = PrefReader::Int(K::CHALLENGE_TOP_LEVEL, 0);
    challengeTotalStars = PrefReader::Int(K::USER_CHALLENGE_STAR, 0);
    totalCoin = PrefReader::Int(K::USER_COIN, 0);
    totalStars = PrefReader::Int(K::USER_STAR, 0);
    topLevel = PrefReader::Int(K::TOP_LEVEL, 0);
    playerPiggyBalance = PrefReader::Int(K::USER_PIGGY_BALANCE, 0);
    playerSpinProgress = PrefReader::Int(K::USER_SPIN_PROGRESS, 0);
    playerGiftProgress = PrefReader::Int(K::USER_GIFT_PROGRESS, 0);
    playerCoinAdsProgress = PrefReader::Int(K::USER_COIN_ADS_PROGRESS, 0);
    bombPool = PrefReader::Int(K::USER_BOMB, 0);
    rainbowPool = PrefReader::Int(K::USER_RAINBOW, 0);
    lightningPool = PrefReader::Int(K::USER_LIGHTNING, 0);
    beamPool = PrefReader::Int(K::USER_BEAM, 0);
    firstFail = PrefReader::Flag(K::USER_FAIL, true);
    rainbowGifted = PrefReader::Flag(K::RAINBOW_GIFT_LEVEL, false);
    lightningGifted = PrefReader::Flag(K::LIGHTNING_GIFT_LEVEL, false);
    questStartUp = PrefReader::Flag(K::USER_QUEST_RESET, true);
    canShowNewFeature = PrefReader::Flag(K::NEW_FEATURE, true);
    spinQuantity = PrefReader::Int(K::SPIN_QUANTITY, 1);
    keyQuantity = PrefReader::Int(K::KEY_QUANTITY, 0);
}

void MainModel::SaveAllInfo() {
    SetListIfAny(K::CURRENT_CHALLENGE_LEVELS, challengeLevels);
    if (!playerSpinProgressClaimed.empty())
        SetString(K::USER_SPIN_PROGRESS_CLAIMED, StoredValue::EncodeSpinClaimed(playerSpinProgressClaimed));
    SetListIfAny(K::USER_RESCUE_GIRL, playerRescueGirls);
    SetListIfAny(K::USER_OLD_RESCUE_GIRL, playerOldRescueGirls);
    SetString(K::USER_DAILY_QUEST, StoredValue::EncodeIntList(
                                       {playerQuestType, playerQuestProgress, playerQuestObjectiveProgress}));
    SetInt(K::CHALLENGE_ATTEMP, challengeAttemp);
    SetInt(K::USER_CHALLENGE_STAR, challengeTotalStars);
    SetInt(K::USER_COIN, totalCoin);
    SetInt(K::USER_STAR, totalStars);
    SetInt(K::TOP_LEVEL, topLevel);
    SetInt(K::USER_PIGGY_BALANCE, playerPiggyBalance);
    SetInt(K::USER_SPIN_PROGRESS, playerSpinProgress);
    SetInt(K::USER_GIFT_PROGRESS, playerGiftProgress);
    SetInt(K::USER_COIN_ADS_PROGRESS, playerCoinAdsProgress);
    SetInt(K::USER_BOMB, bombPool);
    SetInt(K::USER_RAINBOW, rainbowPool);
    SetInt(K::USER_LIGHTNING, lightningPool);
    SetInt(K::USER_BEAM, beamPool);
    SetFlag(K::USER_FAIL, firstFail);
    SetFlag(K::USER_QUEST_RESET, questStartUp);
    SetFlag(K::NEW_FEATURE, canShowNewFeature);
    SetInt(K::SPIN_QUANTITY, spinQuantity);
    SetInt(K::KEY_QUANTITY, keyQuantity);
    engine::PlayerPrefs::Save();
}

}  // namespace hexpop
