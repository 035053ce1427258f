/*
 * Allocates a cleared float canvas and, once drawing is done, exports it as an 8-bit texture or as
 * a sprite wrapped around that texture.
 */
#include "art/canvas.h"

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<std::size_t>(width) * height * 4, 0.f) {}

std::shared_ptr<engine::Texture> Canvas::ToTexture(std::string name) const {
    auto tex = std::make_shared<engine::Texture>(width_, height_, std::move(name));
    std::uint8_t* out = tex->rgba.data();
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        float a = std::min(px_[i + 3], 1.f);
        if (a <= 0) continue;  // fully clear pixels stay (0, 0, 0, 0)
        // Straight alpha: undo the premultiplication.
        float k = 255.f / a;
        // Clamping before adding a half keeps the largest value at 255.5, which truncates to 255
        // instead of overflowing the byte. A premultiplied 0.25 at alpha 0.5 becomes 0.25 * 510 =
        // 127.5 and is stored as 128.
        out[i] = static_cast<std::uint8_t>(std::min(px_[i] * k, 255.f) + 0.5f);
        out[i + 1] = static_cast<std::uint8_t>(std::min(px_[i + 1] * k, 255.f) + 0.5f);
        out[i + 2] = static_cast<std::uint8_t>(std::min(px_[i + 2] * k, 255.f) + 0.5f);
        out[i + 3] = static_cast<std::uint8_t>(a * 255.f + 0.5f);
    }
    return tex;
}

engine::SpritePtr Canvas::ToSprite(std::string name, float pixelsPerUnit) const {
    return engine::Sprite::FromTexture(ToTexture(name), pixelsPerUnit, name);
}

}  // namespace art
