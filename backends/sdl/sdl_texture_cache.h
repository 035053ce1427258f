#pragma once
// GPU copies of engine textures, uploaded on first use, uploaded again when a texture's version
// changes, and freed when no frame used them for a while.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "platform/engine/sprite.h"

namespace engine {

class SdlTextureCache {
  public:
    /// Frames a texture may go unused before its copy is freed.
    static constexpr long kIdleFrames = 300;

    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    /// The SDL texture for `texture` this frame, or null when it cannot be made (bad size, no memory).
    SDL_Texture* Get(const Texture& texture, long frame);
    /// Whether the copy made for `texture` has alpha 255 everywhere (false when it has none).
    bool IsOpaque(const Texture& texture) const;
    /// Frees copies unused since `frame - kIdleFrames`.
    void Sweep(long frame);
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        SDL_Texture* sdl = nullptr;
        int width = 0, height = 0;
        std::uint32_t version = 0;
        long lastUsed = 0;
        bool failed = false;
        bool opaque = false;  // every alpha 255: drawn as a plain copy, far cheaper than a blend
    };
    bool Upload(const Texture& texture, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
