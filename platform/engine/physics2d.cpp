/*
 * Turns collider components into world-space shapes, runs the exact ray and circle tests on them,
 * and screens the arguments of the public queries before handing them to the PhysicsWorld.
 * Enabling a collider registers it with that world, which calls WorldShape when it rebuilds and
 * then tests its stored copy. Calling Intersect or Bounds on a collider itself computes a fresh
 * shape from the current transform instead. The shape tests need a unit direction: Usable provides
 * it for the queries, while direct callers must pass one.
 */
#include "platform/engine/physics2d.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/physics_world.h"

namespace engine {

namespace {
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Projects p onto the line through a and b and clamps the result to the segment; len is the
// squared length. With a = (0,0), b = (2,0), p = (3,1), t = 6/4 is clamped to 1 and the result is
// 2. A zero-length segment gives the distance to a.
float SegmentDistanceSq(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len = ab.SqrMagnitude();
    float t = len > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len, 0.f, 1.f) : 0.f;
    return (a + ab * t - p).SqrMagnitude();
}

// Solves t² + 2bt + c = 0 for the ray parameter, which has this short form only because d is unit
// length. From (-3,0) along (1,0) at a radius 1 circle around the origin: c = 8, b = -3, disc = 1,
// so t = 3 - 1 = 2.
float CircleIntersect(const ColliderShape& s, Vec2 o, Vec2 d, Vec2& normal) {
    Vec2 m = o - s.center;
    float c = m.SqrMagnitude() - s.radius * s.radius;
    if (c <= 0) {  // starts inside
        normal = -d;
        return 0;
    }
    float b = Vec2::Dot(m, d);
    if (b > 0) return -1;  // outside and pointing away
    float disc = b * b - c;
    if (disc < 0) return -1;
    float t = std::max(0.f, -b - std::sqrt(disc));
    // A zero radius can still be hit by a ray aimed exactly at the centre; dividing by it would
    // spoil the normal.
    normal = s.radius > 0 ? (m + d * t) / s.radius : -d;
    return t;
}

// The box is the parallelogram centre + s·U + r·V, s and r in [-1, 1]: the ray is taken into
// that (s, r) frame, where the test is a plain slab test, and the normal is taken back.
float BoxIntersect(const ColliderShape& s, Vec2 o, Vec2 d, Vec2& normal) {
    // The determinant keeps its sign, so a mirrored box (negative scale on one axis) still gets a
    // correct inverse.
    float det = Cross(s.halfU, s.halfV);
    if (std::fabs(det) < 1e-12f) return -1;         // flat box
    Vec2 rowS = Vec2{s.halfV.y, -s.halfV.x} / det;  // the inverse map's rows; rowS points to +s
    Vec2 rowR = Vec2{-s.halfU.y, s.halfU.x} / det;
    Vec2 m = o - s.center;
    float lo[2] = {Vec2::Dot(rowS, m), Vec2::Dot(rowR, m)};
    // The direction is not normalised again in this frame, so t stays a world distance. For half
    // axes (2,0) and (0,1) and a ray from (-5,0) along (1,0), lo is -2.5 and ld 0.5 on s, giving
    // entry at 3 and exit at 7.
    float ld[2] = {Vec2::Dot(rowS, d), Vec2::Dot(rowR, d)};
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int k = 0; k < 2; ++k) {
        // A ray parallel to this pair of sides either misses outright or is not limited by them;
        // dividing by ld would give infinities or NaN.
        if (std::fabs(ld[k]) < 1e-12f) {
            if (lo[k] < -1 || lo[k] > 1) return -1;
            continue;
        }
        float t1 = (-1 - lo[k]) / ld[k], t2 = (1 - lo[k]) / ld[k];
        if (t1 > t2) std::swap(t1, t2);
        // The side pair entered last is where the ray really gets into the box, so its axis
        // decides the normal.
        if (t1 > tEnter) {
            tEnter = t1;
            axis = k;
        }
        tExit = std::min(tExit, t2);
    }
    if (tEnter > tExit || tExit < 0) return -1;
    if (tEnter <= 0 || axis < 0) {  // starts inside
        normal = -d;
        return 0;
    }
    Vec2 row = axis == 0 ? rowS : rowR;
    // A row of the inverse map is perpendicular to its sides even when the box is skewed, which
    // the half axis itself would not be. A ray moving towards +s enters at s = -1, hence the
    // flipped sign.
    normal = (ld[axis] > 0 ? -row : row).Normalized();
    return tEnter;
}

/// Largest world scale of the affine's x and y axes.
float MaxAxisScale(const Affine& m) {
    return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
}
}  // namespace

// --- shapes ---

