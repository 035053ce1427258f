// Redrawing only what changed: the tracker's damage, and pictures that must equal a full redraw.
#ifdef HEXPOP_HAS_SDL
#include "backends/sdl/damage_tracker.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "art/fonts.h"
#include "backends/sdl/surface_renderer.h"

namespace {

using namespace engine;

// Checks incremental redrawing at two levels. The first two tests feed lists of keyed boxes
// straight to a tracker, which compares each list with the one before it, so the order of calls
// decides each result. The fixture tests then build whole scenes and draw each one twice, once
// through a renderer that remembers its last frame and once through one told to forget it, and
// compare the two surfaces pixel by pixel. The areas returned by the remembering renderer are
// added up to show that it really repainted less.
constexpr int kT = DamageTracker::kTile;

TEST(DamageTracker, ReportsTheTilesOfWhatChangedAndNothingElse) {
    using Items = std::vector<DamageItem>;
    const PixelBox a{0, 0, 10, 10}, b{100, 100, 130, 120}, c{40, 200, 50, 210};
    const Items base{{1, a}, {2, b}, {3, c}};
    Items moved = base, recoloured = base, inserted = base, swapped = base, big = base;
    moved[1] = {22, {100, 140, 130, 160}};  // a fingerprint covers the place too
    recoloured[2].key = 33;
    inserted.insert(inserted.begin() + 1, DamageItem{9, {200, 0, 210, 5}});
    std::swap(swapped[0], swapped[1]);
    big.push_back({10, {0, 0, 300, 400}});
    struct Step {
        const char* what;
        const Items& items;
        std::uint64_t base;
        bool full;
        std::vector<PixelBox> pieces;
    };
    // Each row is compared with the row before it, not with the first, so moving or dropping a row
    // changes what its neighbour must report. With kT at 32, the moved box leaves tile row 3 and
    // enters row 4 of columns 3 and 4, which gives one piece from tile (3, 3) up to, but not
    // including, (5, 5).
    const Step steps[] = {
        {"first frame", base, 0, true, {}},
        {"unchanged", base, 0, false, {}},
        // Old and new place, each rounded out to whole tiles; one column of tiles grows down.
        {"moved", moved, 0, false, {{3 * kT, 3 * kT, 5 * kT, 5 * kT}}},
        {"moved back", base, 0, false, {{3 * kT, 3 * kT, 5 * kT, 5 * kT}}},
        {"recoloured", recoloured, 0, false, {{kT, 6 * kT, 2 * kT, 7 * kT}}},
        {"colour back", base, 0, false, {{kT, 6 * kT, 2 * kT, 7 * kT}}},
        {"one inserted: the others still match", inserted, 0, false, {{6 * kT, 0, 7 * kT, kT}}},
        {"removed again", base, 0, false, {{6 * kT, 0, 7 * kT, kT}}},
        // Which one is on top changed: one of them has no partner in order, its box is damage.
        {"order swapped", swapped, 0, false, {{0, 0, kT, kT}}},
        {"covering most of the target", big, 0, true, {}},
        {"clear colour or size changed", big, 7, true, {}},
    };
    DamageTracker tracker;
    for (const Step& step : steps) {
        const DamageTracker::Damage d = tracker.Next(step.items, step.base, 300, 400);
        EXPECT_EQ(d.full, step.full) << step.what;
        if (!step.full) {
            EXPECT_EQ(d.pieces, step.pieces) << step.what;
        }
    }
    tracker.Invalidate();
    EXPECT_TRUE(tracker.Next(big, 7, 300, 400).full) << "after the target lost its pixels";
    EXPECT_TRUE(tracker.Next(big, 7, 301, 400).full) << "another target size";
    EXPECT_FALSE(tracker.Next(big, 7, 301, 400).full);
}

TEST(DamageTracker, BoxesOutsideTheTargetAndEmptyOnesCostNothing) {
    DamageTracker tracker;
    std::vector<DamageItem> items{{1, {-50, -50, -10, -10}}, {2, {}}, {3, {5, 5, 6, 6}}};
    tracker.Next(items, 0, 64, 64);
    // Only the box left of and above the target and the empty one get new keys; the third, the one
    // visible box, stays as it was, so no tile may be reported.
    items[0].key = 11, items[1].key = 12;
    EXPECT_TRUE(tracker.Next(items, 0, 64, 64).pieces.empty());
}

/// A scene of the kinds the game draws (an opaque backdrop, translucent round sprites scaled
/// down, spinning and additive quads, texts, a clipped panel), changed a little every frame and
/// drawn two ways: only what changed into a surface that keeps its pixels, and whole into another.
/// A rasteriser that sampled from where a clip begins would leave seams along the repainted parts.
class DamageRedraw : public ::testing::Test {
  protected:
    // The 180 by 300 viewport placed at (10, 10) leaves a margin of 10 pixels on each side, so
    // stray drawing outside it also counts as a difference.
    static constexpr int kW = 200, kH = 320;

