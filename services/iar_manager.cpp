/*
 * Asks for a review by opening the game's page and tells the caller whether it opened. True means
 * only that the page was opened, not that a review was written; onComplete may be empty.
 */
#include "services/iar_manager.h"

#include <string>

#include "model/rate_us.h"
#include "platform/engine/log.h"
#include "platform/url_opener.h"

namespace hexpop {

bool IARManager::RequestReview(const std::function<void()>& onComplete) {
    const std::string page = RateUs::GamePage();
    if (page.empty()) {
        engine::Debug::Log("in-app review: no game page configured; nothing to open");
        return false;
    }
    std::string error;
    if (!engine::OpenURL(page, error)) {
        engine::Debug::LogError("[ERROR] - " + error);
        return false;
    }
    if (onComplete) onComplete();
    return true;
}

}  // namespace hexpop
