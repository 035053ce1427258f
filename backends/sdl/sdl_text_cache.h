#pragma once
// Text drawn with SDL_ttf: fonts opened per pixel size, and rendered text kept as textures in a
// bounded least-recently-used cache. Texts are rendered white and tinted when drawn, so a colour
// animation does not render the text again.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/render_list.h"

namespace engine {

/// What makes two rendered texts the same picture.
struct TextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    bool display = false;  ///< asks for the display face (DrawText::display)
    int outline = 0;       ///< outline width in pixels, 0 for none
    int wrapWidth = 0;     ///< 0: lines break only at '\n'
    int lineAlign = 0;     ///< TTF_WRAPPED_ALIGN_*
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const;
};

/// A rendered text: the fill and, when outlined, the outline drawn beneath it. A cache made with
/// a renderer holds textures; one made without keeps each pixel's coverage (a byte: the text is
/// white under it), a quarter of the whole pixels.
struct TextImage {
    SDL_Texture* fill = nullptr;
    int width = 0, height = 0;
    SDL_Texture* outline = nullptr;  ///< centred on the fill, larger by the outline width on every side
    int outlineWidth = 0, outlineHeight = 0;
    int outlineThickness = 0;  ///< pixels the outline reaches past the fill: the fill sits this far in
    std::vector<std::uint8_t> fillAlpha;     ///< width × height, rows top to bottom
    std::vector<std::uint8_t> outlineAlpha;  ///< outlineWidth × outlineHeight
    bool drawable() const { return fill || !fillAlpha.empty(); }
    bool outlined() const { return outline || !outlineAlpha.empty(); }
};

class SdlTextCache {
  public:
    static constexpr std::size_t kCapacity = 256;

    /// Empty paths or unreadable fonts log one error each and draw nothing for that face; display
    /// texts fall back to the bold face instead (without a display font, or for a text with a
    /// glyph the display font lacks). Without a renderer the rendered pixels are kept instead of
    /// textures.
    SdlTextCache(SDL_Renderer* renderer, std::filesystem::path regular, std::filesystem::path bold,
                 std::filesystem::path display = {}, std::size_t capacity = kCapacity);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// The key `text` renders with when the list is drawn `scale` times its own size.
    static TextKey KeyFor(const DrawText& text, float scale);
    /// The rendered text, or null when there is nothing to draw (empty text, missing font).
    const TextImage* Get(const TextKey& key);
    std::size_t size() const { return lru_.size(); }

    /// The face a key is drawn in: 0 regular, 1 bold, 2 display.
    int FaceOf(const TextKey& key);

  private:
    TTF_Font* Font(int pixelSize, int face, int outline);
    bool Render(const TextKey& key, TextImage& image);

    SDL_Renderer* renderer_;
    std::filesystem::path paths_[3];
    bool broken_[3] = {false, false, false};
    std::size_t capacity_;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
    std::list<std::pair<TextKey, TextImage>> lru_;  // most recent first
    std::unordered_map<TextKey, std::list<std::pair<TextKey, TextImage>>::iterator, TextKeyHash> index_;
    bool ttfReady_ = false;
};

}  // namespace engine
