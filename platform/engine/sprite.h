#pragma once
// Images and sprites. A Texture is RGBA pixels (made by art/ at start-up); a Sprite is a region of a
// texture with a pivot and a pixels-per-unit scale. Sprites have identity: the game compares
// sprite pointers, never pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

struct Texture {
    Texture(int w, int h, std::string n = {});
    std::uint64_t id;  ///< unique per texture, for backend caches
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  ///< width * height * 4, rows top to bottom, straight alpha
    std::string name;
    std::uint32_t version = 0;  ///< bump after changing pixels so backends upload again

    std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;                  ///< pixel region inside the texture
    Vec2 pivot{0.5f, 0.5f};     ///< 0..1 within the region, (0, 0) bottom left
    float pixelsPerUnit = 100;  ///< texture pixels per world unit
    std::string name;
    /// Size in world units at scale 1.
    Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    /// A sprite covering the whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit,
                                               std::string name = {});
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
