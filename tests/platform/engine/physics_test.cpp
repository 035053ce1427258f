// Ray casts and overlaps against circle and box colliders.

#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/engine_all.h"
#include "platform/engine/physics2d.h"
#include "platform/engine/physics_world.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

class PhysicsTest : public testing_support::EngineTest {
  protected:
    CircleCollider2D* Circle(const std::string& name, Vec2 at, float radius = 0.5f,
                             Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // This sets the world position, so a parent does not shift the spot the caller asked for.
        go->transform().set_position(Vec3{at});
        auto* c = go->AddComponent<CircleCollider2D>();
        // Changed after the collider woke, yet the first query sees it, because no query has run
        // since the collider was added.
        c->radius = radius;
        return c;
    }
    BoxCollider2D* Box(const std::string& name, Vec2 at, Vec2 size, float degrees = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().set_position(Vec3{at});
        go->transform().set_rotation(degrees);
        auto* b = go->AddComponent<BoxCollider2D>();
        b->size = size;
        return b;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.gameObject()->name());
        return out;
    }
};

TEST_F(PhysicsTest, RaycastFindsNearestAndRaycastAllSortsNearestFirst) {
    Circle("far", {0, 9});
    Circle("near", {0, 3});
    Circle("mid", {0, 6});
    Circle("aside", {3, 6});

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 5});  // direction is normalised internally
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "near");
    // The ball's centre is 3 away and its radius is 0.5, so the ray enters at 2.5. Measured in
    // lengths of (0, 5) the same point would be at 0.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, -1.f, 1e-5f);
    EXPECT_EQ(hit.transform(), &hit.gameObject()->transform());

    auto all = Physics2D::RaycastAll({0, 0}, {0, 1});
    EXPECT_EQ(Names(all), (std::vector<std::string>{"near", "mid", "far"}));
    EXPECT_NEAR(all[1].distance, 5.5f, 1e-5f);
}

TEST_F(PhysicsTest, ExcludedCollidersAreSkippedForTheOneBehind) {
    struct Case {
        const char* what;
        std::function<void(CircleCollider2D&)> exclude;
        // The last row alone replaces this mask. The default one leaves out the ignore-raycast
        // layer, as the first row shows.
        int mask = Physics2D::kDefaultRaycastLayers;
    };
    const Case cases[] = {
        {"ignore-raycast layer", [](CircleCollider2D& c) { c.gameObject().set_layer(kIgnoreRaycastLayer); }},
        {"disabled collider", [](CircleCollider2D& c) { c.set_enabled(false); }},
        {"inactive object", [](CircleCollider2D& c) { c.gameObject().SetActive(false); }},
        {"inactive parent",
         [](CircleCollider2D& c) { c.transform().parent()->gameObject().SetActive(false); }},
        {"layer outside a custom mask", [](CircleCollider2D& c) { c.gameObject().set_layer(5); }, 1 << 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GameObject* parent = GameObject::Create("parent");
        CircleCollider2D* front = Circle("front", {0, 2}, 0.5f, &parent->transform());
        Circle("back", {0, 5});
        // Checked before the exclusion, so a row cannot pass merely because the front ball was
        // never in the way.
        ASSERT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, Physics2D::kInfinity, k.mask).gameObject()->name(),
                  "front");
        k.exclude(*front);
        auto all = Physics2D::RaycastAll({0, 0}, {0, 1}, Physics2D::kInfinity, k.mask);
        EXPECT_EQ(Names(all), (std::vector<std::string>{"back"}));
        EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, Physics2D::kInfinity, k.mask).gameObject()->name(),
                  "back");
        // The circle sits on the front ball's centre, so overlaps must follow the same exclusions
        // as rays.
        EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 2}, 0.1f, k.mask).empty());
        // Each row puts its balls in the same places, so the old ones have to go first. The count
        // after the loop shows that excluded colliders were removed as well.
        engine_->DestroySceneObjects();
    }
    EXPECT_EQ(Physics2D::colliderCount(), 0);
}

TEST_F(PhysicsTest, ReenabledAndCopiedCollidersTakePart) {
    CircleCollider2D* c = Circle("ball", {0, 2});
    c->set_enabled(false);
    c->set_enabled(true);
    Instantiate(c->gameObject(), Vec3{0, 6});
    // Two entries, one for each ball: switching the first off and on must not register it twice.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, 1})), (std::vector<std::string>{"ball", "ball"}));
    Destroy(&c->gameObject());
    // Destruction waits for the end of the frame. After it just the copy at (0, 6) is left,
    // entered at 6 - 0.5 = 5.5.
    RunFrames(1);
    auto all = Physics2D::RaycastAll({0, 0}, {0, 1});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NEAR(all[0].distance, 5.5f, 1e-5f);
}

TEST_F(PhysicsTest, DistanceLimitIsInclusiveAndCutsRaycastAll) {
    Circle("a", {0, 3});  // entered at 2.5
    Circle("b", {0, 8});  // entered at 7.5
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 2.4f));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}, 2.5f));
    // The limit of 7 lies between the two entry distances, so b is cut off. A negative limit
    // leaves nothing at all.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {0, 1}, 7).size(), 1u);
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 1}, -1).empty());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));  // no direction, no hit
    // A NaN origin must count as a miss, as comparisons with NaN are false and could otherwise
    // slip through a range check.
    EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {0, 1}));
}

