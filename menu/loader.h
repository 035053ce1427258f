#pragma once
// Loader: starts the ad SDK late. It lives for the whole process; when the first "Main" or
// "Level" scene is active it stops watching scene changes, waits 5 s of game time and raises
// SystemController::InitAds, so the ads never compete with the loading screen.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace engine {
struct Scene;
}

namespace hexpop {

class Loader : public engine::Cloneable<Loader> {
  public:
    static constexpr float kAdsDelaySeconds = 5;

    /// InitAds has been raised.
    bool adsStarted() const { return adsStarted_; }

  protected:
    void Awake() override;
    void OnDestroy() override { sceneWatch_.Reset(); }

  private:
    void OnSceneLoaded(const engine::Scene& scene);
    engine::Routine StartAdsLater();

    engine::Subscription sceneWatch_;
    bool adsStarted_ = false;
};

}  // namespace hexpop