Rect ColliderShape::Bounds() const {
    // A box reaches furthest at a corner, where both half axes add up: a unit box turned by 45
    // degrees has two x parts of about 0.354, so ex is about 0.707.
    float ex = kind == Kind::Circle ? radius : std::fabs(halfU.x) + std::fabs(halfV.x);
    float ey = kind == Kind::Circle ? radius : std::fabs(halfU.y) + std::fabs(halfV.y);
    return {center.x - ex, center.y - ey, 2 * ex, 2 * ey};
}

float ColliderShape::Intersect(Vec2 origin, Vec2 direction, Vec2& normal) const {
    return kind == Kind::Circle ? CircleIntersect(*this, origin, direction, normal)
                                : BoxIntersect(*this, origin, direction, normal);
}

bool ColliderShape::OverlapsCircle(Vec2 c, float r) const {
    if (kind == Kind::Circle) {
        float sum = radius + r;
        return (c - center).SqrMagnitude() <= sum * sum;
    }
    // Solves for the circle centre in the box's (s, r) coordinates. A flat box skips this and is
    // still tested by its edges, so it can overlap a circle although rays miss it.
    float det = Cross(halfU, halfV);
    if (std::fabs(det) >= 1e-12f) {
        Vec2 m = c - center;
        float ls = Cross(m, halfV) / det, lr = Cross(halfU, m) / det;
        if (std::fabs(ls) <= 1 && std::fabs(lr) <= 1) return true;  // centre inside
    }
    // The corners run around the outline, so each one and its successor form an edge; another
    // order would test diagonals.
    Vec2 p[4] = {center - halfU - halfV, center + halfU - halfV, center + halfU + halfV,
                 center - halfU + halfV};
    for (int i = 0; i < 4; ++i)
        if (SegmentDistanceSq(c, p[i], p[(i + 1) % 4]) <= r * r) return true;
    return false;
}

// --- colliders ---

void Collider2D::OnEnable() {
    // Each enable passes +1 and each disable -1, so an override that calls only one of the two
    // base methods unbalances the transform's tally.
    PhysicsWorld::Current().Add(*this);
    transform().AddCollidersBelow(1);
}
void Collider2D::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    transform().AddCollidersBelow(-1);
}

ColliderShape CircleCollider2D::WorldShape() const {
    Affine m = transform().localToWorld();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = m.Apply(Vec3{offset}).xy();
    // The circle stays a circle under uneven scale: radius 0.5 scaled by (2, 3) becomes 1.5.
    s.radius = std::fabs(radius) * MaxAxisScale(m);
    return s;
}

ColliderShape BoxCollider2D::WorldShape() const {
    Affine m = transform().localToWorld();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = m.Apply(Vec3{offset}).xy();
    // Rotation and skew are carried by the two vectors, so no angle is stored. Taking the absolute
    // size first makes a negative size act like a positive one.
    s.halfU = m.ApplyVector({std::fabs(size.x) / 2, 0});
    s.halfV = m.ApplyVector({0, std::fabs(size.y) / 2});
    return s;
}

float CircleCollider2D::Intersect(Vec2 origin, Vec2 direction, Vec2& normal) const {
    return WorldShape().Intersect(origin, direction, normal);
}
float BoxCollider2D::Intersect(Vec2 origin, Vec2 direction, Vec2& normal) const {
    return WorldShape().Intersect(origin, direction, normal);
}
Rect CircleCollider2D::Bounds() const { return WorldShape().Bounds(); }
Rect BoxCollider2D::Bounds() const { return WorldShape().Bounds(); }
Vec2 CircleCollider2D::worldCenter() const { return WorldShape().center; }
float CircleCollider2D::worldRadius() const { return WorldShape().radius; }

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

// --- queries ---

namespace Physics2D {
namespace {
// Accepts an infinite distance, which is the default, but no NaN. The direction is normalised in
// place while the distance is left alone, so direction (0,2) with distance 5 reaches 5 units, not
// 10.
bool Usable(Vec2 origin, Vec2& direction, float distance) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || std::isnan(distance) || distance < 0)
        return false;
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y)) return false;
    direction = direction.Normalized();
    return direction != Vec2{};
}
}  // namespace

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    if (!Usable(origin, direction, distance)) return {};
    return PhysicsWorld::Current().Raycast(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (Usable(origin, direction, distance))
        PhysicsWorld::Current().RaycastAll(origin, direction, distance, layerMask, hits);
    return hits;
}

std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    // Unlike a ray's distance, the radius must be finite; zero is allowed and tests a single
    // point.
    if (std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(radius) && radius >= 0)
        PhysicsWorld::Current().OverlapCircle(center, radius, layerMask, found);
    return found;
}

void SyncTransforms() { PhysicsWorld::Current().Sync(); }
int colliderCount() { return PhysicsWorld::Current().count(); }
}  // namespace Physics2D

}  // namespace engine
