#pragma once
// Audio clips (mono float samples made by art/) and the device a backend plays them on.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A clip's frames read in pieces while it plays, for a clip too long to hold whole (the music).
/// Read runs on the device's mixing thread; each voice has a reader of its own.
class ClipReader {
  public:
    virtual ~ClipReader() = default;
    /// Copies the frames from `at` on into `out`; returns how many (fewer at the end, 0 past it or
    /// when the read fails).
    virtual std::size_t Read(std::size_t at, std::span<float> out) = 0;
};

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    /// Mono, -1..1. A clip made on demand (`render` set) holds none until `Samples()` is first
    /// asked for, so a device that never sounds (the headless one) never pays for them.
    mutable std::vector<float> samples;
    std::size_t frames = 0;                              ///< an on-demand clip's length
    mutable std::function<std::vector<float>()> render;  ///< an on-demand clip's samples, made once
    /// When set, a device that mixes in pieces plays the clip through a reader of its own
    /// (`frames` long) instead of holding its samples; null from it falls back to `Samples()`.
    std::function<std::unique_ptr<ClipReader>()> openStream;

    /// The samples, made now if the clip is on demand (on the thread that plays clips).
    const std::vector<float>& Samples() const {
        if (render) {
            samples = render();
            samples.resize(frames);  // the length announced is the length played
            render = nullptr;
        }
        return samples;
    }
    std::size_t frameCount() const { return render ? frames : samples.size(); }
    float length() const {
        return frameCount() == 0 ? 0.f : static_cast<float>(frameCount()) / static_cast<float>(sampleRate);
    }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

using VoiceId = std::uint32_t;

/// A mixer: the headless one records what was asked, the SDL one plays it.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    /// Starts `clip`; returns 0 when nothing could be played.
    virtual VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void Pause(bool paused) = 0;
};

}  // namespace engine
