/*
 * Paints the UI pictures from distance shapes and hands them out as cached sprites. Each painter
 * fills a Canvas in pixel coordinates with y pointing down, layer by layer, so later shapes cover
 * earlier ones and the order of the fills matters. Build runs the painters and passes each canvas
 * through Make, which gives all the sprites the same pixels-per-unit value. Ui keeps the finished
 * set.
 */
#include "art/ui_sprites.h"

#include "art/emblems.h"
#include "art/shapes.h"

namespace art {

namespace {

constexpr float kUiPixelsPerUnit = 100;

engine::SpritePtr Make(const Canvas& cv, std::string name) {
    return cv.ToSprite(std::move(name), kUiPixelsPerUnit);
}

Canvas Star(bool lit) {
    Canvas cv(128, 128);
    DrawStar(cv, {64, 68}, 58, lit);
    return cv;
}

Canvas KeyIcon() {
    Canvas cv(128, 128);
    DrawKey(cv, {64, 64}, 116, -kPi / 4);
    return cv;
}

// The outline runs from 2 to 94 with a corner radius of 24, so the curves end at pixel 26, inside
// the 32-pixel border that must not stretch. Keep the radius below that border when changing the
// shape.
Canvas Panel(bool button) {
    Canvas cv(96, 96);
    if (button) {
        // The lip is a light grey band under the face, so a tint keeps the depth.
        cv.FillSolid([](P p) { return RoundBox(p, {48, 48}, 46, 46, 24); }, {0.72f, 0.72f, 0.76f, 1});
        cv.Fill(
            [](P p) {
                // The face covers y 2 to 88 and the base y 2 to 94, which leaves a 6-pixel lip at
                // the bottom only.
                return RoundBox(p, {48, 45}, 46, 43, 24);
            },
            [](P p) {
                return Mix(Rgba{1, 1, 1, 1}, Rgba{0.92f, 0.92f, 0.95f, 1}, Smooth(10, 86, p.y));
            });
    } else {
        cv.FillSolid([](P p) { return RoundBox(p, {48, 48}, 46, 46, 24); }, {1, 1, 1, 1});
    }
    return cv;
}

Canvas Pill() {
    Canvas cv(128, 32);
    // The radius equals the half height, which makes the ends true half circles. They finish at x
    // = 16, exactly kPillBorder.
    cv.FillSolid([](P p) { return RoundBox(p, {64, 16}, 63, 15, 15); }, {1, 1, 1, 1});
    return cv;
}

Canvas Disc() {
    Canvas cv(64, 64);
    cv.FillSolid([](P p) { return Circle(p, {32, 32}, 31); }, {1, 1, 1, 1});
    return cv;
}

Canvas Lock() {
    Canvas cv(96, 96);
    const Rgba dark{0.16f, 0.12f, 0.24f, 1};
    // Shackle, then the body with a keyhole cut out.
    cv.FillSolid(
        [](P p) {
            // The subtracted box starts at y = 38, the ring's centre line, so only the upper arch
            // remains. The body's top edge is at y = 38 too; move one and the other must follow.
            return Subtract(Ring(p, {48, 38}, 20, 16), RoundBox(p, {48, 62}, 40, 24, 0));
        },
        dark);
    cv.FillSolid(
        [](P p) {
            // This ring spans radii 16 to 24 inside the dark one's 12 to 28, leaving a 4-pixel
            // outline on both sides.
            return Subtract(Ring(p, {48, 38}, 20, 8), RoundBox(p, {48, 62}, 40, 24, 0));
        },
        {0.82f, 0.84f, 0.9f, 1});
    cv.FillSolid([](P p) { return RoundBox(p, {48, 64}, 32, 26, 9); }, dark);
    cv.Fill(
        [](P p) {
            return RoundBox(p, {48, 64}, 27, 21, 6);
        },
        [](P p) {
            return Mix(Rgba{1, 0.86f, 0.35f, 1}, Rgba{0.9f, 0.58f, 0.12f, 1}, Smooth(44, 86, p.y));
        });
    cv.FillSolid([](P p) { return Union(Circle(p, {48, 60}, 6), Capsule(p, {48, 62}, {48, 74}, 3)); }, dark);
    return cv;
}

Canvas Coin() {
    Canvas cv(64, 64);
    cv.FillSolid([](P p) { return Circle(p, {32, 32}, 30); }, {0.72f, 0.44f, 0.06f, 1});
    cv.Fill(
        [](P p) {
            // Smaller and 2 pixels higher than the base disc: the dark rim is 1 pixel thick at the
            // top (2 to 3) and 5 at the bottom (57 to 62), which makes the coin look thick.
            return Circle(p, {32, 30}, 27);
        },
        [](P p) {
            return Mix(Rgba{1, 0.93f, 0.5f, 1}, Rgba{0.98f, 0.7f, 0.15f, 1}, Smooth(6, 56, p.y));
        });
    cv.FillSolid([](P p) { return Ring(p, {32, 30}, 19, 3); }, {0.85f, 0.55f, 0.08f, 0.8f});
    cv.FillSolid([](P p) { return Capsule(p, {32, 21}, {32, 39}, 4); }, {0.85f, 0.55f, 0.08f, 1});
    return cv;
}

Canvas Launcher() {
    // 256 × 160: a dome the bullet sits in, on a wide base; the bullet's centre is at (128, 64).
    Canvas cv(256, 160);
    const Rgba rim{0.13f, 0.1f, 0.26f, 1};
    cv.FillSolid([](P p) { return RoundBox(p, {128, 128}, 124, 28, 26); }, rim);
    cv.Fill(
        [](P p) {
            return RoundBox(p, {128, 124}, 118, 22, 22);
        },
        [](P p) {
            return Mix(Rgba{0.55f, 0.45f, 0.9f, 1}, Rgba{0.3f, 0.22f, 0.6f, 1}, Smooth(104, 146, p.y));
        });
    cv.FillSolid([](P p) { return Circle(p, {128, 72}, 66); }, rim);
    cv.Fill(
        [](P p) {
            return Circle(p, {128, 72}, 60);
        },
        [](P p) {
            // Adding 0.3 × x tilts the gradient so the light seems to come from the upper left:
            // across the dome's 120 pixels the right side is 36 gradient steps further into the
            // dark colour.
            return Mix(Rgba{0.72f, 0.62f, 1, 1}, Rgba{0.32f, 0.24f, 0.66f, 1},
                       Smooth(20, 130, p.y + 0.3f * p.x));
        });
    // The seat the bullet rests in: a dark well with a light rim.
    cv.FillSolid([](P p) { return Circle(p, {128, 64}, 50); }, {0.95f, 0.92f, 1, 0.9f});
    cv.FillSolid([](P p) { return Circle(p, {128, 64}, 46); }, {0.1f, 0.07f, 0.2f, 1});
    return cv;
}

Canvas Background() {
    // A low-resolution backdrop stretched over the view: deep violet at the bottom to a soft blue
    // at the top, with faint hexagonal dots and grain so large areas do not look flat.
    constexpr int kW = 108, kH = 192;
    Canvas cv(kW, kH);
    // A constant distance far below zero puts every pixel deep inside the shape, so the whole
    // canvas gets coloured with no edge.
    cv.Fill([](P) { return -1000.f; },
            [](P p) {
                const float t = p.y / kH;
                Rgba top{0.2f, 0.24f, 0.5f, 1}, mid{0.14f, 0.12f, 0.36f, 1}, low{0.09f, 0.06f, 0.2f, 1};
                // Two blends meet at mid height: y = 48 gives t = 0.25, halfway from top to mid,
                // and at t = 0.5 both halves yield mid, so no seam shows.
                Rgba c = t < 0.5f ? Mix(top, mid, t * 2) : Mix(mid, low, (t - 0.5f) * 2);
                // Soft light from the upper middle.
                const float glow =
                    std::max(0.f, 1 - Len(P{(p.x - kW / 2.f) / kW, (p.y - kH * 0.3f) / kH}) * 2.2f);
                c = Mix(c, Rgba{0.35f, 0.38f, 0.7f, 1}, 0.35f * glow);
                // Hex dot texture, every 9 px, offset on odd rows.
                const int row = static_cast<int>(p.y / 8);
                const float ox = (row % 2) ? 4.5f : 0;
                // The offset from the middle of a 9 × 8 cell. In row 0 the dots sit at x = 4.5,
                // 13.5 and so on, and in row 1 they shift by half a cell.
                const float dx = std::fmod(p.x + ox, 9.f) - 4.5f, dy = std::fmod(p.y, 8.f) - 4;
                const float dot = 1 - Smooth(0.6f, 1.6f, std::sqrt(dx * dx + dy * dy));
                const float grain = (Hash(p.x, p.y) - 0.5f) * 0.025f;
                // A dot brightens by at most 8 %, while the grain moves the colour by about 1.25 %
                // either way.
                const float k = 1 + 0.08f * dot + grain;
                return Rgba{c.r * k, c.g * k, c.b * k, 1};
            });
    return cv;
}

Canvas Bar(bool vertical) {
    // A bevelled metal strip: light edge toward the board, darker outer face, white so a tint colours it.
    const int w = vertical ? 32 : 128, h = vertical ? 128 : 32;
    Canvas cv(w, h);
    cv.Fill(
        [w, h](P p) {
            // Fills the canvas to its edges with square corners, so strips laid end to end leave
            // no gap.
            return RoundBox(p, {w / 2.f, h / 2.f}, w / 2.f, h / 2.f, 0);
        },
        [vertical](P p) {
            const float u = (vertical ? p.x : p.y) / 32;
            // Across the 32 pixels the brightness starts near 0.64, peaks at 1 close to the middle
            // and falls to about 0.6.
            const float light = 0.55f + 0.45f * std::sin(u * kPi * 0.9f + 0.2f);
            const float stripe =
                vertical ? 0.05f * std::sin(p.y * kPi / 16) : 0.05f * std::sin(p.x * kPi / 16);
            // The stripe can lift the peak to 1.05, hence the clamp. Its period is 32 pixels, so
            // 128 holds four whole waves and repeated strips join smoothly.
            const float v = std::clamp(light + stripe, 0.f, 1.f);
            return Rgba{v, v, v, 1};
        });
    return cv;
}

Canvas Confetti() {
    Canvas cv(24, 16);
    cv.FillSolid([](P p) { return RoundBox(p, {12, 8}, 11, 6, 2); }, {1, 1, 1, 1});
    return cv;
}

Canvas Gift() {
    Canvas cv(96, 96);
    const Rgba ink{0.35f, 0.08f, 0.2f, 1};
    const Rgba ribbon{1, 0.85f, 0.3f, 1};
    // Bow loops first, so the lid covers their ends.
    cv.FillSolid([](P p) { return Union(Ellipse(p, {34, 22}, 15, 10), Ellipse(p, {62, 22}, 15, 10)); }, ink);
    cv.FillSolid(
        [](P p) {
            return Union(Ellipse(p, {34, 22}, 11, 6.5f), Ellipse(p, {62, 22}, 11, 6.5f));
        },
        ribbon);
    cv.FillSolid([](P p) { return RoundBox(p, {48, 62}, 36, 28, 6); }, ink);
    cv.Fill(
        [](P p) {
            return RoundBox(p, {48, 62}, 32, 24, 4);
        },
        [](P p) {
            return Mix(Rgba{1, 0.42f, 0.55f, 1}, Rgba{0.85f, 0.2f, 0.38f, 1}, Smooth(40, 86, p.y));
        });
    cv.FillSolid([](P p) { return RoundBox(p, {48, 36}, 40, 9, 4); }, ink);
    cv.Fill([](P p) { return RoundBox(p, {48, 36}, 36, 6, 3); }, [](P) { return Rgba{1, 0.55f, 0.65f, 1}; });
    // Drawn after the box and the lid because it runs over both, from y = 29 to 91; the knot then
    // hides its upper end.
    cv.FillSolid([](P p) { return RoundBox(p, {48, 60}, 6, 31, 1); }, ribbon);
    cv.FillSolid([](P p) { return Circle(p, {48, 25}, 7); }, ribbon);
    return cv;
}

UiSprites Build() {
    UiSprites s;
    s.starLit = Make(Star(true), "ui_star_lit");
    s.starEmpty = Make(Star(false), "ui_star_empty");
    s.keyIcon = Make(KeyIcon(), "ui_key");
    s.panel = Make(Panel(false), "ui_panel");
    s.button = Make(Panel(true), "ui_button");
    s.pill = Make(Pill(), "ui_pill");
    s.circle = Make(Disc(), "ui_circle");
    s.lock = Make(Lock(), "ui_lock");
    s.coin = Make(Coin(), "ui_coin");
    s.launcher = Make(Launcher(), "ui_launcher");
    s.background = Make(Background(), "ui_background");
    s.wall = Make(Bar(true), "ui_wall");
    s.ceiling = Make(Bar(false), "ui_ceiling");
    s.confetti = Make(Confetti(), "ui_confetti");
    s.gift = Make(Gift(), "ui_gift");
    return s;
}

}  // namespace

const UiSprites& Ui() {
    // Built once under the language's guard for local statics, so callers may hold on to the
    // reference.
    static const UiSprites sprites = Build();
    return sprites;
}

}  // namespace art
