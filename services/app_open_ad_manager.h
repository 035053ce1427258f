#pragma once
// AppOpenAdManager: the full-screen ad shown when the first one loads at start-up and when the
// player brings the game back (AdsManager decides the return). Ads come from a ladder of three ad
// units tried in order; a loaded ad is fresh for four hours of the game's clock (UTC).
// One persistent instance made with the loading scene.

#include <optional>
#include <string>

#include "hubs/hub_state.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace hexpop {

class AppOpenAdManager : public engine::Cloneable<AppOpenAdManager> {
  public:
    static constexpr int kTiers = 3;
    static constexpr double kFreshSeconds = 4 * 3600;

    /// Makes the manager on a new persistent object unless one exists; returns the running one.
    static AppOpenAdManager* Create();
    /// The running instance, or null.
    static AppOpenAdManager* instance() { return s_state.instance; }
    /// Shows a fresh loaded ad; initialises the service first when it is not yet. Without a fresh
    /// ad (a stale one is dropped) it asks for one, to be shown at the next opportunity.
    static void ShowAdIfAvailable();

    // Settings.
    bool configOpenApp = true;    ///< show the first ad that loads
    bool ConfigResumeApp = true;  ///< a return to the game shows an app-open ad, not an interstitial
    std::string ID_TIER_1, ID_TIER_2, ID_TIER_3;  ///< ad units, tried in this order

    // State.
    int tierIndex = 1;
    bool ad = false;                 ///< the service holds a loaded ad
    std::optional<double> loadTime;  ///< when it loaded (seconds since 1970 UTC)
    bool isShowingAd = false;
    bool showFirstOpen = false;  ///< the first load's show decision has been made
    bool m_initStatus = false;

    /// An ad is held and loaded less than four hours ago.
    bool IsAdAvailable() const;
    /// Subscribed to SystemController::initAppOpenEvent.
    void OnInit();
    void LoadAd();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Statics {
        AppOpenAdManager* instance = nullptr;
    };
    static HubState<Statics> s_state;

    void Register();
    const std::string& UnitOf(int tier) const;
    void OnLoaded(bool loaded, const std::string& message);
    void Show();
    /// The shown ad closed or failed: it is gone; the next one loads.
    void Dropped();
    /// Forgets a held ad that is no longer fresh.
    void Discard();

    bool initialising_ = false;
    bool loading_ = false;
    bool showPending_ = false;  ///< asked the service to show; no answer yet
    engine::Subscription init_;
};

inline HubState<AppOpenAdManager::Statics> AppOpenAdManager::s_state;

}  // namespace hexpop
