// Full-screen layers: the game under one stands still and hears nothing, and the frame shows it
// under the layer's commands.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/engine_all.h"
#include "platform/engine/overlay.h"
#include "platform/engine/sprite_renderer.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

/// Counts what the game does each frame.
class Busy : public Cloneable<Busy> {
  public:
    int updates = 0, lateUpdates = 0, ticks = 0, clicks = 0;
    void Update() override {
        ++updates;
        if (Input::GetMouseButtonDown(0)) ++clicks;
    }
    void LateUpdate() override { ++lateUpdates; }
    Routine Tick() {
        for (;;) {
            co_await WaitForSeconds(0.5f);
            ++ticks;
        }
    }
};

/// A layer that records its frames and draws one quad; a release takes it down.
class Layer final : public Overlay {
  public:
    int frames = 0;
    float seconds = 0;
    bool closeOnRelease = true;
    bool wasPressed = false;
    void Frame(float realSeconds, const FrameInput& input) override {
        ++frames;
        seconds += realSeconds;
        if (closeOnRelease && wasPressed && !input.buttons[0]) Overlays::Hide(this);
        wasPressed = input.buttons[0];
    }
    void Draw(RenderList& list) const override {
        DrawQuad q;
        q.tint = {1, 0, 0, 1};
        list.commands.push_back(q);
    }
};

class OverlayTest : public testing_support::EngineTest {
  protected:
    Busy* busy = nullptr;
    Transform* moved = nullptr;
    void SetUp() override {
        auto* go = GameObject::Create("busy");
        busy = go->AddComponent<Busy>();
        busy->StartRoutine(busy->Tick());
        moved = &GameObject::Create("moved")->transform();
        DOMoveX(*moved, 10.f, 2.f).SetEase(Ease::Linear);
        RunFrames(30);  // half a second: one tick, the tween a quarter of the way
    }
};

}  // namespace

TEST_F(OverlayTest, TheGameUnderALayerResumesWhereItStood) {
    const double time = Time::timeAsDouble(), realTime = engine_->time().unscaledTime;
    const long frame = Time::frameCount();
    const float x = moved->position().x;
    const int updates = busy->updates, ticks = busy->ticks;
    auto layer = std::make_shared<Layer>();
    layer->closeOnRelease = false;
    Overlays::Show(layer);
    RunFrames(120);  // two seconds: the routine would tick four times, the tween would end

    EXPECT_EQ(layer->frames, 120);
    EXPECT_NEAR(layer->seconds, 2.f, 1e-3);
    EXPECT_EQ(Time::timeAsDouble(), time);
    EXPECT_EQ(engine_->time().unscaledTime, realTime);
    EXPECT_EQ(Time::frameCount(), frame);
    EXPECT_EQ(moved->position().x, x);
    EXPECT_EQ(busy->updates, updates);
    EXPECT_EQ(busy->lateUpdates, updates);
    EXPECT_EQ(busy->ticks, ticks);

    Overlays::Hide(layer.get());
    RunFrames(30);  // the next half second goes on from where the game stood
    EXPECT_EQ(busy->ticks, ticks + 1);
    EXPECT_NEAR(moved->position().x, 2 * x, 1e-3f);
}

TEST_F(OverlayTest, InputReachesOnlyTheLayerAndItsClosingPressStaysItsOwn) {
    auto layer = std::make_shared<Layer>();
    Overlays::Show(layer);
    backend.SetPointer({100, 100}, true);
    RunFrames(2);
    EXPECT_EQ(busy->clicks, 0);
    // Released: the layer goes. A press that is still down when a layer goes is no press of the
    // game's until it is let go.
    backend.SetPointer({100, 100}, false);
    RunFrames(1);
    EXPECT_FALSE(Overlays::IsUp(layer.get()));
    RunFrames(2);
    EXPECT_EQ(busy->clicks, 0);

    auto second = std::make_shared<Layer>();
    second->closeOnRelease = false;
    Overlays::Show(second);
    backend.SetPointer({100, 100}, true);
    RunFrames(1);
    Overlays::Hide(second.get());
    RunFrames(3);
    EXPECT_EQ(busy->clicks, 0);
    backend.SetPointer({100, 100}, false);
    RunFrames(1);
    backend.SetPointer({100, 100}, true);
    RunFrames(1);
    EXPECT_EQ(busy->clicks, 1);
}

TEST_F(OverlayTest, TheTopLayerGetsTheFramesAndTheVolumeComesBackWithTheLast) {
    AudioListener::set_volume(0.8f);
    auto lower = std::make_shared<Layer>(), upper = std::make_shared<Layer>();
    lower->closeOnRelease = upper->closeOnRelease = false;
    Overlays::Show(lower);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f * kOverlayVolumeShare);
    Overlays::Show(upper);
    RunFrames(3);
    EXPECT_EQ(lower->frames, 0);
    EXPECT_EQ(upper->frames, 3);
    EXPECT_EQ(Overlays::Top(), upper.get());
    Overlays::Hide(upper.get());
    RunFrames(2);
    EXPECT_EQ(lower->frames, 2);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f * kOverlayVolumeShare);
    Overlays::Hide(lower.get());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
    EXPECT_EQ(Overlays::Top(), nullptr);
}

TEST_F(OverlayTest, TheFrameIsTheGamesPictureOfThatMomentUnderTheLayer) {
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::FromTexture(std::make_shared<Texture>(4, 4), 100);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->AddComponent<Camera>();
    const std::size_t gameCommands = engine_->BuildRenderList().commands.size();
    ASSERT_GT(gameCommands, 0u);

    auto layer = std::make_shared<Layer>();
    layer->closeOnRelease = false;
    Overlays::Show(layer);
    for (int i = 0; i < 2; ++i) {
        const RenderList& list = engine_->BuildRenderList();
        // What a callback might do under the layer: the frame still shows the game as it stood.
        sprite->gameObject().SetActive(false);
        ASSERT_EQ(list.commands.size(), gameCommands + 2);
        EXPECT_TRUE(std::holds_alternative<SetClip>(list.commands[gameCommands]));
        EXPECT_EQ(std::get<DrawQuad>(list.commands.back()).tint.r, 1);
    }
    Overlays::Hide(layer.get());
    EXPECT_LT(engine_->BuildRenderList().commands.size(), gameCommands);
}
