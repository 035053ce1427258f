#pragma once
// The six play colours (blue, cyan, pink, red, orange, green — the board's colour order and
// values) and the colour pairs of the two-colour bubbles, kinds 53–67.

#include <array>
#include <utility>

#include "art/canvas.h"

namespace art {

inline constexpr int kColorCount = 6;
inline constexpr std::array<Rgba, kColorCount> kPlayColors{{
    {0.3f, 0.5f, 0.9f, 1},  // blue
    {0.2f, 0.9f, 0.9f, 1},  // cyan
    {0.9f, 0.4f, 0.7f, 1},  // pink
    {0.9f, 0.3f, 0.3f, 1},  // red
    {1.0f, 0.5f, 0.0f, 1},  // orange
    {0.2f, 0.7f, 0.2f, 1},  // green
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
