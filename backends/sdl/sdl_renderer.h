#pragma once
// Draws a RenderList with an SDL_Renderer: quads as triangle geometry (consecutive quads that share
// a texture and blend mode go out in one call), texts through the text cache, clips as clip rects.
// The leading commands that stopped changing are drawn once into a texture and copied each frame.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "backends/sdl/letterbox.h"
#include "backends/sdl/sdl_text_cache.h"
#include "backends/sdl/sdl_texture_cache.h"
#include "backends/sdl/stable_prefix.h"
#include "platform/engine/render_list.h"

namespace engine {

class SdlRenderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, std::filesystem::path regularFont, std::filesystem::path boldFont,
                std::filesystem::path displayFont = {});
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Clears the target to black (the bars) and draws `list` into `viewport`. A list made for
    /// another viewport size (the frame a window was resized) is stretched to fit.
    void Draw(const RenderList& list, const PixelRect& viewport);

    SdlTextureCache& textures() { return textures_; }
    SdlTextCache& texts() { return texts_; }

  private:
    void AddQuad(const DrawQuad& quad);
    void DrawTextBox(const DrawText& text);
    void Clip(const SetClip& clip);
    void Flush();
    /// Runs `commands[begin, end)`; returns the last clip among them, if any.
    std::optional<SetClip> Run(const RenderList& list, std::size_t begin, std::size_t end);
    /// The letterbox bars' commands, in pixels of the whole output, clipped to each bar.
    void DrawLetterbox(const RenderList& list);
    void FillClear(const RenderList& list);
    /// Draws the first `length` commands into `cache_`; false when no target texture can be used.
    bool RenderCache(const RenderList& list, std::size_t length, const SDL_Rect& area);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlTextCache texts_;
    SDL_Texture* white_ =
        nullptr;  // plain quads: SDL's software renderer ignores blend modes without a texture
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    float scaleX_ = 1, scaleY_ = 1;
    PixelRect viewport_;
    long frame_ = 0;
    std::vector<std::uint64_t> hashes_;  // this frame's per-command fingerprints
    StablePrefix prefix_;
    SDL_Texture* cache_ = nullptr;  // the stable prefix, viewport-sized
    int cacheW_ = 0, cacheH_ = 0;
    std::optional<SetClip> cacheClip_;  // clip in force at the end of the cached prefix
};

}  // namespace engine
