/*
 * Turns the live scene into a flat, back-to-front list of draw commands in viewport pixels. World
 * drawables come first: they are gathered, sorted and converted through a view built from the main
 * camera. The canvases follow in their sorted order, so UI lands on top of the world. Quads of
 * both halves end in one helper that appends them, while text is appended as boxes for the backend
 * to lay out. The list order is the draw order, so nothing may be reordered after it is appended.
 */
#include "platform/engine/render_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace engine {

namespace {

constexpr int kMaxLinePieces = 512;    // a runaway texture repeat must not flood the list
constexpr float kLineSpacing = 1.2f;   // text line height per glyph height (box estimates)
constexpr float kGlyphAdvance = 0.6f;  // average glyph width per glyph height (box estimates)

// Corners in list order: top left, top right, bottom right, bottom left.
void PushQuad(RenderList& list, const SpritePtr& sprite, Rect source, const Vec2 (&corners)[4], Color tint,
              BlendMode blend) {
    DrawQuad q;
    // Without a sprite the texture stays null, which the backend draws as a plain coloured quad.
    // Lines, particles and UI images rely on this; DrawSprite returns before it gets here.
    if (sprite) q.texture = sprite->texture;
    q.source = source;
    std::copy(std::begin(corners), std::end(corners), q.corners);
    q.tint = tint;
    q.blend = blend;
    list.commands.emplace_back(std::move(q));
}

// --- world ---

void DrawSprite(RenderList& list, const WorldView& view, const SpriteRenderer& r) {
    if (!r.sprite || r.color.a <= 0) return;
    const Sprite& s = *r.sprite;
    Vec2 size = s.worldSize();
    // The pivot is a fraction of the size measured from the lower left, and it lands on the local
    // origin. A 2 by 1 sprite with pivot (0.5, 0.5) spans x -1 to 1 and y -0.5 to 0.5.
    float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
    Affine m = r.transform().localToWorld();
    // World y points up, so the y1 corners come first to match the list's top-left start.
    Vec2 c[4] = {view.ToViewport(m.Apply({x0, y1})), view.ToViewport(m.Apply({x1, y1})),
                 view.ToViewport(m.Apply({x1, y0})), view.ToViewport(m.Apply({x0, y0}))};
    // Swapping corners while the source rect stays put mirrors the picture inside the same
    // outline; an off-centre pivot therefore does not move the sprite when it flips.
    if (r.flipX) {
        std::swap(c[0], c[1]);
        std::swap(c[2], c[3]);
    }
    if (r.flipY) {
        std::swap(c[0], c[3]);
        std::swap(c[1], c[2]);
    }
    PushQuad(list, r.sprite, s.rect, c, r.color, r.additive ? BlendMode::Additive : BlendMode::Alpha);
}

// Measures the whole polyline first, because width, colour and the stretched texture all depend on
// the fraction of total length covered. It then emits one quad per segment, or one per texture
// repeat when tiled.
void DrawLine(RenderList& list, const WorldView& view, const LineRenderer& line) {
    const auto& p = line.positions;
    if (p.size() < 2) return;
    float total = 0;
    for (std::size_t i = 1; i < p.size(); ++i) total += Vec2::Distance(p[i - 1].xy(), p[i].xy());
    // Guards the divisions by total below, for instance when all points coincide.
    if (total <= 1e-6f) return;
    const bool tiled = line.sprite && line.textureRepeat > 0;
    const Rect src = line.sprite ? line.sprite->rect : Rect{};
    int pieces = 0;
    float along = 0;  // world length before the current segment
    for (std::size_t i = 1; i < p.size() && pieces < kMaxLinePieces; ++i) {
        Vec2 a = p[i - 1].xy(), b = p[i].xy();
        float len = Vec2::Distance(a, b);
        // A segment without length has no direction to normalise. Skipping it also leaves `along`
        // unchanged, which is off by a negligible amount.
        if (len <= 1e-6f) continue;
        Vec2 dir = (b - a) / len, normal{-dir.y, dir.x};
        // Split a tiled segment where the texture repeats, so each piece maps to one stretch of it.
        float s = 0;
        while (s < len && pieces < kMaxLinePieces) {
            float e = len;
            // Segments of length 1 and 3 get u 0 to 0.25 and 0.25 to 1.
            float u0 = (along + s) / total, u1 = (along + len) / total;  // stretched once along the line
            if (tiled) {
                float pos = along + s;
                float inRepeat = std::fmod(pos, line.textureRepeat);
                // At a repeat boundary fmod may round to just under a whole repeat: a piece of no
                // length that never advances would use up the piece budget and cut the line short.
                if (line.textureRepeat - inRepeat < line.textureRepeat * 1e-3f) inRepeat = 0;
                // With a repeat of 2, 3 units already behind and a segment of length 4, the pieces
                // end at s = 1, 3 and 4 and show u 0.5 to 1, 0 to 1 and 0 to 0.5. The texture thus
                // runs on across the joint between segments.
                e = std::min(len, s + line.textureRepeat - inRepeat);
                u0 = inRepeat / line.textureRepeat;
                u1 = u0 + (e - s) / line.textureRepeat;
            }
            float t0 = (along + s) / total, t1 = (along + e) / total;
            float w0 = mathf::Lerp(line.startWidth, line.endWidth, t0) / 2;
            float w1 = mathf::Lerp(line.startWidth, line.endWidth, t1) / 2;
            Vec2 q0 = a + dir * s, q1 = a + dir * e;
            // The source's left edge sits at the start of the piece and its top on the normal's
            // side, so the texture reads along the line's direction.
            Vec2 c[4] = {view.ToViewport({q0 + normal * w0}), view.ToViewport({q1 + normal * w1}),
                         view.ToViewport({q1 - normal * w1}), view.ToViewport({q0 - normal * w0})};
            Rect piece{src.x + src.width * u0, src.y, src.width * (u1 - u0), src.height};
            // A quad carries a single tint, so the gradient is sampled at the middle of each piece
            // and advances in steps.
            Color tint = mathf::Lerp(line.startColor, line.endColor, (t0 + t1) / 2);
            PushQuad(list, line.sprite, piece, c, tint, BlendMode::Alpha);
            ++pieces;
            // An untiled segment has e equal to len, so the loop ends after one quad.
            s = e;
        }
        along += len;
    }
}

// Particle positions are used directly as world positions; the system's own transform is not
// applied here. The size is the height and the width follows the sprite's aspect: size 1 with a 64
// by 32 sprite gives a quad 2 wide and 1 high, turned about its centre.
void DrawParticles(RenderList& list, const WorldView& view, const ParticleSystem& ps) {
    const Rect src = ps.sprite ? ps.sprite->rect : Rect{};
    const float aspect = ps.sprite && src.height > 0 ? src.width / src.height : 1;
    const BlendMode blend = ps.additive ? BlendMode::Additive : BlendMode::Alpha;
    for (const auto& p : ps.particles()) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        Vec2 hx = mathf::Rotate({p.size * aspect / 2, 0}, p.rotation);
        Vec2 hy = mathf::Rotate({0, p.size / 2}, p.rotation);
        Vec2 o = p.position.xy();
        Vec2 c[4] = {view.ToViewport({o - hx + hy}), view.ToViewport({o + hx + hy}),
                     view.ToViewport({o + hx - hy}), view.ToViewport({o - hx - hy})};
        PushQuad(list, ps.sprite, src, c, p.color, blend);
    }
}