TEST_F(PhysicsTest, RayStartingInsideHitsAtDistanceZero) {
    Circle("ball", {0, 0}, 1);
    Box("wall", {5, 0}, {2, 2});
    // The first origin is inside the ball of radius 1, the second inside the wall, which covers x
    // from 4 to 6 and y from -1 to 1.
    for (Vec2 origin : {Vec2{0.3f, 0.2f}, Vec2{5.5f, -0.5f}}) {
        RaycastHit2D hit = Physics2D::Raycast(origin, {1, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.distance, 0.f);
        EXPECT_EQ(hit.point, origin);
        // No surface is crossed on the way in, so the normal is the ray's direction reversed.
        EXPECT_NEAR(hit.normal.x, -1.f, 1e-5f);
    }
}

TEST_F(PhysicsTest, BoxHitNormalFacesTheRayAndFollowsRotation) {
    struct Case {
        Vec2 origin, direction;
        float degrees;
        float distance;
        Vec2 normal;
    };
    // About 0.707, the size of each component of a unit vector along a diagonal.
    const float s = std::sqrt(0.5f);
    // The half sizes are 1 and 0.5, so a ray from 5 away travels 4 to a side and 4.5 to the top or
    // bottom. In the 45° row the start is 5√2 from the centre and the ray follows the long axis,
    // so it stops 1 short of that.
    const Case cases[] = {
        {{-5, 0}, {1, 0}, 0, 4, {-1, 0}},     // left face
        {{5, 0}, {-1, 0}, 0, 4, {1, 0}},      // right face
        {{0, 5}, {0, -1}, 0, 4.5f, {0, 1}},   // top face (box is 2 × 1)
        {{0, -5}, {0, 1}, 0, 4.5f, {0, -1}},  // bottom face
        // Turned 90°: the long side stands up, so a ray from the left meets it half a unit out.
        {{-5, 0}, {1, 0}, 90, 4.5f, {-1, 0}},
        // Turned 45°: a ray from below left meets the face whose outward normal points that way.
        {{-5, -5}, {1, 1}, 45, 5 * std::sqrt(2.f) - 1, {-s, -s}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.degrees);
        BoxCollider2D* box = Box("box", {0, 0}, {2, 1}, k.degrees);
        RaycastHit2D hit = Physics2D::Raycast(k.origin, k.direction);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider, box);
        EXPECT_NEAR(hit.distance, k.distance, 1e-4f);
        EXPECT_NEAR(hit.normal.x, k.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, k.normal.y, 1e-4f);
        // The boxes all stand at the origin, so the last one must be gone before the next is
        // tested.
        engine_->DestroySceneObjects();
    }
}

TEST_F(PhysicsTest, CircleRadiusFollowsTheLargerWorldScale) {
    GameObject* board = GameObject::Create("board");
    board->transform().set_localScale({2, 3, 1});
    CircleCollider2D* c = Circle("ball", {0, 0}, 0.5f, &board->transform());
    c->transform().set_localPosition({0, 2});  // world (0, 6)
    // The offset is scaled along with the object: 1 × 2 moves the centre to x = 2.
    c->offset = {1, 0};                        // world centre (2, 6)
    // A circle stays a circle under uneven scale: the larger factor wins, 0.5 × 3 = 1.5. The ray
    // below therefore enters at 6 - 1.5 = 4.5.
    EXPECT_NEAR(c->worldRadius(), 1.5f, 1e-5f);
    EXPECT_NEAR(c->worldCenter().x, 2.f, 1e-5f);
    RaycastHit2D hit = Physics2D::Raycast({2, 0}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
}

TEST_F(PhysicsTest, QueriesSeeMovesAtOnceAndShapeEditsNextFrameOrAfterASync) {
    GameObject* board = GameObject::Create("board");
    CircleCollider2D* c = Circle("ball", {0, 3}, 0.5f, &board->transform());
    ASSERT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}));
    board->transform().set_localPosition({4, 0});  // the parent moves: no ray up the middle now
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    EXPECT_TRUE(Physics2D::Raycast({4, 0}, {0, 1}));
    // The centre is at (4, 3) by now, so a radius of 5 covers x from -1 to 9, which includes the
    // line the next ray takes.
    c->radius = 5;  // a bigger ball reaches the middle again, from the next frame
    RunFrames(1);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}));
    c->offset = {0, 100};
    // Picks up the edited offset without waiting for a frame. The centre is then at (4, 103), and
    // less the radius of 5 that gives a distance of 98.
    Physics2D::SyncTransforms();
    EXPECT_NEAR(Physics2D::Raycast({4, 0}, {0, 1}).distance, 98.f, 1e-3f);
    Box("wall", {0, 20}, {1, 1})->size = {10, 1};  // set before any query: seen at once
    // The ray at x = 4.5 meets the wall only at its new width of 10, which reaches x = 5; at width
    // 1 it would pass by and hit the ball behind.
    EXPECT_EQ(Physics2D::Raycast({4.5f, 0}, {0, 1}).gameObject()->name(), "wall");

    // Nothing changed: the broad phase is not rebuilt.
    long before = PhysicsWorld::Current().rebuilds();
    for (int i = 0; i < 5; ++i) Physics2D::Raycast({0, 0}, {0, 1});
    EXPECT_EQ(PhysicsWorld::Current().rebuilds(), before);
}

