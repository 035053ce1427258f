#pragma once
// Every bubble sprite of the board and the launcher, drawn once per process on first use.
// Bubble sprites are 128 × 128 pixels at 128 pixels per unit: one world unit across at scale 1.

#include <array>
#include <map>
#include <string>

#include "platform/engine/sprite.h"

namespace art {

inline constexpr int kBallPixels = 128;
inline constexpr float kBallPixelsPerUnit = 128;

/// The booster names, in bullet-kind order 1–4.
inline constexpr std::array<const char*, 4> kBoosterNames{"BOMB", "RAINBOW", "LIGHTNING", "BEAM"};

struct BallSprites {
    using S = engine::SpritePtr;
    std::array<S, 6> plain;  ///< by colour index: blue, cyan, pink, red, orange, green
    std::array<S, 6> plus;   ///< "+2" bubbles by colour index
    std::array<S, 6> minus;  ///< "-2" bubbles by colour index
    std::array<S, 6> ghost;  ///< ghost bubbles by colour index, drawn solid (alpha is the renderer's)
    std::array<S, 6> paint;  ///< paint bubbles by colour index
    std::array<S, 15> duo;   ///< two-colour bubbles, indexed kind − 53
    S metal, blackHole;
    S switchOn;   ///< switching black hole while it is a hole
    S switchOff;  ///< switching black hole while it is metal
    S ice;
    std::array<S, 2> iceThaw;  ///< ice thawing: [0] cracking, [1] nearly melted
    S key;                     ///< bubble carrying a treasure key
    S morph;                   ///< the rainbow shell; the colour disc is drawn on top
    S morphInner;              ///< a neutral disc for the morph centre before it has a colour
    S soap, cloud;
    std::array<S, 3> wood;     ///< by hits left before the breaking one: [2] whole, [1] cracked, [0] split
    std::array<S, 4> captive;  ///< the four captives (kinds 12–15)
    std::map<std::string, S, std::less<>> boosterIcon;  ///< "BOMB", "RAINBOW", "LIGHTNING", "BEAM"
    std::map<std::string, S, std::less<>> boosterBall;  ///< the launcher's bubble form of each booster
    std::map<std::string, S, std::less<>> aimDot;       ///< aim dots by booster name, plus "NORMAL"
    S tileHighlight;  ///< soft hexagon glow for the predicted cell (white, tint it)
    S glow;           ///< round soft white glow particle
    S spark;          ///< four-pointed white spark particle
    S shockwave;      ///< a thin soft white ring (a blast's shockwave; scale and tint it)
    std::array<S, 6>
        colorBlindSymbol;  ///< overlays by colour index: circle, triangle, square, diamond, star, cross
};

/// The bubble sprites; drawn on the first call, then cached for the process.
const BallSprites& Balls();

}  // namespace art
