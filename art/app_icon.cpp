#include "art/app_icon.h"

#include "art/ball_painter.h"
#include "art/canvas.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace art {

std::shared_ptr<engine::Texture> AppIcon(int size) {
    const float s = static_cast<float>(size);
    Canvas cv(size, size);
    const P centre{s / 2, s / 2};
    // The tile: night blue at the top to violet at the bottom, a lighter rim.
    auto tile = [&](P p) { return RoundBox(p, centre, s * 0.46f, s * 0.46f, s * 0.2f); };
    cv.Fill(tile, [&](P p) {
        const float t = std::clamp(p.y / s, 0.f, 1.f);
        return Mix(Rgba{0.13f, 0.2f, 0.52f, 1}, Rgba{0.36f, 0.17f, 0.55f, 1}, t);
    });
    const float rim = std::max(1.f, s * 0.018f);
    cv.FillSolid([&](P p) { return std::abs(tile(p) + rim) - rim / 2; }, Rgba{1, 1, 1, 0.28f});
    // The ceiling the bubbles hang from.
    cv.FillSolid(
        [&](P p) {
            return RoundBox(p, {s / 2, s * 0.145f}, s * 0.33f, s * 0.018f, s * 0.018f);
        },
        Rgba{1, 1, 1, 0.55f});

    BallLook look;
    look.outlinePx = std::max(1.f, s * 0.012f);
    const float r = s * 0.135f;
    struct Placed {
        P at;
        int colour;
    };
    // Play colours: 0 blue, 1 cyan, 2 pink, 3 red, 4 orange, 5 green.
    const Placed hanging[] = {
        {{s * 0.355f, s * 0.31f}, 2}, {{s * 0.645f, s * 0.31f}, 1}, {{s * 0.5f, s * 0.545f}, 4}};
    for (const Placed& b : hanging) {
        SolidBall(cv, {b.at, r}, kPlayColors[b.colour], look);
        Gloss(cv, {b.at, r});
    }
    // The launcher's bubble, ready to fly up, in a cradle.
    const P shot{s * 0.5f, s * 0.8f};
    const float shotR = s * 0.1f;
    cv.FillSolid([&](P p) { return Ring(p, shot, shotR * 1.28f, s * 0.028f); }, Rgba{1, 1, 1, 0.35f});
    SolidBall(cv, {shot, shotR}, kPlayColors[4], look);
    Gloss(cv, {shot, shotR});
    return cv.ToTexture("app-icon-" + std::to_string(size));
}

}  // namespace art
