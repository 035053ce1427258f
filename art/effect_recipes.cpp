// The sound effects. Each recipe builds its sound from notes, bells and filtered noise and
// normalizes it: most effects peak at -6 dBFS, small interface ticks a little lower.

#include <cmath>

#include "art/sound_recipes.h"

namespace art::sound {

namespace {

using synth::Buffer;
using synth::Envelope;
using synth::Midi;
using synth::Note;
using synth::Wave;

constexpr float kPeak = 0.5f;      // -6 dBFS
// 0.4 is about -8 dBFS.
constexpr float kSoftPeak = 0.4f;  // clicks and ticks

// The last step of the recipes. The fade comes before the normalizing, so the peak is measured on
// what remains after it; the other way round, a loud sample near an edge would leave the result
// too quiet. Because the level is set here, the amplitudes inside a recipe matter only relative to
// each other.
Buffer Done(Buffer b, float peak = kPeak) {
    b.FadeEdges();
    b.Normalize(peak);
    return b;
}

// A bubble pop: a short downward chirp with a click of noise; `pitch` scales it.
Buffer Pop(float pitch, float sparkle) {
    Buffer b(0.25f);
    b.AddNote({.hold = 0.03f,
               .freq = 1300 * pitch,
               .freqEnd = 520 * pitch,
               .amp = 0.8f,
               .env = {.attack = 0.001f, .decay = 0.05f, .sustain = 0, .release = 0.04f}});
    b.AddNoise(0, 0.01f, 0.5f, {.attack = 0.0005f, .decay = 0.012f, .sustain = 0, .release = 0.01f}, 6000,
               2500);
    // The bell starts at 1.2 times the chirp's first frequency and follows pitch with it, while
    // sparkle changes just its loudness; zero leaves it out.
    if (sparkle > 0) b.AddBell(0.01f, 1560 * pitch, 0.25f * sparkle, 0.18f);
    return Done(std::move(b));
}

Buffer Chime(std::initializer_list<float> midiNotes, float step, float decay, float amp = 0.5f) {
    Buffer b(step * midiNotes.size() + decay + 0.1f);
    float t = 0;
    for (float m : midiNotes) {
        b.AddBell(t, Midi(m), amp, decay);
        t += step;
    }
    return Done(std::move(b));
}

// A melody on a soft square lead with a triangle an octave below.
Buffer Jingle(std::initializer_list<std::pair<float, float>> notes, float beat, float tail,
              float amp = 0.35f) {
    // Pairs hold a MIDI note and its length in beats, so the length has to be summed first. Six
    // beats of 0.22 s with a tail of 0.6 give 1.92 s.
    float total = 0;
    for (auto& n : notes) total += n.second * beat;
    Buffer b(total + tail);
    float t = 0;
    for (auto [m, beats] : notes) {
        // Sounding for 85% of the note's time separates repeated notes; the release then fades
        // across the gap.
        float hold = beats * beat * 0.85f;
        Envelope env{.attack = 0.01f, .decay = 0.25f, .sustain = 0.5f, .release = 0.12f};
        // A note number of 0 or less is a rest: nothing is added, but the time below still moves
        // on.
        if (m > 0) {
            b.AddNote({.start = t,
                       .hold = hold,
                       .freq = Midi(m),
                       .wave = Wave::Square,
                       .amp = amp * 0.6f,
                       .env = env,
                       .vibratoHz = 5.5f,
                       .vibratoDepth = 0.004f});
            b.AddNote({.start = t,
                       .hold = hold,
                       .freq = Midi(m - 12),
                       .wave = Wave::Triangle,
                       .amp = amp,
                       .env = env});
        }
        t += beats * beat;
    }
    // The echo goes in before Done, so the peak is measured with the repeats mixed in.
    b.Echo(0.16f, 0.3f, 3);
    return Done(std::move(b));
}

// Noise and a tone glide together from f0 to f1, with the noise filter at three times the tone, so
// swapping the two frequencies turns a rise into a fall. In both layers hold and release add up to
// the given seconds (0.6 + 0.4 and 0.7 + 0.3), and the extra 0.1 s of buffer leaves room at the
// end.
Buffer Whoosh(float f0, float f1, float seconds, float toneAmp) {
    Buffer b(seconds + 0.1f);
    b.AddNoise(0, seconds * 0.6f, 0.7f,
               {.attack = seconds * 0.3f, .decay = seconds, .sustain = 0.3f, .release = seconds * 0.4f},
               f0 * 3, f1 * 3);
    b.AddNote({.hold = seconds * 0.7f,
               .freq = f0,
               .freqEnd = f1,
               .amp = toneAmp,
               .env = {.attack = 0.01f, .decay = seconds, .sustain = 0.2f, .release = seconds * 0.3f}});
    return Done(std::move(b));
}

// A noise burst whose filter closes down to 150 lies over a fixed boom falling from 110 to 40 Hz.
// Brightness moves just the filter's starting point, and seconds stretches the noise but not the
// boom.
Buffer Explosion(float seconds, float brightness) {
    Buffer b(seconds + 0.1f);
    b.AddNoise(0, 0.05f, 1,
               {.attack = 0.002f, .decay = seconds * 0.8f, .sustain = 0, .release = seconds * 0.2f},
               3000 * brightness, 150, false, 7);
    b.AddNote({.hold = 0.25f,
               .freq = 110,
               .freqEnd = 40,
               .amp = 0.9f,
               .env = {.attack = 0.002f, .decay = 0.35f, .sustain = 0, .release = 0.1f}});
    return Done(std::move(b));
}

// Scatters short noise bursts at random distances over a low buzz. The same seed gives the same
// crackle each time, and adding or reordering calls to rng.Next changes all that follows them.
Buffer Crackle(float seconds, std::uint32_t seed) {
    Buffer b(seconds + 0.1f);
    synth::Lcg rng(seed);
    // For random values from 0 to 1 the bursts are 12 to 42 ms apart.
    for (float t = 0; t < seconds; t += 0.012f + 0.03f * rng.Next()) {
        // Falls from 1 towards 0, so the bursts grow weaker to the end, each with a random 50 to
        // 100% of that strength.
        float left = 1 - t / seconds;
        // The seed includes the start time in milliseconds. Bursts lie at least 12 ms apart, so no
        // two share a seed and repeat the same noise.
        b.AddNoise(t, 0.004f, 0.8f * left * (0.5f + 0.5f * rng.Next()),
                   {.attack = 0.0005f, .decay = 0.02f, .sustain = 0, .release = 0.005f}, 9000, 3000, true,
                   seed + 1 + static_cast<std::uint32_t>(t * 1000));
    }
    b.AddNote({.hold = seconds * 0.8f,
               .freq = 70,
               .freqEnd = 45,
               .wave = Wave::Saw,
               .amp = 0.35f,
               .env = {.attack = 0.005f, .decay = seconds, .sustain = 0.2f, .release = 0.1f}});
    return Done(std::move(b));
}

// Two falling tones, the square starting an octave below the saw and ending sooner, so the sound
// thins out as it drops. The fast vibrato on the saw adds the buzz.
Buffer Laser() {
    Buffer b(0.55f);
    b.AddNote({.hold = 0.4f,
               .freq = 1600,
               .freqEnd = 180,
               .wave = Wave::Saw,
               .amp = 0.6f,
               .env = {.attack = 0.003f, .decay = 0.45f, .sustain = 0.1f, .release = 0.08f},
               .vibratoHz = 30,
               .vibratoDepth = 0.05f});
    b.AddNote({.hold = 0.3f,
               .freq = 800,
               .freqEnd = 120,
               .wave = Wave::Square,
               .amp = 0.3f,
               .env = {.attack = 0.003f, .decay = 0.3f, .sustain = 0, .release = 0.05f}});
    return Done(std::move(b));
}

Buffer Arpeggio(std::initializer_list<float> notes, float step, Wave wave, float tail) {
    Buffer b(step * notes.size() + tail);
    float t = 0;
    for (float m : notes) {
        b.AddNote({.start = t,
                   .hold = step,
                   .freq = Midi(m),
                   .wave = wave,
                   .amp = 0.4f,
                   .env = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.2f, .release = 0.1f}});
        b.AddBell(t, Midi(m + 12), 0.15f, 0.25f);
        t += step;
    }
    b.Echo(0.11f, 0.35f, 3);
    return Done(std::move(b));
}

// One wavering tone that drops a little over two octaves, from 1100 to 260 Hz.
Buffer Fall() {
    Buffer b(0.6f);
    b.AddNote({.hold = 0.45f,
               .freq = 1100,
               .freqEnd = 260,
               .wave = Wave::Triangle,
               .amp = 0.6f,
               .env = {.attack = 0.01f, .decay = 0.5f, .sustain = 0.3f, .release = 0.1f},
               .vibratoHz = 9,
               .vibratoDepth = 0.02f});
    return Done(std::move(b));
}

// A big fall: a rush of air that rises as the bubbles go, under a climbing tone.
Buffer BigFall() {
    Buffer b(0.75f);
    // The filter opens while the tones climb, so air and pitch rise together.
    b.AddNoise(0, 0.5f, 0.6f, {.attack = 0.25f, .decay = 0.3f, .sustain = 0.4f, .release = 0.15f}, 700, 4200);
    b.AddNote({.hold = 0.5f,
               .freq = 196,
               .freqEnd = 784,
               .wave = Wave::Triangle,
               .amp = 0.55f,
               .env = {.attack = 0.04f, .decay = 0.5f, .sustain = 0.6f, .release = 0.15f},
               .vibratoHz = 7,
               .vibratoDepth = 0.01f});
    // Enters 0.08 s late, a fifth above the first tone (294 to 196 is 3 to 2), and its hold ends
    // at the same 0.5 s. Both climb two octaves.
    b.AddNote({.start = 0.08f,
               .hold = 0.42f,
               .freq = 294,
               .freqEnd = 1175,
               .wave = Wave::Sine,
               .amp = 0.3f,
               .env = {.attack = 0.05f, .decay = 0.45f, .sustain = 0.5f, .release = 0.15f}});
    return Done(std::move(b));
}

// The tone slips to 70% of its pitch, so 1400 Hz ends at 980. The peak is a parameter because the
// bounce on the board uses the normal level and the button the softer one.
Buffer Click(float freq, float peak) {
    Buffer b(0.08f);
    b.AddNote({.hold = 0.01f,
               .freq = freq,
               .freqEnd = freq * 0.7f,
               .amp = 0.7f,
               .env = {.attack = 0.0008f, .decay = 0.03f, .sustain = 0, .release = 0.02f}});
    b.AddNoise(0, 0.004f, 0.3f, {.attack = 0.0005f, .decay = 0.006f, .sustain = 0, .release = 0.004f}, 7000,
               4000, true);
    return Done(std::move(b), peak);
}

Buffer Coin() {
    Buffer b(0.35f);
    Envelope env{.attack = 0.002f, .decay = 0.2f, .sustain = 0.25f, .release = 0.1f};
    b.AddNote({.hold = 0.06f, .freq = Midi(83), .wave = Wave::Square, .amp = 0.35f, .env = env});
    // The second note is five semitones up and begins the moment the first one's hold ends; the
    // bell joins at that moment, an octave higher still.
    b.AddNote(
        {.start = 0.06f, .hold = 0.14f, .freq = Midi(88), .wave = Wave::Square, .amp = 0.35f, .env = env});
    b.AddBell(0.06f, Midi(100), 0.12f, 0.2f);
    return Done(std::move(b), kSoftPeak);
}

Buffer Spin() {
    // A wheel slowing down: ticks further and further apart.
    Buffer b(2.3f);
    float t = 0, gap = 0.05f;
    // The gap grows by 7% after each tick, from 0.05 s to about 0.18 s, which gives 21 ticks with
    // the last near 2.05 s. The buffer of 2.3 s leaves room for it to die away. The loop ends
    // because the gap stays positive.
    while (t < 2.1f) {
        b.AddNote({.start = t,
                   .hold = 0.004f,
                   .freq = 2400,
                   .freqEnd = 1500,
                   .amp = 0.6f,
                   .env = {.attack = 0.0005f, .decay = 0.015f, .sustain = 0, .release = 0.01f}});
        t += gap;
        gap *= 1.07f;
    }
    return Done(std::move(b), kSoftPeak);
}

// A square tone climbs to six times its starting frequency while bells mark the later part of the
// climb.
Buffer PowerUp(float seconds) {
    Buffer b(seconds + 0.4f);
    b.AddNote({.hold = seconds,
               .freq = 220,
               .freqEnd = 1320,
               .wave = Wave::Square,
               .amp = 0.25f,
               .env = {.attack = 0.02f, .decay = seconds, .sustain = 0.6f, .release = 0.1f},
               .vibratoHz = 14,
               .vibratoDepth = 0.03f});
    // The bells fall at 40, 57, 74 and 91% of the climb, each four semitones above the last. For
    // 0.6 s the last starts at 0.546 and, with its decay of 0.3, fits the buffer of 1 s.
    for (int i = 0; i < 4; ++i) b.AddBell(seconds * (0.4f + 0.17f * i), Midi(84 + 4 * i), 0.2f, 0.3f);
    b.Echo(0.09f, 0.3f, 2);
    return Done(std::move(b));
}

Buffer Fill() {
    Buffer b(0.35f);
    b.AddNote({.hold = 0.2f,
               .freq = 400,
               .freqEnd = 1200,
               .wave = Wave::Triangle,
               .amp = 0.5f,
               .env = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.4f, .release = 0.08f}});
    // The bell begins just before the rising tone's hold ends at 0.2 s, so it caps the rise
    // without a gap.
    b.AddBell(0.18f, Midi(91), 0.2f, 0.15f);
    return Done(std::move(b));
}

