#pragma once
// Scene data of the launcher: where its objects sit and how its animations are timed. The level
// scene and the tests build the launcher from these numbers (BuildLauncher).

#include <array>

#include "platform/engine/math.h"

namespace hexpop::launcher_scene {

/// Launch point: the loaded bullet sits here (world units; the view is 10.8 × 19.2 around 0).
inline constexpr engine::Vec3 kLaunchPoint{0, -7.2f, 0};
/// Origin of the aim-angle test, a little below the launch point.
inline constexpr engine::Vec3 kSpawnerLimit{0, -7.3f, 0};
/// Slot of the next bullet, left of the launch point.
inline constexpr engine::Vec3 kNextBulletSlot{-1.7f, -7.9f, 0};
/// Moves-left number, right of the launch point.
inline constexpr engine::Vec3 kMovesText{1.6f, -7.9f, 0};
/// Where falling bubbles fly when they fill the drop bar (the bomb button of the HUD).
inline constexpr engine::Vec3 kBombButtonTarget{-4.2f, -8.6f, 0};
/// Cheer points of freed captives.
inline constexpr engine::Vec3 kCheerLeft{-4.3f, -6.2f, 0};
inline constexpr engine::Vec3 kCheerRight{4.3f, -6.2f, 0};
/// Where the praise word starts when no position is given.
inline constexpr engine::Vec3 kPraiseHome{0, -2, 0};
/// How far the praise word rises while it shows.
inline constexpr float kPraiseRise = 1.f;
/// The praise word stays below this line (the bottom of the level's top bar, a little lower) and
/// inside the view's width less a margin.
inline constexpr float kPraiseTopY = 7.8f;
inline constexpr float kPraiseHalfWidth = 5.2f;

/// Flight speed of a fired bullet in world units per second.
inline constexpr float kBulletSpeed = 30.f;
/// Number of aim segments and of dots made at start.
inline constexpr int kAimSegments = 5;
inline constexpr int kDotCount = 10;
/// The fifth segment is drawn at most this long (world units).
inline constexpr float kLastSegmentLength = 8.f;
inline constexpr float kAimLineWidth = 0.17f;
inline constexpr float kDotScale = 0.3f;
/// The dot where the drawn path ends is this much larger than the bounce dots.
inline constexpr float kEndDotGrow = 1.6f;
inline constexpr int kAimLineOrder = 30;

/// The cannon base sprite: its bullet seat sits 0.16 units above the sprite's centre at scale 1.
inline constexpr float kBaseScale = 1.25f;
inline constexpr engine::Vec3 kBaseOffset{0, -0.16f * kBaseScale, 0.02f};
inline constexpr int kBaseSortingOrder = 1;
/// Seats of the next bullet and the moves badge (world scale of the 0.64-unit disc sprite).
inline constexpr float kSeatScale = 1.25f;
inline constexpr engine::Color kSeatColor = engine::Color::Bytes(22, 16, 44, 255);
inline constexpr engine::Color kBadgeColor = engine::Color::Bytes(60, 44, 130, 255);
inline constexpr engine::Color kBadgeRim = engine::Color::Bytes(200, 185, 255, 255);

/// Drop bar (bomb) and combo bar (beam) maxima, and the bar animation time.
inline constexpr float kBombBarMax = 20.f;
inline constexpr float kBeamBarMax = 7.f;
inline constexpr float kSmoothTime = 0.27f;

/// Punch offsets of neighbour reactions, by neighbour direction 0–5.
inline constexpr std::array<engine::Vec2, 6> kHexDirection{
    {{0.3f, 0}, {-0.3f, 0}, {0.15f, -0.15f}, {-0.15f, -0.15f}, {0.15f, 0.15f}, {-0.15f, 0.15f}}};

/// Colours of the moves-change label.
inline constexpr engine::Color kPlusColor = engine::Color::Bytes(123, 255, 117, 255);
inline constexpr engine::Color kMinusColor = engine::Color::Bytes(255, 57, 57, 255);

/// Canvas placement (reference units, origin at the canvas centre) of the launcher's UI pieces.
inline constexpr engine::Vec2 kSwapButtonCanvas{-170, -790};
inline constexpr engine::Vec2 kSwapButtonSize{170, 170};
inline constexpr engine::Vec2 kBombBarCanvas{-330, -900};
inline constexpr engine::Vec2 kBeamBarCanvas{330, -900};
inline constexpr engine::Vec2 kBarSize{260, 26};
inline constexpr float kBarIconSize = 76;  ///< the booster icon at a charge bar's left end
inline constexpr engine::Vec2 kComboLabelCanvas{0, 150};

}  // namespace hexpop::launcher_scene
