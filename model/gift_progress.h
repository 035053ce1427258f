#pragma once
// The gift-progress rules: the bar counts new levels won towards every giftProgressLimit-th one,
// whose win owes the player a coin gift (15, or 45 for a video). The bar stands full from that
// win until the gift is claimed, so a gift left unclaimed (the popup closed with the scene, a
// kill) is still owed at the next level; the claim empties the bar in the save that pays it.
// The popup is popups/popup_gift_progress.*.

namespace hexpop::GiftProgress {

inline constexpr int kGiftCoins = 15;
inline constexpr int kVideoMultiplier = 3;

/// The bar a level starts with: the top level's count past the last multiple of `limit`, or a
/// full bar when `stored` is one (its gift is still owed). A limit of 0 or less has no bar (0).
int ProgressAtLevelStart(int topLevel, int limit, int stored);
/// Stores the bar a level starts with (ProgressAtLevelStart of the stored state); returns it.
int SetUpAtLevelStart();
/// One more new level won: the bar grows by one, saved at once. True when it is now full.
bool CountWin();
/// A gift is owed: the bar is full.
bool Owed();
/// The gift counter: claims made so far (free and plain).
int Claims();
/// The next claim is free (no triple offer yet): fewer claims than the remote free count.
bool FreeClaim();
/// Pays the owed gift of `coins`, empties the bar and (for a free or plain claim, `counted`)
/// counts the claim, in one save; reports the claim on the levels that report it. False, paying
/// nothing, when no gift is owed.
bool Claim(int coins, bool counted, int mapLevel);
/// The triple claim after its video: kGiftCoins × 3 when still owed.
void ClaimTripledForVideo(int mapLevel);

}  // namespace hexpop::GiftProgress
