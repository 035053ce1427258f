#pragma once
// Audio through SDL_mixer at 44.1 kHz. The mixer runs in the clips' own format (mono float), so a
// clip is played from its own samples without a second copy; SDL converts the mix for the sound
// card as it goes. A clip the mixer cannot take as it is (another rate, bad samples, a mixer that
// had to open in another format) is converted once, in pieces, and kept per clip. A clip that
// opens a reader of its own (the music) is not held at all: it is read and mixed in pieces while
// it plays (StreamMixer). Without a sound device the mixer stays silent: Play returns 0, nothing
// fails.

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/sdl/stream_mixer.h"
#include "platform/engine/audio.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
  public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 32;

    /// Opens the default sound device (unless `openDevice` is false); logs one line and stays silent
    /// when there is none.
    explicit SdlAudioDevice(bool openDevice = true);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Pause(bool paused) override;

    /// False when no sound device could be opened.
    bool open() const { return open_; }

  private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;  // a converted entry is stale once the clip is gone
        AudioClipPtr shared;                  // a chunk over the clip's own samples keeps it alive;
                                              // stale once no one else holds the clip
        std::vector<std::uint8_t> bytes;      // owned here: Mix_QuickLoad_RAW does not copy
        Mix_Chunk* chunk = nullptr;
        bool stale() const { return shared ? shared.use_count() == 1 : clip.expired(); }
    };
    /// True when the mixer can play `clip`'s samples as they are.
    bool PlaysAsItIs(const AudioClip& clip) const;
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    void DropStaleClips();
    VoiceId NextVoice();
    int ChannelOf(VoiceId voice) const;

    bool open_ = false;
    int frequency_ = kFrequency, channels_ = 2;
    Uint16 format_ = AUDIO_S16SYS;
    std::unordered_map<const AudioClip*, Converted> clips_;
    std::vector<Converted> retired_;        // clips gone while their sound still plays
    std::vector<VoiceId> channelVoice_;     // the voice each mixer channel plays now
    std::unique_ptr<StreamMixer> streams_;  // the voices read in pieces, once the mixer is open
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
