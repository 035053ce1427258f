/*
 * Answers ray casts and circle overlaps against registered colliders through a uniform grid laid
 * over their world bounds. Adding or removing a collider just edits the list and raises dirty_;
 * the next query calls Refresh, which rebuilds when colliders, transforms or shape fields changed.
 * Rebuild copies shapes into entries_, and a query then takes candidates from large_ and from the
 * grid cells it reaches, with seen_ stopping an entry listed in several cells from being tested
 * twice. Entries keep raw pointers into colliders, so staleness must be settled before entries_ is
 * used.
 */
#include "platform/engine/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"

namespace engine {

namespace {
constexpr int kMaxCellsPerAxis = 512;
// Caps the total at 65536 cells, so both axes cannot reach 512 together (that would be 262144).
constexpr std::size_t kMaxCells = 1u << 16;
constexpr long kLargeEntryCells = 256;  // an entry covering more cells is tested by every query
constexpr float kInf = std::numeric_limits<float>::infinity();
}  // namespace

void PhysicsWorld::Add(Collider2D& c) {
    if (c.slot_.index >= 0) return;
    c.slot_.index = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    dirty_ = true;
}

// Removes in constant time by moving the last collider into the gap: taking index 1 out of four
// moves index 3 to 1. The slot is reset last because the removed collider may itself be the one at
// the back. Until the next Rebuild, entries_ still points at it, and dirty_ keeps that entry from
// being read.
void PhysicsWorld::Remove(Collider2D& c) {
    int i = c.slot_.index;
    if (i < 0 || i >= count() || colliders_[i] != &c) return;
    colliders_[i] = colliders_.back();
    colliders_[i]->slot_.index = i;
    colliders_.pop_back();
    c.slot_.index = -1;
    dirty_ = true;
}

void PhysicsWorld::ObjectDestroyed(GameObject& object) {
    // A subclass that forgot to call the base OnDisable must not leave a dangling collider.
    for (auto& component : object.components())
        if (auto* c = dynamic_cast<Collider2D*>(component.get())) Remove(*c);
}

// Keeps pointers to the live shape fields beside a copy of their values, so ShapesEdited can
// compare them without virtual calls. A field the shape lacks is a null pointer and is skipped
// there.
void PhysicsWorld::TrackFields(Entry& e) {
    e.offset = &e.collider->offset;
    e.radius = e.collider->radiusField();
    e.size = e.collider->sizeField();
    e.params.offset = *e.offset;
    e.params.radius = e.radius ? *e.radius : 0;
    e.params.size = e.size ? *e.size : Vec2{};
}

bool PhysicsWorld::ShapesEdited() const {
    for (const Entry& e : entries_) {
        if (!(*e.offset == e.params.offset)) return true;
        if (e.radius && *e.radius != e.params.radius) return true;
        if (e.size && !(*e.size == e.params.size)) return true;
    }
    return false;
}

bool PhysicsWorld::Stale() {
    // Must come before ShapesEdited, which reads through pointers into colliders that may have
    // been removed since the last build.
    if (dirty_ || stamp_ != Transform::changeStamp()) return true;
    // Shape fields are plain members, so their edits are looked for once a frame (a full pass
    // per query would cost more than the ray cast itself).
    long frame = Engine::Current().time().frameCount;
    // A radius edited after the first query of frame 10 is therefore noticed by the first query of
    // frame 11, unless something else forces a rebuild sooner.
    if (frame == checkedFrame_) return false;
    checkedFrame_ = frame;
    return ShapesEdited();
}

void PhysicsWorld::Refresh() {
    if (Stale()) Rebuild();
    // A layer change leaves the geometry valid, so the layers are re-read without rebuilding the
    // grid. After a Rebuild this is already up to date.
    if (layers_ != GameObject::LayerChanges()) {
        for (Entry& e : entries_) e.layer = e.collider->gameObject().layer();
        layers_ = GameObject::LayerChanges();
    }
}

// Skips the once-a-frame limit of Stale, so field edits made earlier in the same frame are picked
// up.
void PhysicsWorld::Sync() {
    if (dirty_ || stamp_ != Transform::changeStamp() || ShapesEdited()) Rebuild();
}

void PhysicsWorld::Rebuild() {
    ++rebuilds_;
    dirty_ = false;
    stamp_ = Transform::changeStamp();
    checkedFrame_ = Engine::Current().time().frameCount;
    entries_.clear();
    large_.clear();
    layers_ = GameObject::LayerChanges();
    entries_.reserve(colliders_.size());
    float minX = kInf, minY = kInf, maxX = -kInf, maxY = -kInf;
    std::vector<float> extents;
    extents.reserve(colliders_.size());
    for (Collider2D* c : colliders_) {
        Entry e;
        e.collider = c;
        e.layer = c->gameObject().layer();
        e.shape = c->WorldShape();
        TrackFields(e);
        Rect b = e.shape.Bounds();
        e.minX = b.x;
        e.minY = b.y;
        e.maxX = b.x + b.width;
        e.maxY = b.y + b.height;
        bool finite =
            std::isfinite(e.minX) && std::isfinite(e.minY) && std::isfinite(e.maxX) && std::isfinite(e.maxY);
        // The entry stays in entries_ but joins neither large_ nor a cell. Leaving it out of the
        // overall bounds also keeps one infinite shape from making the grid's span infinite.
        if (!finite) e.minX = e.minY = e.maxX = e.maxY = std::nanf("");  // never a candidate
        if (finite) {
            minX = std::min(minX, e.minX);
            minY = std::min(minY, e.minY);
            maxX = std::max(maxX, e.maxX);
            maxY = std::max(maxY, e.maxY);
            extents.push_back(std::max(b.width, b.height));
        }
        entries_.push_back(e);
    }
    // Entry indices have just changed meaning, so old marks are dropped. Zero means not yet
    // tested, and NextQuery moves query_ to 1 before the first test.
    seen_.assign(entries_.size(), 0);
    query_ = 0;
    // A zero nx_ tells Walk and OverlapCircle that there is no grid, which is how it stays when no
    // collider has finite bounds.
    nx_ = ny_ = 0;
    cellStart_.clear();
    cellItems_.clear();
    if (extents.empty()) return;

    // Cells about the size of a typical collider (the median), coarser when the world is wide.
    std::nth_element(extents.begin(), extents.begin() + extents.size() / 2, extents.end());
    // The small minimum keeps the span and cell size above zero when all colliders are points or
    // share a line.
    float spanX = std::max(maxX - minX, 1e-3f), spanY = std::max(maxY - minY, 1e-3f);
    float cell =
        std::max({extents[extents.size() / 2], spanX / kMaxCellsPerAxis, spanY / kMaxCellsPerAxis, 1e-3f});
    // With a 1000 by 1000 span and a median of 1, the cell starts at 1.953 (513 cells per axis),
    // grows to 2.93 (342) and stops at 4.39, where 228 × 228 = 51984 fits the cap.
    while (static_cast<std::size_t>(spanX / cell + 1) * static_cast<std::size_t>(spanY / cell + 1) >
           kMaxCells)
        cell *= 1.5f;
    cell_ = cell;
    invCell_ = 1 / cell;
    originX_ = minX;
    originY_ = minY;
    nx_ = std::clamp(static_cast<int>(spanX * invCell_) + 1, 1, kMaxCellsPerAxis);
    ny_ = std::clamp(static_cast<int>(spanY * invCell_) + 1, 1, kMaxCellsPerAxis);

    // Gives the inclusive block of cells that an entry's bounds touch. Both passes below must use
    // the same ranges, or the counts would not match the items written.
    auto cellRange = [&](const Entry& e, int& x0, int& y0, int& x1, int& y1) {
        x0 = std::clamp(static_cast<int>((e.minX - originX_) * invCell_), 0, nx_ - 1);
        y0 = std::clamp(static_cast<int>((e.minY - originY_) * invCell_), 0, ny_ - 1);
        x1 = std::clamp(static_cast<int>((e.maxX - originX_) * invCell_), 0, nx_ - 1);
        y1 = std::clamp(static_cast<int>((e.maxY - originY_) * invCell_), 0, ny_ - 1);
    };
    cellStart_.assign(static_cast<std::size_t>(nx_) * ny_ + 1, 0);
    std::vector<char> inGrid(entries_.size(), 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (std::isnan(e.minX)) continue;
        int x0, y0, x1, y1;
        cellRange(e, x0, y0, x1, y1);
        // A 16 by 16 block (256 cells) still goes into the grid; 17 by 16 goes to large_.
        if (static_cast<long>(x1 - x0 + 1) * (y1 - y0 + 1) > kLargeEntryCells) {
            large_.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        inGrid[i] = 1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ++cellStart_[static_cast<std::size_t>(y) * nx_ + x + 1];
    }
    // Counts were stored one place late, so the running sum turns them into start offsets: cells
    // holding 2, 0 and 1 items go from 0,2,0,1 to 0,2,2,3. Cell c then owns the items from
    // cellStart_[c] up to cellStart_[c + 1].
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellItems_.resize(cellStart_.back());
    // A separate write cursor per cell, so cellStart_ survives the fill unchanged.
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!inGrid[i]) continue;
        int x0, y0, x1, y1;
        cellRange(entries_[i], x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                cellItems_[fill[static_cast<std::size_t>(y) * nx_ + x]++] = static_cast<std::uint32_t>(i);
    }
}

// Visits the cells along the ray in order of entry, passing the cell index and the distance at
// which the ray enters it, until visit returns false or the ray leaves the grid or its range.
template <typename Visit>
void PhysicsWorld::Walk(Vec2 o, Vec2 d, float maxDistance, Visit&& visit) const {
    if (nx_ == 0) return;
    // Clip the ray to the grid's box.
    float t0 = 0, t1 = maxDistance;
    const float lo[2] = {originX_, originY_};
    const float hi[2] = {originX_ + nx_ * cell_, originY_ + ny_ * cell_};
    const float po[2] = {o.x, o.y}, pd[2] = {d.x, d.y};
    for (int k = 0; k < 2; ++k) {
        if (pd[k] == 0) {
            if (po[k] < lo[k] || po[k] > hi[k]) return;
            continue;
        }
        // Distances to the two edges on this axis. From -5 heading +1 towards a grid spanning 0 to
        // 10 they are 5 and 15; a negative direction yields them reversed, hence the swap.
        float a = (lo[k] - po[k]) / pd[k], b = (hi[k] - po[k]) / pd[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1) return;

    Vec2 p = o + d * t0;
    int ix = std::clamp(static_cast<int>(std::floor((p.x - originX_) * invCell_)), 0, nx_ - 1);
    int iy = std::clamp(static_cast<int>(std::floor((p.y - originY_) * invCell_)), 0, ny_ - 1);
    int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0);
    int stepY = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
    // Distance from the ray's origin, not from the clipped start, to the next vertical cell edge.
    // With cells of 1 from 0, o.x = 0.25 and d.x = 0.5, it is 1.5, and deltaX adds 2 per further
    // column. An axis without movement gets infinity and is never chosen over a finite one.
    float nextX = stepX == 0 ? kInf : (originX_ + (ix + (stepX > 0)) * cell_ - o.x) / d.x;
    float nextY = stepY == 0 ? kInf : (originY_ + (iy + (stepY > 0)) * cell_ - o.y) / d.y;
    float deltaX = stepX == 0 ? kInf : cell_ / std::fabs(d.x);
    float deltaY = stepY == 0 ? kInf : cell_ / std::fabs(d.y);
    float tEnter = t0;
    while (ix >= 0 && ix < nx_ && iy >= 0 && iy < ny_ && tEnter <= t1) {
        if (!visit(static_cast<std::size_t>(iy) * nx_ + ix, tEnter)) return;
        if (nextX < nextY) {
            tEnter = nextX;
            nextX += deltaX;
            ix += stepX;
        } else {
            tEnter = nextY;
            nextY += deltaY;
            iy += stepY;
        }
    }
}

bool PhysicsWorld::TakeCandidate(std::uint32_t e, int layerMask) {
    if (seen_[e] == query_) return false;
    // Marked before the layer check, so a filtered entry is also rejected quickly in later cells.
    // The range check keeps the shift below within 32 bits.
    seen_[e] = query_;
    const int layer = entries_[e].layer;
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u);
}

