#pragma once
// The game's own ad network for the desktop, where no ad SDK exists: cross-promotion of the
// game's content (house ads). app/ makes the services and hands them to engine::AdServices.

#include <memory>

#include "backends/house_ads/house_ad_content.h"
#include "backends/house_ads/house_ad_settings.h"
#include "platform/ad_service.h"

namespace hexpop::houseads {

std::shared_ptr<engine::AdMediationService> MakeHouseMediation(const HouseAdSettings& settings,
                                                               HouseAdContentSource content);
std::shared_ptr<engine::AppOpenAdService> MakeHouseAppOpen(const HouseAdSettings& settings,
                                                           HouseAdContentSource content);

}  // namespace hexpop::houseads
