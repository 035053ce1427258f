/*
 * Draws a render list into a 32-bit SDL surface in software, repainting only what changed since
 * the last call. Draw fingerprints each draw command together with its clip, bounds it in viewport
 * pixels and passes both to the damage tracker. Each damaged part is then rebuilt from its bottom
 * layer by painting the overlapping commands in list order, clipped to that part. Bounds and Paint
 * read the current scale and frame number from members, so Draw sets those first. The bars around
 * the viewport come last, through the same helpers at a scale of 1.
 */
#include "backends/sdl/surface_renderer.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/render_list_hash.h"
#include "backends/sdl/text_placement.h"
#include "platform/engine/log.h"

namespace engine {

namespace {
// Clamps to 0..1, then rounds: 0.5 gives 127.5, hence 128. NaN and both infinities give 0, since a
// NaN would pass through the clamp and has no integer value.
std::uint8_t Byte(float channel) {
    return std::isfinite(channel)
               ? static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255))
               : 0;
}
void SetTint(RasterQuad& quad, const Color& c) {
    quad.tint[0] = Byte(c.r), quad.tint[1] = Byte(c.g), quad.tint[2] = Byte(c.b), quad.tint[3] = Byte(c.a);
}
/// A rendered text's coverage, `width` × `height` bytes, as an image of white.
PixelImage CoverageImage(const std::vector<std::uint8_t>& alpha, int width, int height) {
    // Points into `alpha` without copying, so the vector must outlive the image. Rows are packed,
    // hence a pitch equal to the width.
    return {alpha.data(), width, height, width, false, Texels::Alpha};
}
/// A pixel box around a float rectangle, with a pixel of margin for rounding.
PixelBox Around(float x0, float y0, float x1, float y1) {
    // Converting a float outside int's range is undefined, so coordinates are held within a
    // million. NaN is not caught here; callers have to rule it out.
    auto limit = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    // Rounds outward, then adds the margin: 2.3 to 5.1 becomes 1 to 7.
    return {static_cast<int>(std::floor(limit(x0))) - 1, static_cast<int>(std::floor(limit(y0))) - 1,
            static_cast<int>(std::ceil(limit(x1))) + 1, static_cast<int>(std::ceil(limit(y1))) + 1};
}
}  // namespace

SurfaceRenderer::SurfaceRenderer(std::filesystem::path regularFont, std::filesystem::path boldFont,
                                 std::filesystem::path displayFont)
    : texts_(nullptr, std::move(regularFont), std::move(boldFont), std::move(displayFont)) {}

// The rasteriser writes 0xAARRGGBB words directly, so red, green and blue must sit exactly there.
// The alpha mask is not tested, so surfaces with or without alpha both pass.
bool SurfaceRenderer::CanDrawInto(const SDL_Surface* surface) {
    return surface && surface->format && surface->format->BytesPerPixel == 4 &&
           surface->format->Rmask == 0x00FF0000u && surface->format->Gmask == 0x0000FF00u &&
           surface->format->Bmask == 0x000000FFu;
}

