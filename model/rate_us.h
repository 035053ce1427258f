#pragma once
// RateUs: when the game asks the player to rate it. Once, when the menu opens with the next level
// at the remote LEVEL_SHOW_POPUP_RATE_US: through the platform's review (IS_SHOW_IN_APP_REVIEW)
// or the game's own popup. A player who stays on that level is not asked again on every visit.
// The popup's verdict: a rating below three stars (the slider's whole part) closes it; three or
// more thank the player and offer the game's page.

#include <string>

namespace hexpop::RateUs {

enum class Ask { Nothing, Popup, Review };

/// What the menu does when it opens with `nextLevel` to play.
Ask Due(int nextLevel);
/// The request was made (stored and flushed): Due says Nothing from now on.
void MarkAsked();

/// The slider's value: stars lit (0..5), star i once the value is above 0, 1.2, 2.2, 3.2, 4.2.
int LitStars(float value);
/// The rating thanks the player (whole part of the value 3 or more) rather than closing.
bool Thanks(float value);

/// The remote GAME_PAGE_URL when it is a web page the browser may get (IsWebPageAddress), else
/// "" (logged): the rating's page is never an arbitrary command or file.
std::string GamePage();

}  // namespace hexpop::RateUs
