#include "art/ball_sprites.h"

#include "art/ball_kinds.h"
#include "art/palette.h"

namespace art {

namespace {

engine::SpritePtr Make(const Canvas& cv, std::string name) {
    return cv.ToSprite(std::move(name), kBallPixelsPerUnit);
}

BallSprites Build() {
    using namespace kinds;
    BallSprites s;
    for (int i = 0; i < kColorCount; ++i) {
        std::string colour = kColorNames[i];
        Rgba base = kPlayColors[i];
        s.plain[i] = Make(Plain(base), "ball_" + colour);
        s.plus[i] = Make(MovesBall(base, true), "ball_plus_" + colour);
        s.minus[i] = Make(MovesBall(base, false), "ball_minus_" + colour);
        s.ghost[i] = Make(Ghost(base), "ball_ghost_" + colour);
        s.paint[i] = Make(Paint(base), "ball_paint_" + colour);
        s.colorBlindSymbol[i] = Make(ColorBlindSymbol(i), "colorblind_" + colour);
    }
    for (int i = 0; i < kDuoCount; ++i) {
        auto [a, b] = kDuoColors[i];
        s.duo[i] = Make(Duo(kPlayColors[a], kPlayColors[b]),
                        std::string("ball_duo_") + kColorNames[a] + "_" + kColorNames[b]);
    }
    s.metal = Make(Metal(false), "ball_metal");
    s.blackHole = Make(BlackHole(false), "ball_black_hole");
    s.switchOn = Make(BlackHole(true), "ball_switch_on");
    s.switchOff = Make(Metal(true), "ball_switch_off");
    s.ice = Make(Ice(0), "ball_ice");
    s.iceThaw = {Make(Ice(1), "ball_ice_thaw1"), Make(Ice(2), "ball_ice_thaw2")};
    s.key = Make(KeyBall(), "ball_key");
    s.morph = Make(Morph(), "ball_morph");
    s.morphInner = Make(MorphInner(), "ball_morph_inner");
    s.soap = Make(Soap(), "ball_soap");
    s.cloud = Make(Cloud(), "ball_cloud");
    for (int i = 0; i < 3; ++i) s.wood[i] = Make(Wood(i), "ball_wood" + std::to_string(i));
    for (int i = 0; i < 4; ++i) s.captive[i] = Make(Captive(i), "ball_captive" + std::to_string(i + 1));
    for (int i = 0; i < 4; ++i) {
        std::string name = kBoosterNames[i];
        s.boosterIcon[name] = Make(BoosterIcon(i), "icon_" + name);
        s.boosterBall[name] = Make(BoosterBall(i), "ball_" + name);
        s.aimDot[name] = Make(AimDot(i), "aim_" + name);
    }
    s.aimDot["NORMAL"] = Make(AimDot(-1), "aim_NORMAL");
    s.tileHighlight = Make(TileHighlight(), "tile_highlight");
    s.glow = Make(Glow(), "fx_glow");
    s.spark = Make(kinds::Spark(), "fx_spark");
    s.shockwave = Make(kinds::Shockwave(), "fx_shockwave");
    return s;
}

}  // namespace

const BallSprites& Balls() {
    static const BallSprites sprites = Build();
    return sprites;
}

}  // namespace art
