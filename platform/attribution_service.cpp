/*
 * Keeps the process's attribution service in a function-local static; Current lends a plain
 * pointer, null until one is set.
 */
#include "platform/attribution_service.h"

namespace engine::AttributionServices {

namespace {
std::shared_ptr<AttributionService>& Slot() {
    static std::shared_ptr<AttributionService> service;
    return service;
}
}  // namespace

void SetService(std::shared_ptr<AttributionService> service) { Slot() = std::move(service); }
AttributionService* Current() { return Slot().get(); }

}  // namespace engine::AttributionServices
