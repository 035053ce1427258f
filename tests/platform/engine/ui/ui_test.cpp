// UI layout, buttons pressed through the headless pointer, and sliders.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine_all.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_events.h"
#include "platform/engine/ui/ui_tweens.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

// Each side is compared on its own within 0.001, so a failure shows which side is off, and `what`
// tells which table row or step it belongs to.
void ExpectRectNear(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

// ButtonTest passes 1 here, which leaves order 0 free for a canvas that has to lie beneath the
// button.
GameObject* MakeCanvas(int sortingOrder = 0) {
    GameObject* go = GameObject::Create("canvas");
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
}

// Anchors and pivot all sit at the centre, so `size` is the real size and `position` is the offset
// between the two centres. Callers that pass {} as the size lay the rect out themselves afterwards
// with Set or Stretch.
RectTransform* MakeRect(const std::string& name, Transform* parent, Vec2 size, Vec2 position = {}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    return rt;
}

// The screen is the default 1080 × 1920 viewport, so screen pixels = canvas units + half the canvas.
Vec2 ScreenAt(Vec2 canvas) { return {canvas.x + kCanvasWidth / 2, canvas.y + kCanvasHeight / 2}; }

}  // namespace

class UiTest : public testing_support::EngineTest {};

// --- layout ---

