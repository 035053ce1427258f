/*
 * Plays clips through SDL_mixer by two routes that share one voice numbering. Play sends a clip
 * that can be streamed to the StreamMixer, hooked in as the mixer's music, and others to a mixer
 * channel as a cached chunk. A voice number does not tell its route, so Stop, SetVolume and
 * IsPlaying ask both. Chunks only point at sample memory, which must therefore outlive each
 * channel playing it. If no device opens, open_ stays false and Play returns 0.
 */
#include "backends/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/log.h"

namespace engine {

namespace {
// Scales 0..1 to the mixer's 0..128: 0.5 gives 64 and 1.7 is clamped to 128. NaN and infinity give
// 0, as NaN would pass through the clamp and has no defined rounding.
int MixerVolume(float volume) {
    return std::isfinite(volume)
               ? static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME))
               : 0;
}
}  // namespace

SdlAudioDevice::SdlAudioDevice(bool openDevice) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("audio: no sound device (") + SDL_GetError() +
                          "); the game plays silently");
        return;
    }
    // The clips' own format first (no change allowed: SDL converts for the card); a system that
    // refuses gets the common 16-bit stereo and the clips are converted.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_F32SYS, 1, 1024, nullptr, 0) != 0 &&
        Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("audio: cannot open the mixer (") + Mix_GetError() +
                          "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The mixer may have settled on other values than those asked for; clip conversion and the
    // stream mixer both work from these.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    // Sized by the channels really allocated; 0 marks a channel without a voice.
    channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    streams_ = std::make_unique<StreamMixer>(frequency_, format_, channels_);
    Mix_HookMusic(&StreamMixer::Hook, streams_.get());
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    // Unhooked first so that the audio thread no longer calls into streams_; the channels are then
    // halted before the chunks they read are freed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : clips_) Mix_FreeChunk(converted.chunk);
    for (auto& converted : retired_) Mix_FreeChunk(converted.chunk);
    clips_.clear();
    retired_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::PlaysAsItIs(const AudioClip& clip) const {
    if (format_ != AUDIO_F32SYS || channels_ != 1 || clip.sampleRate != frequency_) return false;
    // One sample out of range is enough to send the clip through conversion, which clamps it.
    return std::all_of(clip.Samples().begin(), clip.Samples().end(),
                       [](float s) { return std::isfinite(s) && s >= -1.f && s <= 1.f; });
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClipPtr& clip) {
    // A live entry at this address is this clip; a dead one belonged to a clip since freed.
    if (auto it = clips_.find(clip.get()); it != clips_.end() && !it->second.clip.expired())
        return it->second.chunk;
    // emplace below would leave an old entry with the same key in place, so stale ones go first.
    DropStaleClips();
    const std::vector<float>& samples = clip->Samples();
    if (samples.empty() || clip->sampleRate <= 0) {
        Debug::LogWarning("audio: clip '" + clip->name + "' has no samples or no sample rate; not played");
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    if (PlaysAsItIs(*clip)) {
        // The chunk reads the clip's own samples without a copy, so the entry holds on to the
        // clip.
        converted.shared = clip;
        converted.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<float*>(samples.data())),
                                            static_cast<Uint32>(samples.size() * sizeof(float)));
        if (!converted.chunk) return nullptr;
        return clips_.emplace(clip.get(), std::move(converted)).first->second.chunk;
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip->sampleRate, format_,
                                                 static_cast<Uint8>(channels_), frequency_);
    if (!stream) {
        Debug::LogWarning("audio: cannot convert clip '" + clip->name + "': " + SDL_GetError());
        return nullptr;
    }
    // In pieces, taking the output as it comes: the stream never holds more than a piece. Small
    // ones: SDL's resampler drops part of a put much larger than a kilobyte.
    constexpr std::size_t kPiece = 256;
    float piece[kPiece];
    auto drain = [&] {
        const int available = SDL_AudioStreamAvailable(stream);
        if (available <= 0) return;
        const std::size_t at = converted.bytes.size();
        // Grows by what is available, then trims to what was read; an error (-1) adds nothing.
        converted.bytes.resize(at + static_cast<std::size_t>(available));
        const int got = SDL_AudioStreamGet(stream, converted.bytes.data() + at, available);
        converted.bytes.resize(at + static_cast<std::size_t>(std::max(got, 0)));
    };
    // 600 samples go in as 256, 256 and 88; a full piece is 1024 bytes.
    for (std::size_t at = 0; at < samples.size(); at += kPiece) {
        const std::size_t n = std::min(kPiece, samples.size() - at);
        for (std::size_t i = 0; i < n; ++i) {
            const float s = samples[at + i];
            piece[i] = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;  // keep bad data quiet
        }
        SDL_AudioStreamPut(stream, piece, static_cast<int>(n * sizeof(float)));
        drain();
    }
    // Releases the tail the resampler still holds back; without it the end of the clip would be
    // missing.
    SDL_AudioStreamFlush(stream);
    drain();
    SDL_FreeAudioStream(stream);
    // Must come before the chunk is made: shrinking may move the bytes, and the chunk keeps a bare
    // pointer to them.
    converted.bytes.shrink_to_fit();
    if (converted.bytes.empty()) return nullptr;
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (!converted.chunk) return nullptr;
    return clips_.emplace(clip.get(), std::move(converted)).first->second.chunk;
}

