#pragma once
// AudioSource: plays a clip through the engine's AudioDevice. Sound is 2-D only. Playback time is
// real time (unscaled), so a paused game (time scale 0) still plays its sounds; whether a source
// is playing is decided by the clip's length, the same on every backend.

#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/component.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
  public:
    AudioClipPtr clip;
    float volume = 1;  ///< 0..1; edits reach a playing voice within the frame
    bool loop = false;
    bool playOnAwake = true;  ///< play each time the source is enabled
    bool mute = false;
    float spatialBlend = 0;  ///< accepted for the game's set-up; sound is always 2-D

    /// Starts the clip from the beginning (stopping what this source played). A null clip plays
    /// nothing; a disabled source logs a warning and plays nothing.
    void Play();
    /// Stops, then starts the clip after `seconds` of real time; isPlaying holds while it waits.
    void PlayDelayed(float seconds);
    /// Plays `clip` once on its own voice at volume × volumeScale; isPlaying does not count it.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    /// Stops the clip, a pending delayed start and every one-shot of this source.
    void Stop();
    /// Waiting for a delayed start, or within the clip's length (looping clips until Stop).
    bool isPlaying() const;

    /// The volume the device gets: 0 when muted, else volume × the listener volume.
    float effectiveVolume() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSources;
    void StartNow();
    void Tick(double now);
    void SendVolume();

    /// What is playing; a copy of a source starts silent.
    struct Playback {
        int slot = -1;  // index in the audio system while enabled
        VoiceId voice = 0;
        bool playing = false;
        bool looping = false;
        double endsAt = 0;
        double dueAt = -1;  // a delayed start, or < 0
        float sentVolume = -1;
        struct OneShot {
            VoiceId voice;
            double endsAt;
            float scale;
        };
        std::vector<OneShot> oneShots;
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this; }
    } playback_;
};

/// The listener: one volume and pause switch for every source of the running engine.
namespace AudioListener {
float volume();
void set_volume(float volume);
bool pause();
void set_pause(bool paused);
}  // namespace AudioListener

}  // namespace engine
