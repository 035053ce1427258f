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
    player.levelsMoveCount = PrefReader::IntList(K::LEVELS_MOVE_COUNT);
    player.hardLevels = PrefReader::IntList(K::HARD_LEVELS);
    if (player.challengeLevels.empty()) player.challengeLevels = PrefReader::IntList(K::CURRENT_CHALLENGE_LEVELS);

    std::string quest = PrefReader::Text(K::USER_DAILY_QUEST, "-1");
    if (StoredValue::PieceCount(quest) == 3) {
        if (auto triple = StoredValue::DecodeQuest(quest)) {
            player.playerQuestType = (*triple)[0];
            player.playerQuestProgress = (*triple)[1];
            player.playerQuestObjectiveProgress = (*triple)[2];
        } else {
            PrefReader::LogBadValue(K::USER_DAILY_QUEST, quest, "three integers");
        }
    }

    player.playerSpinProgressClaimed.assign(3, false);
    std::string claimed = PrefReader::Text(K::USER_SPIN_PROGRESS_CLAIMED, "-1");
    if (StoredValue::PieceCount(claimed) >= 2) {
        if (auto flags = StoredValue::DecodeSpinClaimed(claimed))
            player.playerSpinProgressClaimed.assign(flags->begin(), flags->end());
        else
            PrefReader::LogBadValue(K::USER_SPIN_PROGRESS_CLAIMED, claimed, "flags 0/1 joined by \",\"");
    }

    player.playerRescueGirls = PrefReader::IntList(K::USER_RESCUE_GIRL);
    player.playerOldRescueGirls = PrefReader::IntList(K::USER_OLD_RESCUE_GIRL);
    player.challengeAttemp = PrefReader::Int(K::CHALLENGE_ATTEMP, 1);
    player.challengeTopLevel = PrefReader::Int(K::CHALLENGE_TOP_LEVEL, 0);
    player.challengeTotalStars = PrefReader::Int(K::USER_CHALLENGE_STAR, 0);
    player.totalCoin = PrefReader::Int(K::USER_COIN, 0);
    player.totalStars = PrefReader::Int(K::USER_STAR, 0);
    player.topLevel = PrefReader::Int(K::TOP_LEVEL, 0);
    player.playerPiggyBalance = PrefReader::Int(K::USER_PIGGY_BALANCE, 0);
    player.playerSpinProgress = PrefReader::Int(K::USER_SPIN_PROGRESS, 0);
    player.playerGiftProgress = PrefReader::Int(K::USER_GIFT_PROGRESS, 0);
    player.playerCoinAdsProgress = PrefReader::Int(K::USER_COIN_ADS_PROGRESS, 0);
    player.boosterPool[Booster::Bomb] = PrefReader::Int(K::USER_BOMB, 0);
    player.boosterPool[Booster::Rainbow] = PrefReader::Int(K::USER_RAINBOW, 0);
    player.boosterPool[Booster::Lightning] = PrefReader::Int(K::USER_LIGHTNING, 0);
    player.boosterPool[Booster::Beam] = PrefReader::Int(K::USER_BEAM, 0);
    player.firstFail = PrefReader::Flag(K::USER_FAIL, true);
    player.rainbowGifted = PrefReader::Flag(K::RAINBOW_GIFT_LEVEL, false);
    player.lightningGifted = PrefReader::Flag(K::LIGHTNING_GIFT_LEVEL, false);
    player.questStartUp = PrefReader::Flag(K::USER_QUEST_RESET, true);
    player.canShowNewFeature = PrefReader::Flag(K::NEW_FEATURE, true);
    player.spinQuantity = PrefReader::Int(K::SPIN_QUANTITY, 1);
    player.keyQuantity = PrefReader::Int(K::KEY_QUANTITY, 0);
}

void MainModel::SaveAllInfo() {
    SetListIfAny(K::CURRENT_CHALLENGE_LEVELS, player.challengeLevels);
    if (!player.playerSpinProgressClaimed.empty())
        SetString(K::USER_SPIN_PROGRESS_CLAIMED, StoredValue::EncodeSpinClaimed(player.playerSpinProgressClaimed));
    SetListIfAny(K::USER_RESCUE_GIRL, player.playerRescueGirls);
    SetListIfAny(K::USER_OLD_RESCUE_GIRL, player.playerOldRescueGirls);
    SetString(K::USER_DAILY_QUEST, StoredValue::EncodeIntList(
                                       {player.playerQuestType, player.playerQuestProgress, player.playerQuestObjectiveProgress}));
    SetInt(K::CHALLENGE_ATTEMP, player.challengeAttemp);
    SetInt(K::USER_CHALLENGE_STAR, player.challengeTotalStars);
    SetInt(K::USER_COIN, player.totalCoin);
    SetInt(K::USER_STAR, player.totalStars);
    SetInt(K::TOP_LEVEL, player.topLevel);
    SetInt(K::USER_PIGGY_BALANCE, player.playerPiggyBalance);
    SetInt(K::USER_SPIN_PROGRESS, player.playerSpinProgress);
    SetInt(K::USER_GIFT_PROGRESS, player.playerGiftProgress);
    SetInt(K::USER_COIN_ADS_PROGRESS, player.playerCoinAdsProgress);
    SetInt(K::USER_BOMB, player.boosterPool[Booster::Bomb]);
    SetInt(K::USER_RAINBOW, player.boosterPool[Booster::Rainbow]);
    SetInt(K::USER_LIGHTNING, player.boosterPool[Booster::Lightning]);
    SetInt(K::USER_BEAM, player.boosterPool[Booster::Beam]);
    SetFlag(K::USER_FAIL, player.firstFail);
    SetFlag(K::USER_QUEST_RESET, player.questStartUp);
    SetFlag(K::NEW_FEATURE, player.canShowNewFeature);
    SetInt(K::SPIN_QUANTITY, player.spinQuantity);
    SetInt(K::KEY_QUANTITY, player.keyQuantity);
    engine::PlayerPrefs::Save();
}

}  // namespace hexpop