std::vector<SDL_Rect> SurfaceRenderer::Draw(const RenderList& list, const PixelRect& viewport,
                                            SDL_Surface* surface) {
    std::vector<SDL_Rect> changed;
    // An unsuitable surface is left untouched, and neither the frame count nor the damage state
    // moves on.
    if (!CanDrawInto(surface)) return changed;
    ++frame_;
    viewport_ = viewport;
    // List units to viewport pixels: a 1920 pixel viewport showing a list 1280 wide gives 1.5. A
    // list size of zero or less falls back to 1 instead of dividing by it.
    scaleX_ = list.viewportWidth > 0 ? static_cast<float>(viewport.w) / list.viewportWidth : 1;
    scaleY_ = list.viewportHeight > 0 ? static_cast<float>(viewport.h) / list.viewportHeight : 1;

    // Every draw command's fingerprint (with the clip it is drawn under) and the box it may touch.
    items_.clear();
    // `items_` gets an entry for every draw command, while `pieces_` keeps just those with a
    // visible box, along with their index in the list.
    pieces_.clear();
    const PixelBox whole{0, 0, viewport.w, viewport.h};
    PixelBox clip = whole;
    std::uint64_t clipHash = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        if (const auto* c = std::get_if<SetClip>(&command)) {
            // A new clip replaces the one before it, they do not nest; it holds until the next
            // SetClip.
            clip = ClipBox(*c).Intersect(whole);
            clipHash = HashCommand(command);
            continue;
        }
        // The clip is part of the fingerprint because an unchanged quad under a different clip
        // shows different pixels.
        FrameHasher key;
        key.Add(HashCommand(command));
        key.Add(clipHash);
        // Bounds also looks up the command's texture or text, which stamps a texture as used this
        // frame. It must therefore run for hidden commands too, and before the idle textures are
        // dropped below.
        const PixelBox bounds = Bounds(command).Intersect(clip);
        items_.push_back({key.value(), bounds});
        if (!bounds.empty()) pieces_.push_back({i, bounds, clip});
    }
    // Whatever can alter the picture without altering a command goes into this second hash: both
    // sizes, the viewport's place and the clear colour.
    FrameHasher base;
    for (int v : {list.viewportWidth, list.viewportHeight, viewport.x, viewport.y, viewport.w, viewport.h,
                  surface->w, surface->h})
        base.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
    base.Add(list.clearColor);
    const DamageTracker::Damage damage = damage_.Next(items_, base.value(), viewport.w, viewport.h);
    // The sweep runs on every 60th frame, so an idle entry can outlast its limit by up to 59
    // frames.
    if (frame_ % 60 == 0)
        std::erase_if(textures_,
                      [&](const auto& entry) { return frame_ - entry.second.lastUsed > kIdleFrames; });

    // Remembered so that only a lock that succeeded is undone. The pixel pointer is read after
    // this, as a surface that needs locking has usable pixels only while locked.
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    PixelTarget screen{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                       surface->pitch / 4};
    // This one rectangle reports the whole surface, which is why later steps add none of their own
    // when `full` is set.
    if (damage.full) {
        FillBox(screen, {0, 0, surface->w, surface->h}, 0);  // the letterbox bars
        changed.push_back({0, 0, surface->w, surface->h});
    }
    // The viewport as a target of its own, so commands draw in viewport pixels.
    const PixelBox inSurface =
        PixelBox{viewport.x, viewport.y, viewport.x + viewport.w, viewport.y + viewport.h}.Intersect(
            {0, 0, surface->w, surface->h});
    // Stays without pixels, and the loop below stops at once, when the viewport misses the surface
    // or begins left of or above it, where the pointer would precede the first pixel. Overhang on
    // the other sides is cut: a viewport at x 100, 800 wide, on a 640 pixel surface gives a target
    // 540 wide.
    PixelTarget target;
    if (!inSurface.empty() && viewport.x >= 0 && viewport.y >= 0)
        target = {screen.pixels + static_cast<std::ptrdiff_t>(viewport.y) * screen.pitch + viewport.x,
                  inSurface.x1 - viewport.x, inSurface.y1 - viewport.y, screen.pitch};
    const std::vector<PixelBox> parts = damage.full ? std::vector<PixelBox>{whole} : damage.pieces;
    const std::uint32_t clear = static_cast<std::uint32_t>(Byte(list.clearColor.r)) << 16 |
                                static_cast<std::uint32_t>(Byte(list.clearColor.g)) << 8 |
                                Byte(list.clearColor.b);
    for (const PixelBox& part : parts) {
        if (!target.pixels) break;
        if (!CoveredByFirst(list, part)) FillBox(target, part, clear);
        // List order matters, as later commands blend over earlier ones. Restricting the clip to
        // `part` keeps translucent commands from blending a second time over pixels that were not
        // reset.
        for (const Piece& piece : pieces_)
            if (piece.bounds.Overlaps(part))
                Paint(target, list.commands[piece.command], piece.clip.Intersect(part));
        // Parts are in viewport pixels and may overhang the surface, so they are cut to the target
        // and then shifted into surface pixels.
        const PixelBox shown = part.Intersect({0, 0, target.width, target.height});
        if (!damage.full && !shown.empty())
            changed.push_back(
                {shown.x0 + viewport.x, shown.y0 + viewport.y, shown.x1 - shown.x0, shown.y1 - shown.y0});
    }
    // Needs the surface still locked, and on a full redraw relies on the black fill made above.
    PaintLetterbox(list, screen, damage.full, changed);
    if (locked) SDL_UnlockSurface(surface);
    return changed;
}