Buffer IceCrack() {
    Buffer b(0.5f);
    b.AddNoise(0, 0.01f, 0.7f, {.attack = 0.0005f, .decay = 0.04f, .sustain = 0, .release = 0.01f}, 9000,
               5000, true, 3);
    // The ratios 1, 1.51, 2.1 and 2.93 are not whole multiples of the base, which sounds like
    // struck glass rather than a tuned note.
    b.AddBell(0.005f, 2100, 0.4f, 0.35f, {1, 1.51f, 2.1f, 2.93f});
    return Done(std::move(b));
}

// Built like Pop but far lower and without a bell, so a bubble that joins sounds duller than one
// that bursts.
Buffer Thud() {
    Buffer b(0.15f);
    b.AddNote({.hold = 0.02f,
               .freq = 320,
               .freqEnd = 170,
               .amp = 0.8f,
               .env = {.attack = 0.001f, .decay = 0.07f, .sustain = 0, .release = 0.03f}});
    b.AddNoise(0, 0.006f, 0.3f, {.attack = 0.0005f, .decay = 0.01f, .sustain = 0, .release = 0.01f}, 3000,
               1500);
    return Done(std::move(b));
}

// Adds a bell every 40 ms, picked at random from a pentatonic scale, so notes that overlap sound
// well together in any order. A length of 0.25 s gives seven bells, and the seed fixes the melody.
Buffer Sparkle(float seconds, std::uint32_t seed) {
    Buffer b(seconds + 0.3f);
    synth::Lcg rng(seed);
    const float scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
    for (float t = 0; t < seconds; t += 0.04f)
        b.AddBell(t, Midi(scale[static_cast<int>(rng.Next() * 8) % 8]), 0.2f, 0.2f);
    return Done(std::move(b));
}

