/*
 * Turns a text and its look into a white picture that can be tinted later. KeyFor reduces a draw
 * command to whole pixel values, and Get looks that key up, rendering it on a miss through FaceOf,
 * which picks the face, and Font, which opens it. The list holds the pictures in order of use and
 * the index points into it, so both must change together. Failures are remembered too: a face that
 * will not open stays marked broken, and a text that cannot be rendered keeps an empty entry until
 * it is evicted.
 */
#include "backends/sdl/sdl_text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/engine/log.h"
#include "platform/engine/utf8.h"

namespace engine {

namespace {
constexpr int kMaxPixelSize = 512;  // larger sizes come from bad input, not from a layout
constexpr std::size_t kMaxFonts = 48;

void DestroyImage(TextImage& image) {
    SDL_DestroyTexture(image.fill);
    SDL_DestroyTexture(image.outline);
    image = {};
}

// Only the horizontal part counts, so UpperLeft and LowerLeft texts can share one picture.
int LineAlign(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}
/// The code point of the well-formed `n`-byte character at `text[at]`.
std::uint32_t CodePoint(const std::string& text, std::size_t at, std::size_t n) {
    // Masks for the lead byte, indexed by length. The bytes C3 A9 give 0x03 << 6 | 0x29 = 0xE9.
    static constexpr unsigned char kLead[5] = {0, 0x7f, 0x1f, 0x0f, 0x07};
    std::uint32_t c = static_cast<unsigned char>(text[at]) & kLead[n];
    for (std::size_t k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3f);
    return c;
}
}  // namespace

std::size_t TextKeyHash::operator()(const TextKey& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    for (int v : {k.pixelSize, static_cast<int>(k.bold) | static_cast<int>(k.display) << 1, k.outline,
                  k.wrapWidth, k.lineAlign})
        h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
}

// The capacity is at least one, because Get returns the front of the list after evicting.
SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::filesystem::path regular, std::filesystem::path bold,
                           std::filesystem::path display, std::size_t capacity)
    : renderer_(renderer),
      paths_{std::move(regular), std::move(bold), std::move(display)},
      capacity_(std::max<std::size_t>(capacity, 1)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_)
        Debug::LogError(std::string("sdl: SDL_ttf did not start: ") + TTF_GetError() + "; no text");
    for (int face = 0; face < 2; ++face) {
        if (!paths_[face].empty()) continue;
        broken_[face] = true;
        Debug::LogError(std::string("sdl: no ") + (face ? "bold" : "regular") +
                        " font file; those texts are not drawn");
    }
    // No display face is no loss of text: headings are drawn bold (the font lookup said why).
    broken_[2] = paths_[2].empty();
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, image] : lru_) DestroyImage(image);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TextKey SdlTextCache::KeyFor(const DrawText& text, float scale) {
    TextKey key;
    key.text = text.text;
    // A size of 24 at scale 0.5 asks for 12 pixels; a size that is not finite falls to 1.
    float size = text.pixelSize * scale;
    key.pixelSize =
        std::isfinite(size) ? std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixelSize) : 1;
    key.bold = text.bold;
    key.display = text.display;
    // An outline that would not show leaves 0, so such texts share a key with plain ones. A
    // visible one keeps at least a pixel: width 1 at scale 0.3 rounds to 0 and is raised to 1.
    if (text.outline.a > 0 && text.outlineWidth > 0 && std::isfinite(text.outlineWidth * scale))
        key.outline = std::clamp(static_cast<int>(std::lround(text.outlineWidth * scale)), 1, 64);
    // A wrapped text gets at least 1, as 0 would turn wrapping off.
    if (text.wrap && std::isfinite(text.box.width * scale))
        key.wrapWidth = std::max(1, static_cast<int>(std::lround(text.box.width * scale)));
    key.lineAlign = LineAlign(text.align);
    return key;
}

// A display text falls back to bold even when its own bold flag is off.
int SdlTextCache::FaceOf(const TextKey& key) {
    const int plain = key.bold || key.display ? 1 : 0;
    if (!key.display) return plain;
    TTF_Font* font = Font(key.pixelSize, 2, 0);
    if (!font) return plain;
    // SDL_ttf draws a missing glyph as a box: a text the display face cannot spell whole stays bold.
    for (std::size_t i = 0; i < key.text.size();) {
        const std::size_t n = Utf8::CharLength(key.text, i);
        // A length of 0 must leave the loop, since i would not move on.
        if (n == 0) return plain;
        const std::uint32_t c = CodePoint(key.text, i, n);
        if (c != '\n' && !TTF_GlyphIsProvided32(font, c)) return plain;
        i += n;
    }
    return 2;
}

