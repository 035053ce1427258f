/*
 * Rotates through a list of lines and draws the current one as a banner on each frame while shown.
 * Show and Hide switch it, Tick moves to the next line by unscaled time, and Collect picks between
 * two layouts: window pixels in a wide enough letterbox bar, or canvas units along the bottom
 * edge. Both layouts read the same current line and picture, so a resize can swap them without
 * disturbing the rotation.
 */
#include "backends/house_ads/house_banner.h"

#include <algorithm>

#include "art/ui_sprites.h"
#include "backends/house_ads/house_ad_draw.h"
#include "platform/engine/time.h"

namespace hexpop::houseads {

void HouseBanner::Show(std::vector<HouseTip> lines) {
    if (lines.empty()) lines.push_back({"Hexpop", nullptr});
    // Only a changed list restarts the rotation; showing the same lines again keeps the current
    // line and its elapsed time.
    if (lines != lines_) {
        lines_ = std::move(lines);
        current_ = 0;
        onLine_ = 0;
    }
    shown_ = true;
}

// Returns a reference, so the empty case needs a static tip that outlives the call.
const HouseTip& HouseBanner::current() const {
    static const HouseTip none;
    return lines_.empty() ? none : lines_[current_ % lines_.size()];
}

void HouseBanner::Tick(engine::FramePhase phase) {
    if (phase != engine::FramePhase::AfterUpdate || !shown_ || lines_.size() < 2) return;
    onLine_ += engine::Time::unscaledDeltaTime();
    if (onLine_ < kBannerLineSeconds) return;
    // Time past the limit is dropped, so one long frame moves on by a single line and not several.
    onLine_ = 0;
    current_ = (current_ + 1) % lines_.size();
}

void HouseBanner::CollectInBar(engine::RenderList& list, int barWidth, int windowHeight) const {
    // Pixels of the whole window: a banner of about 6:1, as wide as the bar allows.
    const float margin = 16;
    // A 420 pixel bar gives a strip 388 wide and about 70 high. At the 240 minimum it is 208 wide,
    // and the height is held at 60; at the full 728 it is held at 132.
    const float w = std::min(static_cast<float>(barWidth) - 2 * margin, 728.f);
    const float h = std::clamp(w / 5.5f, 60.f, 132.f);
    const float x = (static_cast<float>(barWidth) - w) / 2, y = static_cast<float>(windowHeight) - h - margin;
    auto quad = [&](float qx, float qy, float qw, float qh, const engine::SpritePtr& sprite,
                    engine::Color tint) {
        engine::DrawQuad q;
        if (sprite) {
            q.texture = sprite->texture;
            q.source = sprite->rect;
        }
        // Corners run from the top left by way of the top right; y grows downwards here, unlike on
        // the canvas.
        q.corners[0] = {qx, qy}, q.corners[1] = {qx + qw, qy};
        q.corners[2] = {qx + qw, qy + qh}, q.corners[3] = {qx, qy + qh};
        q.tint = tint;
        list.letterbox.push_back(std::move(q));
    };
    auto text = [&](const std::string& s, engine::Rect box, float size, engine::Color color, bool wrap,
                    engine::TextAlign align) {
        engine::DrawText t;
        t.text = s;
        t.box = box;
        t.pixelSize = size;
        t.bold = true;
        t.color = color;
        t.wrap = wrap;
        t.align = align;
        list.letterbox.push_back(std::move(t));
    };
    const engine::Color gold{1, 0.83f, 0.3f, 1};
    quad(x, y, w, h, nullptr, {0.16f, 0.1f, 0.32f, 1});
    quad(x, y, w, 3, nullptr, gold);
    const float picture = h * 0.5f;
    if (const engine::SpritePtr& sprite = current().picture; sprite && sprite->texture) {
        // On a pale disc, so a dark picture (the bomb) stands out from the strip.
        const float disc = picture * 1.25f, px = x + h * 0.2f, py = y + (h - picture) / 2;
        quad(px - (disc - picture) / 2, py - (disc - picture) / 2, disc, disc, art::Ui().circle,
             {0.93f, 0.9f, 1, 1});
        quad(px, py, picture, picture, sprite, {1, 1, 1, 1});
    }
    // The text starts at the same place with or without a picture. Its box ends h * 0.35 before
    // the right edge, exactly where the "AD" box begins, so the two never overlap.
    const float left = x + h * 0.45f + picture;
    text(line(), {left, y + 6, x + w - left - h * 0.35f, h - 12}, std::max(14.f, h * 0.22f), {1, 1, 1, 1},
         true, engine::TextAlign::MiddleLeft);
    text("AD", {x + w - h * 0.35f, y + 6, h * 0.3f, h * 0.25f}, std::max(11.f, h * 0.16f), gold, false,
         engine::TextAlign::UpperRight);
}

void HouseBanner::Collect(engine::RenderList& list) {
    if (!shown_) return;
    const engine::DeviceInfo& device = engine::Engine::Current().device();
    // Both must hold: a left bar of at least 240 pixels and a window wider than the canvas.
    // Otherwise the banner goes on the canvas itself.
    if (device.viewportX >= kBannerMinBarPixels && device.windowWidth > device.screenWidth) {
        CollectInBar(list, device.viewportX, device.windowHeight);
        return;
    }
    list.commands.push_back(engine::SetClip{});
    CanvasPen pen(list);
    pen.Fill(kBannerAt, kBannerSize, {0.16f, 0.1f, 0.32f, 0.96f});
    // The strip spans y -960 to -920, so a 3 unit line centred at -921.5 lies flush with its top
    // edge.
    pen.Fill({kBannerAt.x, kBannerAt.y + kBannerSize.y / 2 - 1.5f}, {kBannerSize.x, 3}, {1, 0.83f, 0.3f, 1});
    const float left = -kBannerSize.x / 2;
    if (current().picture)
        pen.Picture(art::Ui().circle, {left + 30, kBannerAt.y}, {38, 38}, {0.93f, 0.9f, 1, 1});
    pen.Picture(current().picture, {left + 30, kBannerAt.y}, {30, 30});
    // Centred at x -10 and 940 wide, the text spans -480 to 460, clear of the picture on the left
    // and of "AD", which starts at 474.
    pen.Text(line(), {left + 60 + 470, kBannerAt.y}, {940, kBannerSize.y},
             {.size = 26, .bold = true, .align = engine::TextAlign::MiddleLeft});
    pen.Text("AD", {kBannerAt.x + kBannerSize.x / 2 - 36, kBannerAt.y}, {60, kBannerSize.y},
             {.size = 22, .bold = true, .color = {1, 0.83f, 0.3f, 1}});
}

}  // namespace hexpop::houseads
