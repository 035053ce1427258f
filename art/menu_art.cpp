#include "art/menu_art.h"

#include <array>

#include "art/ball_painter.h"
#include "art/emblems.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace art {

namespace {

constexpr float kPixelsPerUnit = 100;

Rgba Sky(float t) {
    // t 0 at the top, 1 at the bottom.
    const Rgba top{0.36f, 0.5f, 0.86f, 1}, mid{0.25f, 0.22f, 0.6f, 1}, low{0.1f, 0.06f, 0.25f, 1};
    return t < 0.55f ? Mix(top, mid, t / 0.55f) : Mix(mid, low, (t - 0.55f) / 0.45f);
}

/// A soap bubble in the sky: a faint disc, a brighter rim and a small highlight.
void SoapBubble(Canvas& cv, P c, float r, float alpha) {
    cv.FillSolid([&](P p) { return Circle(p, c, r); }, {0.8f, 0.88f, 1, 0.06f * alpha});
    cv.FillSolid([&](P p) { return Ring(p, c, r - 0.8f, 1.4f); }, {0.85f, 0.92f, 1, 0.3f * alpha});
    const P h{c.x - 0.4f * r, c.y - 0.42f * r};
    cv.FillSolid([&](P p) { return Ellipse(p, h, 0.26f * r, 0.14f * r); }, {1, 1, 1, 0.45f * alpha});
}

Canvas Backdrop() {
    constexpr int kW = 270, kH = 480;
    Canvas cv(kW, kH);
    cv.Fill([](P) { return -1000.f; },
            [](P p) {
                Rgba c = Sky(p.y / kH);
                // A soft glow behind where the motif sits, a third of the way down.
                const float glow =
                    std::max(0.f, 1 - Len(P{(p.x - kW / 2.f) / kW, (p.y - kH * 0.36f) / kH}) * 2.4f);
                c = Mix(c, Rgba{0.62f, 0.6f, 0.95f, 1}, 0.4f * glow * glow);
                // The board's hexagonal dots, larger here, and a little grain.
                const int row = static_cast<int>(p.y / 14);
                const float ox = (row % 2) ? 8 : 0;
                const float dx = std::fmod(p.x + ox, 16.f) - 8, dy = std::fmod(p.y, 14.f) - 7;
                const float dot = 1 - Smooth(1.f, 2.4f, std::sqrt(dx * dx + dy * dy));
                const float k = 1 + 0.07f * dot + (Hash(p.x, p.y) - 0.5f) * 0.02f;
                return Rgba{c.r * k, c.g * k, c.b * k, 1};
            });
    // Bubbles drift up from the bottom: more and smaller low down, a few large ones higher up.
    for (int i = 0; i < 22; ++i) {
        const float u = Hash(static_cast<float>(i), 3.1f), v = Hash(7.7f, static_cast<float>(i));
        const float y = kH * (0.12f + 0.86f * std::sqrt(v));
        const float r = Mix(26.f, 6.f, y / kH) * (0.6f + 0.6f * Hash(static_cast<float>(i), 11.f));
        SoapBubble(cv, {kW * u, y}, r, 0.55f + 0.45f * Hash(static_cast<float>(i), 19.f));
    }
    return cv;
}

Canvas Motif() {
    Canvas cv(256, 240);
    constexpr float r = 37;
    const P centre{128, 120};
    // Clockwise from the right: blue, cyan, green, orange, red, pink — neighbours that sit well.
    constexpr std::array<int, 6> kRing{0, 1, 5, 4, 3, 2};
    for (int i = 0; i < 6; ++i) {
        const float a = kPi / 3 * static_cast<float>(i);
        const Ball b{{centre.x + 2 * r * std::cos(a) * 0.99f, centre.y + 2 * r * std::sin(a) * 0.99f}, r};
        SolidBall(cv, b, kPlayColors[static_cast<std::size_t>(kRing[static_cast<std::size_t>(i)])]);
        Gloss(cv, b);
    }
    const Ball middle{centre, r};
    SolidBall(cv, middle, {0.55f, 0.32f, 0.85f, 1});
    DrawStar(cv, {centre.x, centre.y + 2}, 24, true);
    Gloss(cv, middle, 0.9f);
    return cv;
}

MenuSprites Build() {
    MenuSprites s;
    s.backdrop = Backdrop().ToSprite("menu_backdrop", kPixelsPerUnit);
    s.motif = Motif().ToSprite("menu_motif", kPixelsPerUnit);
    return s;
}

}  // namespace

const MenuSprites& Menu() {
    static const MenuSprites sprites = Build();
    return sprites;
}

}  // namespace art
