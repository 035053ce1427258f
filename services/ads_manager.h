#pragma once
// AdsManager: rewarded videos, interstitials and the banner. Until an ad network is wired in it
// behaves as a mediation service that is never ready: a rewarded video raises the notice
// "No Video ads are available at the moment" and never grants; interstitials and the banner are
// requests that show nothing (they are remembered, so the level flow can be checked).

#include <functional>
#include <string>
#include <vector>

#include "hubs/hub_state.h"

namespace hexpop {

class AdsManager {
  public:
    /// Runs `onRewarded` only after a completed video; with no video ready, raises the notice.
    static void ShowVideoReward(std::function<void()> onRewarded);
    /// True when a rewarded video could be shown now.
    static bool IsVideoRewardReady() { return false; }
    /// Asks for an interstitial at `placement` ("NEXT_LEVEL", "RETRY" …); whether one shows is
    /// this manager's decision.
    static void ShowInterstitial(const std::string& placement);
    static void ShowBanner();
    static void PreloadInterstitial();

    /// Placements asked for since process start (or the last hub reset), in order.
    static const std::vector<std::string>& requestedInterstitials() { return s_requested; }

  private:
    static inline HubState<std::vector<std::string>> s_requested;
};

}  // namespace hexpop
