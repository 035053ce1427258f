// The render list: world renderers through the camera, sorted; canvases with their images and texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine_all.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

SpritePtr MakeSprite(int w, int h, Vec2 pivot = {0.5f, 0.5f}) {
    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(w, h, "t"), 100);
    sprite->pivot = pivot;
    return sprite;
}

// Keeps the list's order, because the sorting test reads draw order straight from the result. The
// quads are copies, so they stay usable after the next build.
std::vector<DrawQuad> Quads(const RenderList& list) {
    std::vector<DrawQuad> out;
    for (const auto& c : list.commands)
        if (auto* q = std::get_if<DrawQuad>(&c)) out.push_back(*q);
    return out;
}

// Same filter as Quads for text commands. A scene with both kinds must be checked through both
// helpers, as neither shows how quads and texts interleave.
std::vector<DrawText> Texts(const RenderList& list) {
    std::vector<DrawText> out;
    for (const auto& c : list.commands)
        if (auto* t = std::get_if<DrawText>(&c)) out.push_back(*t);
    return out;
}

/// Identifies a draw by the red channel of its tint.
std::vector<float> Reds(const RenderList& list) {
    std::vector<float> out;
    for (const auto& q : Quads(list)) out.push_back(q.tint.r);
    return out;
}

// Corners run top left, top right, bottom right, bottom left as the unturned sprite sees them, so
// a turn or flip shows up as a changed sequence. The expected vector must hold at least four
// points, since the loop indexes it unchecked.
void ExpectCorners(const DrawQuad& q, const std::vector<Vec2>& expected, const std::string& what) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.corners[i].x, expected[i].x, 1e-3) << what << " corner " << i;
        EXPECT_NEAR(q.corners[i].y, expected[i].y, 1e-3) << what << " corner " << i;
    }
}

// Anchors and pivot all sit at the centre, so the position is the offset from the parent's centre
// with y up, and the size is the rectangle's own, whatever the parent measures.
RectTransform* MakeRect(Transform* parent, Vec2 size, Vec2 position = {}) {
    auto* rt = GameObject::Create("ui", parent)->AddComponent<RectTransform>();
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    return rt;
}

// Returns the transform instead of the canvas because callers need it only as the parent for
// MakeRect.
Transform* MakeCanvas(int order) {
    GameObject* go = GameObject::Create("canvas");
    go->AddComponent<Canvas>()->sortingOrder = order;
    return &go->transform();
}

}  // namespace

class RenderListTest : public testing_support::EngineTest {
  protected:
    /// A camera of half-height 9.6 on the 1080 × 1920 viewport: 100 pixels per world unit.
    Camera* MakeCamera(Vec2 at = {}) {
        GameObject* go = GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        // At z -10 the camera is 10 units from sprites at z 0 and 15 from one at z 5, which makes
        // a larger z the farther one in the sorting test.
        go->transform().set_position({at, -10});
        auto* cam = go->AddComponent<Camera>();
        // 1920 pixels over 2 × 9.6 units gives the 100 pixels per unit on which the expected
        // coordinates below rest.
        cam->orthographicSize = 9.6f;
        return cam;
    }
    // The id goes into the red channel, where Reds finds it again, so ids must differ within a
    // test. The position is set after parenting and is a world position, so z is the depth used
    // for sorting even under a parent.
    SpriteRenderer* MakeSpriteObject(float id, int order, float z, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("s", parent);
        go->transform().set_position({0, 0, z});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = MakeSprite(10, 10);
        r->sortingOrder = order;
        r->color = {id, 1, 1, 1};
        return r;
    }
};

