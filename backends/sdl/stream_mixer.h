#pragma once
// The voices played in pieces (the music): each reads its clip while it sounds, a piece per
// mixing call, so a track of a minute costs a few kilobytes instead of its whole samples. The
// SDL mixer calls Mix from its thread (as its music hook) to add them into the sound it makes;
// the rest is called from the game's thread. Converted to the device's format on the way (as
// SDL_mixer's channels are), and added with the same volume scale.

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/audio.h"

namespace engine {

class StreamMixer {
  public:
    /// Mixes into sound of this device format.
    StreamMixer(int frequency, Uint16 format, int channels);
    ~StreamMixer();
    StreamMixer(const StreamMixer&) = delete;
    StreamMixer& operator=(const StreamMixer&) = delete;

    /// Starts `voice` reading `reader` (a clip of `frames` frames at `sampleRate`); false (nothing
    /// started) when its sound cannot be converted to the device's.
    bool Add(VoiceId voice, std::unique_ptr<ClipReader> reader, std::size_t frames, int sampleRate,
             float volume, bool loop);
    /// True while `voice` sounds (a one-shot stops at its end, a loop only when stopped).
    bool Has(VoiceId voice) const;
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    /// Paused voices keep their place and add nothing.
    void Pause(bool paused);

    /// Adds every voice into `stream`: `bytes` of sound in the device's format.
    void Mix(Uint8* stream, int bytes);
    /// The same, as SDL_mixer's music hook (`self` is the mixer).
    static void SDLCALL Hook(void* self, Uint8* stream, int bytes);

  private:
    struct Voice;
    /// Fills the voice's converted sound up to `bytes`; less only at a one-shot's end.
    void Fill(Voice& v, int bytes);

    int frequency_, channels_;
    Uint16 format_;
    mutable std::mutex mutex_;  // the voices, between the game's thread and the mixer's
    std::vector<std::unique_ptr<Voice>> voices_;
    bool paused_ = false;
};

}  // namespace engine
