#pragma once
// Scene data of the loading screen and the menu: where things sit, their sizes, colours and
// timings. Canvas units (1080 × 1920, origin at the centre, y up).

#include <cstddef>

#include "platform/engine/math.h"
#include "ui/palette.h"

namespace hexpop::MenuSceneData {

using engine::Color;
using engine::Vec2;
using namespace Palette;

inline constexpr int kBackdropCanvasOrder = 0;
inline constexpr int kMenuCanvasOrder = kHudCanvasOrder;

// ---- both screens ----
inline constexpr Vec2 kMotifSize{512, 480};
inline constexpr Vec2 kTitleSize{1000, 220};
inline constexpr float kTitleFontSize = 190;
inline constexpr float kTitleOutline = 10;
inline constexpr Color kTitleColor = kGold;
inline constexpr Color kTitleOutlineColor = Color::Bytes(90, 30, 120, 255);
/// The motif breathes: scaled up by this much and back, once per period.
inline constexpr float kMotifPulse = 1.04f;
inline constexpr float kMotifPulseSeconds = 1.4f;
inline constexpr float kMotifRestSeconds = 3.6f;  ///< still between two breaths

// ---- loading screen ----
inline constexpr Vec2 kLoadingMotifAt{0, 330};
inline constexpr Vec2 kLoadingTitleAt{0, -70};
inline constexpr Vec2 kTaglineAt{0, -200};
inline constexpr Vec2 kTaglineSize{900, 70};
inline constexpr Vec2 kBarAt{0, -640};
inline constexpr Vec2 kBarSize{760, 56};
inline constexpr float kBarInset = 8;  ///< the fill sits this far inside the track
inline constexpr Vec2 kBarLabelAt{0, -570};
inline constexpr Color kBarTrack = Color::Bytes(12, 8, 34, 210);
inline constexpr Color kBarFill = Color::Bytes(255, 190, 60, 255);
inline constexpr Color kTaglineColor = Color::Bytes(230, 225, 255, 255);

// ---- loading bar timing (seconds of game time) ----
inline constexpr float kBarFirstStop = 0.85f;
inline constexpr float kBarFirstSeconds = 3.f;
inline constexpr float kBarRestSeconds = 15.f;
inline constexpr float kBarFinishSeconds = 0.1f;

// ---- menu: top bar ----
inline constexpr Vec2 kTopBarSize{1040, 150};
inline constexpr Vec2 kTopBarAt{0, 860};
inline constexpr Vec2 kCounterSize{320, 96};
inline constexpr Vec2 kStarsAt{-340, 860};
inline constexpr Vec2 kLevelBadgeAt{0, 860};
inline constexpr Vec2 kLevelBadgeSize{300, 110};
inline constexpr Vec2 kCoinsAt{340, 860};
inline constexpr Vec2 kCounterIconSize{84, 84};
inline constexpr float kCounterFontSize = 54;
/// Figures longer than this many characters get a smaller font, so they stay inside the pill.
inline constexpr std::size_t kCounterFitChars = 6;

// ---- menu: middle and play ----
inline constexpr Vec2 kMenuMotifAt{0, 360};
inline constexpr Vec2 kMenuTitleAt{0, 10};
inline constexpr Vec2 kPlayAt{0, -420};
inline constexpr Vec2 kPlaySize{520, 170};
inline constexpr float kPlayFontSize = 84;
inline constexpr Vec2 kPlayLevelAt{0, -560};
inline constexpr Vec2 kPlayLevelSize{600, 80};

}  // namespace hexpop::MenuSceneData
