// The orthographic camera: which camera is main, and screen ↔ world conversion.

#include "platform/engine/camera.h"
#include "platform/engine/engine_all.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
  protected:
    // Tag and position are set before the component is added, because adding it to an active
    // object wakes it at once.
    Camera* MakeCamera(const char* name, Vec3 at = {}, const char* tag = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (tag) go->set_tag(tag);
        go->transform().set_position(at);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainPrefersTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera("ui");
    EXPECT_EQ(Camera::main(), other);  // any enabled camera when none is tagged
    Camera* main = MakeCamera("main", {}, "MainCamera");
    EXPECT_EQ(Camera::main(), main);
    // Disabling the component and deactivating its object both take a camera out of the choice.
    // First the tagged one goes and the untagged one takes over, then nothing is left and main is
    // null.
    main->set_enabled(false);
    EXPECT_EQ(Camera::main(), other);
    other->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenCornersMapToTheViewAroundTheCamera) {
    Camera* cam = MakeCamera("main", {1, 2, -10});
    // The size is half the view height, so half the width is 9.6 × 1080 / 1920 = 5.4. The corners
    // checked below are those offsets from the camera at (1, 2).
    cam->orthographicSize = 9.6f;  // the default screen is 1080 × 1920
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.f / 1920.f);
    Vec3 centre = cam->ScreenToWorldPoint({540, 960, 0});
    EXPECT_FLOAT_EQ(centre.x, 1);
    EXPECT_FLOAT_EQ(centre.y, 2);
    EXPECT_FLOAT_EQ(centre.z, -10);  // on the camera's plane
    Vec3 topRight = cam->ScreenToWorldPoint({1080, 1920, 0});
    EXPECT_NEAR(topRight.x, 1 + 5.4f, 1e-4f);
    EXPECT_NEAR(topRight.y, 2 + 9.6f, 1e-4f);
    Vec3 bottomLeft = cam->ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(bottomLeft.x, 1 - 5.4f, 1e-4f);
    EXPECT_NEAR(bottomLeft.y, 2 - 9.6f, 1e-4f);
}

TEST_F(CameraTest, ScreenToWorldToScreenRoundTrips) {
    engine_->device().screenWidth = 800;  // a window of another shape
    engine_->device().screenHeight = 600;
    Camera* cam = MakeCamera("main", {-3, 7, -10});
    cam->orthographicSize = 4;
    cam->transform().set_rotation(30);
    // The last point lies outside the window and has a depth of 5, so the conversions must neither
    // clamp to the screen nor drop z.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{800, 600, 0}, Vec3{123.5f, 456.25f, 0}, Vec3{-50, 700, 5}}) {
        Vec3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_NEAR(back.z, p.z, 1e-4f);
    }
    // Turned 30°, the screen's right edge centre lies along the camera's turned x axis.
    Vec3 right = cam->ScreenToWorldPoint({800, 300, 0});
    // Half the view width is 4 × 800 / 600, about 5.33 units. Turned by 30° around (-3, 7), that
    // ends near (1.62, 9.67).
    Vec2 expected = Vec2{-3, 7} + mathf::Rotate({4.f * 800 / 600, 0}, 30);
    EXPECT_NEAR(right.x, expected.x, 1e-4f);
    EXPECT_NEAR(right.y, expected.y, 1e-4f);
}

TEST_F(CameraTest, DegenerateViewDoesNotBlowUp) {
    Camera* cam = MakeCamera("main", {2, 3});
    cam->orthographicSize = 0;
    Vec3 w = cam->ScreenToWorldPoint({10, 10, 0});
    // With a size of 0 the view has no extent, so a screen point collapses onto the camera's own
    // position.
    EXPECT_EQ(w, (Vec3{2, 3, 0}));
    engine_->device().screenHeight = 0;
    cam->orthographicSize = 5;
    // Width over a zero height has no value, so the aspect falls back to 1 and the world-to-screen
    // result stays finite.
    EXPECT_FLOAT_EQ(cam->aspect(), 1);
    EXPECT_TRUE(std::isfinite(cam->WorldToScreenPoint({1, 1, 0}).x));
}

}  // namespace
