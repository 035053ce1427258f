#pragma once
// Building blocks for the synthesized sound: a mono float buffer at 44.1 kHz, oscillators,
// envelopes, filtered noise, bells, and a wrap-around mode for seamless music loops.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace art::synth {

inline constexpr int kRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

/// Attack / decay to sustain / release shape; with sustain 0 the note simply dies away.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.f;
    float release = 0.05f;
    /// Level at t seconds into a note held for `hold` seconds.
    float At(float t, float hold) const;
    /// When the note has fully died away.
    float End(float hold) const { return hold + release; }
};

/// One note: a waveform gliding from `freq` to `freqEnd` (exponentially), with a vibrato.
struct Note {
    float start = 0;  ///< seconds
    float hold = 0.1f;
    float freq = 440;
    float freqEnd = 0;  ///< 0: no glide
    Wave wave = Wave::Sine;
    float amp = 0.5f;
    Envelope env{};
    float vibratoHz = 0, vibratoDepth = 0;  ///< depth as a fraction of the frequency
};

/// A deterministic generator for the little randomness the sounds need.
class Lcg {
  public:
    explicit Lcg(std::uint32_t seed) : s_(seed) {}
    float Next() {  // 0..1
        s_ = s_ * 1664525u + 1013904223u;
        return static_cast<float>(s_ >> 8) / 16777216.f;
    }
    float Signed() { return Next() * 2 - 1; }

  private:
    std::uint32_t s_;
};

/// While one is alive on this thread, new buffers hold no samples: a recipe run under it only
/// works out its length and a hash of every step it takes with their arguments (what the clip
/// cache is keyed on), in a tiny fraction of the time rendering takes.
class DryRun {
  public:
    DryRun();
    ~DryRun();
    DryRun(const DryRun&) = delete;
    DryRun& operator=(const DryRun&) = delete;
    std::uint64_t hash() const { return hash_; }
    void Mix(const void* bytes, std::size_t n);
    template <typename T>
    void Mix(const T& v) {
        Mix(&v, sizeof v);
    }

  private:
    std::uint64_t hash_ = 1469598103934665603ull;
    DryRun* outer_;
};

class Buffer {
  public:
    explicit Buffer(float seconds, bool wrap = false);
    /// Music mode: writes past the end continue at the start, so tails cross the loop point.
    bool wrap() const { return wrap_; }
    std::size_t size() const { return n_; }
    float seconds() const { return static_cast<float>(n_) / kRate; }
    /// The samples; empty for a buffer made under a DryRun.
    std::vector<float>& samples() { return s_; }

    void Add(long index, float value);
    void AddNote(const Note& n);
    /// A bell or mallet: partials at the given ratios, the higher ones dying faster.
    void AddBell(float start, float freq, float amp, float decay,
                 std::initializer_list<float> ratios = {1, 2.01f, 2.76f, 4.07f});
    /// Noise through a one-pole low-pass whose cutoff glides from `cutoff` to `cutoffEnd` Hz;
    /// `highpass` removes what is below the cutoff instead.
    void AddNoise(float start, float hold, float amp, Envelope env, float cutoff, float cutoffEnd,
                  bool highpass = false, std::uint32_t seed = 1);
    /// Feedback-free echo taps (delay seconds, gain per repeat); wraps in music mode.
    void Echo(float delay, float gain, int repeats);
    /// Scales so the loudest sample reaches `peak` (0.5 is -6 dBFS).
    void Normalize(float peak);
    /// Short fades at both ends against clicks (not used on loops).
    void FadeEdges(float seconds = 0.003f);

  private:
    std::size_t n_;
    std::vector<float> s_;
    bool wrap_;
    DryRun* dry_;  ///< the dry run this buffer was made under, if any
};

/// Frequency of MIDI note `m` (69 = A4 = 440 Hz).
float Midi(float m);

}  // namespace art::synth