TEST_F(PhysicsTest, TriggersAreHit) {
    // The trigger flag does not take a collider out of ray casts; callers that want to ignore
    // triggers must check it themselves.
    Circle("sensor", {0, 2})->isTrigger = true;
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}));
}

TEST_F(PhysicsTest, OverlapCircleFindsCirclesAndBoxesNearestFirst) {
    Circle("ball", {0, 0}, 0.5f);
    Box("wall", {3, 0}, {1, 10});
    Box("tilted", {0, 5}, {1, 1}, 45);  // corner reaches down to y ≈ 4.29
    Circle("far", {20, 20});
    auto names = [](const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    // The ball's edge is 0.9 from this centre and the wall's face 1.1, so both are within 1.2 and
    // the ball comes first.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({1.4f, 0}, 1.2f)),
              (std::vector<std::string>{"ball", "wall"}));
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({0, 4}, 0.3f)), (std::vector<std::string>{"tilted"}));
    // The circle's bounds overlap those of the turned box, which reach x ≈ 0.707 and y ≈ 4.293, so
    // comparing bounds alone would wrongly report it.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.8f, 4.2f}, 0.1f).empty());  // beside the corner
    // The nearest edge is 0.1 away and the circle's radius only 0.01, so this succeeds only if
    // being inside counts.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({3, 4.9f}, 0.01f)),
              (std::vector<std::string>{"wall"}));  // inside
    // A cell index worked out from 1e30 does not fit an int, so such a query has to end empty
    // without relying on that conversion.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({1e30f, 0}, 1).empty());
}

// The broad phase must give exactly what testing every collider would give.
TEST_F(PhysicsTest, GridAgreesWithTestingEveryCollider) {
    // The fixed seed gives the same layout and rays each time, so a failing index can be
    // reproduced.
    Rng rng(7);
    std::vector<Collider2D*> all;
    for (int row = 0; row < 40; ++row)
        for (int col = 0; col < 11; ++col) {
            // Leaves out about three places in ten, so that some rays slip through gaps and reach
            // what lies behind.
            if (rng.value() < 0.3f) continue;
            // Odd rows shift by half the 0.9 spacing, which staggers the balls. With radii up to
            // 0.6, neighbours may also overlap.
            float x = -4.5f + col * 0.9f + (row % 2) * 0.45f;
            all.push_back(Circle("ball", {x, 8 - row * 0.78f}, rng.Range(0.3f, 0.6f)));
        }
    all.push_back(Box("left", {-5.5f, -10}, {1, 60}));
    all.push_back(Box("right", {5.5f, -10}, {1, 60}, 3));
    all.push_back(Box("floor", {0, -40}, {400, 1}));  // spans too many cells: tested by every query
    all.push_back(Circle("lonely", {30, -60}, 2));
    for (int i = 0; i < 400; ++i) {
        Vec2 origin{rng.Range(-6.f, 6.f), rng.Range(-45.f, 10.f)};
        float angle = rng.Range(0.f, 360.f);
        Vec2 dir = mathf::Rotate({1, 0}, angle);
        // Every third ray is unlimited and the others stop somewhere within 30 units, so the
        // search is tested with early ends too.
        float limit = i % 3 == 0 ? Physics2D::kInfinity : rng.Range(0.f, 30.f);
        Collider2D* want = nullptr;
        float wantT = limit;
        int wantCount = 0;
        for (Collider2D* c : all) {
            Vec2 n;
            float t = c->Intersect(origin, dir, n);
            // Intersect reports a miss as a negative distance. A hit exactly at the limit is kept,
            // matching the inclusive limit of Raycast.
            if (t < 0 || t > limit) continue;
            ++wantCount;
            // wantT starts at the limit, so without the check for a missing want a first hit
            // exactly at the limit would be lost.
            if (!want || t < wantT) {
                want = c;
                wantT = t;
            }
        }
        RaycastHit2D hit = Physics2D::Raycast(origin, dir, limit);
        SCOPED_TRACE(i);
        ASSERT_EQ(static_cast<bool>(hit), want != nullptr);
        if (want) {
            // Distances are compared rather than colliders, because a ray that starts inside two
            // overlapping balls meets both at 0 and either is a fair answer.
            EXPECT_NEAR(hit.distance, wantT, 1e-4f);
        }
        // The count catches colliders the grid misses, and also ones reported twice because they
        // lie in several cells.
        EXPECT_EQ(static_cast<int>(Physics2D::RaycastAll(origin, dir, limit).size()), wantCount);
    }
}

}  // namespace
