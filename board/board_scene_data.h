#pragma once
// The board's place in the level scene, in one place so the level scene and the launcher read the
// same numbers. World: camera orthographic size 9.6 (10.8 × 19.2 units), 11 columns of 0.9 units.

#include "platform/engine/math.h"

namespace hexpop::BoardSceneData {

inline constexpr float kCameraOrthographicSize = 9.6f;
/// World width of one cell: the x scale of the ordinary bubble template.
inline constexpr float kTileSize = 0.9f;
/// Score pop-ups: glyph height, how far they rise, and the lowest world y they start from (above
/// the launcher, where falling bubbles land).
inline constexpr float kScoreTextSize = 0.36f;
inline constexpr float kScoreTextRise = 0.9f;
inline constexpr float kScoreTextFloorY = -4.6f;
inline constexpr int kColumns = 11;
/// The board object's world position; the grid origin is one cell below it.
inline constexpr engine::Vec3 kBoardPosition{-kColumns * kTileSize / 2, 8.4f, 0};
/// Inner faces of the side walls (the grid spans exactly the 11 cells of an even row).
inline constexpr float kWallLeftX = kBoardPosition.x;
inline constexpr float kWallRightX = kBoardPosition.x + kColumns * kTileSize;
inline constexpr float kWallThickness = 1.f;
inline constexpr float kWallHeight = 60.f;  ///< tall enough for a board scrolled by 100 rows
/// The ceiling sits just above row 0 and moves with the board.
inline constexpr float kCeilingThickness = 1.f;

/// Half the view's width: the walls are drawn from their inner faces out to it.
inline constexpr float kViewHalfWidth = 5.4f;
/// Height of the ceiling bar drawn under the ceiling collider's lower face.
inline constexpr float kCeilingShown = 0.32f;
/// Draw order of the walls and the ceiling bar (above the backdrop, below the bubbles).
inline constexpr int kFrameSortingOrder = 2;
/// Tint of the frame's white-lit strips.
inline constexpr engine::Color kFrameTint = engine::Color::Bytes(150, 130, 230, 255);

inline constexpr const char* kCeilingName = "top";
inline constexpr const char* kRightWallName = "right";
inline constexpr const char* kLeftWallName = "left";

}  // namespace hexpop::BoardSceneData
