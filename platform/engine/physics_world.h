#pragma once
// The engine system behind Physics2D: the registered colliders and a uniform-grid broad phase
// over their world shapes. The grid is rebuilt lazily, at the first query after anything that
// may have moved a collider: any transform change or a change of the collider set at once, an
// edit of a shape field from the next frame on (or at once after Physics2D::SyncTransforms).

#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/physics2d.h"

namespace engine {

class PhysicsWorld final : public EngineSystem {
  public:
    /// The world of the current engine.
    static PhysicsWorld& Current() { return Engine::Current().System<PhysicsWorld>(); }

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    int count() const { return static_cast<int>(colliders_.size()); }
    void ObjectDestroyed(GameObject& object) override;

    /// `direction` must be unit length; `maxDistance` ≥ 0.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float maxDistance, int layerMask);
    void RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, int layerMask,
                    std::vector<RaycastHit2D>& out);
    void OverlapCircle(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& out);

    /// Rebuilds when colliders came or went or any transform changed; edits of shape fields
    /// (radius, size, offset) are noticed once a frame. Queries call it.
    void Refresh();
    /// Rebuilds now when anything at all changed, shape fields included.
    void Sync();
    /// How often the broad phase was rebuilt (for tests and benchmarks).
    long rebuilds() const { return rebuilds_; }

  private:
    /// A collider's shape fields when the grid was built, to notice edits of them.
    struct Params {
        Vec2 offset, size;
        float radius = 0;
        bool operator==(const Params&) const = default;
    };
    struct Entry {
        Collider2D* collider = nullptr;
        ColliderShape shape;
        Params params;
        const Vec2* offset = nullptr;  // the live fields that params copies
        const float* radius = nullptr;
        const Vec2* size = nullptr;
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        int layer = 0;  ///< the collider's object's, kept so a query touches no object
    };

    static void TrackFields(Entry& e);
    bool ShapesEdited() const;
    bool Stale();
    void Rebuild();
    /// Cells the segment [0, maxDistance] of the ray passes, nearest first; `visit(cell, tEnter)`
    /// returns false to stop.
    template <typename Visit>
    void Walk(Vec2 origin, Vec2 direction, float maxDistance, Visit&& visit) const;
    bool TakeCandidate(std::uint32_t entry, int layerMask);

    std::vector<Collider2D*> colliders_;
    bool dirty_ = true;
    std::uint64_t stamp_ = 0;
    std::uint64_t layers_ = 0;  ///< GameObject::LayerChanges() when the entries' layers were read
    long checkedFrame_ = -1;
    long rebuilds_ = 0;

    std::vector<Entry> entries_;                        // one per collider, in registration order
    std::vector<std::uint32_t> large_;                  // entries too big for the grid, tested by every query
    std::vector<std::uint32_t> cellStart_, cellItems_;  // cell c holds items [start[c], start[c+1])
    float originX_ = 0, originY_ = 0, cell_ = 1, invCell_ = 1;
    int nx_ = 0, ny_ = 0;
    std::vector<std::uint32_t> seen_;  // per entry: the last query that tested it
    std::uint32_t query_ = 0;
};

}  // namespace engine
