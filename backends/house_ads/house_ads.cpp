/*
 * Builds the two house services behind their engine interfaces; each call makes a new service with
 * its own copy of the settings, its own clock and its own fill draws.
 */
#include "backends/house_ads/house_ads.h"

#include "backends/house_ads/house_app_open.h"
#include "backends/house_ads/house_mediation.h"

namespace hexpop::houseads {

std::shared_ptr<engine::AdMediationService> MakeHouseMediation(const HouseAdSettings& settings,
                                                               HouseAdContentSource content) {
    return std::make_shared<HouseMediation>(settings, std::move(content));
}

std::shared_ptr<engine::AppOpenAdService> MakeHouseAppOpen(const HouseAdSettings& settings,
                                                           HouseAdContentSource content) {
    return std::make_shared<HouseAppOpen>(settings, std::move(content));
}

}  // namespace hexpop::houseads
