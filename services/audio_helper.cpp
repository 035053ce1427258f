/*
 * Finds or adds the object's audio source, plays a clip on it and ties a one-off's lifetime to
 * playback.
 */
#include "services/audio_helper.h"

#include "platform/engine/game_object.h"

namespace hexpop {

void AudioHelper::Awake() { Source(); }

// Points a clone's m_source at its own source instead of the original's.
void AudioHelper::RemapReferences(const engine::CloneMap& map) { map.Remap(m_source); }

engine::AudioSource* AudioHelper::Source() {
    if (!m_source) m_source = GetComponent<engine::AudioSource>();
    return m_source.get();
}

void AudioHelper::Play(const engine::AudioClipPtr& clip, bool loop) {
    engine::AudioSource* source = Source();
    if (!source) source = gameObject().AddComponent<engine::AudioSource>();
    m_source = source;
    source->spatialBlend = 0;
    source->clip = clip;
    source->loop = loop;
    source->Play();
    // A looping sound gets no such routine; its object lives until something else destroys it.
    if (!loop) StartRoutine(DestroyWhenStopped());
}

engine::Routine AudioHelper::DestroyWhenStopped() {
    // Testing m_source first also ends the wait if the source is destroyed early.
    co_await engine::WaitWhile([this] { return m_source && m_source->isPlaying(); });
    engine::Destroy(&gameObject());
}

}  // namespace hexpop