// Pairs each effect's name with a function that makes it. Nothing is synthesized here; the work
// happens when a recipe is called. The list keeps insertion order and does not reject a repeated
// name, so new names have to be unique.
std::vector<std::pair<std::string, Recipe>> Build() {
    std::vector<std::pair<std::string, Recipe>> r;
    auto add = [&](std::string name, Recipe f) { r.emplace_back(std::move(name), std::move(f)); };

    add("bubble_pop1", [] { return Pop(1.f, 0.5f); });
    add("bubble_shoot", [] { return Whoosh(300, 900, 0.18f, 0.35f); });
    add("bubble_bounce", [] { return Click(900, kPeak); });
    add("bubble_join", [] { return Thud(); });
    add("bubble_fall", [] { return Fall(); });
    add("bubble_fall_big", BigFall);
    add("bubble_switch", [] {
        Buffer b(0.15f);
        for (int i = 0; i < 2; ++i)
            b.AddNote({.start = 0.05f * i,
                       .hold = 0.03f,
                       .freq = i ? 780.f : 520.f,
                       .wave = Wave::Triangle,
                       .amp = 0.5f,
                       .env = {.attack = 0.002f, .decay = 0.04f, .sustain = 0.3f, .release = 0.03f}});
        return Done(std::move(b));
    });
    add("bubble_ice", IceCrack);
    add("bubble_fire", [] { return Explosion(0.9f, 1.f); });
    add("bubble_beam", Laser);
    add("bubble_lightning", [] { return Crackle(0.6f, 11); });
    add("bubble_magic", [] { return Arpeggio({72, 76, 79, 84, 88, 91}, 0.06f, Wave::Sine, 0.5f); });
    // A hiss whose filter rises, with a short low knock at its start.
    add("item_fire", [] {
        Buffer b(0.5f);
        b.AddNoise(0, 0.3f, 0.6f, {.attack = 0.02f, .decay = 0.3f, .sustain = 0.5f, .release = 0.1f}, 5000,
                   8000, true, 5);
        b.AddNote({.hold = 0.02f,
                   .freq = 400,
                   .freqEnd = 200,
                   .amp = 0.5f,
                   .env = {.attack = 0.001f, .decay = 0.05f, .sustain = 0, .release = 0.02f}});
        return Done(std::move(b));
    });
    add("item_firecracker", [] {
        Buffer b(0.6f);
        b.AddNoise(0, 0.35f, 0.4f, {.attack = 0.01f, .decay = 0.4f, .sustain = 0.4f, .release = 0.1f}, 4000,
                   7000, true, 9);
        // A whistle climbing from 600 to 1800 Hz under the hiss.
        b.AddNote({.hold = 0.4f,
                   .freq = 600,
                   .freqEnd = 1800,
                   .amp = 0.35f,
                   .env = {.attack = 0.02f, .decay = 0.4f, .sustain = 0.5f, .release = 0.1f}});
        return Done(std::move(b));
    });
    // Shorter than bubble_lightning and with another seed, so the two differ in pattern as well as
    // length.
    add("item_lightning", [] { return Crackle(0.35f, 21); });
    add("item_rainbow", [] {
        return Arpeggio({72, 74, 76, 79, 81, 84, 86, 88}, 0.045f, Wave::Triangle, 0.4f);
    });
    add("item_rainbow_paint", [] { return Sparkle(0.25f, 4); });
    for (int n = 1; n <= 6; ++n) {
        // The clearing sequence climbs a pentatonic scale as N grows.
        const float steps[] = {0, 2, 4, 7, 9, 12};
        // Semitones become a frequency factor: n = 6 is 12 semitones up, so 2 × 0.9 = 1.8, and n =
        // 1 gives 0.9, the same pop as the plain clear_bubbles. The lambda copies its step because
        // the table is gone once the iteration ends.
        add("clear_bubbles" + std::to_string(n),
            [s = steps[n - 1]] { return Pop(std::pow(2.f, s / 12.f) * 0.9f, 1.f); });
    }
    add("clear_bubbles", [] { return Pop(0.9f, 1.f); });
    for (int n = 0; n <= 3; ++n) {
        std::string suffix = n ? std::to_string(n) : "";
        // The name without a number and the one ending in 1 both get k = 0 and so sound alike; 2
        // and 3 give k = 1 and 2.
        int k = std::max(n, 1) - 1;
        add("play_star" + suffix, [k] {
            return Chime({79.f + 2 * k, 84.f + 2 * k, 88.f + 2 * k}, 0.07f, 0.6f);
        });
        // Rises four semitones per star, against two for play_star and three for piggy_star. The
        // third star starts at note 80.
        add("clear_star" + suffix, [k] {
            Buffer b = Chime({72.f + 4 * k, 76.f + 4 * k, 79.f + 4 * k, 84.f + 4 * k}, 0.06f, 0.9f);
            return b;
        });
        add("piggy_star" + suffix, [k] { return Chime({83.f + 3 * k, 88.f + 3 * k}, 0.08f, 0.5f); });
    }
    add("play_progress", [] { return Whoosh(500, 1000, 0.15f, 0.4f); });
    add("play_ready", [] { return Chime({79, 84}, 0.25f, 0.8f, 0.6f); });
    add("play_10move", [] {
        Buffer b(0.45f);
        // The same note twice, 0.18 s apart; a hold of 0.1 s and a release of 0.04 leave a short
        // silence between them.
        for (int i = 0; i < 2; ++i)
            b.AddNote({.start = 0.18f * i,
                       .hold = 0.1f,
                       .freq = Midi(81),
                       .wave = Wave::Square,
                       .amp = 0.4f,
                       .env = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.6f, .release = 0.04f}});
        return Done(std::move(b));
    });
    // Climbs to note 84, dips and returns to it for the longest note. Five beats of 0.17 s and the
    // tail make 1.45 s.
    add("play_clear", [] {
        return Jingle({{72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {84, 1}, {79, 0.5f}, {84, 2}}, 0.17f, 0.6f);
    });
    // Sinks by a semitone per note and rests on the last for three beats.
    add("play_fail", [] { return Jingle({{67, 1}, {66, 1}, {65, 1}, {64, 3}}, 0.22f, 0.6f); });
    add("popup_outofmoves", [] { return Jingle({{76, 1}, {72, 2}}, 0.2f, 0.4f); });
    add("clear_highscore", [] {
        return Jingle({{67, 0.5f}, {72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {76, 0.5f}, {79, 0.5f}, {84, 3}},
                      0.14f, 0.7f);
    });
    add("popup_in", [] { return Whoosh(250, 800, 0.2f, 0.3f); });
    // The same whoosh as popup_in with the frequencies swapped, so closing mirrors opening.
    add("popup_out", [] { return Whoosh(800, 250, 0.2f, 0.3f); });
    add("reward_get", [] { return Arpeggio({76, 79, 84, 88, 91}, 0.07f, Wave::Triangle, 0.6f); });
    add("reward_spin", Spin);
    add("charging_Booster_max", [] { return PowerUp(0.6f); });
    add("common_button", [] { return Click(1400, kSoftPeak); });
    add("common_fill", Fill);
    add("common_getcoin", Coin);
    return r;
}

}  // namespace

const std::vector<std::pair<std::string, Recipe>>& EffectRecipes() {
    // Built once on the first call and shared afterwards. What is kept is the list of functions,
    // not their sound: calling a recipe again synthesizes it anew.
    static const auto recipes = Build();
    return recipes;
}

}  // namespace art::sound