// Keeps one hash for all the bars' commands and their geometry, so a change to one of them
// repaints the area of all, old and new.
void SurfaceRenderer::PaintLetterbox(const RenderList& list, PixelTarget& screen, bool full,
                                     std::vector<SDL_Rect>& changed) {
    FrameHasher key;
    for (const DrawCommand& command : list.letterbox) AddCommand(key, command);
    for (int v : {viewport_.x, viewport_.y, viewport_.w, viewport_.h, screen.width, screen.height})
        key.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
    if (!full && key.value() == letterboxHash_) return;
    letterboxHash_ = key.value();
    // The bars' commands are in pixels of the whole surface: no scale, the surface as the target.
    const float scaleX = scaleX_, scaleY = scaleY_;
    // Bounds and Paint take the scale from these members. They are restored at the end, so a
    // return added in between would have to restore them too.
    scaleX_ = scaleY_ = 1;
    PixelBox covered;
    for (const DrawCommand& command : list.letterbox) {
        const PixelBox b = Bounds(command);
        // An empty box would otherwise drag the union towards its own coordinates.
        if (b.empty()) continue;
        covered = covered.empty() ? b
                                  : PixelBox{std::min(covered.x0, b.x0), std::min(covered.y0, b.y0),
                                             std::max(covered.x1, b.x1), std::max(covered.y1, b.y1)};
    }
    PixelBox repaint = full ? PixelBox{0, 0, screen.width, screen.height} : covered;
    // The previous area is included so that a picture that moved is erased where it was: from
    // 0..50 to 80..130 repaints 0..130.
    if (!full && !letterboxBox_.empty())
        repaint =
            repaint.empty()
                ? letterboxBox_
                : PixelBox{std::min(repaint.x0, letterboxBox_.x0), std::min(repaint.y0, letterboxBox_.y0),
                           std::max(repaint.x1, letterboxBox_.x1), std::max(repaint.y1, letterboxBox_.y1)};
    // Stores what the commands cover now, not the repainted union, which would otherwise grow with
    // each change.
    letterboxBox_ = covered;
    const PixelRect v = viewport_;
    // Left and right bars take the full height, top and bottom only the viewport's width, so no
    // pixel falls in two bars and is blended twice. A 1440x1080 viewport centred on 1920x1080
    // gives bars at 0..240 and 1680..1920; the other two are empty.
    const PixelBox bars[] = {{0, 0, v.x, screen.height},
                             {v.x + v.w, 0, screen.width, screen.height},
                             {v.x, 0, v.x + v.w, v.y},
                             {v.x, v.y + v.h, v.x + v.w, screen.height}};
    for (const PixelBox& bar : bars) {
        const PixelBox part = repaint.Intersect(bar).Intersect({0, 0, screen.width, screen.height});
        if (part.empty()) continue;
        if (!full) FillBox(screen, part, 0);  // a full redraw has just made every bar black
        // SetClip has no effect here. The bar itself is the clip, which keeps these commands off
        // the viewport.
        for (const DrawCommand& command : list.letterbox)
            if (!std::holds_alternative<SetClip>(command) && Bounds(command).Overlaps(part))
                Paint(screen, command, part);
        if (!full) changed.push_back({part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0});
    }
    scaleX_ = scaleX, scaleY_ = scaleY;
}