// World to pixels is x = 540 + 100 · (x - camera x) and y = 960 - 100 · (y - camera y). The sprite
// at (1, 2) is therefore centred on (640, 760) and covers 200 × 100 pixels, giving 540 to 740
// across and 710 to 810 down in the first case.
TEST_F(RenderListTest, SpriteQuadFollowsSizePivotRotationFlipAndCamera) {
    struct Case {
        const char* name;
        Vec2 pivot;
        float rotation;
        bool flipX;
        Vec2 camera;
        std::vector<Vec2> corners;  // top left, top right, bottom right, bottom left
    };
    // A 100 × 50 pixel sprite at 100 px/unit, at (1, 2) scaled 2: 2 × 1 world units.
    const Case cases[] = {
        {"centred", {.5f, .5f}, 0, false, {0, 0}, {{540, 710}, {740, 710}, {740, 810}, {540, 810}}},
        {"bottom left pivot", {0, 0}, 0, false, {0, 0}, {{640, 660}, {840, 660}, {840, 760}, {640, 760}}},
        {"turned 90°", {.5f, .5f}, 90, false, {0, 0}, {{590, 860}, {590, 660}, {690, 660}, {690, 860}}},
        {"flipped", {.5f, .5f}, 0, true, {0, 0}, {{740, 710}, {540, 710}, {540, 810}, {740, 810}}},
        {"camera on it", {.5f, .5f}, 0, false, {1, 2}, {{440, 910}, {640, 910}, {640, 1010}, {440, 1010}}},
    };
    for (const Case& c : cases) {
        // The old engine has to go first: assigning the new one directly would construct it while
        // the previous one still existed. A new engine for each case also leaves no earlier sprite
        // behind, which the count of one quad depends on.
        engine_.reset();
        engine_ = std::make_unique<Engine>(&backend);
        MakeCamera(c.camera);
        GameObject* go = GameObject::Create("sprite");
        go->transform().set_position({1, 2});
        go->transform().set_localScale({2, 2, 1});
        go->transform().set_localRotation(c.rotation);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = MakeSprite(100, 50, c.pivot);
        r->flipX = c.flipX;
        auto quads = Quads(engine_->BuildRenderList());
        // Must be an ASSERT, since quads[0] is read next and would be out of range on an empty
        // list.
        ASSERT_EQ(quads.size(), 1u) << c.name;
        ExpectCorners(quads[0], c.corners, c.name);
        EXPECT_EQ(quads[0].source, (Rect{0, 0, 100, 50})) << c.name;
    }
}

