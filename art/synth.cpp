/*
 * Synthesizes sound into a Buffer of float samples: notes and bells read from wave tables,
 * filtered noise, then echo, levelling and edge fades over what has been added so far. The order
 * of calls therefore matters: a note added after Echo gets no echo, and one added after Normalize
 * can pass the peak. While a DryRun is alive on the thread, buffers created there hold no samples
 * and feed their operations into its hash instead, which gives a recipe's length and fingerprint
 * without the cost of synthesis.
 */
#include "art/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art::synth {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr int kTable = 4096;

// Band-limited single cycles (a handful of harmonics), read with linear interpolation.
struct Tables {
    // Indexed by the integer value of a note's wave, so this order (sine, triangle, square, saw)
    // and that enum must change together.
    std::array<std::vector<float>, 4> wave;
    Tables() {
        // One sample more than a cycle: the last repeats the first, so Read can interpolate from
        // index 4095 to 4096 without wrapping.
        for (auto& w : wave) w.resize(kTable + 1);
        for (int i = 0; i <= kTable; ++i) {
            float ph = kTwoPi * i / kTable;
            float tri = 0, sq = 0, saw = 0;
            for (int h = 1; h <= 15; ++h) {
                float s = std::sin(ph * h);
                saw += s / h * (h <= 9 ? 1.f : 0.5f);
                if (h % 2) {
                    sq += s / h;
                    // Odd harmonics alternate in sign, h = 1, 3, 5, 7 giving +, -, +, -, and fall
                    // off with the square of h.
                    tri += ((h / 2) % 2 ? -1.f : 1.f) * s / (h * h);
                }
            }
            wave[0][i] = std::sin(ph);
            wave[1][i] = tri * 0.81f;
            wave[2][i] = sq * 0.8f;
            wave[3][i] = saw * 0.55f;
        }
    }
};

// Phase counts cycles, not radians, and whole cycles drop out: 2.25 reads index 0.25 * 4096 =
// 1024.
float Read(const std::vector<float>& t, double phase) {
    double f = (phase - std::floor(phase)) * kTable;
    int i = static_cast<int>(f);
    float frac = static_cast<float>(f - i);
    return t[i] + (t[i + 1] - t[i]) * frac;
}

const Tables& WaveTables() {
    static const Tables t;
    return t;
}

}  // namespace

// Level t seconds into a note let go at `hold`. The small floors on the divisors allow times of
// zero.
float Envelope::At(float t, float hold) const {
    if (t < 0) return 0;
    auto held = [&](float x) {
        if (x < attack) return x / std::max(attack, 1e-5f);
        float d = (x - attack) / std::max(decay, 1e-5f);
        return sustain + (1 - sustain) * std::exp(-d * 4.6f);  // about 1 % left after `decay`
    };
    if (t <= hold) return held(t);
    // The fade starts from the level reached at `hold`, so a note released during its attack does
    // not jump. Halfway through the release a quarter of that level is left.
    float r = (t - hold) / std::max(release, 1e-5f);
    return r >= 1 ? 0 : held(hold) * (1 - r) * (1 - r);
}

// Note 69 is 440 Hz and 12 steps double it: 81 gives 880.
float Midi(float m) { return 440.f * std::pow(2.f, (m - 69) / 12.f); }

namespace {
// Per thread, so a dry run here leaves buffers made on other threads alone.
thread_local DryRun* t_dryRun = nullptr;
}

// Dry runs nest: each remembers the one it replaces and its destructor puts that back, so they
// must end in reverse order of creation.
DryRun::DryRun() : outer_(t_dryRun) { t_dryRun = this; }
DryRun::~DryRun() { t_dryRun = outer_; }

