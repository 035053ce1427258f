// Drawing render lists into a memory surface, with SDL's renderer and with the game's own
// rasteriser: no window needed.
#ifdef HEXPOP_HAS_SDL
#include "backends/sdl/sdl_renderer.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "art/fonts.h"
#include "backends/sdl/surface_renderer.h"
#include "platform/engine/log.h"

namespace {

using namespace engine;

/// Which drawer a test runs against: SDL's renderer (the GPU path, here on SDL's software
/// renderer) or the game's own rasteriser into a surface (the path without a GPU). Both must
/// draw a list alike.
enum class Drawer { Sdl, Surface };

// Draws a render list into a 90 × 160 memory surface through either drawer and reads the pixels
// back. Open makes the surface and prepares the list, a test fills list.commands, Draw builds the
// drawer on first use and hands it the list, and At and Ink look at the result. The drawer then
// lives until Close, so the later Draws of a test meet whatever it cached in the earlier ones.
class RendererFixture {
  protected:
    static constexpr int kW = 90, kH = 160;

    // An ASSERT here leaves only Open itself. GoogleTest then skips the test body but still runs
    // TearDown, which is why Close checks each pointer before freeing it.
    void Open(Drawer drawer) {
        kind = drawer;
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        // The surface drawer needs no SDL_Renderer, so the pointer stays null for it. The software
        // renderer targets the same surface, which lets both kinds be read back in the same way.
        if (kind == Drawer::Sdl) {
            renderer = SDL_CreateSoftwareRenderer(surface);
            ASSERT_NE(renderer, nullptr) << SDL_GetError();
        }
        list.viewportWidth = kW;
        list.viewportHeight = kH;
        list.clearColor = Color::Black();
    }
    void Close() {
        // The order matters: the drawer was built on the renderer and goes before it, and the
        // renderer draws into the surface, so the surface is freed last.
        drawer.reset();
        surfaceDrawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void Make(std::filesystem::path regular = hexpop::FontPath(hexpop::FontFace::Regular),
              std::filesystem::path bold = hexpop::FontPath(hexpop::FontFace::Bold)) {
        if (kind == Drawer::Sdl)
            drawer = std::make_unique<SdlRenderer>(renderer, regular, bold);
        else
            surfaceDrawer = std::make_unique<SurfaceRenderer>(regular, bold);
    }
    // The default viewport is the size the list was made for, so one list unit is one surface
    // pixel unless a test passes another.
    void Draw(PixelRect viewport = {0, 0, kW, kH}) {
        // Building the drawer this late lets a test call Make first with font paths of its own.
        if (!drawer && !surfaceDrawer) Make();
        if (drawer)
            drawer->Draw(list, viewport);
        else
            surfaceDrawer->Draw(list, viewport, surface);
    }
    /// The pixel as 0xRRGGBB.
    std::uint32_t At(int x, int y) const {
        // Rows are stepped by pitch, which counts bytes and may be more than kW * 4. There is no
        // bounds check, so x and y must lie on the surface.
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, p, 4);
        return pixel & 0xffffffu;  // ARGB8888: the low three bytes are red, green, blue
    }
    /// Pixels brighter than black inside [x0, x1) × [y0, y1).
    int Ink(int x0, int y0, int x1, int y1) const {
        // Any pixel that is not exactly black counts, however faint, so this measures ink only
        // while the clear colour is black.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y) != 0;
        return n;
    }
    // Corners run clockwise from the upper left, with y growing downwards. The texture is left
    // unset, so the quad is plain tint until a caller gives it one.
    static DrawQuad Box(float x0, float y0, float x1, float y1, Color tint) {
        DrawQuad q;
        q.corners[0] = {x0, y0}, q.corners[1] = {x1, y0}, q.corners[2] = {x1, y1}, q.corners[3] = {x0, y1};
        q.tint = tint;
        return q;
    }

