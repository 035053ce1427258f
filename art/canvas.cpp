#include "art/canvas.h"

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<std::size_t>(width) * height * 4, 0.f) {}

std::shared_ptr<engine::Texture> Canvas::ToTexture(std::string name) const {
    auto tex = std::make_shared<engine::Texture>(width_, height_, std::move(name));
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        float a = px_[i + 3];
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        // Straight alpha: undo the premultiplication; fully clear pixels stay black.
        float inv = a > 1e-6f ? 1.f / a : 0.f;
        tex->rgba[i] = byte(px_[i] * inv);
        tex->rgba[i + 1] = byte(px_[i + 1] * inv);
        tex->rgba[i + 2] = byte(px_[i + 2] * inv);
        tex->rgba[i + 3] = byte(a);
    }
    return tex;
}

engine::SpritePtr Canvas::ToSprite(std::string name, float pixelsPerUnit) const {
    return engine::Sprite::FromTexture(ToTexture(name), pixelsPerUnit, name);
}

}  // namespace art
