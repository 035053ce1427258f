#pragma once
// SystemController: the start-up event hub. The loading flow raises these; the ad, app-open ad
// and attribution managers and whoever waits for the remote values listen.

#include "platform/engine/event.h"

namespace hexpop {

class SystemController {
  public:
    static engine::Event<> initAppOpenEvent;
    static engine::Event<> initAdsEvent;
    static engine::Event<> initAttributionEvent;
    /// Raised once the remote values have been applied.
    static engine::Event<> configLoadedEvt;

    static void InitAppOpen() { initAppOpenEvent.Raise(); }
    static void InitAds() { initAdsEvent.Raise(); }
    static void InitAttribution() { initAttributionEvent.Raise(); }
    static void LoadConfigSuccess() { configLoadedEvt.Raise(); }

    /// Drops every handler (process start, test fixtures).
    static void Reset();
};

}  // namespace hexpop
