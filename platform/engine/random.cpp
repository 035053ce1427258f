/*
 * Draws seeded pseudo-random numbers and offers them through two streams held by the current
 * engine. Both range draws build on the raw 32-bit draw, so the results depend on the seed and on
 * the order of calls.
 */
#include "platform/engine/random.h"

#include "platform/engine/engine.h"

namespace engine {

void Rng::Seed(std::uint64_t seed) {
    state_ = 0;
    // An odd increment gives the 64-bit state its full period.
    inc_ = (seed << 1u) | 1u;
    Next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    Next();
}

std::uint32_t Rng::Next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when rot is 0, since shifting by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Rng::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Lemire's multiply-shift: unbiased enough for game draws, no modulo bias on small spans.
    std::uint64_t m = static_cast<std::uint64_t>(Next()) * span;
    // With span 6, a draw of 0x80000000 yields min + 3.
    return min + static_cast<int>(m >> 32);
}

float Rng::Range(float min, float max) {
    float t = static_cast<float>(Next()) / 4294967295.f;  // closed [0, 1]
    return min + (max - min) * t;
}

namespace Random {
Rng& source() { return Engine::Current().random(); }
Rng& cosmetic() { return Engine::Current().cosmeticRandom(); }
void InitState(std::uint64_t seed) {
    source().Seed(seed);
    cosmetic().Seed(seed ^ 0x9e3779b97f4a7c15ULL);
}
int Range(int min, int maxExclusive) { return source().Range(min, maxExclusive); }
float Range(float min, float max) { return source().Range(min, max); }
float value() { return source().value(); }
}  // namespace Random

}  // namespace engine