    Drawer kind = Drawer::Sdl;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    // At most one of these two is set, as kind decides in Make; Draw uses whichever exists.
    std::unique_ptr<SdlRenderer> drawer;
    std::unique_ptr<SurfaceRenderer> surfaceDrawer;
    // Kept between Draws, so a test can alter one command and draw the list again as the next
    // frame.
    RenderList list;
};

class RendererTest : public RendererFixture, public ::testing::TestWithParam<Drawer> {
  protected:
    void SetUp() override { Open(GetParam()); }
    void TearDown() override { Close(); }
};
// The lambda names each run after its drawer, so a failure tells which of the two went wrong.
// GoogleTest accepts only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(BothDrawers, RendererTest, ::testing::Values(Drawer::Sdl, Drawer::Surface),
                         [](const auto& info) { return info.param == Drawer::Sdl ? "Sdl" : "Surface"; });

/// What only the SDL drawer has (its cached leading run).
class SdlRendererTest : public RendererFixture, public ::testing::Test {
  protected:
    void SetUp() override { Open(Drawer::Sdl); }
    void TearDown() override { Close(); }
};

TEST_P(RendererTest, PlainQuadsBlendAndLetterboxBarsStayBlack) {
    // A clear colour other than black tells the cleared viewport (blue 80 is 0x50) from the bars
    // outside it.
    list.clearColor = Color::Bytes(0, 0, 80);
    list.commands.emplace_back(Box(10, 10, 40, 40, Color(1, 0, 0)));
    // The glow lies inside the red quad. Added to red it gives yellow, where ordinary alpha
    // blending would leave plain green.
    DrawQuad glow = Box(20, 20, 40, 40, Color(0, 1, 0));
    glow.blend = BlendMode::Additive;
    list.commands.emplace_back(glow);
    list.commands.emplace_back(Box(50, 10, 80, 40, Color(1, 1, 1, 0.5f)));
    // The list was made for 90 × 160; draw it into a half-size viewport 20 pixels down.
    Draw({0, 20, 45, 80});
    // A list point (x, y) lands at (x / 2, 20 + y / 2), and the viewport covers rows 20 to 99, so
    // rows 5 and 150 are bars. Pixel (7, 27) comes from list point (14, 14), in the red quad
    // alone; (17, 37) from (34, 34), under the glow too; (32, 32) from (64, 24), in the white
    // quad.
    EXPECT_EQ(At(2, 5), 0x000000u) << "bar above the viewport";
    EXPECT_EQ(At(2, 150), 0x000000u) << "bar below";
    EXPECT_EQ(At(2, 25), 0x000050u) << "clear colour";
    EXPECT_EQ(At(7, 27), 0xff0000u) << "red quad at half scale";
    EXPECT_EQ(At(17, 37), 0xffff00u) << "additive green over red";
    const std::uint32_t half = At(32, 32);
    // Half of 255 is about 127, and blue adds half of the clear colour's 80. The tolerance leaves
    // room for the drawers to round differently.
    EXPECT_NEAR(static_cast<int>(half >> 16), 127, 2) << "half-transparent white over black";
    EXPECT_NEAR(static_cast<int>(half & 0xff), 127 + 40, 3) << "… over the clear colour's blue";
}

TEST_P(RendererTest, TexturesAreSampledByTheSourceRectAndUploadedAgainWhenTheirVersionChanges) {
    auto texture = std::make_shared<Texture>(2, 1);
    // Writes the texels but leaves the version alone, so the test decides separately when the
    // change is announced.
    auto paint = [&](std::uint8_t left, std::uint8_t right) {
        std::uint8_t* a = texture->pixel(0, 0);
        a[0] = left, a[1] = 0, a[2] = 0, a[3] = 255;
        std::uint8_t* b = texture->pixel(1, 0);
        b[0] = 0, b[1] = right, b[2] = 0, b[3] = 255;
    };
    paint(255, 255);
    DrawQuad q = Box(0, 0, 30, 30, Color::White());
    q.texture = texture;
    // The source rect is x, y, width and height in texels.
    q.source = {1, 0, 1, 1};  // the right (green) pixel only
    list.commands.emplace_back(q);
    Draw();
    EXPECT_EQ(At(15, 15), 0x00ff00u);

    // The green texel drops to 100 without a new version. The old 255 must still show, and only
    // after the version is raised may 100 (0x64) appear.
    paint(255, 100);
    Draw();
    EXPECT_EQ(At(15, 15), 0x00ff00u) << "same version: the cached copy is drawn";
    ++texture->version;
    Draw();
    EXPECT_EQ(At(15, 15), 0x006400u) << "new version: uploaded again";
    // Only the SDL run has this drawer. One entry after three Draws means the new upload replaced
    // the old one instead of being kept beside it.
    if (drawer) {
        EXPECT_EQ(drawer->textures().size(), 1u);
    }
}

