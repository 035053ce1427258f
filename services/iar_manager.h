#pragma once
// IARManager: the in-app review. On desktop the review flow is the game's page (the remote
// "GAME_PAGE_URL") opened in the browser; with no page configured nothing is asked for.

#include <functional>

namespace hexpop {

class IARManager {
  public:
    /// Asks for a review; `onComplete` runs once the flow has finished without error. A failure
    /// is logged as "[ERROR] - " and its name, and ends the request. False when nothing opened.
    static bool RequestReview(const std::function<void()>& onComplete = {});
};

}  // namespace hexpop
