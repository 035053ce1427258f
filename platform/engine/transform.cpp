/*
 * Keeps a tree of transforms whose nodes store position, rotation in degrees and scale relative to
 * their parent. World values are computed by walking up the parents on each call, and the world
 * setters convert back to local ones through the parent. Detach and SetParent keep the parent
 * pointer, the parent's child list and the collidersBelow_ counts of the ancestors in step.
 */
#include "platform/engine/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"

namespace engine {

// The product applies o first, then this one. Depth only adds up; it is neither scaled nor
// rotated.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    Affine r;
    if (std::fabs(det) < 1e-12f) {  // a zero scale collapses the space; keep translation only
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset is undone after the inverse scale and rotation: with scale 2 and tx 6, r.a is 0.5
    // and r.tx is -3, so 10 maps back to 2.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Affine Affine::TRS(Vec3 p, float degrees, Vec3 s) {
    float cs = 1, sn = 0;
    if (degrees != 0) {
        cs = std::cos(degrees * mathf::Deg2Rad);
        sn = std::sin(degrees * mathf::Deg2Rad);
    }
    Affine m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = p.x;
    m.ty = p.y;
    m.tz = p.z;
    return m;
}

Affine Transform::localToWorld() const {
    Affine local = Affine::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->localToWorld().Apply(localPosition_) : localPosition_;
}

void Transform::set_position(Vec3 world) {
    localPosition_ = parent_ ? parent_->localToWorld().Inverse().Apply(world) : world;
    Touched();
}

// Angles are summed without wrapping, so 350 under a parent at 20 gives 370.
float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::set_rotation(float degrees) {
    localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
    Touched();
}

// The walk starts at this node, so its count covers its own colliders as well as those of its
// descendants.
void Transform::AddCollidersBelow(int delta) {
    for (Transform* t = this; t; t = t->parent_) t->collidersBelow_ += delta;
    ++changeStamp_;
}

// Multiplies axis by axis and ignores rotation: a child turned by 90 degrees under a parent scaled
// (2, 1) still reports (2, 1).
Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vec3::Scale(parent_->lossyScale(), localScale_);
}

Vec2 Transform::up() const { return mathf::Rotate({0, 1}, rotation()); }

void Transform::set_up(Vec2 direction) {
    if (direction.SqrMagnitude() < 1e-12f) return;
    // atan2 measures from the x axis but up is the y axis, hence the 90: direction (1, 0) gives a
    // rotation of -90.
    set_rotation(std::atan2(direction.y, direction.x) * mathf::Rad2Deg - 90.f);
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Must run while parent_ is still set, since the walk up the old ancestors starts there.
    if (collidersBelow_ > 0)
        for (Transform* t = parent_; t; t = t->parent_) t->collidersBelow_ -= collidersBelow_;
    parent_ = nullptr;
    Touched();
    HierarchyChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
    // The active state and world values depend on the old ancestors, so they are read before
    // Detach.
    bool wasActive = gameObject_.activeInHierarchy();
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (collidersBelow_ > 0)
        for (Transform* t = parent_; t; t = t->parent_) t->collidersBelow_ += collidersBelow_;
    Touched();
    HierarchyChanged();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        // Scale is divided by the new parent's: world 6 under a parent of 2 becomes local 3. An
        // axis where the parent is about zero keeps the world value.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    gameObject_.HierarchyActiveChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The node is already removed, so index counts places among the others: in A, B, C, moving A
    // to 2 gives B, C, A, and SetAsLastSibling's 3 is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    HierarchyChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// Each path segment picks the first living direct child of that name, without going back to try a
// later namesake. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : node->children_)
            if (child->gameObject_.name() == name && !child->gameObject_.destroyed()) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        node = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return node == this ? nullptr : const_cast<Transform*>(node);
}

// A node counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace engine
