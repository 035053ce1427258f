/*
 * Starts the shared services, then creates the objects for remote configuration, late loading and
 * notifications, and returns pointers to their components. A guard component sits beside the
 * remote configuration: it records the flow values at start-up and checks them again whenever a
 * configuration is reported as loaded.
 */
#include "menu/persistent_services.h"

#include "hubs/system_controller.h"
#include "level/scene_flow.h"
#include "menu/loader.h"
#include "menu/scenes.h"
#include "model/remote_config_loader.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "services/attribution_manager.h"
#include "services/notification_manager.h"
#include "services/push_notification_manager.h"

namespace hexpop {

namespace {
/// Beside the remote configuration component: when the remote values arrive it puts back the
/// ones the flow cannot use. It subscribes before any scene listener, so none sees them.
class FlowValueGuard : public engine::Cloneable<FlowValueGuard> {
  protected:
    // The snapshot has to precede the fetch, since KeepSane falls back on it. It is taken once, so
    // later loads are also held against these first values.
    void Awake() override {
        before_ = SceneFlow::Current();
        applied_ = SystemController::configLoadedEvt.Subscribe([this] { SceneFlow::KeepSane(before_); });
    }
    // The handler captures this, so the subscription must end with the component.
    void OnDestroy() override { applied_.Reset(); }

  private:
    SceneFlow::GuardedValues before_;
    engine::Subscription applied_;
};
}  // namespace

PersistentServices StartPersistentServices() {
    StartServices();
    PersistentServices made;
    engine::GameObject* config = engine::GameObject::Create("RemoteConfig");
    engine::DontDestroyOnLoad(config);
    // Added before RemoteConfigLoader, so the snapshot and the subscription are in place before
    // that component reports anything.
    config->AddComponent<FlowValueGuard>();
    made.remoteConfig = config->AddComponent<RemoteConfigLoader>();
    made.loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
    engine::GameObject* notifications = engine::GameObject::Create("Notifications");
    engine::DontDestroyOnLoad(notifications);
    made.notifications = notifications->AddComponent<NotificationManager>();
    made.push = notifications->AddComponent<PushNotificationManager>();
    AttributionManager::Create();
    return made;
}

}  // namespace hexpop
