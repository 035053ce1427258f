/*
 * Plays clips for the enabled audio sources and keeps their volumes current on the engine's audio
 * device. A source joins a per-engine list when enabled and leaves it when disabled; a per-frame
 * tick over that list starts delayed clips, drops finished ones and sends changed volumes. Ends
 * are reckoned from clip length and the unscaled clock, not by asking the device. The listener's
 * volume lives in the same per-engine system and scales every source.
 */
#include "platform/engine/audio_source.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace engine {

namespace {
// Sixty steps of 1/60 s may sum to just under 1, and without this slack a one-second clip would
// last one frame more.
constexpr double kEpsilon = 1e-6;  // frame times add up in steps of 1/60 s
double Now() { return Engine::Current().time().unscaledTime; }
}  // namespace

/// Every enabled AudioSource; starts delayed clips, ends finished ones and passes on volume edits.
class AudioSources final : public EngineSystem {
  public:
    static AudioSources& Current() { return Engine::Current().System<AudioSources>(); }

    void Add(AudioSource& s) {
        if (s.playback_.slot >= 0) return;
        s.playback_.slot = static_cast<int>(sources_.size());
        sources_.push_back(&s);
    }
    void Remove(AudioSource& s) {
        int i = s.playback_.slot;
        if (i < 0 || i >= static_cast<int>(sources_.size()) || sources_[i] != &s) return;
        // The last source fills the gap: with three listed, removing slot 0 moves slot 2 there.
        // The slot of `s` is cleared last because `s` may itself be the one moved.
        sources_[i] = sources_.back();
        sources_[i]->playback_.slot = i;
        sources_.pop_back();
        s.playback_.slot = -1;
    }
    void Tick(FramePhase phase) override {
        // This phase follows Update and the routines, so their volume edits are heard in the same
        // frame.
        if (phase != FramePhase::AfterUpdate) return;
        double now = Now();
        for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->Tick(now);
    }

    /// A listener change reaches the playing voices at once (a full-screen layer stops the ticks).
    void SendVolumes() {
        for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->SendVolume();
    }

    float volume = 1;
    bool paused = false;

  private:
    std::vector<AudioSource*> sources_;
};

float AudioSource::effectiveVolume() const {
    return mute ? 0.f : std::clamp(volume, 0.f, 1.f) * AudioSources::Current().volume;
}

void AudioSource::OnEnable() {
    AudioSources::Current().Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Stop comes first: once off the list, a looping voice would get no more volume changes.
    Stop();
    AudioSources::Current().Remove(*this);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on '" + gameObject().name() + "' cannot play while disabled");
        return;
    }
    Stop();
    StartNow();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on '" + gameObject().name() + "' cannot play while disabled");
        return;
    }
    Stop();
    if (!clip) return;
    // A negative delay counts as 0, as a `dueAt` below 0 means nothing is waiting. Even a zero
    // delay starts at a tick, not here.
    playback_.dueAt = Now() + std::max(0.f, seconds);
}

void AudioSource::StartNow() {
    Playback& p = playback_;
    // Left set, this would restart the clip on every tick.
    p.dueAt = -1;
    if (!clip) return;
    float v = effectiveVolume();
    p.voice = Engine::Current().audio().Play(clip, v, loop);
    p.sentVolume = v;
    // Set even when the device returned voice 0, so a silent device reports the same playing
    // state.
    p.playing = true;
    // Kept apart from `loop`, which may be edited while the voice runs.
    p.looping = loop;
    p.endsAt = Now() + clip->length();
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!shot) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on '" + gameObject().name() + "' cannot play while disabled");
        return;
    }
    float scale = std::max(0.f, volumeScale);
    VoiceId v = Engine::Current().audio().Play(shot, std::min(1.f, effectiveVolume() * scale), false);
    // The scale is stored uncapped: at volume 0.8 and scale 2 the device gets 1, and after a drop
    // to 0.4 it gets 0.8.
    playback_.oneShots.push_back({v, Now() + shot->length(), scale});
}

void AudioSource::Stop() {
    Playback& p = playback_;
    AudioDevice& device = Engine::Current().audio();
    if (p.voice) device.Stop(p.voice);
    for (auto& shot : p.oneShots)
        if (shot.voice) device.Stop(shot.voice);
    p.oneShots.clear();
    p.voice = 0;
    p.playing = false;
    p.dueAt = -1;
}

bool AudioSource::isPlaying() const {
    const Playback& p = playback_;
    if (p.dueAt >= 0) return true;
    return p.playing && (p.looping || Now() + kEpsilon < p.endsAt);
}

void AudioSource::Tick(double now) {
    Playback& p = playback_;
    if (p.dueAt >= 0 && now + kEpsilon >= p.dueAt) StartNow();
    if (p.playing && !p.looping && now + kEpsilon >= p.endsAt) {
        p.playing = false;
        p.voice = 0;
    }
    std::erase_if(p.oneShots, [now](const Playback::OneShot& s) { return now + kEpsilon >= s.endsAt; });
    SendVolume();
}

void AudioSource::SendVolume() {
    Playback& p = playback_;
    float v = effectiveVolume();
    if (v == p.sentVolume) return;
    p.sentVolume = v;
    AudioDevice& device = Engine::Current().audio();
    if (p.playing && p.voice) device.SetVolume(p.voice, v);
    for (auto& shot : p.oneShots)
        if (shot.voice) device.SetVolume(shot.voice, std::min(1.f, v * shot.scale));
}

namespace AudioListener {
float volume() { return AudioSources::Current().volume; }
void set_volume(float v) {
    AudioSources& sources = AudioSources::Current();
    // Stored before sending, since each source reads it back in effectiveVolume.
    sources.volume = std::clamp(v, 0.f, 1.f);
    sources.SendVolumes();
}
bool pause() { return AudioSources::Current().paused; }
void set_pause(bool paused) {
    AudioSources::Current().paused = paused;
    Engine::Current().audio().Pause(paused);
}
}  // namespace AudioListener

}  // namespace engine
