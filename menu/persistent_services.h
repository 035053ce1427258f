#pragma once
// The objects the loading scene starts that live for the whole process: the asset catalogue
// and the sound manager (StartServices), the remote configuration component with the real
// service behind it, the Loader that starts the ads late, and the notification managers.

namespace hexpop {

class Loader;
class NotificationManager;
class PushNotificationManager;
class RemoteConfigLoader;

struct PersistentServices {
    RemoteConfigLoader* remoteConfig = nullptr;
    Loader* loader = nullptr;
    NotificationManager* notifications = nullptr;
    PushNotificationManager* push = nullptr;
};

/// Creates them on objects that survive scene changes. The remote values that would break the
/// scene flow are kept at their values from before the fetch (SceneFlow::KeepSane).
PersistentServices StartPersistentServices();

}  // namespace hexpop
