// The two looping tracks: a chord progression on a soft pad, a bass line, a generated melody
// with an echo and, in the level, light drums. Everything is written in wrap-around mode, so
// notes that ring past the end carry on at the start and the loop has no seam.

#include <array>
#include <cmath>
#include <vector>

#include "art/sound_recipes.h"

namespace art::sound {

namespace {

using synth::Buffer;
using synth::Envelope;
using synth::Midi;
using synth::Note;
using synth::Wave;

constexpr float kMusicPeak = 0.32f;  // about -10 dBFS: under the effects

struct Chord {
    int root;                ///< MIDI note of the bass root (octave 2–3)
    std::array<int, 3> pad;  ///< MIDI notes of the pad voicing
};

struct Song {
    float bpm;
    std::vector<Chord> bars;    ///< one chord per bar, 4/4
    std::vector<int> scale;     ///< pitch classes the melody moves through
    std::vector<int> repeatOf;  ///< per bar: copy the melody of that bar (or -1 for new material)
    std::uint32_t seed;
    bool drums;
    float melodyLow, melodyHigh;
    Wave lead;
};

float Beat(const Song& s) { return 60.f / s.bpm; }

void Pad(Buffer& b, const Song& s) {
    float bar = 4 * Beat(s);
    for (std::size_t i = 0; i < s.bars.size(); ++i)
        for (int m : s.bars[i].pad)
            for (float detune : {-0.003f, 0.003f})
                b.AddNote({.start = i * bar,
                           .hold = bar,
                           .freq = Midi(m) * (1 + detune),
                           .wave = Wave::Saw,
                           .amp = 0.045f,
                           .env = {.attack = 0.35f, .decay = 1.f, .sustain = 0.8f, .release = 0.9f},
                           .vibratoHz = 4.2f,
                           .vibratoDepth = 0.002f});
}

void Bass(Buffer& b, const Song& s) {
    float beat = Beat(s);
    // Root on the beat, fifth on the third beat, a passing octave in the level's track.
    const std::array<std::pair<float, int>, 4> calm{{{0, 0}, {1.5f, 0}, {2, 7}, {3, 12}}};
    const std::array<std::pair<float, int>, 8> busy{
        {{0, 0}, {0.5f, 12}, {1, 0}, {1.5f, 12}, {2, 7}, {2.5f, 12}, {3, 0}, {3.5f, 7}}};
    for (std::size_t i = 0; i < s.bars.size(); ++i) {
        float t0 = i * 4 * beat;
        auto play = [&](float at, int interval, float len) {
            b.AddNote({.start = t0 + at * beat,
                       .hold = len * beat,
                       .freq = Midi(s.bars[i].root + interval),
                       .wave = Wave::Triangle,
                       .amp = 0.32f,
                       .env = {.attack = 0.008f, .decay = 0.4f, .sustain = 0.55f, .release = 0.12f}});
        };
        if (s.drums)
            for (auto [at, iv] : busy) play(at, iv, 0.42f);
        else
            for (auto [at, iv] : calm) play(at, iv, 0.9f);
    }
}

// Chooses melody notes: chord tones on strong beats, scale steps between, kept in range.
std::vector<std::pair<float, int>> MelodyBar(const Song& s, std::size_t bar, int& last, synth::Lcg& rng) {
    static const std::array<std::vector<float>, 4> rhythms{{
        {0, 1, 1.5f, 2, 3},
        {0, 0.5f, 1, 2, 2.5f, 3},
        {0, 1.5f, 2, 3.5f},
        {0, 1, 2, 2.5f, 3, 3.5f},
    }};
    auto inScale = [&](int m) {
        for (int pc : s.scale)
            if ((m % 12 + 12) % 12 == pc) return true;
        return false;
    };
    auto inChord = [&](int m) {
        for (int c : s.bars[bar].pad)
            if ((m - c) % 12 == 0) return true;
        return false;
    };
    const auto& rhythm = rhythms[static_cast<int>(rng.Next() * 4) % 4];
    std::vector<std::pair<float, int>> notes;
    for (float at : rhythm) {
        bool strong = std::fmod(at, 2.f) == 0;
        int dir = last > (s.melodyLow + s.melodyHigh) / 2 ? (rng.Next() < 0.65f ? -1 : 1)
                                                          : (rng.Next() < 0.65f ? 1 : -1);
        int m = last;
        if (strong) {
            // The nearest chord tone in the chosen direction (or the other way when out of range).
            for (int k = 1; k < 12; ++k) {
                int c = last + dir * k;
                if (inChord(c) && c >= s.melodyLow && c <= s.melodyHigh) {
                    m = c;
                    break;
                }
                c = last - dir * k;
                if (inChord(c) && c >= s.melodyLow && c <= s.melodyHigh) {
                    m = c;
                    break;
                }
            }
        } else {
            int steps = rng.Next() < 0.7f ? 1 : 2;
            for (int k = 0; k < steps; ++k) {
                do m += dir;
                while (!inScale(m));
            }
            if (m < s.melodyLow || m > s.melodyHigh) m = last;
        }
        notes.emplace_back(at, m);
        last = m;
    }
    return notes;
}

// Written first, into the empty track, so its echo repeats the melody alone without a second
// track-long buffer.
void Melody(Buffer& b, const Song& s) {
    float beat = Beat(s);
    synth::Lcg rng(s.seed);
    int last = s.bars[0].pad[2] + 12;
    std::vector<std::vector<std::pair<float, int>>> bars;
    for (std::size_t i = 0; i < s.bars.size(); ++i) {
        if (s.repeatOf[i] >= 0)
            bars.push_back(bars[s.repeatOf[i]]);
        else
            bars.push_back(MelodyBar(s, i, last, rng));
    }
    // The last bar lands on the chord root and holds it into the loop.
    // The octave of the root nearest to where the melody is, inside its range.
    int before = bars.back().front().second, home = s.bars.back().root;
    while (home < s.melodyLow) home += 12;
    while (home + 12 <= s.melodyHigh && std::abs(home + 12 - before) < std::abs(home - before)) home += 12;
    bars.back() = {{0, bars.back().front().second}, {1, bars.back().front().second}, {2, home}};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto& notes = bars[i];
        for (std::size_t k = 0; k < notes.size(); ++k) {
            float at = notes[k].first;
            float next = k + 1 < notes.size() ? notes[k + 1].first : 4.f;
            float len = (next - at) * beat * 0.8f;
            float t = (i * 4 + at) * beat;
            b.AddNote({.start = t,
                       .hold = len,
                       .freq = Midi(notes[k].second),
                       .wave = s.lead,
                       .amp = 0.16f,
                       .env = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.45f, .release = 0.18f},
                       .vibratoHz = 5,
                       .vibratoDepth = 0.003f});
            b.AddBell(t, Midi(notes[k].second + 12), 0.05f, 0.4f);
        }
    }
    b.Echo(beat * 0.75f, 0.3f, 3);
}

