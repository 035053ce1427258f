/*
 * Holds one mediation and one app-open service for the whole process, each in a function-local
 * static that starts out null.
 */
#include "platform/ad_service.h"

namespace engine::AdServices {

namespace {
std::shared_ptr<AdMediationService>& MediationSlot() {
    static std::shared_ptr<AdMediationService> service;
    return service;
}
std::shared_ptr<AppOpenAdService>& AppOpenSlot() {
    static std::shared_ptr<AppOpenAdService> service;
    return service;
}
}  // namespace

void SetMediation(std::shared_ptr<AdMediationService> service) { MediationSlot() = std::move(service); }
void SetAppOpen(std::shared_ptr<AppOpenAdService> service) { AppOpenSlot() = std::move(service); }
// The slot keeps ownership; fetch the pointer again after a Set call, which may destroy the old
// service.
AdMediationService* Mediation() { return MediationSlot().get(); }
AppOpenAdService* AppOpen() { return AppOpenSlot().get(); }

}  // namespace engine::AdServices