// The creation order is deliberately unlike the expected order, so a list that merely followed
// creation would fail. Sorting order decides first, then depth, then creation.
TEST_F(RenderListTest, WorldSortsByOrderThenFarthestFirstThenCreationAndUiComesAfter) {
    MakeCamera();
    MakeSpriteObject(0.1f, 1, 0);  // higher order: last of the world
    MakeSpriteObject(0.2f, 0, 0);
    MakeSpriteObject(0.3f, 0, 5);  // farther: first
    MakeSpriteObject(0.4f, 0, 0);  // same as 0.2, created later
    // Three sprites must stay out of the list: this disabled one, the one under an inactive parent
    // and the one on a template. Any of them would add an entry and fail the size check.
    MakeSpriteObject(0.5f, 0, 0)->set_enabled(false);
    GameObject* hidden = GameObject::Create("hidden");
    MakeSpriteObject(0.6f, 0, 0, &hidden->transform());
    // Deactivated only after the child exists, so the child's own active flag is untouched and it
    // is the parent's state that hides it.
    hidden->SetActive(false);
    GameObject* prefab = GameObject::CreateTemplate("prefab");
    prefab->AddComponent<SpriteRenderer>()->sprite = MakeSprite(4, 4);

    // Canvases by order, each in hierarchy order (parent, its child, then the next sibling).
    Transform* front = MakeCanvas(2);
    // No sprite is set: an image without one still gives a quad in its plain colour.
    MakeRect(front, {10, 10})->gameObject().AddComponent<Image>()->color = {0.9f, 1, 1, 1};
    Transform* back = MakeCanvas(1);
    RectTransform* parent = MakeRect(back, {10, 10});
    parent->gameObject().AddComponent<Image>()->color = {0.7f, 1, 1, 1};
    // A child draws after its parent and before the parent's next sibling, so 0.75 falls between
    // 0.7 and 0.8.
    MakeRect(&parent->transform(), {10, 10})->gameObject().AddComponent<Image>()->color = {0.75f, 1, 1, 1};
    MakeRect(back, {10, 10})->gameObject().AddComponent<Image>()->color = {0.8f, 1, 1, 1};

    auto reds = Reds(engine_->BuildRenderList());
    std::vector<float> expected{0.3f, 0.2f, 0.4f, 0.1f, 0.7f, 0.75f, 0.8f, 0.9f};
    ASSERT_EQ(reds.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(reds[i], expected[i]) << i;
}

// World sprites need a camera to be placed on screen, while canvas rectangles map to the viewport
// directly. The sprite is left out and the build still succeeds.
TEST_F(RenderListTest, WithoutACameraOnlyTheUiIsDrawn) {
    MakeSpriteObject(0.2f, 0, 0);
    MakeRect(MakeCanvas(0), {10, 10})->gameObject().AddComponent<Image>()->color = {0.7f, 1, 1, 1};
    auto reds = Reds(engine_->BuildRenderList());
    ASSERT_EQ(reds.size(), 1u);
    EXPECT_FLOAT_EQ(reds[0], 0.7f);
}

// The canvas scales by 0.5 here. Its centre is (270, 480); the holder's offset (100, 200) becomes
// 50 right and 100 up, giving (320, 380). The 400 × 100 text shrinks to 200 × 50 around that
// point, so its box starts at (220, 355).
TEST_F(RenderListTest, UiTextBoxIsItsRectInViewportPixelsWithTheScaleApart) {
    engine_->device().screenWidth = 540;  // half the reference canvas
    engine_->device().screenHeight = 960;
    Transform* canvas = MakeCanvas(0);
    RectTransform* holder = MakeRect(canvas, {600, 600}, {100, 200});
    auto* text = MakeRect(&holder->transform(), {400, 100})->gameObject().AddComponent<Text>();
    text->text = "Level 12";

    auto texts = Texts(engine_->BuildRenderList());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].box, (Rect{220, 355, 200, 50}));
    EXPECT_FLOAT_EQ(texts[0].pixelSize, 24);
    // The canvas's halving is already in the box and the pixel size, so scale stays 1 and carries
    // only the transforms' own scaling.
    EXPECT_FLOAT_EQ(texts[0].scale, 1);

    // The text is centred on the holder, so scaling the holder about its pivot does not move the
    // box's centre. Text off that centre would also shift.
    holder->transform().set_localScale({0.5f, 0.5f, 1});  // a popup opening: same box, half the glyphs
    texts = Texts(engine_->BuildRenderList());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].box, (Rect{220, 355, 200, 50}));
    EXPECT_FLOAT_EQ(texts[0].scale, 0.5f);

    // At zero scale the command is left out altogether, not emitted with a scale of 0.
    holder->transform().set_localScale({0, 0, 1});
    EXPECT_TRUE(Texts(engine_->BuildRenderList()).empty()) << "a closed popup draws nothing";
}

TEST_F(RenderListTest, CanvasGroupAlphasMultiplyIntoTints) {
    Transform* canvas = MakeCanvas(0);
    RectTransform* panel = MakeRect(canvas, {500, 500});
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* item = MakeRect(&panel->transform(), {100, 100});
    item->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = item->gameObject().AddComponent<Image>();
    image->color = {1, 0, 0, 0.8f};
    auto* label = MakeRect(&item->transform(), {100, 100})->gameObject().AddComponent<Text>();
    label->text = "x";

    const RenderList& list = engine_->BuildRenderList();
    ASSERT_EQ(Quads(list).size(), 1u);
    EXPECT_FLOAT_EQ(Quads(list)[0].tint.a, 0.2f);
    // The component must report the same alpha as the list, so code asking the image for its
    // colour agrees with what is drawn.
    EXPECT_FLOAT_EQ(image->effectiveColor().a, 0.2f);
    ASSERT_EQ(Texts(list).size(), 1u);
    EXPECT_FLOAT_EQ(Texts(list)[0].color.a, 0.25f);
}

