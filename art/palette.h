#pragma once
// The six play colours (blue, cyan, pink, red, orange, green — the board's colour order and
// values; board/ball_type.h takes them from here) and the colour pairs of the two-colour bubbles,
// kinds 53–67.
//
// The colours are tuned to stay apart for players with a colour-vision deficiency as well:
// simulated protanopia, deuteranopia and tritanopia (Machado et al. 2009, full severity) keep
// every pair at least 16.5 apart in CIEDE2000 (normal vision: over 28), while each keeps a hue,
// lightness and chroma a player still calls by its name (tests/art/palette_test.cpp checks both).
// 20 under all three cannot be had with those names: a dichromat sees little more than
// lightness and a blue–yellow axis, and red, orange and green all fall on its yellow side; the
// bubbles' symbols (the colour-blind setting) cover the rest.

#include <array>
#include <utility>

#include "art/canvas.h"

namespace art {

inline constexpr int kColorCount = 6;
inline constexpr std::array<Rgba, kColorCount> kPlayColors{{
    {0.077f, 0.257f, 0.609f, 1},  // blue
    {0.197f, 0.950f, 0.903f, 1},  // cyan
    {1.000f, 0.014f, 0.957f, 1},  // pink
    {0.968f, 0.198f, 0.333f, 1},  // red
    {1.000f, 0.625f, 0.104f, 1},  // orange
    {0.013f, 0.488f, 0.000f, 1},  // green
}};
inline constexpr std::array<const char*, kColorCount> kColorNames{"blue", "cyan",   "pink",
                                                                  "red",  "orange", "green"};

inline constexpr int kFirstDuoKind = 53;
inline constexpr int kDuoCount = 15;
/// First and second colour index of two-colour kind 53 + i.
inline constexpr std::array<std::pair<int, int>, kDuoCount> kDuoColors{{
    {5, 0},
    {5, 1},
    {5, 4},
    {5, 2},
    {5, 3},
    {1, 0},
    {1, 4},
    {1, 2},
    {1, 3},
    {4, 0},
    {4, 2},
    {4, 3},
    {2, 0},
    {2, 3},
    {3, 0},
}};

}  // namespace art
