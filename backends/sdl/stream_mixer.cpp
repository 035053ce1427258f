#include "backends/sdl/stream_mixer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

namespace {

// Frames read at a time for a voice that is converted. Small: SDL's resampler drops part of a
// put much larger than a kilobyte (2.26 turns 3,000 frames put at once from 44.1 into 48 kHz
// into 2,708 instead of 3,265).
constexpr std::size_t kPiece = 256;

int MixVolume(float volume) {
    return std::isfinite(volume)
               ? static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * SDL_MIX_MAXVOLUME))
               : 0;
}

}  // namespace

struct StreamMixer::Voice {
    VoiceId id = 0;
    std::unique_ptr<ClipReader> reader;
    std::size_t frames = 0, at = 0;
    bool loop = false;
    int volume = 0;
    bool ended = false;                  ///< the reader has nothing more (a one-shot's end, a failed read)
    bool done = false;                   ///< and nothing of it is left to sound
    SDL_AudioStream* convert = nullptr;  ///< null when the device takes the clip's floats as they are
    std::vector<float> piece;
    std::vector<Uint8> converted;

    ~Voice() {
        if (convert) SDL_FreeAudioStream(convert);
    }

    /// Reads up to `out.size()` frames from where the voice is, round to the start for a loop;
    /// bad samples are silenced as a converted clip's are.
    std::size_t Read(std::span<float> out) {
        std::size_t got = 0;
        while (got < out.size() && !ended) {
            const std::size_t n = at < frames ? reader->Read(at, out.subspan(got)) : 0;
            if (n == 0) {
                // At the end a loop starts again; a read that fails, or a loop with no frames, ends.
                if (loop && at >= frames && at > 0) {
                    at = 0;
                    continue;
                }
                ended = true;
                break;
            }
            at += n, got += n;
        }
        for (std::size_t i = 0; i < got; ++i)
            if (!std::isfinite(out[i]))
                out[i] = 0;
            else
                out[i] = std::clamp(out[i], -1.f, 1.f);
        return got;
    }
};

StreamMixer::StreamMixer(int frequency, Uint16 format, int channels)
    : frequency_(frequency), channels_(channels), format_(format) {}

StreamMixer::~StreamMixer() = default;

bool StreamMixer::Add(VoiceId voice, std::unique_ptr<ClipReader> reader, std::size_t frames, int sampleRate,
                      float volume, bool loop) {
    if (!reader || frames == 0 || sampleRate <= 0) return false;
    auto v = std::make_unique<Voice>();
    v->id = voice;
    v->reader = std::move(reader);
    v->frames = frames;
    v->loop = loop;
    v->volume = MixVolume(volume);
    if (format_ != AUDIO_F32SYS || channels_ != 1 || sampleRate != frequency_) {
        v->convert = SDL_NewAudioStream(AUDIO_F32SYS, 1, sampleRate, format_, static_cast<Uint8>(channels_),
                                        frequency_);
        if (!v->convert) return false;
        v->piece.resize(kPiece);
    }
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [](const auto& old) { return old->done; });
    voices_.push_back(std::move(v));
    return true;
}

bool StreamMixer::Has(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const auto& v) { return v->id == voice && !v->done; });
}

void StreamMixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const auto& v) { return v->id == voice || v->done; });
}

void StreamMixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v->id == voice) v->volume = MixVolume(volume);
}

void StreamMixer::Pause(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

void StreamMixer::Fill(Voice& v, int bytes) {
    while (SDL_AudioStreamAvailable(v.convert) < bytes && !v.ended) {
        const std::size_t n = v.Read(v.piece);
        if (n > 0) SDL_AudioStreamPut(v.convert, v.piece.data(), static_cast<int>(n * sizeof(float)));
        if (v.ended) SDL_AudioStreamFlush(v.convert);  // the resampler's tail
    }
}

void StreamMixer::Mix(Uint8* stream, int bytes) {
    std::lock_guard lock(mutex_);
    if (paused_ || bytes <= 0) return;
    for (auto& vp : voices_) {
        Voice& v = *vp;
        if (v.done) continue;
        if (!v.convert) {
            v.piece.resize(static_cast<std::size_t>(bytes) / sizeof(float));
            const std::size_t n = v.Read(v.piece);
            SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(v.piece.data()), format_,
                               static_cast<Uint32>(n * sizeof(float)), v.volume);
            v.done = v.ended;
            continue;
        }
        Fill(v, bytes);
        v.converted.resize(static_cast<std::size_t>(bytes));
        const int got = std::max(SDL_AudioStreamGet(v.convert, v.converted.data(), bytes), 0);
        SDL_MixAudioFormat(stream, v.converted.data(), format_, static_cast<Uint32>(got), v.volume);
        v.done = v.ended && SDL_AudioStreamAvailable(v.convert) == 0;
    }
}

void SDLCALL StreamMixer::Hook(void* self, Uint8* stream, int bytes) {
    static_cast<StreamMixer*>(self)->Mix(stream, bytes);
}

}  // namespace engine
