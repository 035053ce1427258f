#pragma once
// SystemController: the start-up event hub. The loading flow raises these; the ad, app-open ad
// and attribution managers and whoever waits for the remote values listen.

#include "hubs/hub_state.h"

namespace hexpop {

class SystemController {
  public:
    static inline HubEvent<> initAppOpenEvent;
    static inline HubEvent<> initAdsEvent;
    static inline HubEvent<> initAttributionEvent;
    /// Raised once the remote values have been applied.
    static inline HubEvent<> configLoadedEvt;

    static void InitAppOpen() { initAppOpenEvent.Raise(); }
    static void InitAds() { initAdsEvent.Raise(); }
    static void InitAttribution() { initAttributionEvent.Raise(); }
    static void LoadConfigSuccess() { configLoadedEvt.Raise(); }
};

}  // namespace hexpop
