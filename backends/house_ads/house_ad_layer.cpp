/*
 * Runs one house ad from its first frame to its end and draws it. Frame reports the opening,
 * advances the clock, then checks the crash, the reward and the close input in that order; Draw
 * only reads the state this leaves. `gone_` marks the end: it is set before the closing callback,
 * so at most one of `closed` and `crashed` is called, and later frames do nothing. Animated parts
 * take their time from Beat, while the time limits use the exact elapsed time.
 */
#include "backends/house_ads/house_ad_layer.h"

#include <algorithm>
#include <cmath>

#include "art/ball_sprites.h"
#include "art/ui_sprites.h"
#include "backends/house_ads/house_ad_draw.h"
#include "platform/engine/device.h"
#include "platform/engine/ui/rect_transform.h"

namespace hexpop::houseads {

namespace {

using engine::Color;
using engine::Vec2;
using Style = CanvasPen::TextStyle;

constexpr Color kGold{1.f, 0.83f, 0.3f, 1};
constexpr Color kInk{0.15f, 0.12f, 0.25f, 1};
constexpr Color kPurple{0.36f, 0.2f, 0.62f, 1};
constexpr Color kSoft{0.8f, 0.78f, 0.9f, 1};
constexpr float kBeatsPerSecond = 12;
constexpr float kRowRevealSeconds = 0.2f;

// Tests the whole square, edges included, though the button is drawn round: x from 390 to 510 and
// y from 790 to 910.
bool OnClose(Vec2 canvas) {
    return std::abs(canvas.x - kCloseAt.x) <= kCloseSize.x / 2 &&
           std::abs(canvas.y - kCloseAt.y) <= kCloseSize.y / 2;
}

// Rounds up, so 2.1 s left reads "3" and "0" appears only when the time is up; negative values
// also give "0".
std::string Seconds(float left) { return std::to_string(static_cast<int>(std::ceil(std::max(0.f, left)))); }

void Backdrop(CanvasPen& pen) {
    const Vec2 whole{engine::kCanvasWidth, engine::kCanvasHeight};
    // Picture draws nothing without a texture, so this fill keeps the screen covered in that case.
    pen.Fill({0, 0}, whole, {0.08f, 0.07f, 0.16f, 1});
    pen.Picture(art::Ui().background, {0, 0}, whole);
}

}  // namespace

HouseAdLayer::HouseAdLayer(HouseAdShow show) : show_(std::move(show)) {}

// At 0.30 s, 3.6 beats round down to 3, which gives 0.25 s.
float HouseAdLayer::Beat() const { return std::floor(elapsed_ * kBeatsPerSecond) / kBeatsPerSecond; }

void HouseAdLayer::Frame(float realSeconds, const engine::FrameInput& input) {
    if (gone_) return;
    if (!started_) {
        // The first frame's `realSeconds` is not added, so time that passed before the ad appeared
        // does not shorten its countdowns.
        started_ = true;  // the first frame on screen: the ad has opened
        if (show_.reportOpened && show_.opened) show_.opened();
        if (gone_) return;
    } else {
        elapsed_ += realSeconds;
    }
    // Checked before the reward, so if one long frame passes both limits the ad vanishes without
    // granting it. A limit of 0 ends the ad in its first frame, after `opened`.
    if (show_.crashAfter >= 0 && elapsed_ >= show_.crashAfter) {
        gone_ = true;
        engine::Overlays::Hide(this);
        if (show_.crashed) show_.crashed();
        return;
    }
    if (show_.rewardAfter >= 0 && !rewarded_ && elapsed_ >= show_.rewardAfter) {
        // Set before the callback, so the reward is granted once at most.
        rewarded_ = true;
        if (show_.rewarded) show_.rewarded();
        if (gone_) return;
    }
    // The close button acts on release, so the press that closes the ad never reaches the game.
    const bool down = input.buttons[0];
    const Vec2 at = ViewportToCanvas(input.pointer, engine::Screen::width(), engine::Screen::height());
    // The press must begin on the button and the release must end on it; sliding onto the button
    // or off it closes nothing.
    if (down && !wasDown_) pressedOnClose_ = OnClose(at);
    if (!down && wasDown_ && pressedOnClose_ && OnClose(at)) TryClose();
    if (!down) pressedOnClose_ = false;
    wasDown_ = down;
    // Escape obeys the same waiting time as the button. `gone_` is tested because a release in
    // this very frame may already have closed the ad.
    for (engine::KeyCode key : input.keysPressed)
        if (key == engine::KeyCode::Escape && !gone_) TryClose();
}

void HouseAdLayer::TryClose() {
    // An early attempt is dropped, not remembered: with `closableAfter` 3, a tap at 2.9 s has no
    // effect and the player must tap again.
    if (!closable() || gone_) return;
    gone_ = true;
    engine::Overlays::Hide(this);
    // Runs last, once the ad is marked gone and has been taken off the overlay.
    if (show_.closed) show_.closed();
}

void HouseAdLayer::Draw(engine::RenderList& list) const {
    CanvasPen pen(list);
    switch (show_.kind) {
        case HouseAdKind::RewardedVideo:
            DrawVideo(pen);
            break;
        case HouseAdKind::Interstitial:
            DrawCard(pen);
            break;
        case HouseAdKind::AppOpen:
            DrawSplash(pen);
            break;
    }
    // Comes after the ad's own content so that the button is not painted over.
    DrawClose(pen);
}

void HouseAdLayer::DrawVideo(CanvasPen& pen) const {
    const float beat = Beat();
    const HouseShowcase& s = show_.showcase;
    Backdrop(pen);
    pen.Text("HEXPOP PREVIEW", {-250, 850}, {500, 90},
             {.size = 40, .bold = true, .color = kGold, .align = engine::TextAlign::MiddleLeft});
    // Follows `rewarded_` and not the clock, so the text changes only once the reward has been
    // granted.
    const std::string countdown =
        rewarded_ ? "Reward earned" : "Reward in " + Seconds(show_.rewardAfter - elapsed_) + " s";
    pen.Text(countdown, {170, 850}, {400, 90},
             {.size = 40, .bold = true, .align = engine::TextAlign::MiddleRight});

    pen.Text(s.title, {0, 640}, {1000, 90}, {.size = 56, .bold = true, .color = kGold});
    pen.Text(s.headline, {0, 530}, {1040, 130},
             {.size = 92, .bold = true, .outline = kPurple, .outlineWidth = 5});
    if (s.picture) {
        // The glow stands still and the picture bobs: only the picture's tiles are repainted.
        const float bob = std::sin(beat * 2.4f) * 18;
        pen.Picture(art::Balls().glow, {0, 60}, {760, 760}, kGold.WithAlpha(0.55f));
        pen.Picture(s.picture, {0, 60 + bob}, {520, 520});
    } else if (!s.board.empty()) {
        // At most the top 12 rows are drawn.
        const int rows = static_cast<int>(std::min<std::size_t>(s.board.size(), 12));
        // Rows may differ in length, so the widest one counts. Starting at 1 keeps the cell size
        // and the panel sensible when the rows are empty.
        std::size_t columns = 1;
        for (int r = 0; r < rows; ++r)
            columns = std::max(columns, s.board[static_cast<std::size_t>(r)].size());
        // The extra half column makes room for the shifted rows. Ten columns and 12 rows allow
        // 89.5 by width and 63.3 by height, and the smaller one is used.
        const float cell =
            std::min(940.f / (static_cast<float>(columns) + 0.5f), 760.f / static_cast<float>(rows));
        // Odd rows are shifted half a cell and end one cell early (the grid's rule): centre on the
        // even rows.
        const float left = -cell * static_cast<float>(columns) / 2 + cell / 2;
        // Rows lie 0.87 of a cell apart, so half the distance between the first and last row goes
        // above the centre at y 60.
        const float top = 60 + cell * static_cast<float>(rows - 1) * 0.87f / 2;
        pen.Panel(
            art::Ui().panel, {0, 60},
            {cell * (static_cast<float>(columns) + 0.7f), cell * (static_cast<float>(rows) * 0.87f + 0.7f)},
            art::kPanelBorder, 40, {0, 0, 0, 0.35f});
        // The first row shows at once and another follows every 0.2 s: at 0.5 s, 2.5 rounds down
        // to 2, plus 1 makes three rows.
        const int shown = std::min(rows, static_cast<int>(beat / kRowRevealSeconds) + 1);
        for (int r = 0; r < shown; ++r) {
            const auto& row = s.board[static_cast<std::size_t>(r)];
            for (std::size_t c = 0; c < row.size(); ++c) {
                const float x = left + cell * static_cast<float>(c) + (r % 2 ? cell / 2 : 0);
                // An empty cell is a null sprite, which Picture skips.
                pen.Picture(row[c], {x, top - cell * 0.87f * static_cast<float>(r)}, {cell, cell});
            }
        }
    }
    pen.Text(s.caption, {0, -430}, {940, 160}, {.size = 56, .wrap = true});

    // Without a positive reward time the bar counts as full, which also avoids dividing by zero.
    const float progress = show_.rewardAfter > 0 ? std::clamp(elapsed_ / show_.rewardAfter, 0.f, 1.f) : 1.f;
    const float stepped = std::floor(progress * 100) / 100;  // moves in whole percents
    const Vec2 bar{820, 40};
    pen.Panel(art::Ui().pill, {0, -640}, bar, art::kPillBorder, 20, {0, 0, 0, 0.45f});
    // The centre moves with the width so that the left end stays put: at 50% the fill is 410 wide,
    // centred at -205. The width never drops below 40, room for the two 20-unit end caps.
    if (stepped > 0)
        pen.Panel(art::Ui().pill, {-bar.x / 2 + bar.x * stepped / 2, -640},
                  {std::max(bar.x * stepped, 40.f), bar.y}, art::kPillBorder, 20, kGold);
    pen.Text(rewarded_ ? "Close to collect your reward" : "Closing now skips the reward", {0, -790},
             {1000, 70}, {.size = 40, .color = kSoft});
}

void HouseAdLayer::DrawCard(CanvasPen& pen) const {
    // Partly transparent, so what lies beneath the card still shows through; the video and the
    // splash use the opaque Backdrop.
    pen.Fill({0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight}, {0.05f, 0.04f, 0.12f, 0.72f});
    pen.Panel(art::Ui().panel, {0, 0}, {880, 1040}, art::kPanelBorder, 64, {0.97f, 0.95f, 1, 1});
    pen.Text("DID YOU KNOW?", {0, 400}, {800, 110}, {.size = 66, .bold = true, .color = kPurple});
    const float bob = std::sin(Beat() * 2.4f) * 10;
    pen.Picture(show_.tipPicture, {0, 170 + bob}, {250, 250});
    pen.Text(show_.tip, {0, -140}, {780, 380}, {.size = 50, .color = kInk, .wrap = true});
    // Asks the same closable() as TryClose, so the line matches what a tap will do.
    const std::string footer = closable()
                                   ? "Tap the X to carry on"
                                   : "You can close this in " + Seconds(show_.closableAfter - elapsed_);
    pen.Text(footer, {0, -430}, {800, 70}, {.size = 40, .color = {0.45f, 0.42f, 0.55f, 1}});
}

void HouseAdLayer::DrawSplash(CanvasPen& pen) const {
    const float beat = Beat();
    Backdrop(pen);
    pen.Text("HEXPOP", {0, 400}, {1040, 240},
             {.size = 190, .bold = true, .outline = kPurple, .outlineWidth = 9});
    const art::BallSprites& balls = art::Balls();
    for (std::size_t i = 0; i < balls.plain.size(); ++i) {
        // Each ball runs 0.7 radians behind the one to its left, so the hops travel along the row.
        // The negative half of the sine is cut off below, which lets a ball rest between hops.
        const float phase = beat * 3.f - static_cast<float>(i) * 0.7f;
        const float hop = std::max(0.f, std::sin(phase)) * 40;
        // Centres are 150 apart starting at -375, so a row of six is centred, ending at 375.
        pen.Picture(balls.plain[i], {-375 + 150 * static_cast<float>(i), 120 + hop}, {130, 130});
    }
    pen.Text(show_.tip.empty() ? "Welcome back!" : show_.tip, {0, -180}, {920, 300},
             {.size = 54, .wrap = true});
    const std::string footer =
        closable() ? "Tap the X to play" : "Continue in " + Seconds(show_.closableAfter - elapsed_);
    pen.Text(footer, {0, -700}, {900, 80}, {.size = 46, .color = kSoft});
}

void HouseAdLayer::DrawClose(CanvasPen& pen) const {
    const art::UiSprites& ui = art::Ui();
    pen.Picture(ui.circle, kCloseAt, kCloseSize, {1, 1, 1, 0.9f});
    // The smaller dark disc, 100.8 across on the 120 one, leaves a light rim 9.6 wide.
    pen.Picture(ui.circle, kCloseAt, kCloseSize * 0.84f, {0.15f, 0.1f, 0.3f, 1});
    // The video's button always works (it skips); a card's shows its seconds until it does.
    const bool showsX = show_.kind == HouseAdKind::RewardedVideo || closable();
    pen.Text(showsX ? "X" : Seconds(show_.closableAfter - elapsed_), kCloseAt, kCloseSize,
             {.size = showsX ? 62.f : 56.f, .bold = true});
}

}  // namespace hexpop::houseads