    void SetUp() override {
        for (auto& s : surfaces_) s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surfaces_[0] && surfaces_[1]) << SDL_GetError();
        partial_ = std::make_unique<SurfaceRenderer>(hexpop::FontPath(hexpop::FontFace::Regular),
                                                     hexpop::FontPath(hexpop::FontFace::Bold));
        full_ = std::make_unique<SurfaceRenderer>(hexpop::FontPath(hexpop::FontFace::Regular),
                                                  hexpop::FontPath(hexpop::FontFace::Bold));
        backdrop_ = std::make_shared<Texture>(8, 8, "backdrop");
        ball_ = std::make_shared<Texture>(24, 24, "ball");
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                std::uint8_t* p = backdrop_->pixel(x, y);
                p[0] = static_cast<std::uint8_t>(20 + x * 25), p[1] = static_cast<std::uint8_t>(30 + y * 20),
                p[2] = 90, p[3] = 255;
            }
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const float d = std::hypot(x - 11.5f, y - 11.5f);
                std::uint8_t* p = ball_->pixel(x, y);
                p[0] = 255, p[1] = static_cast<std::uint8_t>(x * 10),
                p[2] = static_cast<std::uint8_t>(y * 10);
                // Opaque up to 10 pixels from the centre, then fading: 127 at distance 11 and 0
                // from 12 on. The corners, about 16 pixels out, are fully transparent.
                p[3] = d < 10 ? 255 : d < 12 ? static_cast<std::uint8_t>((12 - d) * 127) : 0;
            }
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, 180), y(0, 300);
        for (auto& ball : balls_) ball = {x(random), y(random)};
    }
    void TearDown() override {
        partial_.reset(), full_.reset();
        for (auto* s : surfaces_) SDL_FreeSurface(s);
    }

    // Builds a square of side size, turned by angle radians about centre, by rotating the half
    // side with cosine and sine. Size 2 at angle 0 around (0, 0) gives (-1, -1), (1, -1), (1, 1),
    // (-1, 1). A null texture leaves the source rectangle at its default.
    static DrawQuad Quad(Vec2 centre, float size, float angle, std::shared_ptr<Texture> texture, Color tint) {
        DrawQuad q;
        const float c = std::cos(angle) * size / 2, s = std::sin(angle) * size / 2;
        q.corners[0] = {centre.x - c + s, centre.y - s - c};
        q.corners[1] = {centre.x + c + s, centre.y + s - c};
        q.corners[2] = {centre.x + c - s, centre.y + s + c};
        q.corners[3] = {centre.x - c - s, centre.y - s + c};
        if (texture)
            q.source = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
        // Moving empties the parameter, so its width and height have to be read before this.
        q.texture = std::move(texture);
        q.tint = tint;
        return q;
    }

    // Builds the frame from its arguments and the fixed balls alone, so the same frame number and
    // size give an equal list. Positions are laid out for 180 by 300 and scaled; quad sizes use
    // the horizontal factor only, which keeps them square.
    RenderList Scene(int frame, int listW, int listH) const {
        RenderList list;
        list.viewportWidth = listW, list.viewportHeight = listH;
        list.clearColor = Color::Bytes(10, 10, 40);
        const float sx = listW / 180.f, sy = listH / 300.f;
        auto at = [&](Vec2 p) { return Vec2{p.x * sx, p.y * sy}; };
        DrawQuad back = Quad(at({90, 150}), 0, 0, backdrop_, Color::White());
        back.corners[0] = {0, 0}, back.corners[1] = {float(listW), 0};
        back.corners[2] = {float(listW), float(listH)}, back.corners[3] = {0, float(listH)};
        list.commands.emplace_back(back);
        for (std::size_t i = 0; i < balls_.size(); ++i) {
            Vec2 p = balls_[i];
            // One ball at a time leaves its resting place: in frame 7, ball 7 sits 6.6 further
            // along y and ball 6 is back. In frames divisible by 5 the offset is 0.
            if (i == static_cast<std::size_t>(frame) % balls_.size())
                p.y += static_cast<float>(frame % 5) * 3.3f;
            if (frame % 11 == 3 && i == 4) continue;  // one leaves for a frame
            list.commands.emplace_back(Quad(at(p), 19.7f * sx, 0, ball_, Color(1, 1, 1, i % 3 ? 1.f : 0.6f)));
        }
        DrawQuad spinner = Quad(at({60, 260}), 30 * sx, frame * 0.37f, ball_, Color(0.5f, 1, 0.5f, 0.8f));
        list.commands.emplace_back(spinner);
        DrawQuad glow = Quad(at({120, 80.f + static_cast<float>(frame % 9)}), 40 * sx, 0, ball_,
                             Color(0.3f, 0.3f, 1, 0.5f));
        glow.blend = BlendMode::Additive;
        list.commands.emplace_back(glow);
        // Before scaling, the panel spans x 20 to 120 and y 150 to 210. The slanted quad starts
        // across its left edge and by frame 39 is centred near x 122, so the clip cuts it on
        // either side over time.
        list.commands.emplace_back(SetClip{{20 * sx, 150 * sy, 100 * sx, 60 * sy}});
        list.commands.emplace_back(
            Quad(at({40 + frame * 2.1f, 170}), 50 * sx, 0.2f, nullptr, Color(1, 0.8f, 0, 0.7f)));
        list.commands.emplace_back(SetClip{});
        DrawText score;
        // The text changes on every third frame, frame 7 reading 20, while the scale below changes
        // each frame, so the score is damaged even when its words stay the same.
        score.text = "Score " + std::to_string(frame / 3 * 10);
        score.box = {10 * sx, 10 * sy, 160 * sx, 30 * sy};
        score.pixelSize = 18 * sy;
        score.bold = true;
        score.outline = Color::Black();
        score.outlineWidth = 2;
        score.scale = 1 + 0.05f * static_cast<float>(frame % 4);
        list.commands.emplace_back(score);
        return list;
    }

    /// Pixels that differ between the two surfaces.
    int Differences() const {
        int n = 0;
        for (int y = 0; y < kH; ++y) {
            // Pitch is in bytes and may include padding, so it is divided by 4 to step whole
            // pixels, and only the first kW of a row are compared.
            const auto* a =
                static_cast<const std::uint32_t*>(surfaces_[0]->pixels) + y * surfaces_[0]->pitch / 4;
            const auto* b =
                static_cast<const std::uint32_t*>(surfaces_[1]->pixels) + y * surfaces_[1]->pitch / 4;
            for (int x = 0; x < kW; ++x) n += a[x] != b[x];
        }
        return n;
    }

    SDL_Surface* surfaces_[2] = {};
    std::unique_ptr<SurfaceRenderer> partial_, full_;
    std::shared_ptr<Texture> backdrop_, ball_;
    std::array<Vec2, 40> balls_;
};