void SdlAudioDevice::DropStaleClips() {
    for (auto it = clips_.begin(); it != clips_.end();) {
        if (it->second.stale()) {
            retired_.push_back(std::move(it->second));  // moving keeps the bytes where the chunk points
            it = clips_.erase(it);
        } else {
            ++it;
        }
    }
    // A chunk still sounding keeps its bytes until it ends.
    std::erase_if(retired_, [this](Converted& c) {
        // Both tests are needed: a channel still names its last chunk after the sound has ended. A
        // paused channel counts as playing, so its bytes stay too.
        for (int ch = 0; ch < static_cast<int>(channelVoice_.size()); ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == c.chunk) return false;
        Mix_FreeChunk(c.chunk);
        return true;
    });
}

VoiceId SdlAudioDevice::NextVoice() {
    VoiceId voice = nextVoice_++;
    // 0 means no voice, so a counter that wraps round skips it.
    if (nextVoice_ == 0) nextVoice_ = 1;
    return voice;
}

VoiceId SdlAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!open_ || !clip) return 0;
    if (clip->openStream && clip->frames > 0) {
        // If the reader cannot be opened or the mixer does not take it, the clip falls through to
        // the chunk route.
        if (auto reader = clip->openStream()) {
            const VoiceId voice = NextVoice();
            if (streams_->Add(voice, std::move(reader), clip->frames, clip->sampleRate, volume, loop))
                return voice;
        }
        Debug::LogWarning("audio: cannot read clip '" + clip->name + "' in pieces; played whole");
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // Channel -1 picks a free one; a loop count of -1 repeats without end, 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return 0;  // every channel busy
    // A channel keeps the volume of its previous sound, so it is set for each new one.
    Mix_Volume(channel, MixerVolume(volume));
    const VoiceId voice = NextVoice();
    // Replaces the voice of the sound that ended here, so its old number can no longer stop or
    // change the new one.
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    // Without this check 0 would match the first channel that has no voice.
    if (voice == 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (streams_) streams_->Stop(voice);
    if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<std::size_t>(ch)] = 0;
    }
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (streams_) streams_->SetVolume(voice, volume);
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    if (voice != 0 && streams_ && streams_->Has(voice)) return true;
    int ch = ChannelOf(voice);
    // Stays true for a paused channel.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioDevice::Pause(bool paused) {
    if (!open_) return;
    // Mix_Pause and Mix_Resume act on channels only, so the streams are paused separately.
    streams_->Pause(paused);
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine
