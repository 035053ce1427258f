#pragma once
// A cheap fingerprint of a render list: two frames with equal hashes draw the same picture, so the
// SDL backend can skip drawing and presenting a frame that did not change.

#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/engine/render_list.h"

namespace engine {

/// A word-at-a-time mix over the fields that change what a frame shows (thousands of fields a
/// frame, so no byte loop).
class FrameHasher {
  public:
    void Add(std::uint64_t v) {
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 29;
    }
    void Add(float f) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void Add(std::string_view s) {
        Add(static_cast<std::uint64_t>(s.size()));
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            word = word << 8 | static_cast<unsigned char>(s[i]);
            if (i % 8 == 7) Add(word), word = 0;
        }
        Add(word);
    }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const Rect& r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }
    void Add(const Vec2& v) { Add(v.x), Add(v.y); }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 14695981039346656037ull;
};

/// Adds what one command shows to `h`.
inline void AddCommand(FrameHasher& h, const DrawCommand& command) {
    h.Add(static_cast<std::uint64_t>(command.index()));
    if (const auto* q = std::get_if<DrawQuad>(&command)) {
        // Id and version, not pixels: a changed texture must bump its version anyway.
        h.Add(q->texture ? q->texture->id : 0);
        h.Add(q->texture ? static_cast<std::uint64_t>(q->texture->version) : 0);
        h.Add(q->source);
        for (const Vec2& c : q->corners) h.Add(c);
        h.Add(q->tint);
        h.Add(static_cast<std::uint64_t>(q->blend));
    } else if (const auto* t = std::get_if<DrawText>(&command)) {
        h.Add(t->text);
        h.Add(t->box);
        h.Add(t->pixelSize);
        h.Add(static_cast<std::uint64_t>(t->bold) | static_cast<std::uint64_t>(t->wrap) << 1 |
              static_cast<std::uint64_t>(t->display) << 2 | static_cast<std::uint64_t>(t->align) << 3);
        h.Add(t->color);
        h.Add(t->outline);
        h.Add(t->outlineWidth);
        h.Add(t->scale);
    } else if (const auto* c = std::get_if<SetClip>(&command)) {
        h.Add(c->rect);
    }
}

/// Fingerprint of one command on its own.
inline std::uint64_t HashCommand(const DrawCommand& command) {
    FrameHasher h;
    AddCommand(h, command);
    return h.value();
}

inline std::uint64_t HashRenderList(const RenderList& list) {
    FrameHasher h;
    h.Add(static_cast<std::uint64_t>(list.viewportWidth));
    h.Add(static_cast<std::uint64_t>(list.viewportHeight));
    h.Add(list.clearColor);
    for (const DrawCommand& command : list.commands) AddCommand(h, command);
    h.Add(static_cast<std::uint64_t>(list.letterbox.size()));  // where the viewport's commands end
    for (const DrawCommand& command : list.letterbox) AddCommand(h, command);
    return h.value();
}

}  // namespace engine
