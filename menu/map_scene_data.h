#pragma once
// Scene data of the level map: page and node layout, marker places, colours and the timings of
// the star reward sequence. Canvas units (y up); node places are from the page's centre.

#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/math.h"
#include "ui/palette.h"

namespace hexpop::MapSceneData {

using engine::Color;
using engine::Vec2;

// ---- pages ----
/// One page cell: at most four are in view even on the full 1920-unit canvas, so with one spare
/// above and below no more than six page cells ever exist.
inline constexpr float kPageHeight = 960;
inline constexpr float kPageWidth = 1080;
/// The path winds one full sway per page, so page after page it joins without a seam.
inline constexpr float kPathSway = 300;
inline constexpr float kNodeSpacing = kPageHeight / 6;
/// The path's x at height y (page centre 0), the curve the nodes sit on (art::Map().path draws it).
inline float PathX(float y) {
    return kPathSway * std::sin(2 * std::numbers::pi_v<float> * (y + kPageHeight / 2) / kPageHeight);
}
/// Where node `i` (0 = the page's lowest level) sits on the path. The nodes sit low in their page:
/// the page above is drawn over this one, so the top node's stars must end inside it.
inline Vec2 NodePlace(int i) {
    const float y = -kPageHeight / 2 + kNodeSpacing / 4 + kNodeSpacing * static_cast<float>(i);
    return {PathX(y), y};
}

/// Pages per landscape: one landscape for each change of the node picture (24 levels).
inline constexpr int kPagesPerLandscape = 4;
inline constexpr int kLandscapes = 5;  ///< meadow, beach, snow, lava, sky
/// The landscape of level page `page` (the blank pages: 0 below the first, 187 at the top).
constexpr int LandscapeOf(int page) {
    return page <= 0 ? 0 : ((page - 1) / kPagesPerLandscape) % kLandscapes;
}
/// The page's top blends into the next landscape (the last page of each stretch).
constexpr bool BlendsUp(int page) {
    return page > 0 && (page - 1) % kPagesPerLandscape == kPagesPerLandscape - 1;
}
/// The path's tint over each landscape.
inline constexpr std::array<Color, kLandscapes> kPathColor{
    Color::Bytes(255, 246, 214, 255), Color::Bytes(255, 255, 255, 255), Color::Bytes(150, 190, 235, 255),
    Color::Bytes(255, 200, 120, 255), Color::Bytes(255, 255, 255, 255)};

// ---- a node ----
inline constexpr Vec2 kNodeSize{150, 150};
inline constexpr Vec2 kGlowSize{270, 270};
/// The highlight's rays turn on by one ray (it has twelve), then rest.
inline constexpr float kGlowStepDegrees = 30;
inline constexpr float kGlowStepSeconds = 0.5f;
inline constexpr float kGlowRestSeconds = 7.5f;
inline constexpr Vec2 kHardSize{196, 196};
inline constexpr Vec2 kLockSize{78, 78};
inline constexpr Vec2 kLockAt{0, -50};
inline constexpr float kNumberFontSize = 58;
inline constexpr float kLongNumberFontSize = 46;  ///< four digits still fit the badge
inline constexpr Vec2 kNumberAt{0, 2};
inline constexpr Vec2 kStarSize{54, 54};
/// Left, middle and right star, the middle one raised: a crown over the node.
inline constexpr std::array<Vec2, 3> kStarAt{Vec2{-52, 70}, Vec2{0, 88}, Vec2{52, 70}};
inline constexpr Vec2 kStarBurstSize{120, 120};
inline constexpr Vec2 kGiftSize{72, 72};
inline constexpr Vec2 kGiftAt{66, -46};
inline constexpr Vec2 kGiftDropSize{84, 84};
inline constexpr Vec2 kGiftDropAt{-66, -40};
inline constexpr Color kLockedTint = Color::Bytes(150, 150, 170, 255);
inline constexpr Color kGlowColor = Color::Bytes(255, 196, 40, 255);
inline constexpr Color kNumberOutline = Color::Bytes(40, 24, 70, 255);

// ---- coming soon ----
inline constexpr Vec2 kComingSoonSize{640, 220};
inline constexpr Vec2 kComingSoonAt{0, 40};
inline constexpr float kComingSoonFontSize = 74;

// ---- avatar ----
inline constexpr Vec2 kAvatarPinSize{150, 190};
/// The pin stands on the node's top edge (at angle 0); its round head is kAvatarHeadAt.
inline constexpr Vec2 kAvatarPinAt{0, 205};
inline constexpr Vec2 kAvatarHeadAt{0, 227};
inline constexpr Vec2 kAvatarFaceSize{104, 104};
inline constexpr float kAvatarTurnRate = 2;    ///< of the remaining angle per second
inline constexpr float kAvatarWobble = 5;      ///< degrees either way
inline constexpr float kAvatarWobbleRate = 2;  ///< radians of the wobble's sine per second
/// The wobble is drawn in steps that move the head this many screen pixels.
inline constexpr float kAvatarTiltPixels = 2;

// ---- scrolling ----
inline constexpr float kScrollingSpeed = 0.1f;  ///< faster than this the list counts as moving
inline constexpr float kHomeSeconds = 0.5f;     ///< Home eases to the next level this fast

// ---- star reward sequence (seconds) ----
inline constexpr float kPopupStarScale = 0.5f;
inline constexpr float kPerStar = 0.5f;
inline constexpr float kBeforePanelHides = 0.7f;
inline constexpr float kAfterPanelHides = 0.5f;
inline constexpr float kFlightCopyScale = 2.5f;
inline constexpr float kBetweenFlights = 0.2f;
inline constexpr float kCopyLifetime = 1.5f;
inline constexpr float kBeforeClose = 1.f;
inline constexpr float kStarFlight = 0.8f;

}  // namespace hexpop::MapSceneData
