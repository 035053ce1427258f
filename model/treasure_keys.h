#pragma once
// The treasure room's rules: nine chests hiding one booster, one spin ticket and seven coin piles;
// a key opens one chest. A key is spent only when its chest opens, in the same store transaction
// as the chest's prize, so a kill never takes a key without its chest (nor pays a chest twice).
// Coin chests add to a stored purse that is paid on leaving (once or doubled for a video); a purse
// a kill left behind waits in the store and is paid with the next room's. The popup is
// popups/popup_treasure*.

#include <string>
#include <vector>

namespace hexpop::TreasureKeys {

inline constexpr int kChests = 9;
/// Key slots in the room; a larger holding shows its count beside them.
inline constexpr int kSlots = 3;
/// Keys a video gives, and the gauge's steps (one per key used) before one may be watched.
inline constexpr int kKeysPerVideo = 3;
/// The gift code of the spin ticket (a reward index, as every gift code).
inline constexpr int kSpinTicket = 8;

/// The featured booster of an opening: one of 1, 3, 5, 7, uniformly.
int DrawFeatured();
/// The room's gifts: the featured booster, the spin ticket, then a coin code (0, 2, 4, 6,
/// uniformly) per remaining chest.
std::vector<int> DrawGifts(int featured);
/// Takes one of `gifts` uniformly and removes it; -1 when none is left.
int TakeGift(std::vector<int>& gifts);

/// What a chest of gift `code` shows and pays.
struct ChestPrize {
    int picture;      ///< reward index of the picture
    int quantity;     ///< shown as "+quantity"
    int rewardIndex;  ///< paid through the reward popup; -1 for coins (to the purse)
    int coins;        ///< added to the purse
};
ChestPrize PrizeOf(int code);
/// "+100", "+1", "+1 Spin" (the ticket once its chest has opened); "" for a quantity of 0 or less.
std::string PrizeText(int code, bool opened);

/// Keys held.
int Keys();
/// Coins collected from chests and not yet paid.
int Purse();
/// Spends a key on the chest of gift `code` and pays it (a booster or the ticket through the
/// reward popup, coins into the purse), saved together. False, changing nothing, without a key.
bool OpenChest(int code);
/// Pays the purse `multiplier` times through the reward popup and empties it, saved together;
/// returns the coins paid (0 with an empty purse: nothing is asked of the reward popup).
int ClaimPurse(int multiplier);
/// The video's keys: kKeysPerVideo more, saved; reports the video (`videos`: this opening's count).
void GrantVideoKeys(int videos);
/// The doubled claim after its video: pays twice the purse, reports it and closes the room.
void ClaimDoubledForVideo();

}  // namespace hexpop::TreasureKeys
