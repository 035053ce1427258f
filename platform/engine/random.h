#pragma once
// The seeded random source. Every random draw of the game goes through it, so a seed fixes a run.

#include <cstdint>

namespace engine {

/// PCG32: small, fast and the same on every platform.
class Rng {
  public:
    explicit Rng(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    /// Uniform in [min, max); returns min when max <= min.
    int Range(int min, int maxExclusive);
    /// Uniform over the closed interval [min, max].
    float Range(float min, float max);
    /// Uniform in [0, 1].
    float value() { return Range(0.f, 1.f); }

  private:
    std::uint64_t state_ = 0, inc_ = 0;
};

namespace Random {
/// Seeds the game's stream and the cosmetic one.
void InitState(std::uint64_t seed);
int Range(int min, int maxExclusive);
float Range(float min, float max);
float value();
Rng& source();
/// A stream of its own for draws that only change what the player sees (the praise word): taking
/// from it never shifts the game's draws, so the board and the bubbles stay those of the seed.
Rng& cosmetic();
}  // namespace Random

}  // namespace engine