TEST_F(DamageRedraw, RepaintingWhatChangedGivesTheSamePictureAsDrawingItAll) {
    struct Case {
        const char* what;
        int listW, listH;
        PixelRect viewport;
    };
    // The list at the viewport's size, and made for a smaller one and stretched (a resize frame).
    const Case cases[] = {{"same size", 180, 300, {10, 10, 180, 300}},
                          {"stretched", 120, 200, {10, 10, 180, 300}}};
    for (const Case& c : cases) {
        // The last case's frame must not serve as the base for this one; frame 0 is therefore
        // drawn whole and left out of the sum below.
        partial_->ForgetTarget();
        long repainted = 0;
        for (int frame = 0; frame < 40; ++frame) {
            const RenderList list = Scene(frame, c.listW, c.listH);
            const std::vector<SDL_Rect> changed = partial_->Draw(list, c.viewport, surfaces_[0]);
            // Forgetting before each draw forces a whole repaint, which makes this surface the
            // reference.
            full_->ForgetTarget();
            full_->Draw(list, c.viewport, surfaces_[1]);
            ASSERT_EQ(Differences(), 0) << c.what << ", frame " << frame;
            if (frame > 0)
                for (const SDL_Rect& r : changed) repainted += static_cast<long>(r.w) * r.h;
        }
        // 39 frames of 54,000 pixels, three quarters of that: 1,579,500 in total, or 40,500 a
        // frame on average.
        EXPECT_LT(repainted, 39L * 180 * 300 * 3 / 4)
            << c.what << ": frames repaint a part only, here " << repainted / 39 << " pixels a frame";
    }
    const RenderList same = Scene(5, 180, 300);
    partial_->Draw(same, {10, 10, 180, 300}, surfaces_[0]);
    EXPECT_TRUE(partial_->Draw(same, {10, 10, 180, 300}, surfaces_[0]).empty())
        << "an unchanged frame repaints nothing";
}

TEST_F(DamageRedraw, ATurningDiscRepaintsItsCircleNotItsTurningSquare) {
    // A wheel turning in place: its square's corners sweep a box up to twice the disc's, but
    // they are transparent, so only the disc's own box may change.
    const float size = 128;
    long worst = 0;
    for (int frame = 0; frame < 12; ++frame) {
        RenderList list = Scene(0, 180, 300);
        list.commands.emplace_back(
            Quad({90, 150}, size, 0.13f * static_cast<float>(frame), ball_, Color::White()));
        const std::vector<SDL_Rect> changed = partial_->Draw(list, {0, 0, 180, 300}, surfaces_[0]);
        full_->ForgetTarget();
        full_->Draw(list, {0, 0, 180, 300}, surfaces_[1]);
        ASSERT_EQ(Differences(), 0) << "frame " << frame;
        long area = 0;
        for (const SDL_Rect& r : changed) area += static_cast<long>(r.w) * r.h;
        if (frame > 0) worst = std::max(worst, area);
    }
    // The disc's box rounded out to whole damage tiles on both sides.
    const long tiles = (static_cast<long>(size) / DamageTracker::kTile + 2) * DamageTracker::kTile;
    // With a size of 128 and tiles of 32 this is 4 + 2 tiles, so 192 pixels a side and an area of
    // 36,864.
    EXPECT_LE(worst, tiles * tiles);
    // An empty result would pass the upper limit, so some repainting is demanded as well.
    EXPECT_GT(worst, 0);
}

}  // namespace
#endif