TEST_P(RendererTest, ClipsLimitTheQuadsThatFollowUntilAnEmptyClip) {
    // The clip covers the left half, so of the full-width red quad x = 20 is painted and x = 70 is
    // not. The blue quad after the empty clip reaches x = 70 again.
    list.commands.emplace_back(SetClip{{0, 0, 45, 160}});
    list.commands.emplace_back(Box(0, 0, 90, 80, Color(1, 0, 0)));
    list.commands.emplace_back(SetClip{});
    list.commands.emplace_back(Box(0, 80, 90, 160, Color(0, 0, 1)));
    Draw();
    EXPECT_EQ(At(20, 40), 0xff0000u);
    EXPECT_EQ(At(70, 40), 0x000000u) << "clipped";
    EXPECT_EQ(At(70, 120), 0x0000ffu) << "clip removed";
}

TEST_P(RendererTest, OpaqueTexturesCoverButTranslucentOnesAndFadedTintsStillBlend) {
    // Blue 200 under half-covering red should leave about 100 blue and 128 red; a quad that was
    // copied instead of blended would leave no blue.
    list.clearColor = Color::Bytes(0, 0, 200);
    auto solid = std::make_shared<Texture>(1, 1);
    auto glass = std::make_shared<Texture>(1, 1);
    const std::uint8_t red[4] = {255, 0, 0, 255}, halfRed[4] = {255, 0, 0, 128};
    std::copy(red, red + 4, solid->rgba.begin());
    std::copy(halfRed, halfRed + 4, glass->rgba.begin());
    auto textured = [](std::shared_ptr<Texture> t, float x0, Color tint) {
        DrawQuad q = Box(x0, 0, x0 + 20, 20, tint);
        q.texture = std::move(t);
        q.source = {0, 0, 1, 1};
        return q;
    };
    list.commands.emplace_back(textured(solid, 0, Color::White()));
    list.commands.emplace_back(textured(glass, 30, Color::White()));
    // The same opaque texture as the first quad, now with a faded tint. Whether a quad covers what
    // is below it therefore depends on texture and tint together, not on the texture alone.
    list.commands.emplace_back(textured(solid, 60, Color(1, 1, 1, 0.5f)));
    Draw();
    EXPECT_EQ(At(10, 10), 0xff0000u);
    // The quads are 20 wide and start at 0, 30 and 60, so x = 40 is the middle of the glass one
    // and x = 70 of the faded one.
    for (int x : {40, 70}) {
        const std::uint32_t mixed = At(x, 10);
        EXPECT_NEAR(static_cast<int>(mixed >> 16), 128, 2) << x;
        EXPECT_NEAR(static_cast<int>(mixed & 0xff), 100, 2) << x << ": the clear colour shows through";
    }
}