namespace {
/// Starts a new query stamp; on wrap-around the marks are cleared.
void NextQuery(std::uint32_t& query, std::vector<std::uint32_t>& seen) {
    // Zero is skipped because cleared marks hold it; a query numbered 0 would take every unmarked
    // entry as already tested.
    if (++query == 0) {
        std::fill(seen.begin(), seen.end(), 0);
        query = 1;
    }
}
}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 o, Vec2 d, float maxDistance, int layerMask) {
    Refresh();
    NextQuery(query_, seen_);
    RaycastHit2D best;
    // Starting at the limit lets one comparison reject hits beyond the range and those behind the
    // best so far. A hit exactly at the limit counts, and on a tie the first one tested stays.
    best.distance = maxDistance;
    auto test = [&](std::uint32_t e) {
        if (!TakeCandidate(e, layerMask)) return;
        Vec2 n;
        float t = entries_[e].shape.Intersect(o, d, n);
        if (t < 0 || t > best.distance || (best.collider && t == best.distance)) return;
        best.collider = entries_[e].collider;
        best.distance = t;
        best.normal = n;
    };
    // Large entries go first, since a hit among them can end the grid walk early.
    for (std::uint32_t e : large_) test(e);
    Walk(o, d, maxDistance, [&](std::size_t cell, float tEnter) {
        // A hit's point lies in a cell the collider is listed in, so cells beyond it can't do better.
        if (best.collider && tEnter > best.distance) return false;
        for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) test(cellItems_[i]);
        return true;
    });
    // Returns a fresh empty hit, because best still carries maxDistance as its distance.
    if (!best.collider) return {};
    best.point = o + d * best.distance;
    return best;
}

