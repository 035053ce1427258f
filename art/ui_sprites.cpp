#include "art/ui_sprites.h"

#include "art/emblems.h"

namespace art {

namespace {

constexpr float kUiPixelsPerUnit = 100;

engine::SpritePtr Make(const Canvas& cv, std::string name) { return cv.ToSprite(std::move(name), kUiPixelsPerUnit); }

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

Canvas Panel(bool button) {
    Canvas cv(96, 96);
    if (button) {
        // The lip is a light grey band under the face, so a tint keeps the depth.
        cv.FillSolid([](P p) { return RoundBox(p, {48, 48}, 46, 46, 24); }, {0.72f, 0.72f, 0.76f, 1});
        cv.Fill([](P p) { return RoundBox(p, {48, 45}, 46, 43, 24); },
                [](P p) { return Mix(Rgba{1, 1, 1, 1}, Rgba{0.92f, 0.92f, 0.95f, 1}, Smooth(10, 86, p.y)); });
    } else {
        cv.FillSolid([](P p) { return RoundBox(p, {48, 48}, 46, 46, 24); }, {1, 1, 1, 1});
    }
    return cv;
}

Canvas Pill() {
    Canvas cv(128, 32);
    cv.FillSolid([](P p) { return RoundBox(p, {64, 16}, 63, 15, 15); }, {1, 1, 1, 1});
    return cv;
}

Canvas Disc() {
    Canvas cv(64, 64);
    cv.FillSolid([](P p) { return Circle(p, {32, 32}, 31); }, {1, 1, 1, 1});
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
    return s;
}

}  // namespace

const UiSprites& Ui() {
    static const UiSprites sprites = Build();
    return sprites;
}

}  // namespace art
