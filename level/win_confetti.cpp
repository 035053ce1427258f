/*
 * Builds a set of flake images once and replays them as a burst. Build creates the images clear
 * and stores them in flakes; OnEnable rolls fresh positions, speeds and lifetimes; Update then
 * integrates that state frame by frame and writes it to the images. The images are reused between
 * bursts, so a replay only resets their numbers.
 */
#include "level/win_confetti.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/ui_sprites.h"
#include "model/reduced_motion.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr float kGravity = 900;  // canvas units / s²
constexpr float kDrag = 0.6f;    // share of speed lost per second
constexpr std::array<engine::Color, 7> kColors{
    engine::Color::Bytes(255, 214, 64, 255), engine::Color::Bytes(255, 96, 140, 255),
    engine::Color::Bytes(90, 200, 255, 255), engine::Color::Bytes(120, 230, 110, 255),
    engine::Color::Bytes(255, 150, 50, 255), engine::Color::Bytes(190, 120, 255, 255),
    engine::Color::Bytes(255, 255, 255, 255)};
}  // namespace

WinConfetti* WinConfetti::Build(engine::Transform& parent, int count) {
    auto* self = parent.gameObject().AddComponent<WinConfetti>();
    const art::UiSprites& art = art::Ui();
    for (int i = 0; i < count; ++i) {
        // Flakes 0, 5, 10 and so on are stars. They are tinted white, which leaves the sprite its
        // own colours, while the rest cycle through kColors.
        const bool star = i % 5 == 0;
        engine::Image* image = ui::MakeImage("flake-" + std::to_string(i), &parent,
                                             star ? engine::Vec2{44, 44} : engine::Vec2{30, 20}, {0, 0},
                                             engine::Color::Clear(), star ? art.starLit : art.confetti);
        image->raycastTarget = false;
        Flake f;
        f.image = image;
        f.color = star ? engine::Color::White() : kColors[static_cast<std::size_t>(i) % kColors.size()];
        self->flakes.push_back(f);
    }
    return self;
}

void WinConfetti::OnEnable() {
    // Reduced motion: no burst at all (the flakes stay clear).
    still_ = ReducedMotion::IsOn();
    if (still_) {
        for (Flake& f : flakes)
            if (engine::Image* image = f.image.get()) image->color = engine::Color::Clear();
        return;
    }
    // Two fountains from the panel's lower corners and a spray from above.
    for (std::size_t i = 0; i < flakes.size(); ++i) {
        Flake& f = flakes[i];
        // The index picks the source: 0 is the left corner, 1 the right, 2 above. The sideways
        // speed has the opposite sign to side, so the left fountain (x -420) shoots right and the
        // right one left.
        const int source = static_cast<int>(i % 3);
        if (source < 2) {
            const float side = source == 0 ? -1.f : 1.f;
            f.position = {side * 420, -500};
            f.velocity = {-side * rng_.Range(150.f, 650.f), rng_.Range(1200.f, 2100.f)};
        } else {
            f.position = {rng_.Range(-520.f, 520.f), rng_.Range(980.f, 1300.f)};
            f.velocity = {rng_.Range(-120.f, 120.f), rng_.Range(-200.f, 0.f)};
        }
        f.angle = rng_.Range(0.f, 360.f);
        f.spin = rng_.Range(-540.f, 540.f);
        f.age = 0;
        f.life = rng_.Range(2.2f, 3.4f);
    }
}

void WinConfetti::Update() {
    // The time step is capped at 0.05 s, so after a hitch the flakes carry on from where they were
    // instead of leaping.
    if (still_) return;
    // Unscaled: the result screen may be shown while the game's time is slowed or stopped.
    const float dt = std::min(engine::Time::unscaledDeltaTime(), 0.05f);
    for (Flake& f : flakes) {
        engine::Image* image = f.image.get();
        if (!image) continue;
        f.age += dt;
        f.velocity.y -= kGravity * dt;
        f.velocity = f.velocity * (1 - kDrag * dt);
        // Falling flakes flutter instead of dropping like stones.
        if (f.velocity.y < -260) f.velocity.y = -260;
        f.position = f.position + f.velocity * dt;
        f.angle += f.spin * dt;
        // Full strength until the last 0.6 s of life, then linear to zero: with life 3 and age 2.7
        // the factor is 0.5. The clamp keeps a spent flake invisible until OnEnable resets its
        // age.
        const float fade = std::clamp((f.life - f.age) / 0.6f, 0.f, 1.f);
        image->color = {f.color.r, f.color.g, f.color.b, f.color.a * fade};
        if (auto* rt = image->gameObject().GetComponent<engine::RectTransform>())
            rt->set_anchoredPosition(f.position);
        image->transform().set_localRotation(f.angle);
    }
}

}  // namespace hexpop
