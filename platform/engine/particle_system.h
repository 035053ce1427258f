#pragma once
// A small particle emitter: bursts or a steady rate of sprite particles with a start colour,
// drifting with speed and gravity and fading out. Enough for pop glows, sparks and confetti.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine {

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, lifetime = 1, size = 0.2f, rotation = 0, spin = 0;
        Color color;
    };

    SpritePtr sprite;
    Color startColor = Color::White();
    float startSize = 0.2f, startSizeRange = 0.1f;
    float startSpeed = 2, startSpeedRange = 1;
    float startLifetime = 0.6f;
    float gravity = 0;  ///< world units / s², downwards
    int burstCount = 12;  ///< particles emitted at Play
    float rateOverTime = 0;
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    bool fadeOut = true;
    bool shrink = true;
    int sortingOrder = 20;
    bool additive = true;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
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
    void Emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0, emitDebt_ = 0;
};

}  // namespace engine
