#pragma once
// Audio clips (mono float samples made by art/) and the device a backend plays them on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  ///< mono, -1..1
    float length() const { return samples.empty() ? 0.f : static_cast<float>(samples.size()) / sampleRate; }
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
