#pragma once
// The component of the loading scene that fetches the remote values once per run:
// stored copies on creation; on the first frame dependencies → defaults → fetch → activate →
// apply → SystemController::LoadConfigSuccess. Completions come through the service's Poll,
// which this component calls every frame, so nothing is touched off the main thread.

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace hexpop {

class RemoteConfigLoader : public engine::Cloneable<RemoteConfigLoader> {
  public:
    enum class Stage {
        Created,
        CheckingDependencies,
        Unavailable,
        RegisteringDefaults,
        Fetching,
        Activating,
        Applied
    };

    Stage stage() const { return stage_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::Routine Sequence();
    Stage stage_ = Stage::Created;
};

}  // namespace hexpop
