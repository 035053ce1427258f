/*
 * Keeps the process's analytics service in a function-local static; Current lends a plain pointer,
 * null until one is set.
 */
#include "platform/analytics_service.h"

namespace engine::AnalyticsServices {

namespace {
std::shared_ptr<AnalyticsService>& Slot() {
    static std::shared_ptr<AnalyticsService> service;
    return service;
}
}  // namespace

void SetService(std::shared_ptr<AnalyticsService> service) { Slot() = std::move(service); }
AnalyticsService* Current() { return Slot().get(); }

}  // namespace engine::AnalyticsServices