// The 200 × 100 image is centred on (540, 960), covering x 440 to 640 and y 910 to 1010. Quad and
// source are cut by the same fraction, so the picture is cropped and not squeezed.
TEST_F(RenderListTest, FilledImageCutsQuadAndSource) {
    struct Case {
        Image::FillMethod method;
        float amount;
        Rect quad;    // viewport pixels (1:1 with the canvas here)
        Rect source;  // texture pixels of the 64 × 32 sprite
    };
    // Horizontal keeps the left part. Vertical keeps the bottom part, so with y running down both
    // the quad and the source start halfway: 960 on screen and 16 in the texture. An amount of 1.5
    // is clamped to 1 and gives the whole image.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0.5f, {440, 910, 100, 100}, {0, 0, 32, 32}},
        {Image::FillMethod::Vertical, 0.5f, {440, 960, 200, 50}, {0, 16, 64, 16}},
        {Image::FillMethod::Horizontal, 1.5f, {440, 910, 200, 100}, {0, 0, 64, 32}},
    };
    Transform* canvas = MakeCanvas(0);
    auto* image = MakeRect(canvas, {200, 100})->gameObject().AddComponent<Image>();
    image->sprite = MakeSprite(64, 32);
    image->type = Image::Type::Filled;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        auto quads = Quads(engine_->BuildRenderList());
        ASSERT_EQ(quads.size(), 1u);
        const Vec2* k = quads[0].corners;
        // Two opposite corners describe the whole rectangle only because the image is not rotated.
        EXPECT_EQ((Rect{k[0].x, k[0].y, k[2].x - k[0].x, k[2].y - k[0].y}), c.quad) << c.amount;
        EXPECT_EQ(quads[0].source, c.source) << c.amount;
    }
    // Nothing filled means no command, not a quad of zero width.
    image->fillAmount = 0;
    EXPECT_TRUE(Quads(engine_->BuildRenderList()).empty());
}

// The character size is in world units, so 0.5 at 100 pixels per unit is 50 pixels. The object at
// (1, -1) lands on (640, 1060), and with the default alignment the box is centred there.
TEST_F(RenderListTest, TextMeshBoxSitsOnItsAnchorAtAnyScale) {
    MakeCamera();
    GameObject* go = GameObject::Create("score");
    go->transform().set_position({1, -1});
    auto* t = go->AddComponent<TextMesh>();
    t->text = "+250";
    t->characterSize = 0.5f;
    auto texts = Texts(engine_->BuildRenderList());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_FLOAT_EQ(texts[0].pixelSize, 50);
    EXPECT_NEAR(texts[0].box.center().x, 640, 1e-3);
    EXPECT_NEAR(texts[0].box.center().y, 1060, 1e-3);

    // Upper left at double scale: the scaled box's corner stays on the object.
    t->alignment = TextAlign::UpperLeft;
    go->transform().set_localScale({2, 2, 1});
    texts = Texts(engine_->BuildRenderList());
    ASSERT_EQ(texts.size(), 1u);
    const DrawText& d = texts[0];
    EXPECT_FLOAT_EQ(d.scale, 2);
    // The box is unscaled and the scale applies about its centre, so the drawn left edge is centre
    // minus half the width times the scale. A box 100 wide at scale 2 needs its centre at 740 for
    // that edge to be at 640.
    EXPECT_NEAR(d.box.center().x - d.box.width / 2 * d.scale, 640, 1e-3);
    EXPECT_NEAR(d.box.center().y - d.box.height / 2 * d.scale, 1060, 1e-3);
}

