/*
 * Keeps two independent process-wide slots, one for notifications and one for push messaging, both
 * empty until set.
 */
#include "platform/notification_service.h"

namespace engine {

namespace NotificationServices {
namespace {
std::shared_ptr<NotificationService>& Slot() {
    static std::shared_ptr<NotificationService> service;
    return service;
}
}  // namespace
void SetService(std::shared_ptr<NotificationService> service) { Slot() = std::move(service); }
// The pointer does not own the service: a later SetService can destroy the object behind it.
NotificationService* Current() { return Slot().get(); }
}  // namespace NotificationServices

namespace PushMessagingServices {
namespace {
std::shared_ptr<PushMessagingService>& Slot() {
    static std::shared_ptr<PushMessagingService> service;
    return service;
}
}  // namespace
void SetService(std::shared_ptr<PushMessagingService> service) { Slot() = std::move(service); }
PushMessagingService* Current() { return Slot().get(); }
}  // namespace PushMessagingServices

}  // namespace engine
