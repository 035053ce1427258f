// The camera's shake: seen on screen only (what the frame's update reads is the resting camera),
// dying away to exactly where the camera rests, and never under reduced motion.

#include <gtest/gtest.h>

#include <vector>

#include "board/camera_shake.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/settings_store.h"
#include "tests/board/board_fixture.h"

namespace {

/// Records where the camera stands as every Update sees it (aiming reads it there).
class CameraWatcher : public engine::Cloneable<CameraWatcher> {
  public:
    engine::Transform* camera = nullptr;
    std::vector<engine::Vec3> seen;

  protected:
    void Update() override { seen.push_back(camera->position()); }
};

class CameraShakeTest : public board_testing::BoardTest {
  protected:
    CameraShakeTest() {
        auto* go = engine::GameObject::Create("Main Camera");
        go->transform().set_position(kRest);
        go->AddComponent<engine::Camera>();
        camera = &go->transform();
        watcher = engine::GameObject::Create("watcher")->AddComponent<CameraWatcher>();
        watcher->camera = camera;
    }
    static constexpr engine::Vec3 kRest{0, 2, -10};
    engine::Transform* camera = nullptr;
    CameraWatcher* watcher = nullptr;
};

TEST_F(CameraShakeTest, AKickShowsOnScreenOnlyAndDiesAwayToWhereTheCameraRests) {
    hexpop::CameraShake::Kick(0.14f, 0.3f);
    float largest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        largest = std::max(largest, hexpop::CameraShake::CurrentOffset());
        EXPECT_LE(hexpop::CameraShake::CurrentOffset(), 0.14f + 1e-5f);
    }
    EXPECT_GT(largest, 0.05f) << "the drawn frames are shaken";
    RunFrames(20);
    EXPECT_EQ(hexpop::CameraShake::CurrentOffset(), 0.f);
    EXPECT_EQ(camera->position(), kRest);
    ASSERT_EQ(watcher->seen.size(), 30u);
    for (const engine::Vec3& p : watcher->seen) EXPECT_EQ(p, kRest);
}

TEST_F(CameraShakeTest, ReducedMotionKeepsTheCameraStill) {
    engine::PlayerPrefs::SetInt("reduced-motion", 1);
    hexpop::CameraShake::Kick(0.14f, 0.3f);
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        EXPECT_EQ(camera->position(), kRest);
    }
}

}  // namespace