TEST_F(SdlRendererTest, AStablePrefixDrawnFromTheCacheMatchesAFullDraw) {
    // Twelve unchanging layers, with a clip left in force at their end, then one changing quad.
    auto texture = std::make_shared<Texture>(1, 1);
    const std::uint8_t green[4] = {0, 255, 0, 255};
    std::copy(green, green + 4, texture->rgba.begin());
    DrawQuad picture = Box(0, 0, 90, 40, Color::White());
    picture.texture = texture;
    picture.source = {0, 0, 1, 1};
    list.commands.emplace_back(picture);
    // Ten strips of one row each, rows 40 to 49. With the picture before them and the clip after
    // them the unchanging part is 12 commands, the number tail cuts back to.
    for (int i = 0; i < 10; ++i) list.commands.emplace_back(Box(0, 40.f + i, 90, 41.f + i, Color(1, 0, 0)));
    // The clip comes last in the prefix, where it paints nothing itself. Its effect shows only if
    // it is put in force again for the commands drawn after the cached part.
    list.commands.emplace_back(SetClip{{0, 0, 45, 160}});
    auto tail = [&](Color c) {
        // Cuts off the previous frame's quad, so the first 12 commands stay the same and only the
        // thirteenth differs.
        list.commands.resize(12);
        list.commands.emplace_back(Box(0, 100, 90, 120, c));
    };
    // Several frames are needed because a prefix is cached only once it has held from one frame to
    // the next. The changing blue keeps the last quad out of it.
    for (float blue : {0.2f, 0.4f, 0.6f, 1.f}) {
        tail(Color(0, 0, blue));
        Draw();
    }
    EXPECT_EQ(At(20, 10), 0x00ff00u);
    EXPECT_EQ(At(20, 45), 0xff0000u);
    EXPECT_EQ(At(20, 110), 0x0000ffu) << "the changing quad drawn this frame";
    EXPECT_EQ(At(70, 110), 0x000000u) << "the clip set inside the cached prefix still holds";

    texture->rgba[0] = 255;  // yellow, announced by a new version
    ++texture->version;
    // The picture is the first command, so its change breaks the run at the very start. The second
    // Draw gives the new run the chance to be held and cached again before the pixels are read.
    Draw();
    Draw();
    EXPECT_EQ(At(20, 10), 0xffff00u) << "a texture in the prefix changed: the cache is drawn again";

    Draw({0, 0, 45, 80});  // another viewport size
    // At half size list point (20, 110) lands at (10, 55), inside the clip. Pixel (30, 55) stands
    // for x = 60, beyond the clip's edge at 45.
    EXPECT_EQ(At(10, 5), 0xffff00u);
    EXPECT_EQ(At(10, 55), 0x0000ffu);
    EXPECT_EQ(At(30, 55), 0x000000u) << "clip scaled with the viewport";
}

TEST(StablePrefix, CachesOnlyRunsThatHeldAndDropsThemWhenTheyChange) {
    using H = std::vector<std::uint64_t>;
    const H ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Index 3 is the fourth hash, which leaves three in common, too few to cache. Index 9 is the
    // tenth, which leaves nine, still enough.
    H tenChangedAt3 = ten, tenChangedAt9 = ten, twelve = ten;
    tenChangedAt3[3] = 99, tenChangedAt9[9] = 99;
    twelve.insert(twelve.end(), {11, 12});
    struct Step {
        H hashes;
        std::uint64_t base;
        std::size_t length;
        bool render;
    };
    // One StablePrefix sees all steps in turn, so each expectation depends on the frames before it
    // and a step cannot be moved alone. The last four show growth: the first twelve-hash frame
    // shares ten with its predecessor, and the next ones share twelve, yet the cache stays at ten
    // until the third of those.
    const Step steps[] = {
        {ten, 0, 0, false},            // first frame: nothing known yet
        {ten, 0, 10, true},            // held two frames: cached
        {ten, 0, 10, false},           // reused
        {tenChangedAt9, 0, 9, true},   // the tenth changed: the first nine again
        {ten, 0, 9, false},            // still nine in common
        {tenChangedAt3, 0, 0, false},  // too short to cache
        {ten, 1, 0, false},            // another viewport: nothing in common
        {twelve, 1, 10, true},
        {twelve, 1, 10, false},  // twelve in common, not held long enough to grow
        {twelve, 1, 10, false},
        {twelve, 1, 12, true},
    };
    StablePrefix prefix;
    int frame = 0;
    for (const Step& step : steps) {
        const StablePrefix::Decision d = prefix.Next(step.hashes, step.base);
        EXPECT_EQ(d.length, step.length) << "frame " << frame;
        EXPECT_EQ(d.render, step.render) << "frame " << frame;
        ++frame;
    }
}

