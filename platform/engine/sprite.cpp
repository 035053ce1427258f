/*
 * Allocates zeroed pixel buffers with process-wide unique ids and wraps whole textures as sprites.
 */
#include "platform/engine/sprite.h"

#include <atomic>

namespace engine {

Texture::Texture(int w, int h, std::string n)
    : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0), name(std::move(n)) {
    // Atomic, so textures created on different threads still get distinct ids.
    static std::atomic<std::uint64_t> next{1};
    id = next++;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit,
                                            std::string name) {
    auto s = std::make_shared<Sprite>();
    // Reads the size before the move below empties the pointer.
    s->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    s->name = std::move(name);
    return s;
}

}  // namespace engine
