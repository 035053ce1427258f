/*
 * Builds the full set of bubble, booster and effect sprites once per process and hands out the
 * same set afterwards. The first call to Balls runs Build, which sends each sprite through Make to
 * the art cache, and a painter from kinds runs only when the cache has no usable entry. The cache
 * folder therefore has to be set before that first call.
 */
#include "art/ball_sprites.h"

#include "art/art_cache.h"
#include "art/ball_kinds.h"
#include "art/palette.h"

namespace art {

namespace {

// Drawn only when the art cache does not hold the sprite already.
template <typename Draw>
engine::SpritePtr Make(const std::string& name, Draw&& draw) {
    // The name is also the cache key, so two different pictures must never share one: the second
    // would load the first. The painter runs before this returns, which is why the callers'
    // lambdas may capture loop variables by reference.
    return cache::Sprite(name, kBallPixelsPerUnit, std::forward<Draw>(draw));
}

BallSprites Build() {
    using namespace kinds;
    BallSprites s;
    for (int i = 0; i < kColorCount; ++i) {
        std::string colour = kColorNames[i];
        Rgba base = kPlayColors[i];
        s.plain[i] = Make("ball_" + colour, [&] { return Plain(base); });
        s.plus[i] = Make("ball_plus_" + colour, [&] { return MovesBall(base, true); });
        s.minus[i] = Make("ball_minus_" + colour, [&] { return MovesBall(base, false); });
        s.ghost[i] = Make("ball_ghost_" + colour, [&] { return Ghost(base); });
        s.paint[i] = Make("ball_paint_" + colour, [&] { return Paint(base); });
        s.colorBlindSymbol[i] = Make("colorblind_" + colour, [&] { return ColorBlindSymbol(i); });
    }
    for (int i = 0; i < kDuoCount; ++i) {
        // A pair of indices into the play colours; name and painter take them in the same order.
        auto [a, b] = kDuoColors[i];
        s.duo[i] = Make(std::string("ball_duo_") + kColorNames[a] + "_" + kColorNames[b],
                        [&] { return Duo(kPlayColors[a], kPlayColors[b]); });
    }
    s.metal = Make("ball_metal", [&] { return Metal(false); });
    s.blackHole = Make("ball_black_hole", [&] { return BlackHole(false); });
    // The switching ball borrows two looks: the black hole's when on, the metal ball's when off.
    s.switchOn = Make("ball_switch_on", [&] { return BlackHole(true); });
    s.switchOff = Make("ball_switch_off", [&] { return Metal(true); });
    s.ice = Make("ball_ice", [&] { return Ice(0); });
    // Slot 0 holds stage 1 and slot 1 stage 2; whole ice is the sprite above.
    s.iceThaw = {Make("ball_ice_thaw1", [&] { return Ice(1); }),
                 Make("ball_ice_thaw2", [&] { return Ice(2); })};
    s.key = Make("ball_key", [&] { return KeyBall(); });
    s.morph = Make("ball_morph", [&] { return Morph(); });
    s.morphInner = Make("ball_morph_inner", [&] { return MorphInner(); });
    s.soap = Make("ball_soap", [&] { return Soap(); });
    s.cloud = Make("ball_cloud", [&] { return Cloud(); });
    // The index is the number of hits left, so wood[2] is whole and wood[0] split.
    for (int i = 0; i < 3; ++i) s.wood[i] = Make("ball_wood" + std::to_string(i), [&] { return Wood(i); });
    // Names count from 1 but slots from 0: captive[0] is stored as "ball_captive1".
    for (int i = 0; i < 4; ++i)
        s.captive[i] = Make("ball_captive" + std::to_string(i + 1), [&] { return Captive(i); });
    // kBoosterNames must keep the order the painters expect, since i picks the picture and the
    // name becomes the map key.
    for (int i = 0; i < 4; ++i) {
        std::string name = kBoosterNames[i];
        s.boosterIcon[name] = Make("icon_" + name, [&] { return BoosterIcon(i); });
        s.boosterBall[name] = Make("ball_" + name, [&] { return BoosterBall(i); });
        s.aimDot[name] = Make("aim_" + name, [&] { return AimDot(i); });
    }
    s.aimDot["NORMAL"] = Make("aim_NORMAL", [&] { return AimDot(-1); });
    s.tileHighlight = Make("tile_highlight", [&] { return TileHighlight(); });
    s.glow = Make("fx_glow", [&] { return Glow(); });
    s.spark = Make("fx_spark", [&] { return kinds::Spark(); });
    s.shockwave = Make("fx_shockwave", [&] { return kinds::Shockwave(); });
    return s;
}

}  // namespace

const BallSprites& Balls() {
    // Initialized once even if several threads arrive together; the reference stays valid until
    // the program exits.
    static const BallSprites sprites = Build();
    return sprites;
}

}  // namespace art