TEST_P(RendererTest, BadInputIsSkippedWithoutCrashing) {
    auto broken = std::make_shared<Texture>(4, 4, "broken");
    // A 4 × 4 texture needs 64 bytes of RGBA, so sampling this one would read past the end of its
    // buffer.
    broken->rgba.resize(3);  // fewer bytes than pixels
    DrawQuad bad = Box(0, 0, 90, 160, Color::White());
    bad.texture = broken;
    bad.source = {0, 0, 4, 4};
    list.commands.emplace_back(bad);
    // Nothing checks the pixels of this quad, the clip or the huge text. They must get through
    // both Draws and log no error, since the one error allowed belongs to the texture.
    list.commands.emplace_back(Box(0, 0, NAN, 160, Color::White()));
    list.commands.emplace_back(SetClip{{-1e30f, 0, 1e30f, INFINITY}});
    DrawText huge;
    huge.text = "x";
    huge.pixelSize = 1e9f;
    huge.box = {0, 0, 90, 160};
    list.commands.emplace_back(huge);
    std::vector<std::string> errors;
    Debug::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Draw();
    Draw();
    // The sink refers to a local vector, so it has to be removed before the test returns. It
    // stands ahead of the ASSERT because a failed ASSERT returns at once.
    Debug::SetSink({});
    ASSERT_EQ(errors.size(), 1u) << "the bad texture is reported once, not every frame";
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

TEST_P(RendererTest, TextIsPlacedByItsAlignmentAndTinted) {
    struct Case {
        TextAlign align;
        int x0, y0, x1, y1;  // the quarter of the box the ink must stay in
    };
    const Case cases[] = {{TextAlign::UpperLeft, 0, 0, 45, 80},
                          {TextAlign::LowerRight, 45, 80, 90, 160},
                          {TextAlign::MiddleCenter, 15, 50, 75, 110}};
    for (const Case& c : cases) {
        // The cases share the fixture's list, so the previous text must go or its ink would be
        // counted too.
        list.commands.clear();
        DrawText text;
        text.text = "ab";
        text.box = {0, 0, 90, 160};
        text.pixelSize = 20;
        text.align = c.align;
        text.color = Color(0, 1, 0);
        list.commands.emplace_back(text);
        Draw();
        // If the expected region holds as much ink as the whole surface, none lies outside it. The
        // lower limit of 20 keeps an undrawn text from passing as 0 = 0.
        const int all = Ink(0, 0, kW, kH);
        EXPECT_GT(all, 20) << static_cast<int>(c.align);
        EXPECT_EQ(Ink(c.x0, c.y0, c.x1, c.y1), all) << static_cast<int>(c.align);
        int offColour = 0;
        // The mask keeps red and blue. On a black ground even the soft edges of green text must
        // have neither.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) offColour += (At(x, y) & 0xff00ffu) != 0;
        EXPECT_EQ(offColour, 0) << "green text has no red or blue";
    }
}

TEST_P(RendererTest, OutlinesWrapAndPunchScaleChangeTheInk) {
    DrawText text;
    text.text = "one two three";
    text.box = {0, 0, 90, 160};
    text.pixelSize = 16;
    list.commands.emplace_back(text);
    // Counts the rows holding any ink, which tells wrapped text from a single line whatever its
    // width.
    auto inkRows = [&] {
        int rows = 0;
        for (int y = 0; y < kH; ++y) rows += Ink(0, y, kW, y + 1) > 0;
        return rows;
    };
    Draw();
    const int plain = Ink(0, 0, kW, kH), oneLine = inkRows();

    // A reference into the list, so edits go straight into the next Draw. Adding commands could
    // move the vector's storage and leave it dangling.
    auto& t = std::get<DrawText>(list.commands[0]);
    t.outline = Color(1, 0, 0);
    t.outlineWidth = 2;
    Draw();
    EXPECT_GT(Ink(0, 0, kW, kH), plain) << "outline adds ink";
    bool red = false;
    for (int y = 0; y < kH && !red; ++y)
        for (int x = 0; x < kW && !red; ++x) red = (At(x, y) >> 16) > 200 && (At(x, y) & 0xff00) < 0x4000;
    EXPECT_TRUE(red) << "the outline is drawn in its own colour";

    // The outline goes first, because it would add rows of its own and oneLine was measured
    // without it.
    t.outline = Color::Clear();
    t.wrap = true;
    Draw();
    // If one line inks 12 rows, the limit is 18 and wrapping must give at least 19.
    EXPECT_GT(inkRows(), oneLine * 3 / 2) << "wrapped onto more lines in a 90-pixel box";

    t.wrap = false;
    t.text = "I";
    Draw();
    const int small = Ink(0, 0, kW, kH);
    t.scale = 2;
    Draw();
    // Twice the size both ways is about four times the area. The test asks for more than three
    // because soft edge pixels count as whole ones and do not grow as the area does.
    EXPECT_GT(Ink(0, 0, kW, kH), small * 3) << "a punch of 2 draws about four times the ink";
}

TEST_P(RendererTest, MissingFontsDrawNoTextButEverythingElse) {
    std::vector<std::string> errors;
    Debug::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // Two ways for a face to be missing: an empty path and a path to no file. The sink is already
    // set, so errors logged while the drawer is being built count as well.
    Make({}, "/nonexistent/DejaVuSans-Bold.ttf");
    DrawText regular;
    regular.text = "regular";
    regular.box = {0, 0, 90, 80};
    DrawText bold = regular;
    bold.bold = true;
    list.commands.emplace_back(regular);
    list.commands.emplace_back(bold);
    // The quad starts at row 100, below both text boxes, so any ink in rows 0 to 99 could only be
    // text.
    list.commands.emplace_back(Box(0, 100, 90, 160, Color(0, 0, 1)));
    Draw();
    Draw();
    Debug::SetSink({});
    EXPECT_EQ(Ink(0, 0, kW, 100), 0);
    EXPECT_EQ(At(45, 130), 0x0000ffu);
    EXPECT_EQ(errors.size(), 2u) << "one line per missing face, not per frame";
}

TEST(SdlTextCache, DisplayTextsUseTheDisplayFaceAndFallBackToBoldWhereItCannotSpellThem) {
    const auto regular = hexpop::FontPath(hexpop::FontFace::Regular),
               bold = hexpop::FontPath(hexpop::FontFace::Bold);
    const auto display = hexpop::FontPath(hexpop::FontFace::Display);
    if (display.empty()) GTEST_SKIP() << "the display face is not installed (scripts/deps)";
    // No renderer is passed, as the test looks only at the chosen face and the image widths.
    SdlTextCache with(nullptr, regular, bold, display), without(nullptr, regular, bold);
    auto width = [](SdlTextCache& cache, const char* text, bool asDisplay) {
        TextKey key{text, 40};
        // Bold is set either way, so the two widths compare the display face with the bold one it
        // falls back to.
        key.bold = true;
        key.display = asDisplay;
        const TextImage* image = cache.Get(key);
        return image ? image->width : -1;
    };
    // Face 2 is the display face and face 1 the bold one.
    EXPECT_EQ(with.FaceOf(TextKey{"LEVEL 20", 40, true, true}), 2);
    EXPECT_NE(width(with, "LEVEL 20", true), width(with, "LEVEL 20", false)) << "drawn in another face";
    // A glyph the display face lacks (the star) keeps the whole text bold.
    EXPECT_EQ(with.FaceOf(TextKey{"3 \u2605", 40, true, true}), 1);
    EXPECT_EQ(width(with, "3 \u2605", true), width(with, "3 \u2605", false));
    // Without a display font the heading is drawn bold, not left out.
    EXPECT_EQ(width(without, "LEVEL 20", true), width(without, "LEVEL 20", false));
    // Width gives -1 when there is no image, so two failures would compare equal above; this makes
    // sure that something was rendered.
    EXPECT_GT(width(without, "LEVEL 20", true), 0);
}

TEST(SdlTextCache, KeepsAtMostItsCapacityAndRendersAgainWhatItDropped) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // A capacity of two lets the third text force one out. The enclosing block ends the
        // cache's life before its renderer is destroyed.
        SdlTextCache cache(renderer, hexpop::FontPath(hexpop::FontFace::Regular),
                           hexpop::FontPath(hexpop::FontFace::Bold), {}, 2);
        TextKey a{"a", 12}, b{"b", 12}, c{"c", 12};
        const TextImage* first = cache.Get(a);
        ASSERT_NE(first, nullptr);
        cache.Get(b);
        // This hit also makes a the more recently used, which is why c pushes out b and not a.
        EXPECT_EQ(cache.Get(a), first) << "a hit is the same image";
        cache.Get(c);  // drops b, the least recently used
        EXPECT_EQ(cache.size(), 2u);
        // Fetching b again drops a by the same rule, so first must not be used from here on.
        EXPECT_NE(cache.Get(b), nullptr);
        EXPECT_EQ(cache.Get(TextKey{"", 12}), nullptr) << "nothing to draw";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
#endif
