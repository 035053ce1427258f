/*
 * Keeps one SDL texture per engine texture id. Get stamps the entry with the current frame and
 * runs Upload when the entry is new or its version has changed, and Sweep later frees entries by
 * that stamp. IsOpaque reports what the last upload found, so it is meaningful only after Get.
 */
#include "backends/sdl/sdl_texture_cache.h"

#include <string>

#include "platform/engine/log.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : entries_) SDL_DestroyTexture(entry.sdl);
}

bool SdlTextureCache::Upload(const Texture& texture, Entry& entry) {
    // Widened before multiplying so large sizes do not overflow int. A negative size gives a
    // meaningless number here, which the next test rejects before it is used.
    const std::size_t expected = static_cast<std::size_t>(texture.width) * texture.height * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.rgba.size() < expected) {
        Debug::LogError("sdl: texture '" + texture.name + "' has " + std::to_string(texture.rgba.size()) +
                        " bytes for " + std::to_string(texture.width) + "x" + std::to_string(texture.height) +
                        " pixels; not drawn");
        return false;
    }
    // A new version of the same size reuses the SDL texture and only replaces its pixels.
    if (!entry.sdl || entry.width != texture.width || entry.height != texture.height) {
        SDL_DestroyTexture(entry.sdl);
        // RGBA32 is the byte order R, G, B, A in memory on every platform, as Texture stores it.
        entry.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture.width, texture.height);
        if (!entry.sdl) {
            Debug::LogError("sdl: cannot create texture '" + texture.name + "': " + SDL_GetError());
            return false;
        }
        entry.width = texture.width;
        entry.height = texture.height;
    }
    SDL_UpdateTexture(entry.sdl, nullptr, texture.rgba.data(), texture.width * 4);
    entry.opaque = true;
    // Starts at byte 3, the first alpha, and stops at the first pixel that is not fully opaque.
    for (std::size_t i = 3; i < expected; i += 4)
        if (texture.rgba[i] != 255) {
            entry.opaque = false;
            break;
        }
    return true;
}

SDL_Texture* SdlTextureCache::Get(const Texture& texture, long frame) {
    auto [it, fresh] = entries_.try_emplace(texture.id);
    Entry& entry = it->second;
    entry.lastUsed = frame;
    if (fresh || entry.version != texture.version) {
        entry.failed = !Upload(texture, entry);
        entry.version = texture.version;  // a bad texture is reported once per version, not per frame
    }
    return entry.failed ? nullptr : entry.sdl;
}

bool SdlTextureCache::IsOpaque(const Texture& texture) const {
    const auto it = entries_.find(texture.id);
    return it != entries_.end() && !it->second.failed && it->second.opaque;
}

void SdlTextureCache::Sweep(long frame) {
    std::erase_if(entries_, [frame](auto& item) {
        // With 300 idle frames, a texture last used in frame 100 survives a sweep in frame 400 and
        // is freed in frame 401.
        if (frame - item.second.lastUsed <= kIdleFrames) return false;
        SDL_DestroyTexture(item.second.sdl);
        return true;
    });
}

}  // namespace engine