// Judges only the lowest piece touching `part`. A needless false costs one fill, but a wrong true
// would let old pixels show through.
bool SurfaceRenderer::CoveredByFirst(const RenderList& list, const PixelBox& part) {
    // A backdrop hides the clear colour: filling beneath it would cost a whole extra layer.
    for (const Piece& piece : pieces_) {
        if (!piece.bounds.Overlaps(part)) continue;
        const auto* quad = std::get_if<DrawQuad>(&list.commands[piece.command]);
        if (!quad || !quad->texture || quad->blend != BlendMode::Alpha || Byte(quad->tint.a) != 255)
            return false;
        const PixelImage* image = Image(*quad->texture);
        if (!image || !image->opaque) return false;
        const Vec2* c = quad->corners;
        // Only upright quads qualify, compared exactly; mirrored ones pass, since the extents
        // below use min and max.
        if (c[0].y != c[1].y || c[0].x != c[3].x || c[2].x != c[1].x || c[2].y != c[3].y) return false;
        const float x0 = std::min(c[0].x, c[1].x) * scaleX_, x1 = std::max(c[0].x, c[1].x) * scaleX_;
        const float y0 = std::min(c[0].y, c[3].y) * scaleY_, y1 = std::max(c[0].y, c[3].y) * scaleY_;
        const bool clipped = !(piece.clip.Intersect(part) == part);
        // Edges are compared unrounded: a quad ending at 99.6 does not cover a part ending at 100,
        // so that part is cleared.
        return !clipped && x0 <= part.x0 && x1 >= part.x1 && y0 <= part.y0 && y1 >= part.y1;
    }
    return false;
}

// Quads and texts both end in DrawRasterQuad, with corners already scaled to target pixels; a
// SetClip paints nothing.
void SurfaceRenderer::Paint(PixelTarget& target, const DrawCommand& command, const PixelBox& clip) {
    if (const auto* quad = std::get_if<DrawQuad>(&command)) {
        RasterQuad raster;
        for (int i = 0; i < 4; ++i)
            raster.corners[i] = {quad->corners[i].x * scaleX_, quad->corners[i].y * scaleY_};
        if (quad->texture) {
            raster.image = Image(*quad->texture);
            if (!raster.image) return;  // reported when it was converted
            raster.source = quad->source;
        }
        SetTint(raster, quad->tint);
        raster.blend = quad->blend;
        DrawRasterQuad(target, clip, raster);
    } else if (const auto* text = std::get_if<DrawText>(&command)) {
        TextPlacement place;
        const TextImage* image = Placed(*text, place);
        if (!image) return;
        auto blit = [&](const PixelImage& source, SDL_FRect dest, const Color& colour) {
            if (dest.w == static_cast<float>(source.width) && dest.h == static_cast<float>(source.height))
                dest.x = std::round(dest.x),
                dest.y = std::round(dest.y);  // unscaled: a crisp one-to-one copy
            RasterQuad raster;
            raster.corners[0] = {dest.x, dest.y}, raster.corners[1] = {dest.x + dest.w, dest.y};
            raster.corners[2] = {dest.x + dest.w, dest.y + dest.h},
            raster.corners[3] = {dest.x, dest.y + dest.h};
            // Borrowed for this call only: `source` is a temporary of the caller, and the quad is
            // drawn before the lambda returns.
            raster.image = &source;
            raster.source = {0, 0, static_cast<float>(source.width), static_cast<float>(source.height)};
            SetTint(raster, colour);
            raster.smooth = true;
            DrawRasterQuad(target, clip, raster);
        };
        // The outline goes first so that the fill lies on top of it.
        if (place.hasOutline)
            blit(CoverageImage(image->outlineAlpha, image->outlineWidth, image->outlineHeight), place.outline,
                 text->outline);
        blit(CoverageImage(image->fillAlpha, image->width, image->height), place.fill, text->color);
    }
}

