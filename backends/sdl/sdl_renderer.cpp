/*
 * Turns a list of draw commands into SDL calls, one frame per Draw. Quads collect in a vertex
 * batch that Flush sends out when the texture or blend mode changes, or when a text, a clip or the
 * end of a run follows. Draw uses command fingerprints to decide how much of the list's start can
 * come from the cache texture, runs the rest on top, then paints the letterbox bars. Quads, texts
 * and clips share the scale factors that Draw sets first, so the helpers rely on it.
 */
#include "backends/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/render_list_hash.h"
#include "backends/sdl/text_placement.h"
#include "platform/engine/log.h"

namespace engine {

namespace {
// Rounds to the nearest step, so 0.5 gives 127.5 and then 128; NaN and both infinities give 0, not
// a clamped value.
Uint8 Byte(float channel) {
    return std::isfinite(channel) ? static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)) : 0;
}
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
SDL_BlendMode ToSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path regularFont,
                         std::filesystem::path boldFont, std::filesystem::path displayFont)
    : renderer_(renderer),
      textures_(renderer),
      texts_(renderer, std::move(regularFont), std::move(boldFont), std::move(displayFont)) {
    // One white pixel serves as the texture of plain quads, so their tint alone sets the colour;
    // if it cannot be made, AddQuad skips those quads.
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint8 white[4] = {255, 255, 255, 255};
    if (white_) SDL_UpdateTexture(white_, nullptr, white, 4);
}

// The SDL_Renderer is borrowed and must outlive this object, whose textures belong to it.
SdlRenderer::~SdlRenderer() {
    SDL_DestroyTexture(cache_);
    SDL_DestroyTexture(white_);
}

void SdlRenderer::Draw(const RenderList& list, const PixelRect& viewport) {
    ++frame_;
    viewport_ = viewport;
    // A list laid out 1920 wide for a 960 pixel viewport gets 0.5; a list without a size is drawn
    // unscaled.
    scaleX_ = list.viewportWidth > 0 ? static_cast<float>(viewport.w) / list.viewportWidth : 1;
    scaleY_ = list.viewportHeight > 0 ? static_cast<float>(viewport.h) / list.viewportHeight : 1;

    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect area{viewport.x, viewport.y, viewport.w, viewport.h};
    SDL_RenderSetViewport(renderer_, &area);

    hashes_.clear();
    for (const DrawCommand& command : list.commands) hashes_.push_back(HashCommand(command));
    // The base value covers what the cached picture depends on besides its commands: both sizes
    // and the clear colour.
    FrameHasher base;
    base.Add(static_cast<std::uint64_t>(list.viewportWidth)),
        base.Add(static_cast<std::uint64_t>(list.viewportHeight));
    base.Add(static_cast<std::uint64_t>(viewport.w)), base.Add(static_cast<std::uint64_t>(viewport.h));
    base.Add(list.clearColor);
    StablePrefix::Decision prefix = prefix_.Next(hashes_, base.value());
    // Without a usable cache the prefix is forgotten and its length set to 0, so every command is
    // drawn directly this frame.
    if (prefix.render && !RenderCache(list, prefix.length, area)) {
        prefix_.Invalidate();
        prefix.length = 0;
    }

    std::size_t start = 0;
    if (prefix.length > 0) {
        SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, cache_, nullptr, nullptr);
        // The commands after the prefix expect the clip it ended with, which copying the picture
        // does not bring back.
        if (cacheClip_) Clip(*cacheClip_);
        start = prefix.length;
    } else {
        FillClear(list);
    }
    Run(list, start, list.commands.size());
    SDL_RenderSetClipRect(renderer_, nullptr);
    DrawLetterbox(list);
    if (frame_ % 60 == 0) textures_.Sweep(frame_);
}

// Alpha is forced to 255 and blending is off, so old pixels do not show through. The fill obeys
// the current clip, which callers lift first.
void SdlRenderer::FillClear(const RenderList& list) {
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
}

// Quads only queue up, so they are flushed before a text to stay beneath it and before a clip to
// be cut by the old one. The last flush leaves nothing queued when the caller switches target or
// viewport.
std::optional<SetClip> SdlRenderer::Run(const RenderList& list, std::size_t begin, std::size_t end) {
    std::optional<SetClip> lastClip;
    for (std::size_t i = begin; i < end; ++i) {
        const DrawCommand& command = list.commands[i];
        if (const auto* quad = std::get_if<DrawQuad>(&command)) {
            AddQuad(*quad);
        } else if (const auto* text = std::get_if<DrawText>(&command)) {
            Flush();
            DrawTextBox(*text);
        } else if (const auto* clip = std::get_if<SetClip>(&command)) {
            Flush();
            Clip(*clip);
            lastClip = *clip;
        }
    }
    Flush();
    return lastClip;
}

