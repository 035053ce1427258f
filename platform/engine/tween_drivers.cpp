/*
 * Turns eased progress into positions on a waypoint path or a row of hops and hands them to a
 * setter. For paths, Capture must run before Render: it builds the points and a table of distance
 * travelled against curve parameter. Render looks distances up there, so speed does not depend on
 * how the waypoints are spaced.
 */
#include "platform/engine/tween_drivers.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kCurveSamples = 16;  // per Catmull-Rom segment, for the even-speed table
}

PathDriver::PathDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> waypoints,
                       PathType type)
    : get_(std::move(get)), set_(std::move(set)), waypoints_(std::move(waypoints)), type_(type) {}

void PathDriver::Capture(bool relative) {
    const Vec3 start = get_();
    points_.assign(1, start);
    for (Vec3 w : waypoints_) points_.push_back(relative ? start + w : w);
    lengths_.assign(1, 0.f);
    sampleU_.assign(1, 0.f);
    // A straight segment covers ground evenly, so its end point is the only sample it needs.
    const int samples = type_ == PathType::Linear ? 1 : kCurveSamples;
    Vec3 previous = start;
    for (std::size_t s = 0; s + 1 < points_.size(); ++s) {
        for (int k = 1; k <= samples; ++k) {
            const float u = static_cast<float>(k) / samples;
            const Vec3 p = PointOnSegment(s, u);
            lengths_.push_back(lengths_.back() + Vec3::Distance(previous, p));
            // The whole part is the segment and the rest the place within it: 2.25 is a quarter
            // into segment 2.
            sampleU_.push_back(static_cast<float>(s) + u);
            previous = p;
        }
    }
    total_ = lengths_.back();
}

Vec3 PathDriver::PointOnSegment(std::size_t s, float u) const {
    const Vec3 p1 = points_[s], p2 = points_[s + 1];
    if (type_ == PathType::Linear) return mathf::Lerp(p1, p2, u);
    // The first and last segments lack an outer neighbour, so their own end point is used twice.
    const Vec3 p0 = s > 0 ? points_[s - 1] : p1;
    const Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2;
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

Vec3 PathDriver::PointAt(float fraction) const {
    if (total_ <= 0) return points_.back();
    const float d = fraction * total_;
    // With lengths 0, 3, 5 on a linear path, fraction 0.8 gives d = 4 and i = 2. That is halfway
    // between the samples, so u = 1.5: the middle of segment 1.
    const auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    if (upper == lengths_.end()) return points_.back();
    const std::size_t i = static_cast<std::size_t>(upper - lengths_.begin());  // i >= 1
    const float span = lengths_[i] - lengths_[i - 1];
    const float w = span > 0 ? (d - lengths_[i - 1]) / span : 0;
    const float u = mathf::Lerp(sampleU_[i - 1], sampleU_[i], w);
    // Rounding can bring u up to the segment count, which would read past the last point.
    const std::size_t segment = std::min(static_cast<std::size_t>(u), points_.size() - 2);
    return PointOnSegment(segment, u - static_cast<float>(segment));
}

void PathDriver::Render(float e, int increments) {
    // Each incremental loop starts where the previous one ended, so the path moves on by its net
    // change.
    const Vec3 offset = (points_.back() - points_.front()) * static_cast<float>(increments);
    // Progress outside 0 to 1, as back and elastic eases give, is held at the ends of the path.
    if (points_.size() < 2 || e <= 0) return set_(points_.front() + offset);
    if (e >= 1) return set_(increments ? points_.back() + offset : points_.back());
    set_(PointAt(e) + offset);
}

void JumpDriver::Render(float e, int increments) {
    const Vec3 change = end_ - start_;
    // The plain end is written as it is, since start plus change may miss it by rounding.
    Vec3 p = e == 1 && increments == 0 ? end_ : start_ + change * (e + static_cast<float>(increments));
    const float hops = e * static_cast<float>(jumps_);
    // With 2 jumps, e = 0.25 gives phase 0.5, the top of the first hop; e = 0.5 gives phase 0, its
    // landing.
    const float phase = hops - std::floor(hops);  // 0 at every landing, exactly 0 at the end
    p.y += power_ * std::sin(mathf::PI * phase);
    set_(p);
}

}  // namespace engine