// Looks the texture up by id and rescans its texels only when something about it changed. The
// result points into the cache entry, so use it straight away; null means the texture cannot be
// drawn.
const PixelImage* SurfaceRenderer::Image(const Texture& texture) {
    auto [it, fresh] = textures_.try_emplace(texture.id);
    Converted& entry = it->second;
    entry.lastUsed = frame_;
    // Multiplied as size_t because 40000 by 60000 texels would overflow an int; negative sizes
    // count as 0.
    const std::size_t count =
        static_cast<std::size_t>(std::max(texture.width, 0)) * std::max(texture.height, 0);
    const bool fits = texture.width > 0 && texture.height > 0 && texture.rgba.size() >= count * 4;
    // Looked at again for a new version, and for pixels that no longer match what was found.
    const bool moved = !entry.failed &&
                       (!fits || entry.image.width != texture.width || entry.image.height != texture.height);
    // `moved` is false for a failed entry, so a bad texture is not checked again until its version
    // changes.
    if (fresh || entry.version != texture.version || moved) {
        entry.version = texture.version;  // a bad texture is reported once per version, not per frame
        entry.failed = !fits;
        entry.image = {};
        if (entry.failed) {
            Debug::LogError("sdl: texture '" + texture.name + "' has " + std::to_string(texture.rgba.size()) +
                            " bytes for " + std::to_string(texture.width) + "x" +
                            std::to_string(texture.height) + " pixels; not drawn");
        } else {
            bool opaque = true;
            float reach2 = 0;  // squared distance of the farthest visible texel's centre
            const float cx = static_cast<float>(texture.width) / 2,
                        cy = static_cast<float>(texture.height) / 2;
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint8_t alpha = texture.rgba[i * 4 + 3];
                opaque = opaque && alpha == 255;
                // Fully transparent texels are skipped so that empty margins do not widen the
                // circle TurnedBounds uses. With a visible corner texel in a 4x4 image, dx and dy
                // are both -1.5, the squared distance is 4.5 and the reach becomes about 2.83,
                // just enclosing the image's corner.
                if (alpha != 0) {
                    const float dx =
                        static_cast<float>(i % static_cast<std::size_t>(texture.width)) + 0.5f - cx;
                    const float dy =
                        static_cast<float>(i / static_cast<std::size_t>(texture.width)) + 0.5f - cy;
                    reach2 = std::max(reach2, dx * dx + dy * dy);
                }
            }
            // A texel's own half diagonal on top of its centre's distance covers all of it.
            entry.reach = std::sqrt(reach2) + 0.71f;
            entry.image = RgbaImage(texture.rgba.data(), texture.width, texture.height, opaque);
        }
    }
    if (entry.failed) return nullptr;
    // The texture's own pixels, sampled where they are (no copy): pointed at again on every use,
    // so pixels the game moved (a texture refilled) are never read from where they were.
    entry.image = RgbaImage(texture.rgba.data(), texture.width, texture.height, entry.image.opaque);
    return &entry.image;
}

// Bounds and Paint both place text through here, so the box and the drawing agree. `place` is
// filled only when an image is returned.
const TextImage* SurfaceRenderer::Placed(const DrawText& text, TextPlacement& place) {
    // One image serves both axes, requested at the smaller scale; PlaceText then gets both scales.
    const TextImage* image = texts_.Get(SdlTextCache::KeyFor(text, std::min(scaleX_, scaleY_)));
    if (!image || image->fillAlpha.empty()) return nullptr;
    place = PlaceText(text, image->width, image->height, !image->outlineAlpha.empty(), image->outlineWidth,
                      image->outlineHeight, image->outlineThickness, scaleX_, scaleY_);
    return image;
}

// The box must hold every pixel Paint could write: Draw skips a command whose box misses a damaged
// part, so too small a box leaves stale pixels, while too large a one only costs time. An empty
// box means nothing to draw.
PixelBox SurfaceRenderer::Bounds(const DrawCommand& command) {
    if (const auto* quad = std::get_if<DrawQuad>(&command)) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vec2& c : quad->corners) {
            if (!std::isfinite(c.x) || !std::isfinite(c.y)) return {};  // not drawn either
            x0 = std::min(x0, c.x * scaleX_), x1 = std::max(x1, c.x * scaleX_);
            y0 = std::min(y0, c.y * scaleY_), y1 = std::max(y1, c.y * scaleY_);
        }
        const PixelBox box = Around(x0, y0, x1, y1);
        if (!quad->texture) return box;
        Image(*quad->texture);  // in use, even when not repainted
        return TurnedBounds(*quad, box);
    }
    if (const auto* text = std::get_if<DrawText>(&command)) {
        TextPlacement place;
        if (!Placed(*text, place)) return {};
        SDL_FRect r = place.fill;
        if (place.hasOutline) {
            // The far edges are worked out before `r.x` and `r.y` move, because width and height
            // are measured from them.
            const float x1 = std::max(r.x + r.w, place.outline.x + place.outline.w);
            const float y1 = std::max(r.y + r.h, place.outline.y + place.outline.h);
            r.x = std::min(r.x, place.outline.x), r.y = std::min(r.y, place.outline.y);
            r.w = x1 - r.x, r.h = y1 - r.y;
        }
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h))
            return {};
        return Around(r.x, r.y, r.x + r.w, r.y + r.h);
    }
    return {};
}