/// Lines and the longest line's length in code points (for a text box estimate).
Vec2 TextExtent(const std::string& text) {
    int lines = 1, longest = 0, current = 0;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else if ((ch & 0xC0) != 0x80) {
            // UTF-8 continuation bytes are passed over, so a two-byte letter counts once.
            // "ab\ncde" gives {3, 2}, and an empty text still counts as one line.
            longest = std::max(longest, ++current);
        }
    }
    return {static_cast<float>(longest), static_cast<float>(lines)};
}

/// Where the alignment point sits in a box, 0..1 from the left and from the top.
Vec2 AlignmentPoint(TextAlign a) {
    // Relies on TextAlign listing three rows of three from the upper left. LowerCenter is 7: 7 % 3
    // = 1 gives 0.5 across, and the integer division 7 / 3 = 2 gives 1 down. Reordering the enum
    // would break this.
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

// A world text has no rect of its own, so its box is estimated from the character counts. DrawText
// carries no angle, so a rotated object's text stays upright.
void DrawTextMesh(RenderList& list, const WorldView& view, const TextMesh& t) {
    if (t.text.empty() || t.color.a <= 0 || t.characterSize <= 0) return;
    // Only the magnitude of the vertical scale counts: a mirrored object keeps readable text, and
    // a scale of zero draws nothing.
    float scale = std::fabs(t.transform().lossyScale().y);
    if (scale <= 0) return;
    DrawText d;
    d.text = t.text;
    d.pixelSize = t.characterSize * view.pixelsPerUnit;
    Vec2 extent = TextExtent(t.text);
    // One extra glyph height of width is slack for glyphs wider than the average. Ten regular
    // characters at 20 pixels give 10 * 20 * 0.6 + 20 = 140.
    float w = extent.x * d.pixelSize * (t.bold ? kGlyphAdvance + 0.05f : kGlyphAdvance) + d.pixelSize;
    float h = extent.y * d.pixelSize * kLineSpacing;
    // The box is laid out at scale 1 and scaled about its centre by the backend: place the centre
    // so that the scaled box's alignment point lands on the object.
    Vec2 anchor = view.ToViewport(t.transform().position());
    Vec2 ap = AlignmentPoint(t.alignment);
    // For UpperLeft, w = 140 and scale = 2, the centre lies 140 pixels right of the anchor; the
    // scaled box is 280 wide, so its left edge falls exactly on the anchor.
    Vec2 center{anchor.x + (0.5f - ap.x) * w * scale, anchor.y + (0.5f - ap.y) * h * scale};
    d.box = {center.x - w / 2, center.y - h / 2, w, h};
    d.scale = scale;
    d.bold = t.bold;
    d.display = t.display;
    d.color = t.color;
    d.align = t.alignment;
    // A fading text fades its outline with it (an opaque outline would linger as a dark ghost).
    d.outline = t.outlineColor.WithAlpha(t.outlineColor.a * t.color.a);
    d.outlineWidth = t.outlineWidth * view.pixelsPerUnit;
    list.commands.emplace_back(std::move(d));
}

// --- canvases ---

struct CanvasView {
    float sx = 1, sy = 1;  ///< viewport pixels per canvas unit
    // Canvas coordinates have their origin in the middle and y up; the viewport starts at the top
    // left with y down.
    Vec2 ToViewport(Vec3 c) const { return {(c.x + kCanvasWidth / 2) * sx, (kCanvasHeight / 2 - c.y) * sy}; }
};

// `r` is in the graphic's local space, with y at its bottom edge, while `src` has y at its top.
// Empty rects are dropped, which DrawSliced counts on for cells that collapse.
void PushUiQuad(RenderList& list, const CanvasView& cv, const Affine& m, Rect r, const SpritePtr& sprite,
                Rect src, Color tint) {
    if (r.width <= 0 || r.height <= 0) return;
    Vec2 c[4] = {cv.ToViewport(m.Apply({r.x, r.y + r.height})),
                 cv.ToViewport(m.Apply({r.x + r.width, r.y + r.height})),
                 cv.ToViewport(m.Apply({r.x + r.width, r.y})), cv.ToViewport(m.Apply({r.x, r.y}))};
    PushQuad(list, sprite, src, c, tint, BlendMode::Alpha);
}

/// The largest rect of the sprite's aspect centred in `r`.
Rect FitAspect(Rect r, Rect src) {
    // Empty sizes would divide by zero below, so the rect comes back unchanged.
    if (src.width <= 0 || src.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = src.width / src.height;
    // A 200 by 100 rect with a square source becomes 100 by 100, moved 50 to the right.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// Cuts rect and source into a 3 by 3 grid. Corners keep their size, edges stretch along one axis
// and the centre along both.
void DrawSliced(RenderList& list, const CanvasView& cv, const Affine& m, Rect r, const Image& img, Rect src,
                Color tint) {
    // Borders keep their size (one sprite pixel per canvas unit) unless the rect is too small.
    float b = std::min({img.sliceBorder, r.width / 2, r.height / 2});
    // The source border is limited by the source alone. With a border of 20 in a rect 30 wide, b
    // drops to 15 while sb can stay 20, so the corner art shrinks instead of being cropped.
    float sb = std::min({img.sliceBorder, src.width / 2, src.height / 2});
    const float xs[4] = {r.x, r.x + b, r.x + r.width - b, r.x + r.width};
    const float ys[4] = {r.y + r.height, r.y + r.height - b, r.y + b, r.y};  // top to bottom
    const float sxs[4] = {src.x, src.x + sb, src.x + src.width - sb, src.x + src.width};
    const float sys[4] = {src.y, src.y + sb, src.y + src.height - sb, src.y + src.height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // ys runs downwards in value, so row + 1 is the cell's bottom edge; sys runs the other
            // way, which pairs the top row with the top of the source.
            Rect cell{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
            Rect cellSrc{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
            PushUiQuad(list, cv, m, cell, img.sprite, cellSrc, tint);
        }
}

void DrawImage(RenderList& list, const CanvasView& cv, const GraphicVisit& v, const Image& img) {
    Color tint = img.color.WithAlpha(img.color.a * v.groups.alpha);
    if (tint.a <= 0) return;
    Rect r = v.rect;
    Rect src = img.sprite ? img.sprite->rect : Rect{};
    // The aspect fit comes before the fill, so a filled image is cut from the fitted rect. Sliced
    // images skip it because their borders already absorb the stretching.
    if (img.preserveAspect && img.sprite && img.type != Image::Type::Sliced) r = FitAspect(r, src);
    if (img.type == Image::Type::Sliced && img.sprite && img.sliceBorder > 0) {
        DrawSliced(list, cv, v.toCanvas, r, img, src, tint);
        return;
    }
    if (img.type == Image::Type::Filled) {
        float f = mathf::Clamp01(img.fillAmount);
        if (f <= 0) return;
        if (img.fillMethod == Image::FillMethod::Vertical) {  // fills from the bottom
            // Rect and source are cut by the same share, so the picture is uncovered rather than
            // squashed. At f = 0.25 a source 100 high keeps its lowest 25 rows; the rect's y is
            // its bottom edge, so only its height changes.
            src = {src.x, src.y + src.height * (1 - f), src.width, src.height * f};
            r.height *= f;
        } else {  // Horizontal, and Radial360 drawn as horizontal
            src.width *= f;
            r.width *= f;
        }
    }
    PushUiQuad(list, cv, v.toCanvas, r, img.sprite, src, tint);
}

void DrawUiText(RenderList& list, const CanvasView& cv, const GraphicVisit& v, const Text& t) {
    Color color = t.color.WithAlpha(t.color.a * v.groups.alpha);
    if (t.text.empty() || color.a <= 0) return;
    const Affine& m = v.toCanvas;
    float scale = std::sqrt(m.c * m.c + m.d * m.d);  // the object's height scale in canvas units
    if (scale <= 0) return;
    // The box is the unscaled rect around the scaled rect's centre; the backend scales about it.
    Vec2 center = cv.ToViewport(m.Apply({v.rect.x + v.rect.width / 2, v.rect.y + v.rect.height / 2}));
    float w = v.rect.width * cv.sx, h = v.rect.height * cv.sy;
    DrawText d;
    d.text = t.text;
    d.box = {center.x - w / 2, center.y - h / 2, w, h};
    // Glyph size and outline follow the vertical scale alone, so letters keep their proportions
    // when sx and sy differ.
    d.pixelSize = t.fontSize * cv.sy;
    d.scale = scale;
    d.bold = t.bold;
    d.display = t.display;
    d.color = color;
    d.align = t.alignment;
    d.outline = t.outlineColor.WithAlpha(t.outlineColor.a * v.groups.alpha);
    d.outlineWidth = t.outlineWidth * cv.sy;
    d.wrap = t.wrap;
    list.commands.emplace_back(std::move(d));
}

}  // namespace

// Only appends commands, so a list reused between frames has to be cleared by the caller first.
void RenderSystem::Collect(RenderList& list) {
    CollectWorld(list);
    CollectCanvases(list);
}

void RenderSystem::CollectWorld(RenderList& list) {
    Camera* camera = Camera::main();
    if (!camera) return;
    // Written as a negated comparison so that a NaN size is rejected along with zero and negative
    // ones; the scale below divides by it. Canvases are still drawn after this return.
    if (!(camera->orthographicSize > 0)) return;
    list.clearColor = camera->backgroundColor;

    world_.clear();
    for (Component* comp : Engine::Current().liveDrawables()) {
        GameObject& object = comp->gameObject();
        Kind kind;
        int order;
        // The kind tag picks the static casts here and in the draw loop below, so a tag must match
        // the component's real class. A new drawable kind needs a case in both switches.
        switch (comp->engineKind()) {
            case Component::EngineKind::SpriteRenderer:
                kind = Kind::Sprite, order = static_cast<SpriteRenderer*>(comp)->sortingOrder;
                break;
            case Component::EngineKind::LineRenderer:
                kind = Kind::Line, order = static_cast<LineRenderer*>(comp)->sortingOrder;
                break;
            case Component::EngineKind::ParticleSystem: {
                auto* p = static_cast<ParticleSystem*>(comp);
                if (p->particles().empty()) continue;
                kind = Kind::Particles, order = p->sortingOrder;
                break;
            }
            case Component::EngineKind::TextMesh:
                kind = Kind::Text, order = static_cast<TextMesh*>(comp)->sortingOrder;
                break;
            default:
                continue;
        }
        world_.push_back(
            {order, object.transform().position().z, object.serial(), comp->serial(), kind, comp});
    }
    // std::sort is not stable, so the serials settle ties; without them, overlapping items of
    // equal order and depth could swap between frames.
    std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z > b.z;  // farther first
        if (a.objectSerial != b.objectSerial) return a.objectSerial < b.objectSerial;
        return a.componentSerial < b.componentSerial;
    });

    WorldView view;
    view.center = camera->transform().position().xy();
    float rot = camera->transform().rotation() * mathf::Deg2Rad;
    view.cosR = std::cos(rot);
    view.sinR = std::sin(rot);
    view.halfWidth = list.viewportWidth / 2.f;
    view.halfHeight = list.viewportHeight / 2.f;
    // orthographicSize is half the visible height in world units: at 5, a viewport 1920 high gives
    // 192 pixels per unit. The width shown follows from the same scale.
    view.pixelsPerUnit = list.viewportHeight / (2 * camera->orthographicSize);
    for (const WorldItem& item : world_) {
        switch (item.kind) {
            case Kind::Sprite:
                DrawSprite(list, view, *static_cast<SpriteRenderer*>(item.component));
                break;
            case Kind::Line:
                DrawLine(list, view, *static_cast<LineRenderer*>(item.component));
                break;
            case Kind::Particles:
                DrawParticles(list, view, *static_cast<ParticleSystem*>(item.component));
                break;
            case Kind::Text:
                DrawTextMesh(list, view, *static_cast<TextMesh*>(item.component));
                break;
        }
    }
}

void RenderSystem::CollectCanvases(RenderList& list) {
    Canvas::SortedCanvases(canvases_);
    CanvasView cv{list.viewportWidth / kCanvasWidth, list.viewportHeight / kCanvasHeight};
    for (Canvas* canvas : canvases_) {
        VisitGraphics(*canvas, [&](const GraphicVisit& v) {
            // Graphics that are neither Image nor Text add no command.
            if (auto* img = dynamic_cast<const Image*>(&v.graphic))
                DrawImage(list, cv, v, *img);
            else if (auto* text = dynamic_cast<const Text*>(&v.graphic))
                DrawUiText(list, cv, v, *text);
        });
    }
}

}  // namespace engine