void DryRun::Mix(const void* bytes, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

// The dry run is picked up once, here, and used by later calls, so a dry buffer must not be worked
// on after its DryRun has ended. The length is kept in n_ even when no samples are allocated.
Buffer::Buffer(float seconds, bool wrap)
    : n_(static_cast<std::size_t>(seconds * kRate)), wrap_(wrap), dry_(t_dryRun) {
    if (dry_) {
        dry_->Mix('B');
        dry_->Mix(n_);
        dry_->Mix(wrap_);
    } else {
        s_.assign(n_, 0.f);
    }
}

void Buffer::Add(long i, float v) {
    if (dry_) {
        dry_->Mix('A');
        dry_->Mix(i);
        dry_->Mix(v);
        return;
    }
    long n = static_cast<long>(s_.size());
    // The remainder of a negative index is negative, hence the second step: with n = 100, -3
    // becomes 97. Without wrapping, samples outside the buffer are dropped.
    if (wrap_) i = ((i % n) + n) % n;
    if (i >= 0 && i < n) s_[i] += v;
}

void Buffer::AddNote(const Note& n) {
    if (dry_) {
        // A new Note field that affects the sound must be added here, or notes differing only in
        // it would hash alike.
        for (float v : {n.start, n.hold, n.freq, n.freqEnd, n.amp, n.env.attack, n.env.decay, n.env.sustain,
                        n.env.release, n.vibratoHz, n.vibratoDepth})
            dry_->Mix(v);
        dry_->Mix(static_cast<int>(n.wave));
        return;
    }
    const auto& table = WaveTables().wave[static_cast<int>(n.wave)];
    long first = std::lround(n.start * kRate);
    long count = std::lround(n.env.End(n.hold) * kRate);
    float glideEnd = n.freqEnd > 0 ? n.freqEnd : n.freq;
    float total = std::max(n.hold, 1e-3f);
    // Envelope and pitch change slowly: work them out every kStep samples and interpolate.
    constexpr long kStep = 16;
    auto control = [&](long k, float& level, float& freq) {
        float t = static_cast<float>(k) / kRate;
        level = n.amp * n.env.At(t, n.hold);
        // The glide is even in pitch, not in hertz: 220 to 880 passes 440 halfway through the
        // hold. The end pitch then lasts through the release.
        freq = glideEnd == n.freq ? n.freq : n.freq * std::pow(glideEnd / n.freq, std::min(t / total, 1.f));
        if (n.vibratoDepth > 0) freq *= 1 + n.vibratoDepth * std::sin(kTwoPi * n.vibratoHz * t);
    };
    double phase = 0;
    float level0, freq0, level1, freq1;
    control(0, level0, freq0);
    for (long k0 = 0; k0 < count; k0 += kStep) {
        control(k0 + kStep, level1, freq1);
        for (long k = k0; k < std::min(count, k0 + kStep); ++k) {
            float w = static_cast<float>(k - k0) / kStep;
            // Summing the phase step by step keeps the wave continuous while the pitch moves.
            phase += (freq0 + (freq1 - freq0) * w) / kRate;
            Add(first + k, Read(table, phase) * (level0 + (level1 - level0) * w));
        }
        level0 = level1;
        freq0 = freq1;
    }
}

void Buffer::AddBell(float start, float freq, float amp, float decay, std::initializer_list<float> ratios) {
    int i = 0;
    for (float r : ratios) {
        // Parts fade by their place in the list, not by pitch: the second has amp / 1.9 and decay
        // / 1.8.
        float partAmp = amp / (1 + i * 0.9f);
        float partDecay = decay / (1 + i * 0.8f);
        AddNote({.start = start,
                 .hold = partDecay,
                 .freq = freq * r,
                 .amp = partAmp,
                 .env = {.attack = 0.002f, .decay = partDecay, .sustain = 0, .release = 0.02f}});
        ++i;
    }
}

void Buffer::AddNoise(float start, float hold, float amp, Envelope env, float cutoff, float cutoffEnd,
                      bool highpass, std::uint32_t seed) {
    if (dry_) {
        for (float v : {start, hold, amp, env.attack, env.decay, env.sustain, env.release, cutoff, cutoffEnd})
            dry_->Mix(v);
        dry_->Mix(highpass);
        dry_->Mix(seed);
        return;
    }
    Lcg rng(seed);
    long first = std::lround(start * kRate);
    long count = std::lround(env.End(hold) * kRate);
    float low = 0;
    float total = std::max(env.End(hold), 1e-3f);
    for (long k = 0; k < count; ++k) {
        float t = static_cast<float>(k) / kRate;
        float c = cutoff * std::pow(cutoffEnd / cutoff, t / total);
        // Share of the gap to the new sample closed each step: a 1000 Hz cutoff at 44.1 kHz gives
        // about 0.13. The high-pass output is what this low-pass leaves over.
        float a = 1 - std::exp(-kTwoPi * c / kRate);
        float x = rng.Signed();
        low += a * (x - low);
        float y = highpass ? x - low : low;
        Add(first + k, y * amp * env.At(t, hold));
    }
}

void Buffer::Echo(float delay, float gain, int repeats) {
    const long d = std::lround(delay * kRate);
    if (dry_) {
        dry_->Mix('E');
        dry_->Mix(d);
        dry_->Mix(gain);
        dry_->Mix(repeats);
        return;
    }
    // In place, from the end back: every sample an echo reads lies before the one written, so it
    // is still dry. In music mode the taps of the first samples wrap to the end, already wet:
    // those read a copy of the dry tail (a few tenths of a second, not a second whole buffer).
    const long n = static_cast<long>(s_.size());
    // Distance back to the farthest tap, at most the whole buffer.
    const long reach = std::min(n, d * std::max(repeats, 0));
    const std::vector<float> tail(s_.end() - reach, s_.end());
    auto dry = [&](long j) {
        if (j >= 0) return s_[static_cast<std::size_t>(j)];
        if (!wrap_) return 0.f;
        j = ((j % n) + n) % n;
        return j >= n - reach ? tail[static_cast<std::size_t>(j - (n - reach))]
                              : s_[static_cast<std::size_t>(j)];
    };
    for (long i = n - 1; i >= 0; --i) {
        float wet = s_[static_cast<std::size_t>(i)];
        float g = gain;
        // Taps read dry samples, so echoes are not echoed again; a gain of 0.5 gives 0.5, 0.25,
        // 0.125.
        for (int r = 1; r <= repeats; ++r, g *= gain) wet += dry(i - d * r) * g;
        s_[static_cast<std::size_t>(i)] = wet;
    }
}

void Buffer::Normalize(float peak) {
    if (dry_) {
        dry_->Mix('N');
        dry_->Mix(peak);
        return;
    }
    float m = 0;
    for (float v : s_) m = std::max(m, std::abs(v));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (m > 1e-9f)
        for (float& v : s_) v *= peak / m;
}

void Buffer::FadeEdges(float seconds) {
    if (dry_) {
        dry_->Mix('F');
        dry_->Mix(seconds);
        return;
    }
    // At most half the buffer, so the two ramps never overlap.
    std::size_t n = std::min(s_.size() / 2, static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / n;
        s_[i] *= k;
        s_[s_.size() - 1 - i] *= k;
    }
}

}  // namespace art::synth
