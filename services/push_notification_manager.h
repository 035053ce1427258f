#pragma once
// PushNotificationManager: registers the game for push messages. Made with the loading scene's
// persistent services; it waits frame by frame until the app services are ready
// (SystemVariable::servicesReady), then subscribes to the push service's token and message events
// (subscribing is what registers the device; the handlers need do nothing) and logs it.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace hexpop {

class PushNotificationManager : public engine::Cloneable<PushNotificationManager> {
  public:
    /// The subscriptions are in place.
    bool registered() const { return token_.active() && message_.active(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine Register();

    engine::Subscription token_;
    engine::Subscription message_;
};

}  // namespace hexpop