// Shrinks a rotated quad's box to the part its visible texels can reach. It reads the reach that
// Image stored, so Image must have run for this texture first; in every doubtful case the corners'
// box is kept.
PixelBox SurfaceRenderer::TurnedBounds(const DrawQuad& quad, const PixelBox& corners) {
    const Vec2* c = quad.corners;
    if (c[0].y == c[1].y && c[0].x == c[3].x) return corners;  // upright: the corners are the bound
    const auto it = textures_.find(quad.texture->id);
    if (it == textures_.end() || it->second.failed) return corners;
    const Converted& entry = it->second;
    const float w = static_cast<float>(entry.image.width), h = static_cast<float>(entry.image.height);
    if (quad.source.x != 0 || quad.source.y != 0 || quad.source.width != w || quad.source.height != h)
        return corners;  // a part of an image: its centre is not the quad's
    // In a parallelogram both diagonals share a midpoint, so these sums cancel. Only then does one
    // texel step mean the same movement everywhere in the quad.
    const float skewX = c[0].x + c[2].x - c[1].x - c[3].x, skewY = c[0].y + c[2].y - c[1].y - c[3].y;
    if (std::fabs(skewX) > 0.01f || std::fabs(skewY) > 0.01f) return corners;  // not an affine picture
    // The circle of visible texels maps to an ellipse: its half extents along x and y.
    const float ux = (c[1].x - c[0].x) * scaleX_ / w, uy = (c[1].y - c[0].y) * scaleY_ / w;
    const float vx = (c[3].x - c[0].x) * scaleX_ / h, vy = (c[3].y - c[0].y) * scaleY_ / h;
    // A 100x100 image with a reach of 50, turned 45 degrees at scale 1, has steps of about 0.71
    // each way, so both half extents are 50 where the corners reach 70.7.
    const float hx = entry.reach * std::sqrt(ux * ux + vx * vx),
                hy = entry.reach * std::sqrt(uy * uy + vy * vy);
    // The reach was measured from the image's centre, which lands on the midpoint of the diagonal.
    const float mx = (c[0].x + c[2].x) / 2 * scaleX_, my = (c[0].y + c[2].y) / 2 * scaleY_;
    if (!std::isfinite(hx) || !std::isfinite(hy)) return corners;
    // Both boxes hold all the visible pixels, so their overlap does too.
    return corners.Intersect(Around(mx - hx, my - hy, mx + hx, my + hy));
}

PixelBox SurfaceRenderer::ClipBox(const SetClip& clip) const {
    // A width or height that is zero, negative or NaN means no clipping at all, not an empty clip.
    if (!(clip.rect.width > 0) || !(clip.rect.height > 0)) return {0, 0, viewport_.w, viewport_.h};
    // Clip rects are relative to the viewport, like the list's coordinates; clamped so absurd
    // rects cannot overflow the int conversion.
    auto limit = [](float v) { return std::isfinite(v) ? std::clamp(v, -1e6f, 1e6f) : 0.f; };
    // Rounds outward so that partly covered pixels stay inside: x 10 and width 5 at scale 1.5 span
    // 15 to 22.5, giving 15 to 23.
    return {static_cast<int>(limit(std::floor(clip.rect.x * scaleX_))),
            static_cast<int>(limit(std::floor(clip.rect.y * scaleY_))),
            static_cast<int>(limit(std::ceil((clip.rect.x + clip.rect.width) * scaleX_))),
            static_cast<int>(limit(std::ceil((clip.rect.y + clip.rect.height) * scaleY_)))};
}

}  // namespace engine
