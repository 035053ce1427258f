#pragma once
// PopupType: the kind of every popup of both scenes, stored as int. A scene's popup host shows
// the kinds it hosts and ignores the others.

namespace hexpop {

enum class PopupType : int {
    CoinAds = 1,
    BoosterAds = 2,
    Quest = 3,
    RescueCollection = 4,
    LuckySpin = 5,
    LuckySpinGift = 6,
    TreasureKeys = 7,
    Gift = 8,
    BonusGift3Stars = 9,
    PlayGame = 10,
    LevelStars = 11,
    RateUs = 12,
    NewFeature = 13,
    PauseSetting = 14,
    MovesAds = 15,
    MovesCoin = 16,
    SpecialMovesAds = 17,
    SpecialMovesCoin = 18,
    GiftProgress = 19,
    Piggy = 20,
    OutOfCoin = 21,
    GiftDrop = 22,
    Mask = 23,
    DailyReward = 24,
    IdleChest = 25,
    UnlockSkin = 28,
    Gifts = 30,
    LeaderBoard = 31,
};

}  // namespace hexpop
