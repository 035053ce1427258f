#include "platform/engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace engine {

/// The emitters that are playing or still have particles; advanced once a frame after Update.
class ParticleSystems final : public EngineSystem {
  public:
    static ParticleSystems& Current() { return Engine::Current().System<ParticleSystems>(); }

    void Add(ParticleSystem& p) {
        // An emitter replayed while old particles linger is still listed; a second entry would
        // simulate it twice per frame.
        if (p.slot_.index >= 0) return;
        p.slot_.index = static_cast<int>(live_.size());
        live_.push_back(&p);
    }
    void Remove(ParticleSystem& p) {
        int i = p.slot_.index;
        if (i < 0 || i >= static_cast<int>(live_.size()) || live_[i] != &p) return;
        // Fills the gap with the last entry instead of shifting the rest: removing the first of
        // three moves the third into slot 0. The index of p is reset last because p may itself be
        // that last entry.
        live_[i] = live_.back();
        live_[i]->slot_.index = i;
        live_.pop_back();
        p.slot_.index = -1;
    }
    void Tick(FramePhase phase) override {
        if (phase != FramePhase::AfterUpdate) return;
        float dt = Time::deltaTime();
        // Walk backwards: an emitter that is done leaves the list (the last one moves into its place).
        for (std::size_t i = live_.size(); i-- > 0;) {
            ParticleSystem* p = live_[i];
            p->Simulate(dt);
            // The entry moved into slot i comes from the part already walked, so none is skipped
            // or simulated twice.
            if (!p->IsAlive()) Remove(*p);
        }
    }

  private:
    std::vector<ParticleSystem*> live_;
};

// Clamped before the cast, since a negative count would become a huge size. Bursts above 64 just
// let the vector grow.
void ParticleSystem::Awake() { particles_.reserve(static_cast<std::size_t>(std::clamp(burstCount, 0, 64))); }

void ParticleSystem::OnEnable() {
    // A fresh start, also for a copy of an emitter that was playing.
    particles_.clear();
    // PlaySelf returns early while this is set, so a flag copied as true would block the restart.
    playing_ = false;
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    particles_.clear();
    ParticleSystems::Current().Remove(*this);
}

void ParticleSystem::Play(bool withChildren) {
    PlaySelf();
    if (!withChildren) return;
    for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>())
        if (child != this) child->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    if (playing_ || !isActiveAndEnabled()) return;
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    ParticleSystems::Current().Add(*this);
    Emit(burstCount);
}

void ParticleSystem::Stop(bool withChildren) {
    playing_ = false;
    if (!withChildren) return;
    // Passing true also reaches inactive children, which Play leaves out.
    for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        child->playing_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0 || !(startLifetime > 0)) return;
    Rng& rng = cosmetic ? Engine::Current().cosmeticRandom() : Engine::Current().random();
    if (!Engine::Current().effectsSeen()) {
        // Unseen: what the game can observe is how many particles live and for how long. The
        // draws are those of a seen emission, so every later draw of the game is the same.
        for (int i = 0; i < count; ++i) {
            rng.Range(-startSpeedRange, startSpeedRange);
            rng.Range(0.f, 360.f);
            rng.Range(-startSizeRange, startSizeRange);
            rng.Range(0.f, 360.f);
            rng.Range(-90.f, 90.f);
            Particle p;
            p.lifetime = startLifetime;
            p.size = p.startSize = 0;
            p.color = p.startColor = startColor.WithAlpha(0);
            particles_.push_back(p);
        }
        return;
    }
    Vec3 origin = transform().position();
    Vec3 s = transform().lossyScale();
    float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        float speed = std::max(0.f, startSpeed + rng.Range(-startSpeedRange, startSpeedRange)) * scale;
        p.velocity = mathf::Rotate({speed, 0}, rng.Range(0.f, 360.f));
        p.lifetime = startLifetime;
        p.startSize = std::max(0.f, startSize + rng.Range(-startSizeRange, startSizeRange)) * scale;
        p.size = p.startSize;
        p.rotation = rng.Range(0.f, 360.f);
        p.spin = rng.Range(-90.f, 90.f);
        p.startColor = p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) return;
    // Age what is alive first, so particles emitted below start at age 0.
    const bool seen = Engine::Current().effectsSeen();
    for (Particle& p : particles_) {
        p.age += dt;
        if (!seen) continue;  // unseen, only the age matters
        p.velocity.y -= gravity * dt;
        p.position += Vec3{p.velocity * dt};
        p.rotation += p.spin * dt;
        float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        p.size = shrink ? p.startSize * (1 - life) : p.startSize;
        p.color = fadeOut ? p.startColor.WithAlpha(p.startColor.a * (1 - life)) : p.startColor;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;

    elapsed_ += dt;
    bool cycleEnded = elapsed_ >= duration;
    float emitting = cycleEnded && !looping ? std::max(0.f, dt - (elapsed_ - duration)) : dt;
    emitDebt_ += std::max(0.f, rateOverTime) * emitting;
    int due = static_cast<int>(std::min(emitDebt_, 1e6f));
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (!cycleEnded) return;
    if (looping) {
        elapsed_ = duration > 0 ? std::fmod(elapsed_, duration) : 0;
        Emit(burstCount);  // each cycle starts with its burst
    } else {
        playing_ = false;
    }
}

}  // namespace engine
