#pragma once
// AttributionManager: starts the install-attribution service when the loading scene raises
// SystemController::initAttributionEvent. Its settings come from app/ (options or environment);
// the credentials are empty unless the player's build is given some.

#include <string>

#include "hubs/hub_state.h"
#include "platform/attribution_service.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace hexpop {

struct AttributionSettings {
    std::string devKey;
    std::string appID;
    bool isDebug = false;
    bool getConversionData = true;
};

class AttributionManager : public engine::Cloneable<AttributionManager> {
  public:
    static inline HubState<AttributionSettings> settings;

    /// Initialises and starts the service (nothing without one).
    void OnInit();

    // The service's answers: logged, and the data dropped.
    static void OnConversionDataSuccess(const engine::AttributionValues& data);
    static void OnConversionDataFail(const std::string& error);
    static void OnAppOpenAttribution(const engine::AttributionValues& data);
    static void OnAppOpenAttributionFailure(const std::string& error);

    /// Made with the loading scene's persistent services and kept across scenes.
    static AttributionManager* Create();

  protected:
    void Awake() override;
    void OnDestroy() override { init_.Reset(); }

  private:
    engine::Subscription init_;
};

}  // namespace hexpop
