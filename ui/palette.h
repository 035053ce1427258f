/*
 * Holds compile-time constants only, with no state or functions. Canvases with a higher order are
 * drawn over those with a lower one, so the gaps between the numbers leave room for new layers.
 * Colours are given as four bytes, the last being alpha from 0 (clear) to 255 (opaque).
 */
#pragma once
// The colours and canvas draw orders every scene's UI shares (HUD, popups, result screen, menu).

#include "platform/engine/math.h"

namespace hexpop::Palette {

using engine::Color;

// ---- canvases (draw order) ----
inline constexpr int kHudCanvasOrder = 10;
inline constexpr int kResultCanvasOrder = 20;
inline constexpr int kPopupCanvasOrder = 30;
inline constexpr int kNoticeCanvasOrder = 40;
// Must stay the highest order here, or another canvas would show through the scene fade.
inline constexpr int kFadeCanvasOrder = 100;

// ---- colours ----
inline constexpr Color kBarColor = Color::Bytes(34, 26, 74, 235);
inline constexpr Color kPanelColor = Color::Bytes(255, 250, 240, 255);
inline constexpr Color kPanelHeaderColor = Color::Bytes(255, 120, 60, 255);
// Alpha 170 of 255 covers about two thirds, so what lies behind stays faintly visible.
inline constexpr Color kDimColor = Color::Bytes(8, 6, 24, 170);
inline constexpr Color kInkColor = Color::Bytes(70, 50, 110, 255);
inline constexpr Color kOutlineColor = Color::Bytes(40, 20, 70, 255);
inline constexpr Color kGold = Color::Bytes(255, 214, 64, 255);
inline constexpr Color kGreenButton = Color::Bytes(70, 190, 80, 255);
inline constexpr Color kBlueButton = Color::Bytes(60, 140, 230, 255);
inline constexpr Color kOrangeButton = Color::Bytes(250, 150, 40, 255);
inline constexpr Color kRedButton = Color::Bytes(225, 70, 70, 255);
inline constexpr Color kPurpleButton = Color::Bytes(150, 90, 210, 255);
inline constexpr Color kBoosterFace = Color::Bytes(90, 70, 170, 255);
inline constexpr Color kLockColor = Color::Bytes(44, 36, 70, 255);
inline constexpr Color kLockedIconTint = Color::Bytes(255, 255, 255, 90);
inline constexpr Color kGlowColor = Color::Bytes(255, 240, 120, 160);
inline constexpr Color kBlinkColor = Color::Bytes(255, 255, 180, 255);

}  // namespace hexpop::Palette
