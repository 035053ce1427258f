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
/// From the map's top edge (y 770) past the canvas top, so a taller window shows no gap either.
inline constexpr Vec2 kTopBarSize{1400, 300};
inline constexpr Vec2 kTopBarAt{0, 920};
inline constexpr Color kTopBarColor = Color::Bytes(40, 28, 92, 255);
inline constexpr float kTopBarShadow = 10;
inline constexpr Color kTopBarShadowColor = Color::Bytes(10, 6, 30, 110);
inline constexpr Vec2 kCounterSize{320, 96};
inline constexpr Vec2 kStarsAt{-340, 860};
inline constexpr Vec2 kLevelBadgeAt{0, 860};
inline constexpr Vec2 kLevelBadgeSize{300, 110};
inline constexpr Vec2 kCoinsAt{340, 860};
inline constexpr Vec2 kCounterIconSize{84, 84};
inline constexpr float kCounterFontSize = 54;
/// Figures longer than this many characters get a smaller font, so they stay inside the pill.
inline constexpr std::size_t kCounterFitChars = 6;

// ---- menu: middle (the map) and the bottom row ----
inline constexpr Vec2 kMapAt{0, -10};
inline constexpr Vec2 kMapSize{1080, 1560};
inline constexpr Vec2 kPlayAt{0, -850};
inline constexpr Vec2 kPlaySize{460, 140};
inline constexpr float kPlayFontSize = 64;
inline constexpr Vec2 kPlayLabelAt{0, 20};
inline constexpr Vec2 kPlayLevelAt{0, -34};
inline constexpr Vec2 kPlayLevelSize{420, 50};
inline constexpr float kPlayLevelFontSize = 38;

// ---- menu: feature buttons down both sides ----
inline constexpr Vec2 kFeatureSize{150, 150};
inline constexpr Vec2 kFeatureIconSize{112, 112};
inline constexpr Vec2 kFeatureLabelAt{0, -60};
inline constexpr Vec2 kFeatureLabelSize{170, 44};
inline constexpr float kFeatureLabelFontSize = 22;
inline constexpr Vec2 kCountdownAt{0, -104};
inline constexpr Vec2 kCountdownSize{180, 44};
inline constexpr float kCountdownFontSize = 32;
inline constexpr Vec2 kBadgeAt{56, 56};
inline constexpr Vec2 kBadgeSize{54, 54};
inline constexpr Color kBadgeColor = Color::Bytes(235, 50, 60, 255);
inline constexpr Color kFeatureFace = Color::Bytes(60, 44, 120, 235);
inline constexpr float kLeftColumnX = -430, kRightColumnX = 430;
inline constexpr Vec2 kDailyAt{kLeftColumnX, 640};
inline constexpr Vec2 kLuckySpinAt{kLeftColumnX, 430};
inline constexpr Vec2 kPiggyAt{kLeftColumnX, 220};
inline constexpr Vec2 kRescueAt{kLeftColumnX, 10};
inline constexpr Vec2 kQuestAt{kRightColumnX, 640};
inline constexpr Vec2 kChallengeAt{kRightColumnX, 430};
inline constexpr Vec2 kCoinAdsAt{kRightColumnX, 220};
inline constexpr Vec2 kSettingsAt{kLeftColumnX, -850};
inline constexpr Vec2 kRatingAt{kRightColumnX, -850};
inline constexpr Vec2 kBottomButtonSize{130, 130};

// ---- menu: the next new bubble ----
inline constexpr Vec2 kNextObjAt{-420, -620};
inline constexpr Vec2 kNextObjSize{220, 230};
inline constexpr Vec2 kNextObjItemAt{0, 20};
inline constexpr Vec2 kNextObjItemSize{110, 110};
inline constexpr Vec2 kNextObjLockAt{40, -20};
inline constexpr Vec2 kNextObjLockSize{64, 64};
inline constexpr Vec2 kNextObjTitleAt{0, 92};
inline constexpr Vec2 kNextObjLevelAt{0, -82};
inline constexpr Vec2 kNextObjTextSize{210, 44};
inline constexpr float kNextObjFontSize = 32;
inline constexpr float kLockShrinkDelay = 0.1f, kLockShrinkSeconds = 0.6f;

// ---- menu: challenge screen ----
inline constexpr Vec2 kChallengeTitleAt{0, 540};  // under the close button, which the title would reach
inline constexpr Vec2 kChallengeTitleSize{760, 120};
inline constexpr Vec2 kChallengeCloseAt{440, 640};
inline constexpr Vec2 kChallengeCloseSize{110, 110};
inline constexpr Vec2 kChallengeStepsAt{0, 130};
inline constexpr Vec2 kChallengeStepsSize{1000, 460};

// ---- menu: map scrolling dims the buttons ----
inline constexpr float kDimmedAlpha = 0.18f;
inline constexpr float kDimSeconds = 0.5f;

// ---- menu: the challenge button's entrance ----
inline constexpr float kChallengeShowDelay = 0.3f, kChallengeShowSeconds = 1.2f;
inline constexpr float kIconBurstScale = 2.f, kIconBurstSeconds = 0.5f;

// ---- menu: start-up ----
inline constexpr float kStartUpDelay = 0.3f;
inline constexpr float kScheduleDelay = 0.5f;
inline constexpr float kStartUpMaskSeconds = 7.f;

// ---- menu: notices ----
inline constexpr Vec2 kNoticeRestAt{0, 1200};
inline constexpr Vec2 kNoticeSize{900, 130};
inline constexpr float kNoticeDrop = 1100;
inline constexpr float kNoticeMoveSeconds = 0.5f, kNoticeHoldSeconds = 2.f;
inline constexpr float kNoticeFontSize = 44;
inline constexpr Vec2 kNoInternetSize{820, 520};
inline constexpr Color kNoticeColor = Color::Bytes(30, 22, 64, 240);

}  // namespace hexpop::MenuSceneData
