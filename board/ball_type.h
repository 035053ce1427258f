#pragma once
// The bubble kinds stored in level files and on the board, the six play colours and the bullet
// kinds of the launcher.

#include <array>
#include <cstdint>

#include "art/palette.h"
#include "platform/engine/math.h"

namespace hexpop {

/// The kind of a bubble, as a level file stores it per cell.
enum class BallType : std::int32_t {
    Null = -1,
    BlueNormal = 0,
    CyanNormal,
    PinkNormal,
    RedNormal,
    OrangeNormal,
    GreenNormal,
    MetalBall = 6,
    BlackHole = 7,
    IceBall = 8,
    RandomBall = 9,
    KeyObject = 10,
    MorphBall = 11,
    RescueGirl1 = 12,
    RescueGirl2,
    RescueGirl3,
    RescueGirl4,
    BluePlus = 16,
    CyanPlus,
    PinkPlus,
    RedPlus,
    OrangePlus,
    GreenPlus,
    BlueMinus = 22,
    CyanMinus,
    PinkMinus,
    RedMinus,
    OrangeMinus,
    GreenMinus,
    BubbleSoap = 28,
    BluePaint = 29,
    CyanPaint,
    PinkPaint,
    RedPaint,
    OrangePaint,
    GreenPaint,
    Wood1 = 35,
    BlueGhost = 36,
    CyanGhost,
    PinkGhost,
    RedGhost,
    OrangeGhost,
    GreenGhost,
    BlueGhostOff = 42,
    CyanGhostOff,
    PinkGhostOff,
    RedGhostOff,
    OrangeGhostOff,
    GreenGhostOff,
    Cloud = 48,
    SwitchBlackHoleOn = 49,
    SwitchBlackHoleOff = 50,
    Wood2 = 51,
    Wood3 = 52,
    DuoGreenBlue = 53,
    DuoGreenCyan,
    DuoGreenOrange,
    DuoGreenPink,
    DuoGreenRed,
    DuoCyanBlue = 58,
    DuoCyanOrange,
    DuoCyanPink,
    DuoCyanRed,
    DuoOrangeBlue = 62,
    DuoOrangePink,
    DuoOrangeRed,
    DuoPinkBlue = 65,
    DuoPinkRed,
    DuoRedBlue = 67,
};

inline constexpr int kMinBallType = -1;
inline constexpr int kMaxBallType = 67;
/// Colour index of a bubble that has no colour (rainbow range, invalid kind).
inline constexpr int kNoColor = 99;
inline constexpr int kColorCount = 6;

static_assert(kColorCount == art::kColorCount);

/// The play colours by colour index: blue, cyan, pink, red, orange, green. The art's palette is
/// the one source: the board matches bubbles by these values and the sprites are drawn from them.
constexpr engine::Color PlayColor(int colorIndex) {
    const art::Rgba c = art::kPlayColors[static_cast<std::size_t>(colorIndex)];
    return {c.r, c.g, c.b, c.a};
}
inline constexpr engine::Color M_COLOR_BLUE = PlayColor(0);
inline constexpr engine::Color M_COLOR_CYAN = PlayColor(1);
inline constexpr engine::Color M_COLOR_PINK = PlayColor(2);
inline constexpr engine::Color M_COLOR_RED = PlayColor(3);
inline constexpr engine::Color M_COLOR_ORANGE = PlayColor(4);
inline constexpr engine::Color M_COLOR_GREEN = PlayColor(5);
inline constexpr std::array<engine::Color, kColorCount> kPlayColors{
    M_COLOR_BLUE, M_COLOR_CYAN, M_COLOR_PINK, M_COLOR_RED, M_COLOR_ORANGE, M_COLOR_GREEN};

/// First and second colour index of the two-colour kinds, indexed kind − 53.
struct DuoColors {
    int first, second;
};
inline constexpr int kFirstDuo = 53, kLastDuo = 67;
static_assert(kFirstDuo == art::kFirstDuoKind && kLastDuo - kFirstDuo + 1 == art::kDuoCount);
/// The art's pairs, as the board names them.
inline constexpr std::array<DuoColors, art::kDuoCount> kDuoColors = [] {
    std::array<DuoColors, art::kDuoCount> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {art::kDuoColors[i].first, art::kDuoColors[i].second};
    return pairs;
}();

/// The launcher's loaded bullet (MainModel::attempt.bulletType).
enum class BulletType : int { Normal = 0, Bomb = 1, Rainbow = 2, Lightning = 3, Beam = 4 };

/// A value a level file may store in a cell: −1 (empty) to 67.
constexpr bool IsValidBallType(int value) { return value >= kMinBallType && value <= kMaxBallType; }

/// The bubble template a kind is built from (ids of the asset catalogue).
constexpr int TemplateIdForKind(int kind) {
    if (kind >= 16 && kind <= 21) return 16;
    if (kind >= 22 && kind <= 27) return 22;
    if (kind >= 29 && kind <= 34) return 29;
    if (kind >= 36 && kind <= 47) return 36;
    if ((kind >= 0 && kind <= 5) || kind == 9) return 0;
    if (kind >= kFirstDuo && kind <= kLastDuo) return kFirstDuo;
    return kind;
}

/// The colour index of a colour-family kind (plain, plus, minus, paint, ghost), or −1.
constexpr int ColorFamilyIndex(int kind) {
    if (kind >= 0 && kind <= 5) return kind;
    if (kind >= 16 && kind <= 21) return kind - 16;
    if (kind >= 22 && kind <= 27) return kind - 22;
    if (kind >= 29 && kind <= 34) return kind - 29;
    if (kind >= 36 && kind <= 41) return kind - 36;
    if (kind >= 42 && kind <= 47) return kind - 42;
    return -1;
}

/// Two colours match when the squared length of their difference is below 9.9999994e-11.
inline bool ColorsEqual(engine::Color a, engine::Color b) { return (a - b).SqrMagnitude() < 9.9999994e-11f; }

}  // namespace hexpop