void PhysicsWorld::RaycastAll(Vec2 o, Vec2 d, float maxDistance, int layerMask,
                              std::vector<RaycastHit2D>& out) {
    Refresh();
    NextQuery(query_, seen_);
    auto test = [&](std::uint32_t e) {
        if (!TakeCandidate(e, layerMask)) return;
        RaycastHit2D hit;
        float t = entries_[e].shape.Intersect(o, d, hit.normal);
        if (t < 0 || t > maxDistance) return;
        hit.collider = entries_[e].collider;
        hit.distance = t;
        hit.point = o + d * t;
        out.push_back(hit);
    };
    for (std::uint32_t e : large_) test(e);
    Walk(o, d, maxDistance, [&](std::size_t cell, float) {
        for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) test(cellItems_[i]);
        return true;
    });
    // Sorts the whole of out, including anything the caller left in it; equal distances keep their
    // existing order.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}

void PhysicsWorld::OverlapCircle(Vec2 c, float r, int layerMask, std::vector<Collider2D*>& out) {
    Refresh();
    NextQuery(query_, seen_);
    std::vector<std::uint32_t> found;
    auto test = [&](std::uint32_t e) {
        if (TakeCandidate(e, layerMask) && entries_[e].shape.OverlapsCircle(c, r)) found.push_back(e);
    };
    for (std::uint32_t e : large_) test(e);
    if (nx_ > 0) {
        // Clamped as floats first: a far-away circle must not overflow the int conversion.
        auto index = [&](float v, float origin, int n) {
            // The range -1 to n keeps "outside" distinguishable: with ten unit cells from 0, a
            // circle at -5 of radius 1 gives -1 for both ends and is skipped, while one at 0.5
            // gives -1 to 1 and is trimmed to 0 to 1.
            return static_cast<int>(
                std::clamp(std::floor((v - origin) * invCell_), -1.f, static_cast<float>(n)));
        };
        int x0 = index(c.x - r, originX_, nx_), x1 = index(c.x + r, originX_, nx_);
        int y0 = index(c.y - r, originY_, ny_), y1 = index(c.y + r, originY_, ny_);
        if (x1 >= 0 && y1 >= 0 && x0 < nx_ && y0 < ny_) {
            x0 = std::max(x0, 0), y0 = std::max(y0, 0);
            x1 = std::min(x1, nx_ - 1), y1 = std::min(y1, ny_ - 1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    std::size_t cell = static_cast<std::size_t>(y) * nx_ + x;
                    for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i)
                        test(cellItems_[i]);
                }
        }
    }
    // Nearest centre first; equal distances in registration order.
    auto key = [&](std::uint32_t e) { return (entries_[e].shape.center - c).SqrMagnitude(); };
    std::sort(found.begin(), found.end(), [&](std::uint32_t a, std::uint32_t b) {
        float ka = key(a), kb = key(b);
        return ka != kb ? ka < kb : a < b;
    });
    for (std::uint32_t e : found) out.push_back(entries_[e].collider);
}

}  // namespace engine