void Drums(Buffer& b, const Song& s) {
    float beat = Beat(s);
    int beats = static_cast<int>(s.bars.size()) * 4;
    for (int i = 0; i < beats; ++i) {
        float t = i * beat;
        if (i % 2 == 0)
            b.AddNote({.start = t,
                       .hold = 0.02f,
                       .freq = 130,
                       .freqEnd = 48,
                       .amp = 0.5f,
                       .env = {.attack = 0.001f, .decay = 0.25f, .sustain = 0, .release = 0.05f}});
        else {
            b.AddNoise(t, 0.01f, 0.22f, {.attack = 0.001f, .decay = 0.14f, .sustain = 0, .release = 0.04f},
                       2500, 1800, false, 100 + i);
            b.AddNote({.start = t,
                       .hold = 0.01f,
                       .freq = 210,
                       .freqEnd = 170,
                       .amp = 0.12f,
                       .env = {.attack = 0.001f, .decay = 0.08f, .sustain = 0, .release = 0.03f}});
        }
        for (int h = 0; h < 2; ++h)
            b.AddNoise(t + h * beat / 2, 0.005f, h ? 0.05f : 0.08f,
                       {.attack = 0.001f, .decay = 0.04f, .sustain = 0, .release = 0.02f}, 7000, 7000, true,
                       300 + i * 2 + h);
    }
}

Buffer Render(const Song& s) {
    Buffer b(s.bars.size() * 4 * Beat(s), true);
    Melody(b, s);
    Pad(b, s);
    Bass(b, s);
    if (s.drums) Drums(b, s);
    b.Normalize(kMusicPeak);
    return b;
}

// Pitch classes and voicings.
constexpr Chord C{48, {60, 64, 67}}, Am{45, {60, 64, 69}}, F{41, {60, 65, 69}}, G{43, {59, 62, 67}},
    Em{40, {59, 64, 67}}, Dm{38, {62, 65, 69}}, E{40, {59, 64, 68}}, Am2{45, {57, 64, 69}};

}  // namespace

Buffer MenuMusic() {
    Song s{.bpm = 92,
           .bars = {C, Am, F, G, C, Em, F, G, C, Am, F, G, Am, F, G, C},
           .scale = {0, 2, 4, 7, 9},
           .repeatOf = {-1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 2, 3, -1, -1, -1, -1},
           .seed = 7,
           .drums = false,
           .melodyLow = 67,
           .melodyHigh = 86,
           .lead = Wave::Sine};
    return Render(s);
}

Buffer IngameMusic() {
    Song s{.bpm = 116,
           .bars = {Am2, F, C, G, Am2, F, C, G, F, G, Em, Am2, Dm, F, G, E},
           .scale = {0, 2, 4, 5, 7, 9, 11},
           .repeatOf = {-1, -1, -1, -1, 0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1},
           .seed = 23,
           .drums = true,
           .melodyLow = 64,
           .melodyHigh = 84,
           .lead = Wave::Triangle};
    return Render(s);
}

}  // namespace art::sound
