#pragma once
// Scene data of the challenge screen: where its parts sit, their sizes and the timings of the
// star flight, the cloud's departure and the chest. Canvas units (1080 × 1920, origin at the
// centre, y up).

#include <array>

#include "platform/engine/math.h"
#include "ui/palette.h"

namespace hexpop::ChallengeSceneData {

using engine::Color;
using engine::Vec2;

// ---- the counter and the steps ----
inline constexpr Vec2 kStarCounterAt{0, 420};
inline constexpr Vec2 kStarCounterSize{260, 96};
inline constexpr Vec2 kStepSize{160, 160};
/// Two rows of five, the second run back from the right, as a path winds.
inline constexpr std::array<Vec2, 10> kStepAt{
    Vec2{-400, 110}, Vec2{-200, 110}, Vec2{0, 110},  Vec2{200, 110},   Vec2{400, 110},
    Vec2{400, -130}, Vec2{200, -130}, Vec2{0, -130}, Vec2{-200, -130}, Vec2{-400, -130}};
inline constexpr Vec2 kNextStepGlowSize{280, 280};
inline constexpr Color kNextStepGlowColor = Color::Bytes(255, 196, 40, 255);
inline constexpr Color kTrailColor = Color::Bytes(255, 246, 214, 120);
inline constexpr float kTrailWidth = 18;

// ---- the sky with the chest and the cloud over it ----
inline constexpr Vec2 kSkyAt{0, -410};
inline constexpr Vec2 kSkySize{960, 560};
inline constexpr Vec2 kChestAt{0, -390};
inline constexpr Vec2 kChestSize{320, 280};
inline constexpr Vec2 kRaysSize{620, 620};
inline constexpr float kRaysTurnSeconds = 9;
inline constexpr Vec2 kLockAt{0, -20};
inline constexpr Vec2 kLockSize{130, 130};
inline constexpr Vec2 kChestTextAt{0, -190};
inline constexpr Vec2 kChestTextSize{240, 76};
inline constexpr Vec2 kCloudAt{0, -400};
struct CloudPuff {
    Vec2 at, size;
};
/// The decorative clouds, the middle one (carrying the count) first.
inline constexpr std::array<CloudPuff, 5> kClouds{
    CloudPuff{{0, 10}, {580, 348}}, CloudPuff{{-290, 100}, {340, 204}}, CloudPuff{{290, 80}, {360, 216}},
    CloudPuff{{-250, -140}, {390, 234}}, CloudPuff{{260, -150}, {400, 240}}};
inline constexpr Vec2 kCloudTextAt{0, -4};
inline constexpr Vec2 kCloudTextSize{300, 110};
inline constexpr float kCloudFontSize = 84;
inline constexpr Color kCloudTextColor = Color::Bytes(70, 90, 170, 255);
inline constexpr Vec2 kCloudBarAt{0, -72};
inline constexpr Vec2 kCloudBarSize{300, 30};
inline constexpr float kCloudBarInset = 5;
inline constexpr Color kCloudBarTrack = Color::Bytes(70, 90, 170, 90);
inline constexpr Color kCloudBarFill = Color::Bytes(255, 200, 60, 255);
inline constexpr Vec2 kHintAt{0, -745};
inline constexpr Vec2 kHintSize{960, 60};
inline constexpr float kHintFontSize = 36;

// ---- the chest popup ----
inline constexpr Color kDimColor = Color::Bytes(10, 6, 30, 232);
inline constexpr Vec2 kPopupChestAt{0, 90};
inline constexpr Vec2 kPopupChestSize{560, 490};
inline constexpr Vec2 kPopupTitleAt{0, 410};
inline constexpr Vec2 kPopupTitleSize{900, 120};
inline constexpr Vec2 kOpenAt{0, -330};
inline constexpr Vec2 kOpenSize{380, 130};

// ---- timings (seconds) ----
inline constexpr float kFlightStartDelay = 0.5f;
inline constexpr float kStarInterval = 0.6f;
inline constexpr float kStarJumpHeight = 260;
inline constexpr float kStarJumpSeconds = 0.3f;
inline constexpr float kStarShrinkSeconds = 0.5f;
inline constexpr Vec2 kFlyingStarSize{110, 110};
inline constexpr float kCloudAwayX = 3000, kCloudAwaySeconds = 0.3f;
inline constexpr float kCloudAwayDelayMin = 0.1f, kCloudAwayDelayMax = 0.4f;
inline constexpr float kCloudHideDelay = 1;
inline constexpr float kLockOpenDelay = 0.8f, kLockOpenSeconds = 0.5f;
inline constexpr float kChestIdleSeconds = 1.2f, kChestOpenSeconds = 1.1f;
inline constexpr float kBackAfterCoins = 2.4f, kBackAfterBooster = 4.4f;

}  // namespace hexpop::ChallengeSceneData
