#pragma once
// A small particle emitter: bursts or a steady rate of sprite particles with a start colour,
// drifting with speed and gravity and fading out. Enough for pop glows, sparks and confetti.
// Particles live in world space: they start at the emitter's world position in a random
// direction and do not follow it afterwards. Start size and speed scale with the emitter's world
// scale (the larger of x and y); "…Range" fields spread a start value by ± that much. The particle
// engine system advances every playing emitter by the scaled frame time after Update.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine {

class ParticleSystem : public Cloneable<ParticleSystem> {
  public:
    using TaggedAs = ParticleSystem;
    static constexpr EngineKind kEngineKind = EngineKind::ParticleSystem;
    ParticleSystem() : Cloneable(kEngineKind) {}

    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, lifetime = 1, size = 0.2f, rotation = 0, spin = 0;  ///< rotation in degrees
        Color color;                                                       ///< with the fade applied
        float startSize = 0.2f;
        Color startColor;
    };

    SpritePtr sprite;
    Color startColor = Color::White();
    float startSize = 0.2f, startSizeRange = 0.1f;
    float startSpeed = 2, startSpeedRange = 1;
    float startLifetime = 0.6f;
    float gravity = 0;    ///< world units / s², downwards
    int burstCount = 12;  ///< particles emitted at Play
    float rateOverTime = 0;
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    bool fadeOut = true;
    bool shrink = true;
    int sortingOrder = 20;
    bool additive = true;
    int maxParticles = 1000;  ///< emission pauses while this many are alive
    /// Draws from Random::cosmetic() instead of the game's stream: an effect that only shows
    /// must not move the game's seeded draws.
    bool cosmetic = false;

    /// Starts emitting (a burst now, then the rate) unless already playing; with children, the
    /// active ParticleSystems below this object too. An inactive emitter does not play.
    void Play(bool withChildren = true);
    /// Stops emitting; particles alive finish their lives.
    void Stop(bool withChildren = true);
    /// Removes every particle at once.
    void Clear();
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Advances by dt (the particle system calls this once per frame).
    void Simulate(float dt);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ParticleSystems;
    void PlaySelf();
    void Emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0, emitDebt_ = 0;
    /// Index in the particle engine system while alive; a copy starts unlisted.
    struct Slot {
        int index = -1;
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
    } slot_;
};

}  // namespace engine