void SdlRenderer::DrawLetterbox(const RenderList& list) {
    if (list.letterbox.empty()) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    SDL_RenderSetViewport(renderer_, nullptr);
    const float scaleX = scaleX_, scaleY = scaleY_;
    // Bar commands are already in output pixels, so scaling is off until the list's factors are
    // put back at the end.
    scaleX_ = scaleY_ = 1;
    const PixelRect& v = viewport_;
    // An 800x600 viewport at x 100 in a 1000x600 output gives bars {0, 0, 100, 600} and {900, 0,
    // 100, 600}; the top and bottom ones have no height and are skipped.
    const SDL_Rect bars[] = {{0, 0, v.x, h},
                             {v.x + v.w, 0, w - v.x - v.w, h},
                             {v.x, 0, v.w, v.y},
                             {v.x, v.y + v.h, v.w, h - v.y - v.h}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w <= 0 || bar.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &bar);
        for (const DrawCommand& command : list.letterbox) {
            if (const auto* quad = std::get_if<DrawQuad>(&command)) {
                AddQuad(*quad);
            } else if (const auto* text = std::get_if<DrawText>(&command)) {
                Flush();
                DrawTextBox(*text);
            }  // a clip of its own would reach past the bar: the bar is the clip
        }
        Flush();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    scaleX_ = scaleX, scaleY_ = scaleY;
}

bool SdlRenderer::RenderCache(const RenderList& list, std::size_t length, const SDL_Rect& area) {
    if (!SDL_RenderTargetSupported(renderer_) || area.w <= 0 || area.h <= 0) return false;
    if (!cache_ || cacheW_ != area.w || cacheH_ != area.h) {
        SDL_DestroyTexture(cache_);
        cache_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        cacheW_ = area.w, cacheH_ = area.h;
        if (!cache_) {
            Debug::LogWarning(std::string("sdl: no frame cache (") + SDL_GetError() +
                              "); drawing every layer");
            return false;
        }
    }
    if (SDL_SetRenderTarget(renderer_, cache_) != 0) return false;
    // The texture's origin matches the viewport's corner, so the commands need no offset here.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    FillClear(list);
    cacheClip_ = Run(list, 0, length);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, &area);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
}

void SdlRenderer::AddQuad(const DrawQuad& quad) {
    for (const Vec2& c : quad.corners)
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return;
    SDL_Texture* texture = quad.texture ? textures_.Get(*quad.texture, frame_) : white_;
    if (!texture) return;  // reported by the cache
    const SDL_Color color = ToSdl(quad.tint);
    // An opaque texture under an opaque tint covers what is below: copy it instead of blending.
    const bool opaque = quad.blend == BlendMode::Alpha && color.a == 255 &&
                        (!quad.texture || textures_.IsOpaque(*quad.texture));
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : ToSdl(quad.blend);
    // Flush draws with the old batch values, so it has to run before they are replaced.
    if (texture != batchTexture_ || blend != batchBlend_) Flush();
    batchTexture_ = texture;
    batchBlend_ = blend;

    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (quad.texture) {
        const float w = static_cast<float>(quad.texture->width), h = static_cast<float>(quad.texture->height);
        u0 = quad.source.x / w, v0 = quad.source.y / h;
        u1 = (quad.source.x + quad.source.width) / w, v1 = (quad.source.y + quad.source.height) / h;
        // SDL refuses a whole batch when one coordinate strays past [0, 1] by a rounding error
        // (a line piece's 32.000004 of 32 pixels hid the aim line and its dots).
        u0 = std::clamp(u0, 0.f, 1.f), v0 = std::clamp(v0, 0.f, 1.f);
        u1 = std::clamp(u1, 0.f, 1.f), v1 = std::clamp(v1, 0.f, 1.f);
    }
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{quad.corners[i].x * scaleX_, quad.corners[i].y * scaleY_}, color, uv[i]});
    // Two triangles share the diagonal from corner 0 to 2; a second quad in the batch has base 4
    // and adds 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SdlRenderer::Flush() {
    if (indices_.empty()) return;
    SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::DrawTextBox(const DrawText& text) {
    // Glyphs are rendered for the smaller scale: factors 0.5 and 0.75 use 0.5. The pointer is used
    // only within this call, as a later Get may evict the image.
    const TextImage* image = texts_.Get(SdlTextCache::KeyFor(text, std::min(scaleX_, scaleY_)));
    if (!image) return;
    const TextPlacement place =
        PlaceText(text, image->width, image->height, image->outline != nullptr, image->outlineWidth,
                  image->outlineHeight, image->outlineThickness, scaleX_, scaleY_);
    auto blit = [&](SDL_Texture* texture, const Color& color, const SDL_FRect& dest) {
        const SDL_Color c = ToSdl(color);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
    };
    if (place.hasOutline) blit(image->outline, text.outline, place.outline);
    blit(image->fill, text.color, place.fill);
}

void SdlRenderer::Clip(const SetClip& clip) {
    // An empty rect lifts the clip; it does not hide what follows.
    if (clip.rect.width <= 0 || clip.rect.height <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Clip rects are relative to the viewport, like the list's coordinates.
    // Clamped so absurd rects cannot overflow the int conversion.
    auto limit = [](float v) { return std::isfinite(v) ? std::clamp(v, -1e6f, 1e6f) : 0.f; };
    // Edges round outward so partly covered pixels stay: x 10.4 with width 5 at scale 1 covers 10
    // to 16.
    const float x0 = limit(std::floor(clip.rect.x * scaleX_)), y0 = limit(std::floor(clip.rect.y * scaleY_));
    const float x1 = limit(std::ceil((clip.rect.x + clip.rect.width) * scaleX_));
    const float y1 = limit(std::ceil((clip.rect.y + clip.rect.height) * scaleY_));
    SDL_Rect rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                  static_cast<int>(y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace engine