// Width is measured across the line: 0.2 units is 20 pixels, 10 on either side of y 960, from x
// 540 to 640.
TEST_F(RenderListTest, LineIsAStripSplitWhereItsTextureRepeats) {
    MakeCamera();
    auto* line = GameObject::Create("aim")->AddComponent<LineRenderer>();
    line->positions = {{0, 0}, {1, 0}};
    line->startWidth = line->endWidth = 0.2f;
    auto quads = Quads(engine_->BuildRenderList());
    ASSERT_EQ(quads.size(), 1u);
    ExpectCorners(quads[0], {{540, 950}, {640, 950}, {640, 970}, {540, 970}}, "plain strip");

    // A bend at 0.1 falls inside the first repeat: the next piece continues the texture from there.
    line->positions = {{0, 0}, {0.1f, 0}, {1, 0}};
    line->sprite = MakeSprite(40, 10);
    line->textureRepeat = 0.25f;
    quads = Quads(engine_->BuildRenderList());
    ASSERT_EQ(quads.size(), 5u);
    const std::vector<Rect> sources{
        {0, 0, 16, 10}, {16, 0, 24, 10}, {0, 0, 40, 10}, {0, 0, 40, 10}, {0, 0, 40, 10}};
    for (std::size_t i = 0; i < quads.size(); ++i) {
        EXPECT_NEAR(quads[i].source.x, sources[i].x, 1e-3) << i;
        EXPECT_NEAR(quads[i].source.width, sources[i].width, 1e-3) << i;
    }
    // The last piece has to end at the line's end, x = 1 or pixel 640, so the split loses no
    // length.
    EXPECT_NEAR(quads[4].corners[1].x, 640, 1e-3);
}

TEST_F(RenderListTest, LongTiledLineReachesItsEndWhereRepeatsMeetInRounding) {
    // The launcher's aim: 12.27 units straight up in repeats of 0.24. Float rounding puts some
    // boundaries a hair under a whole repeat; the strip must still cover the whole length.
    MakeCamera();
    auto* line = GameObject::Create("aim")->AddComponent<LineRenderer>();
    line->positions = {{0, -7.2f}, {0, 5.07f}};
    line->startWidth = line->endWidth = 0.12f;
    line->sprite = MakeSprite(32, 32);
    line->textureRepeat = 0.24f;
    auto quads = Quads(engine_->BuildRenderList());
    ASSERT_FALSE(quads.empty());
    // 12.27 / 0.24 is about 51.1, so 52 pieces cover the line, the last one partial. The limit of
    // 53 leaves room for one more from rounding but not for a run of slivers.
    EXPECT_LE(quads.size(), 53u);  // one piece a repeat, no empty pieces
    // Starts far below the screen so that the first corner replaces it. With y down, the smallest
    // y is the upper end of the line, and the final check catches both a short strip and one that
    // overshoots.
    float top = 1e9f;
    for (const auto& q : quads)
        for (const Vec2& c : q.corners) top = std::min(top, c.y);
    EXPECT_NEAR(top, 960 - 5.07f * 100, 0.5f);  // 100 px a unit, y down
}

TEST_F(RenderListTest, LiveParticlesDrawAsQuadsWithTheirBlend) {
    MakeCamera();
    GameObject* go = GameObject::Create("glow");
    go->transform().set_position({2, 0});
    go->SetActive(false);  // set up before it plays on awake
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->sprite = MakeSprite(8, 8);
    ps->burstCount = 3;
    // With no speed the particles stay on the emitter, so their quads can be checked against its
    // position, pixel 540 + 2 × 100 = 740.
    ps->startSpeed = ps->startSpeedRange = 0;
    ps->startSizeRange = 0;
    go->SetActive(true);
    // The burst needs a frame to appear. No frame runs between reading the particles and building
    // the list, so sizes and colours can be compared directly.
    RunFrames(1);
    ASSERT_EQ(ps->particles().size(), 3u);
    auto quads = Quads(engine_->BuildRenderList());
    ASSERT_EQ(quads.size(), 3u);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const DrawQuad& q = quads[i];
        EXPECT_EQ(q.blend, BlendMode::Additive);
        // The midpoint of opposite corners and the length of an edge do not change with rotation,
        // so these checks hold for a turned particle too.
        EXPECT_NEAR((q.corners[0].x + q.corners[2].x) / 2, 740, 1e-2);  // centred on the emitter
        EXPECT_NEAR(Vec2::Distance(q.corners[0], q.corners[1]), ps->particles()[i].size * 100, 1e-2);
        EXPECT_EQ(q.tint, ps->particles()[i].color);
    }
    ps->Clear();
    EXPECT_TRUE(Quads(engine_->BuildRenderList()).empty());
}