// The cache owns the font. A call that finds the table full closes every open font, so use the
// result before asking for another.
TTF_Font* SdlTextCache::Font(int pixelSize, int face, int outline) {
    if (!ttfReady_ || broken_[face]) return nullptr;
    auto key = std::make_tuple(pixelSize, face, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxFonts) {
        // Sizes seldom vary this much; starting over is simpler than tracking use.
        for (auto& [k, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    TTF_Font* font = TTF_OpenFont(paths_[face].c_str(), pixelSize);
    if (!font) {
        // One failure rules out the face at every size, so the error is logged once.
        broken_[face] = true;
        Debug::LogError("sdl: cannot open font " + paths_[face].string() + ": " + TTF_GetError() +
                        (face == 2 ? "; headings are drawn in bold" : "; those texts are not drawn"));
        return nullptr;
    }
    // The outline is state of the font, so it is part of the key and each width has a font of its
    // own.
    TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, font);
    return font;
}

bool SdlTextCache::Render(const TextKey& key, TextImage& image) {
    const int face = FaceOf(key);
    auto draw = [&](int outline, SDL_Texture*& texture, std::vector<std::uint8_t>& alpha, int* w, int* h) {
        TTF_Font* font = Font(key.pixelSize, face, outline);
        if (!font) return false;
        // Texts with other alignments share this font, so it is set before each rendering.
        TTF_SetFontWrappedAlign(font, key.lineAlign);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(),
                                                              SDL_Color{255, 255, 255, 255}, key.wrapWidth);
        if (!surface) {
            Debug::LogWarning("sdl: cannot render text \"" + key.text + "\": " + TTF_GetError());
            return false;
        }
        *w = surface->w;
        *h = surface->h;
        if (!renderer_) {
            // In this format alpha is the top byte, so 0x80FFFFFF keeps 0x80.
            SDL_Surface* pixels = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                      ? surface
                                      : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            if (pixels != surface) SDL_FreeSurface(surface);
            if (!pixels || SDL_LockSurface(pixels) != 0) {
                Debug::LogWarning("sdl: cannot convert text \"" + key.text + "\": " + SDL_GetError());
                SDL_FreeSurface(pixels);
                return false;
            }
            // Only the coverage is kept: the text is white, its colour is the tint it is drawn with.
            alpha.resize(static_cast<std::size_t>(pixels->w) * pixels->h);
            for (int y = 0; y < pixels->h; ++y) {
                const auto* row = reinterpret_cast<const std::uint8_t*>(pixels->pixels) +
                                  static_cast<std::size_t>(y) * pixels->pitch;
                for (int x = 0; x < pixels->w; ++x) {
                    std::uint32_t argb;
                    std::memcpy(&argb, row + 4 * static_cast<std::size_t>(x), sizeof argb);
                    alpha[static_cast<std::size_t>(y) * pixels->w + x] =
                        static_cast<std::uint8_t>(argb >> 24);
                }
            }
            SDL_UnlockSurface(pixels);
            SDL_FreeSurface(pixels);
            return !alpha.empty();
        }
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (!texture) Debug::LogWarning("sdl: cannot upload text \"" + key.text + "\": " + SDL_GetError());
        return texture != nullptr;
    };
    if (!draw(0, image.fill, image.fillAlpha, &image.width, &image.height)) return false;
    if (key.outline > 0) {
        // A failed outline does not fail the text, which then has its fill alone.
        draw(key.outline, image.outline, image.outlineAlpha, &image.outlineWidth, &image.outlineHeight);
        image.outlineThickness = key.outline;
    }
    return true;
}

// The pointer stays good while the entry is in the list; a later Get with a new key may evict it.
const TextImage* SdlTextCache::Get(const TextKey& key) {
    if (key.text.empty()) return nullptr;
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node without invalidating iterators, so index_ needs no update.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->second.drawable() ? &it->second->second : nullptr;
    }
    TextImage image;
    if (!Render(key, image)) DestroyImage(image);  // remembered as empty so it is not retried each frame
    // The entry takes over the textures; TextImage does not free them itself, so the local copy
    // can simply go out of scope.
    lru_.emplace_front(key, image);
    index_.emplace(key, lru_.begin());
    while (lru_.size() > capacity_) {
        DestroyImage(lru_.back().second);
        // The key is read from the node itself, so the node is removed last.
        index_.erase(lru_.back().first);
        lru_.pop_back();
    }
    return lru_.front().second.drawable() ? &lru_.front().second : nullptr;
}

}  // namespace engine
