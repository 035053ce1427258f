#include "board/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "model/reduced_motion.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace hexpop::CameraShake {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kSwingX = 11, kSwingY = 7.5f;  // swings per second, apart so the path is no line
// The offset moves 30 times a second: every frame it moves repaints the whole board, a frame that
// keeps it repaints only what changed (the blast), which halves the shake's cost at 60 Hz.
constexpr float kSteps = 30;

class Shake final : public engine::EngineSystem {
  public:
    static Shake& Current() { return engine::Engine::Current().System<Shake>(); }

    void Start(engine::Camera& camera, float amplitude, float seconds) {
        if (Running() && amplitude < amplitude_ * Left()) return;  // the running one is stronger
        camera_ = engine::Ref<engine::GameObject>(&camera.gameObject());
        amplitude_ = amplitude;
        seconds_ = std::max(seconds, 0.01f);
        age_ = 0;
    }
    float offset() const { return std::hypot(applied_.x, applied_.y); }

    void Tick(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::AfterInput) TakeOff();
        if (phase != engine::FramePhase::AfterLateUpdate || !Running()) return;
        engine::GameObject* camera = camera_.get();
        if (!camera) return Stop();
        age_ += engine::Time::unscaledDeltaTime();
        if (age_ >= seconds_) return Stop();
        // Each axis swings by amplitude / sqrt 2, so the offset never passes the amplitude.
        const float at = std::floor(age_ * kSteps) / kSteps;
        const float reach = amplitude_ * (1 - at / seconds_) * (1 - at / seconds_) * 0.70710678f;
        applied_ = {reach * std::sin(kTwoPi * kSwingX * at + 1), reach * std::cos(kTwoPi * kSwingY * at)};
        engine::Transform& t = camera->transform();
        rest_ = t.position();
        shaken_ = rest_ + engine::Vec3{applied_.x, applied_.y, 0};
        t.set_position(shaken_);
    }
    void SceneUnloading() override {
        camera_ = {};
        Stop();
    }

  private:
    bool Running() const { return amplitude_ > 0; }
    float Left() const { return 1 - age_ / seconds_; }
    void TakeOff() {
        if (applied_.x == 0 && applied_.y == 0) return;
        if (engine::GameObject* camera = camera_.get()) {
            // Back to the very place it rested (subtracting the offset again may miss by a rounding).
            engine::Transform& t = camera->transform();
            t.set_position(t.position() == shaken_ ? rest_
                                                   : t.position() - engine::Vec3{applied_.x, applied_.y, 0});
        }
        applied_ = {};
    }
    void Stop() { amplitude_ = 0; }

    engine::Ref<engine::GameObject> camera_;
    float amplitude_ = 0, seconds_ = 1, age_ = 0;
    engine::Vec2 applied_{};
    engine::Vec3 rest_{}, shaken_{};
};

}  // namespace

void Kick(float amplitude, float seconds) {
    if (!engine::Engine::HasCurrent() || ReducedMotion::IsOn() || !(amplitude > 0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    Shake::Current().Start(*camera, amplitude, seconds);
}

float CurrentOffset() { return engine::Engine::HasCurrent() ? Shake::Current().offset() : 0.f; }

}  // namespace hexpop::CameraShake
