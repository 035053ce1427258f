// A full-screen layer over the level scene: the intro's timed routine and the camera's tween
// stand still under it, and the level resumes exactly where it stood.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/overlay.h"
#include "platform/engine/time.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

class StillLayer final : public engine::Overlay {
  public:
    void Frame(float, const engine::FrameInput&) override {}
    void Draw(engine::RenderList&) const override {}
};

class OverlayPauseTest : public LevelSceneTest {
  protected:
    /// Game seconds from the scene's load until play begins; `layerAt` > 0 frames in, a layer is
    /// up for 20 s of frames.
    double SecondsToPlay(int layerAt) {
        engine::SceneManager::LoadScene(SceneIndex::Level);
        RunFrames(1);
        const double loaded = engine::Time::timeAsDouble();
        auto playing = [] { return LevelSession::phase() == LevelSession::Phase::Playing; };
        if (layerAt > 0) {
            RunFrames(layerAt);
            EXPECT_FALSE(playing()) << "the layer goes up during the intro";
            const engine::Vec3 camera = engine::Camera::main()->transform().position();
            const double time = engine::Time::timeAsDouble();
            auto layer = std::make_shared<StillLayer>();
            engine::Overlays::Show(layer);
            RunFrames(20 * 60);
            EXPECT_FALSE(playing());
            EXPECT_EQ(engine::Camera::main()->transform().position(), camera);
            EXPECT_EQ(engine::Time::timeAsDouble(), time);
            engine::Overlays::Hide(layer.get());
        }
        EXPECT_TRUE(RunUntil(playing, 10));
        return engine::Time::timeAsDouble() - loaded;
    }
};

TEST_F(OverlayPauseTest, TheIntroStandsStillUnderALayerAndEndsAsItWouldHave) {
    UseLevel("one-shot", 4);
    MainModel::SaveMapLevel(4, false);
    RegisterScenes();
    StartServices();
    const double without = SecondsToPlay(0);
    ASSERT_GT(without, 0.5) << "an intro long enough to be interrupted";
    EXPECT_NEAR(SecondsToPlay(20), without, 1e-6);
}

}  // namespace
}  // namespace level_testing
