#pragma once
// Scene data of the level scene: where the HUD, the result screen and the notices sit, their
// sizes and colours, and the timings of the level flow. Canvas units (1080 × 1920, origin at the
// centre, y up) unless a name says world.

#include <array>

#include "platform/engine/math.h"
#include "ui/palette.h"

namespace hexpop::LevelSceneData {

using engine::Color;
using engine::Vec2;
using namespace Palette;  // the shared colours and canvas orders read as this scene's own

// ---- top bar ----
inline constexpr Vec2 kTopBarSize{1080, 170};
/// Opaque: the board scrolls up under it, and no row may show through.
inline constexpr Color kTopBarColor = Color::Bytes(34, 26, 74, 255);
inline constexpr Vec2 kTopBarAt{0, 880};
/// The level and bubble lines: left-aligned boxes 40 units in from the bar's left edge.
inline constexpr Vec2 kLevelLabelSize{320, 64};
inline constexpr Vec2 kRemainSize{320, 48};
inline constexpr Vec2 kLevelLabelAt{-340, 905};
inline constexpr Vec2 kRemainAt{-340, 850};
inline constexpr Vec2 kMovesBlockAt{410, 880};
inline constexpr Vec2 kMovesBlockSize{200, 140};
inline constexpr Vec2 kPauseAt{-470, 700};
inline constexpr Vec2 kPauseSize{100, 100};
inline constexpr Vec2 kKeyPanelAt{-360, 720};
inline constexpr float kKeySlotSpacing = 70;
inline constexpr Vec2 kKeySlotSize{60, 60};
inline constexpr int kKeySlots = 3;

// ---- bottom function panel with the booster buttons ----
inline constexpr Vec2 kFunctionPanelSize{1080, 250};
inline constexpr Vec2 kFunctionPanelAt{0, -835};
/// Booster buttons by their button index (hubs/booster.h): bomb, rainbow, lightning, beam.
inline constexpr std::array<Vec2, 4> kBoosterAt{{{-450, -790}, {-330, -790}, {330, -790}, {450, -790}}};
inline constexpr Vec2 kBoosterSize{110, 110};
inline constexpr Vec2 kBoosterIconSize{92, 92};
inline constexpr Vec2 kBadgeSize{50, 50};
inline constexpr Vec2 kBadgeAt{40, -40};
inline constexpr Vec2 kPadlockSize{58, 58};
inline constexpr Vec2 kPadlockAt{0, 12};
inline constexpr Vec2 kLockLabelSize{96, 34};
inline constexpr Vec2 kLockLabelAt{0, -36};
inline constexpr Vec2 kCancelAt{0, -890};
inline constexpr Vec2 kCancelSize{200, 70};
inline constexpr Vec2 kBoosterNoticeOffset{0, 120};

// ---- side buttons ----
inline constexpr Vec2 kAddMovesAt{-440, -560};
inline constexpr Vec2 kGiftDropAt{440, -560};
inline constexpr Vec2 kSideButtonSize{150, 150};
inline constexpr float kGiftDropRestY = -40;  ///< local y the gift object drops to

// ---- notices ----
inline constexpr Vec2 kReadySize{1080, 220};
inline constexpr Vec2 kMovesNoticeSize{640, 120};
/// The ten-moves notice waits off screen to the right, slides to 0, then off to the left.
inline constexpr float kMovesNoticeOffX = 2000;
inline constexpr float kMovesNoticeY = 200;
inline constexpr Vec2 kQuestNoticeSize{300, 110};
inline constexpr float kQuestNoticeY = 560;
inline constexpr float kQuestNoticeInX = 550;
inline constexpr float kQuestNoticeOutX = 1200;
inline constexpr Vec2 kNoticeBannerSize{900, 120};
inline constexpr float kNoticeBannerStartY = 1050;  ///< above the canvas; it slides down 1100
inline constexpr float kNoticeBannerDrop = 1100;

// ---- result screen ----
inline constexpr Vec2 kResultPanelSize{860, 1100};
inline constexpr Vec2 kResultTitleAt{0, 470};
inline constexpr std::array<Vec2, 3> kResultStarAt{{{-210, 250}, {0, 300}, {210, 250}}};
inline constexpr Vec2 kResultStarSize{180, 180};
inline constexpr Vec2 kTotalScoreAt{0, 80};
inline constexpr Vec2 kHighScoreAt{250, 150};
inline constexpr Vec2 kGiftProgressAt{0, -90};
inline constexpr Vec2 kGiftProgressSize{560, 44};
inline constexpr Vec2 kResultNextAt{0, -300};
inline constexpr Vec2 kResultReplayAt{-240, -430};
inline constexpr Vec2 kResultCloseAt{240, -430};
inline constexpr Vec2 kResultButtonSize{380, 130};
inline constexpr Vec2 kResultSmallButtonSize{300, 110};
inline constexpr int kConfettiCount = 90;

// ---- load error panel ----
inline constexpr Vec2 kLoadErrorPanelSize{900, 640};

// ---- board and camera (world) ----
/// Camera z (the camera looks along +z at the board at z 0).
inline constexpr float kCameraZ = -1;
inline constexpr float kRowHeight = 0.9f;  ///< world height the board top moves per row of board height

// ---- level flow timings (seconds) ----
inline constexpr float kIntroMove = 2.f;
inline constexpr float kIntroReady = 1.8f;
inline constexpr float kIntroGate = 1.f;
inline constexpr float kWinWait = 0.8f;
inline constexpr float kFailWait = 0.5f;
inline constexpr float kBonusFlight = 1.f;
inline constexpr float kBonusGap = 0.07f;
inline constexpr float kBonusEndWait = 1.5f;
inline constexpr float kResumeDelay = 0.5f;

/// Bonus targets: rows 2–6 and columns 0–9 of the board (0-based, inclusive).
inline constexpr int kBonusRowMin = 2, kBonusRowMax = 6, kBonusColMax = 9;

}  // namespace hexpop::LevelSceneData
