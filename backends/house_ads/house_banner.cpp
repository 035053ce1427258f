#include "backends/house_ads/house_banner.h"

#include "backends/house_ads/house_ad_draw.h"
#include "platform/engine/time.h"

namespace hexpop::houseads {

void HouseBanner::Show(std::vector<std::string> lines, engine::SpritePtr picture) {
    if (lines.empty()) lines.emplace_back("Hexpop");
    if (lines != lines_) {
        lines_ = std::move(lines);
        current_ = 0;
        onLine_ = 0;
    }
    picture_ = std::move(picture);
    shown_ = true;
}

const std::string& HouseBanner::line() const {
    static const std::string none;
    return lines_.empty() ? none : lines_[current_ % lines_.size()];
}

void HouseBanner::Tick(engine::FramePhase phase) {
    if (phase != engine::FramePhase::AfterUpdate || !shown_ || lines_.size() < 2) return;
    onLine_ += engine::Time::unscaledDeltaTime();
    if (onLine_ < kBannerLineSeconds) return;
    onLine_ = 0;
    current_ = (current_ + 1) % lines_.size();
}

void HouseBanner::Collect(engine::RenderList& list) {
    if (!shown_) return;
    list.commands.push_back(engine::SetClip{});
    CanvasPen pen(list);
    pen.Fill(kBannerAt, kBannerSize, {0.16f, 0.1f, 0.32f, 0.96f});
    pen.Fill({kBannerAt.x, kBannerAt.y + kBannerSize.y / 2 - 1.5f}, {kBannerSize.x, 3}, {1, 0.83f, 0.3f, 1});
    const float left = -kBannerSize.x / 2;
    pen.Picture(picture_, {left + 30, kBannerAt.y}, {34, 34});
    pen.Text(line(), {left + 60 + 470, kBannerAt.y}, {940, kBannerSize.y},
             {.size = 26, .bold = true, .align = engine::TextAlign::MiddleLeft});
    pen.Text("AD", {kBannerAt.x + kBannerSize.x / 2 - 36, kBannerAt.y}, {60, kBannerSize.y},
             {.size = 22, .bold = true, .color = {1, 0.83f, 0.3f, 1}});
}

}  // namespace hexpop::houseads