TEST_F(UiTest, AnchorsPivotAndSizeGiveTheRectAndAPivotChangeKeepsIt) {
    // `expected` holds the lower left corner and the size, with y pointing up and the origin at
    // the canvas centre. The parent therefore spans -200 to 200 across and -100 to 100 up.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect expected;  // canvas units, inside a 400 × 200 parent centred on the canvas
    };
    // Top right corner: the anchor point is (200, 100), the offset of -10 puts the pivot at (190,
    // 90), and a pivot of 1 puts the corner a full 50 below and left of it, at (140, 40). Where
    // the anchors differ, sizeDelta is added to the span between them: 400 - 20 = 380 for the
    // stretched row.
    const Case cases[] = {
        {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {10, 20}, {-40, -5, 100, 50}},
        {"stretch with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}, {140, 40, 50, 50}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {60, 30}, {5, 5}, {-195, -95, 60, 30}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 40}, {0, 0}, {-200, 60, 400, 40}},
    };
    GameObject* canvas = MakeCanvas();
    RectTransform* parent = MakeRect("parent", &canvas->transform(), {400, 200});
    for (const Case& c : cases) {
        RectTransform* rt = MakeRect(c.name, &parent->transform(), {});
        rt->Set(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
        ExpectRectNear(rt->canvasRect(), c.expected, c.name);
        EXPECT_NEAR(rt->anchoredPosition().x, c.anchored.x, 1e-3) << c.name;
        EXPECT_NEAR(rt->anchoredPosition().y, c.anchored.y, 1e-3) << c.name;

        // The rect can stay put only if the anchored position moves with the pivot. In the centre
        // row the new pivot point is -40 + 0.2 * 100 = -20 across and -5 + 0.9 * 50 = 40 up, so
        // the offset has to go from (10, 20) to (-20, 40).
        rt->SetPivot({0.2f, 0.9f});
        ExpectRectNear(rt->canvasRect(), c.expected, std::string(c.name) + " after a pivot change");
    }
}

TEST_F(UiTest, StretchFillsTheCanvasUnderACanvasRoot) {
    GameObject* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("full", &canvas->transform(), {});
    // Replaces the centred anchors MakeRect gave. Rects are measured from the canvas centre, so a
    // full one starts at minus half of 1080 × 1920.
    rt->Stretch();
    ExpectRectNear(rt->canvasRect(), {-540, -960, 1080, 1920}, "stretched");
}

TEST_F(UiTest, CanvasRectAppliesTheScalesAbove) {
    GameObject* canvas = MakeCanvas();
    canvas->transform().set_localPosition({999, 999});  // the canvas object is the origin, wherever it is
    RectTransform* content = MakeRect("content", &canvas->transform(), {600, 600}, {100, 0});
    // The scale shrinks the child's offset as well as its size: its centre lands at 100 + 40 * 0.5
    // = 120, its size becomes 100 × 50, and the left edge is 120 - 50 = 70.
    content->transform().set_localScale({0.5f, 0.5f, 1});
    RectTransform* child = MakeRect("child", &content->transform(), {200, 100}, {40, 0});
    ExpectRectNear(child->canvasRect(), {70, -25, 100, 50}, "half-scaled parent");
    // No frame runs before the next check, so canvasRect has to reflect the current scale at once.
    content->transform().set_localScale({0, 0, 1});
    EXPECT_EQ(child->canvasRect().width, 0) << "a closed popup's content has no area";
}

// --- buttons through the pointer ---

class ButtonTest : public UiTest {
  public:
    // Gives tests that skip Rebuild a ready button; the base class has already been constructed by
    // then.
    ButtonTest() { Build(); }
    /// A fresh engine with one 200 × 100 button at the canvas centre.
    void Rebuild() {
        // The handler is dropped while its button still exists. The old engine is then destroyed
        // before the new one is made; a plain assignment from make_unique would construct the
        // second engine while the first was still alive.
        subscription.Reset();
        engine_.reset();
        engine_ = std::make_unique<Engine>(&backend);
        clicks = 0;
        Build();
    }
    // The Image shares the button's object and gives the pointer something to hit. Build also runs
    // after each engine change, because `canvas` and `button` must point into the current engine.
    void Build() {
        canvas = MakeCanvas(1);
        RectTransform* rt = MakeRect("button", &canvas->transform(), {200, 100});
        rt->gameObject().AddComponent<Image>();
        button = rt->gameObject().AddComponent<Button>();
        // Kept in a member so that Rebuild can let it go and a test can put another handler in its
        // place.
        subscription = button->onClick.Subscribe([this] { ++clicks; });
    }
    // Press and release each get a frame of their own. Without the frame in between, the UI would
    // see just the final, released state and no press. Both points are in canvas units.
    void Tap(Vec2 pressAt, Vec2 releaseAt) {
        backend.SetPointer(ScreenAt(pressAt), true);
        RunFrames(1);
        backend.SetPointer(ScreenAt(releaseAt), false);
        RunFrames(1);
    }
    GameObject* canvas;
    Button* button;
    Subscription subscription;
    int clicks = 0;
};

TEST_F(ButtonTest, TapFiresOnceOnlyWhenPressedAndReleasedOverAnInteractableButton) {
    // `setup` changes a freshly built button before the tap, which presses at the canvas centre in
    // each row; `clicks` is the expected count.
    struct Case {
        const char* name;
        std::function<void(ButtonTest&)> setup;
        Vec2 releaseAt;
        int clicks;
    };
    // The button reaches 100 across and 50 up from the centre, so a release at (300, 300) is well
    // outside it. The covers are 500 × 500 and centred, so they lie over the press point.
    const Case cases[] = {
        {"plain tap", [](ButtonTest&) {}, {0, 0}, 1},
        {"released elsewhere", [](ButtonTest&) {}, {300, 300}, 0},
        {"not interactable", [](ButtonTest& t) { t.button->interactable = false; }, {0, 0}, 0},
        {"group not interactable",
         [](ButtonTest& t) { t.canvas->AddComponent<CanvasGroup>()->interactable = false; },
         {0, 0},
         0},
        {"covered by a later sibling",
         [](ButtonTest& t) {
             // Created after the button under the same canvas, so it lies on top and takes the
             // press.
             MakeRect("cover", &t.canvas->transform(), {500, 500})->gameObject().AddComponent<Image>();
         },
         {0, 0},
         0},
        {"cover lets rays through",
         [](ButtonTest& t) {
             // Same cover, but its own group takes it out of the pointer's way while the image
             // stays in place.
             GameObject& cover = MakeRect("cover", &t.canvas->transform(), {500, 500})->gameObject();
             cover.AddComponent<Image>();
             cover.AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         {0, 0},
         1},
        {"cover is not a ray target",
         [](ButtonTest& t) {
             // Here the image itself opts out, with no group involved.
             MakeRect("cover", &t.canvas->transform(), {500, 500})
                 ->gameObject()
                 .AddComponent<Image>()
                 ->raycastTarget = false;
         },
         {0, 0},
         1},
        {"cover on a lower canvas",
         [](ButtonTest&) {
             // Sorting order wins over creation order: this canvas is newer, but its 0 lies below
             // the button's 1.
             MakeRect("cover", &MakeCanvas(0)->transform(), {500, 500})->gameObject().AddComponent<Image>();
         },
         {0, 0},
         1},
        {"scaled to nothing",
         [](ButtonTest& t) {
             // With no area left, there is nothing under the pointer to press.
             t.button->transform().set_localScale({0, 0, 1});
         },
         {0, 0},
         0},
        {"hidden", [](ButtonTest& t) { t.button->gameObject().SetActive(false); }, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        // A cover, group or flag left over from one row would change the result of the next, and
        // so would its click count.
        Rebuild();
        c.setup(*this);
        Tap({0, 0}, c.releaseAt);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(ButtonTest, HeldButtonShowsPressedScaleAndRestoresOnRelease) {
    // A resting scale other than 1 shows that the press multiplies the scale; code that simply set
    // it to pressedScale would fail below.
    button->transform().set_localScale({2, 2, 1});
    backend.SetPointer(ScreenAt({10, 10}), true);
    RunFrames(1);
    EXPECT_NEAR(button->transform().localScale().x, 2 * button->pressedScale, 1e-5);
    EXPECT_EQ(UiEvents::Get().pressedButton(), button);
    EXPECT_TRUE(UiEvents::IsPointerOverUI());
    // Even at double size the button reaches just 200 across and 100 up, so (400, 400) is off it:
    // the scale comes back and no click is counted.
    backend.SetPointer(ScreenAt({400, 400}), false);
    RunFrames(1);
    EXPECT_EQ(button->transform().localScale().x, 2);
    EXPECT_EQ(UiEvents::Get().pressedButton(), nullptr);
    EXPECT_FALSE(UiEvents::IsPointerOverUI());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AChildImageCountsAsTheButton) {
    RectTransform* icon = MakeRect("icon", &button->transform(), {300, 40}, {0, 0});  // wider than the button
    icon->gameObject().AddComponent<Image>();
    // The icon reaches 150 to the side and the button 100, so a tap at 140 hits the icon alone and
    // has to be passed up to the button that is its parent.
    Tap({140, 0}, {140, 0});
    EXPECT_EQ(clicks, 1);
    // Hover names the object actually hit, not the button that got the click.
    EXPECT_EQ(UiEvents::Get().hoveredObject(), &icon->gameObject());
}

TEST_F(ButtonTest, ClickRespectsInteractableAndGroups) {
    // Called directly, without the pointer, so Click has to check for itself whether the button
    // may be used.
    button->Click();
    EXPECT_EQ(clicks, 1);
    // The group sits on the canvas, above the button, and still disables it; the button's own flag
    // is untouched.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    button->Click();
    EXPECT_EQ(clicks, 1);
}

// --- slider ---

TEST_F(UiTest, SliderClampsRoundsAndReportsOnlyChanges) {
    GameObject* canvas = MakeCanvas();
    RectTransform* bar = MakeRect("bar", &canvas->transform(), {400, 20});
    RectTransform* fill = MakeRect("fill", &bar->transform(), {});
    fill->Stretch();
    auto* slider = bar->gameObject().AddComponent<Slider>();
    slider->maxValue = 10;
    slider->fillRect = fill;
    std::vector<float> seen;
    Subscription sub = slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });

    // 15 is clamped to 10 and reported; 10 is then no change and stays silent. -3 becomes 0, NaN
    // reports nothing, and 2.5 is reported as it is.
    slider->set_value(15);
    slider->set_value(10);
    slider->set_value(-3);
    slider->set_value(NAN);
    slider->set_value(2.5f);
    EXPECT_EQ(seen, (std::vector<float>{10, 0, 2.5f}));
    // 2.5 of 10 is a quarter, so the fill covers 100 of the bar's 400 units, starting at its left
    // edge of -200.
    ExpectRectNear(fill->canvasRect(), {-200, -10, 100, 20}, "fill at a quarter");

    slider->wholeNumbers = true;
    // 3.4 rounds to 3, and the normalized value follows the rounded one: 3 / 10 = 0.3.
    slider->set_value(3.4f);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-6);
}

namespace {
// Counts ticks of whatever phase, to prove that a system added in the middle of a tick gets run.
struct LateSystem : EngineSystem {
    int ticks = 0;
    void Tick(FramePhase) override { ++ticks; }
};
// Does nothing; it just takes up a place in the engine's list of systems.
struct OtherSystem : EngineSystem {};
}  // namespace

TEST_F(ButtonTest, AClickHandlerMayStartAnEngineSystem) {
    // Handlers run inside the UI system's tick; the first tween of a game starts the tween system there.
    engine_->System<OtherSystem>();  // one system after the UI's, so the list must grow under it
    // Takes the place of the counting handler, so `clicks` plays no part in this test.
    subscription = button->onClick.Subscribe([] { Engine::Current().System<LateSystem>(); });
    Tap({0, 0}, {0, 0});
    // One more frame, so the test holds even if a new system has to wait for the frame after its
    // creation.
    RunFrames(1);
    EXPECT_GT(engine_->System<LateSystem>().ticks, 0);
}

// --- tween shortcuts ---

TEST_F(UiTest, TweenShortcutsDriveTheirValuesToTheEnd) {
    GameObject* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("panel", &canvas->transform(), {100, 100});
    auto* image = rt->gameObject().AddComponent<Image>();
    auto* text = rt->gameObject().AddComponent<Text>();
    auto* group = rt->gameObject().AddComponent<CanvasGroup>();
    auto* slider = rt->gameObject().AddComponent<Slider>();
    // The range has to include 7, the value tweened to below, or the slider would clamp it.
    slider->maxValue = 10;
    std::vector<float> values;
    Subscription sub = slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    GameObject* world = GameObject::Create("world");
    auto* sprite = world->AddComponent<SpriteRenderer>();
    auto* label = world->AddComponent<TextMesh>();

    // All nine tweens last half a second and run together, several on the same object, so none may
    // stop or overwrite another.
    DOFade(*image, 0.2f, 0.5f);
    DOFillAmount(*image, 0.25f, 0.5f);
    DOColor(*text, {1, 0, 0, 0.5f}, 0.5f);
    DOFade(*group, 0, 0.5f);
    DOValue(*slider, 7, 0.5f);
    DOAnchorPos(*rt, {30, 40}, 0.5f);
    DOSizeDelta(*rt, {10, 20}, 0.5f);
    DOFade(*sprite, 0, 0.5f);
    DOColor(*label, {0, 1, 0, 1}, 0.5f);
    // Halfway through, the fill must be strictly between its ends, which rules out a jump straight
    // to the target.
    RunSeconds(0.25f);
    EXPECT_GT(image->fillAmount, 0.25f);
    EXPECT_LT(image->fillAmount, 1);
    // 0.55 seconds in total, just past the end, so the final values must be in place.
    RunSeconds(0.3f);

    EXPECT_FLOAT_EQ(image->color.a, 0.2f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_EQ(text->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(slider->value(), 7);
    EXPECT_GT(values.size(), 2u) << "every step reports";
    EXPECT_NEAR(rt->anchoredPosition().x, 30, 1e-4);
    EXPECT_NEAR(rt->anchoredPosition().y, 40, 1e-4);
    EXPECT_EQ(rt->sizeDelta, (Vec2{10, 20}));
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_EQ(label->color, (Color{0, 1, 0, 1}));
}

TEST_F(UiTest, TweenShortcutsStopWithTheirComponentOrObject) {
    GameObject* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("panel", &canvas->transform(), {100, 100});
    auto* image = rt->gameObject().AddComponent<Image>();
    TweenRef fade = DOFade(*image, 0, 1);
    // Lets the fade get under way, so the image is destroyed with its tween in progress.
    RunFrames(2);
    Destroy(image);  // the object stays; the tween must not write into the freed image
    // Longer than the whole fade, so a tween that had survived would have had time to write.
    RunSeconds(1.2f);
    EXPECT_EQ(DOTween::Kill(&rt->gameObject()), 0) << "finished or killed already";

    DOAnchorPos(*rt, {100, 0}, 1);
    // The tween was started on the RectTransform, yet killing by game object finds it; the count
    // of 1 also shows that no earlier tween is left.
    EXPECT_EQ(DOTween::Kill(&rt->gameObject()), 1) << "targets the component's object";
    (void)fade;
}
