/*
 * Decides when the menu asks for a rating and how the popup judges the slider, using remote values
 * and one stored flag that MarkAsked sets and Due checks.
 */
#include "model/rate_us.h"

#include <cmath>

#include "model/remote_config.h"
#include "model/stored_keys.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"
#include "platform/url_opener.h"

namespace hexpop::RateUs {

Ask Due(int nextLevel) {
    // The match is exact: a player already past the remote level is not asked.
    if (nextLevel != RemoteConfig::values.levelShowPopupRateUs) return Ask::Nothing;
    if (StoredKeys::Peek(StoredKeys::rateUsAsked)) return Ask::Nothing;
    return RemoteConfig::values.showInAppReview ? Ask::Review : Ask::Popup;
}

void MarkAsked() {
    StoredKeys::Write(StoredKeys::rateUsAsked, true);
    engine::PlayerPrefs::Save();
}

int LitStars(float value) {
    if (!std::isfinite(value) || value <= 0) return 0;
    int lit = 1;
    for (float above : {1.2f, 2.2f, 3.2f, 4.2f})
        if (value > above) ++lit;
    return lit;
}

// This can differ from the stars lit: 2.5 lights three in LitStars, but its whole part is 2, so
// there is no thanks.
bool Thanks(float value) { return std::isfinite(value) && std::floor(value) >= 3; }

std::string GamePage() {
    const std::string& page = RemoteConfig::values.gamePageUrl;
    if (page.empty()) return {};
    if (!engine::IsWebPageAddress(page)) {
        engine::Debug::LogWarning("rating: GAME_PAGE_URL is not an https page; nothing is opened");
        return {};
    }
    return page;
}

}  // namespace hexpop::RateUs
