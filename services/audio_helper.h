#pragma once
// AudioHelper: the component of every sound object; plays its clip and, for a one-off sound,
// destroys its object once the clip has finished.

#include "platform/engine/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace hexpop {

class AudioHelper : public engine::Cloneable<AudioHelper> {
  public:
    engine::Ref<engine::AudioSource> m_source;  ///< the object's audio source

    /// Plays `clip` as 2-D sound, looping or not; a one-off ends its object when it stops.
    void Play(const engine::AudioClipPtr& clip, bool loop);

    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    engine::AudioSource* Source();
    engine::Routine DestroyWhenStopped();
};

}  // namespace hexpop
