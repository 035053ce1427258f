// Transforms (world values and re-parenting) and scene loading.

#include <gtest/gtest.h>

#include "platform/engine/engine_all.h"
#include "platform/engine/tween.h"
#include "tests/support/support.h"

using namespace engine;

namespace {
// Compares each axis separately, so a failure shows which one is off. The tolerance absorbs the
// float error of going through rotations and back.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

class TransformTest : public testing_support::EngineTest {};

// The child's offset is scaled, then turned, then moved: (1, 0) becomes (2, 0), then (0, 2) after
// the 90° turn, and (1, 4) once the parent's position is added. Another order of steps would give
// a different point.
TEST_F(TransformTest, ComposesParentRotationAndScale) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().set_position({1, 2, 0});
    parent->transform().set_localRotation(90);
    parent->transform().set_localScale({2, 2, 1});
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->transform().set_localPosition({1, 0, 0});
    ExpectNear(child->transform().position(), {1, 4, 0});
    EXPECT_NEAR(child->transform().rotation(), 90, 1e-4f);
    ExpectNear(child->transform().lossyScale(), {2, 2, 1});
}

// The item starts at (5, -3) + 0.5 × (2, 2) = (6, -2). The new parent differs in position,
// rotation, scale and depth, so keeping the world position requires new local values.
TEST_F(TransformTest, ReparentingKeepsTheWorldPosition) {
    GameObject* a = GameObject::Create("a");
    a->transform().set_position({5, -3, 0});
    a->transform().set_localScale({0.5f, 0.5f, 1});
    GameObject* b = GameObject::Create("b");
    b->transform().set_position({-2, 7, 1});
    b->transform().set_localRotation(30);
    GameObject* item = GameObject::Create("item", &a->transform());
    item->transform().set_localPosition({2, 2, 0});
    Vec3 before = item->transform().position();

    item->transform().SetParent(&b->transform());
    ExpectNear(item->transform().position(), before);
    // The 0.5 once came from the old parent. The new one has scale 1, so the item's own local
    // scale must take it over.
    ExpectNear(item->transform().lossyScale(), {0.5f, 0.5f, 1});
    item->transform().SetParent(nullptr);
    ExpectNear(item->transform().position(), before);

    // The item has no parent at this point, so its local position equals its world position, and
    // that is why it can be compared with the earlier world value. Under the turned parent the
    // world position now changes.
    item->transform().SetParent(&b->transform(), false);  // keeps local values instead
    ExpectNear(item->transform().localPosition(), before);
}

// Accepting the call would make a loop in the hierarchy, and walking up the parents would not end.
// The request is ignored and both existing links stay as they were.
TEST_F(TransformTest, RefusesToParentUnderItsOwnChild) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

// Rotation is measured counter-clockwise from the default up axis, so pointing up along +x is a
// quarter turn clockwise, -90°.
TEST_F(TransformTest, UpAxisFollowsADirection) {
    GameObject* glow = GameObject::Create("Glow");
    glow->transform().set_up({1, 0});
    EXPECT_NEAR(glow->transform().rotation(), -90, 1e-3f);
    EXPECT_NEAR(glow->transform().up().x, 1, 1e-4f);
}

class SceneTest : public testing_support::EngineTest {
  protected:
    // Registers the two scenes but loads neither. The builders count their runs and leave a named
    // root object, so tests can tell whether a scene was built and whether its objects are still
    // there. They capture the fixture and must not run after it is gone.
    SceneTest() {
        SceneManager::AddScene(0, "Loading", [this] {
            ++built[0];
            GameObject::Create("loading-root");
        });
        SceneManager::AddScene(1, "Main", [this] {
            ++built[1];
            GameObject::Create("main-root");
        });
    }
    int built[2] = {0, 0};
};

TEST_F(SceneTest, LoadsByIndexAndNameAtTheEndOfTheFrame) {
    SceneManager::LoadScene(0);
    // Loading is only requested so far. Building at once could destroy the objects of the very
    // code that asked for the load.
    EXPECT_EQ(built[0], 0);
    RunFrames(1);
    EXPECT_EQ(built[0], 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading");
    SceneManager::LoadScene("Main");
    RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    // Loading a scene replaces the previous one, so the first root must be gone while the second
    // exists.
    EXPECT_EQ(GameObject::Find("loading-root"), nullptr);
    EXPECT_NE(GameObject::Find("main-root"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadWaitsForActivationAndReportsProgress) {
    SceneManager::LoadScene(0);
    RunFrames(1);
    // Created while the first scene is active, so without the call below it would go away together
    // with loading-root.
    GameObject* keeper = GameObject::Create("sound-manager");
    DontDestroyOnLoad(keeper);

    auto op = SceneManager::LoadSceneAsync("Main");
    op->allowSceneActivation = false;
    RunFrames(10);
    // Progress stops at 0.9 while activation is held back, however many frames pass. Code waiting
    // for 1 or isDone before allowing activation would wait forever.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(built[1], 0);

    bool completed = false;
    auto sub = op->completed.Subscribe([&] { completed = true; });
    op->allowSceneActivation = true;
    // One frame after permission, the operation is done, its event has fired, progress is 1 and
    // the scene has been built exactly once.
    RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_EQ(built[1], 1);
    EXPECT_NE(GameObject::Find("sound-manager"), nullptr) << "persistent objects survive";
    EXPECT_EQ(GameObject::Find("loading-root"), nullptr);
}

TEST_F(SceneTest, UnknownSceneNameIsLoggedAndIgnored) {
    std::string logged;
    // The sink captures a local string, so it has to be removed before the test returns. The line
    // arrives as a view and is copied to remain readable after the call.
    Debug::SetSink([&](LogLevel, std::string_view line) { logged = std::string(line); });
    SceneManager::LoadScene("Nowhere");
    RunFrames(1);
    Debug::SetSink(nullptr);
    EXPECT_NE(logged.find("Nowhere"), std::string::npos);
    // No scene was loaded before, so the failed request must leave the active scene invalid.
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
}

TEST_F(SceneTest, TweensBoundToNoObjectEndWithTheirScene) {
    SceneManager::LoadScene(0);
    RunFrames(1);
    float value = 0;
    // Runs for 5 seconds, so after a few frames only the scene change can have ended it. Its
    // callbacks refer to a local variable, and no object is linked to it whose destruction could
    // stop it.
    auto tween = DOTween::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 5.f);
    RunFrames(2);
    ASSERT_TRUE(tween.IsActive());
    SceneManager::LoadScene(1);
    RunFrames(1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(SceneTest, AnEngineGoingAwayWithABackgroundLoadPendingIsClean) {
    // Holds the operation and a subscription to it whose callback releases the operation. Members
    // are destroyed in reverse order, so the subscription goes before the operation it was made
    // on.
    struct Waiter : Cloneable<Waiter> {
        AsyncOperationPtr op;
        Subscription done;
        void Start() override {
            op = SceneManager::LoadSceneAsync("Main");
            op->allowSceneActivation = false;
            done = op->completed.Subscribe([this] { op.reset(); });
        }
    };
    SceneManager::LoadScene(0);
    RunFrames(1);
    GameObject::Create("fader")->AddComponent<Waiter>();
    // Gives Start time to run, so the load is pending with activation held back when the engine is
    // destroyed.
    RunFrames(5);
    // There is nothing to compare afterwards: the test passes if tearing down the engine with the
    // load still pending does not crash.
    engine_.reset();  // must not touch the destroyed component or its operation
}
