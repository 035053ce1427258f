/*
 * Subscribes to push messages once the app services are ready and lets the subscriptions go on
 * destruction. Start launches the Register routine, which waits and then looks the push service
 * up; without one it logs that and ends.
 */
#include "services/push_notification_manager.h"

#include "model/system_variable.h"
#include "platform/engine/log.h"
#include "platform/notification_service.h"

namespace hexpop {

void PushNotificationManager::Start() { StartRoutine(Register()); }

void PushNotificationManager::OnDestroy() {
    token_.Reset();
    message_.Reset();
}

engine::Routine PushNotificationManager::Register() {
    co_await engine::WaitUntil([] { return SystemVariable::flags.servicesReady; });
    engine::PushMessagingService* service = engine::PushMessagingServices::Current();
    if (!service) {
        engine::Debug::Log("push messaging: no push service; not registered");
        co_return;
    }
    // Both subscriptions are kept as members because registered() reads them and OnDestroy resets
    // them.
    token_ = service->SubscribeTokenReceived([](const std::string&) {});
    message_ = service->SubscribeMessageReceived([](const engine::PushMessage&) {});
    engine::Debug::Log("push messaging: initialised");
}

}  // namespace hexpop
