#pragma once
// Picks the leading run of draw commands that stopped changing, so the SDL renderer can draw it
// once into a texture and copy that each frame instead of blending every layer again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class StablePrefix {
  public:
    /// Shorter unchanged runs are drawn directly: a cache copy would cost more than it saves.
    static constexpr std::size_t kMinCommands = 8;
    /// Frames a longer unchanged run must hold before the cache grows to it (so a blink does not
    /// make it render again and again).
    static constexpr int kGrowFrames = 3;

    struct Decision {
        std::size_t length = 0;  ///< commands to take from the cache; 0: draw everything
        bool render = false;     ///< the cache must be drawn again first
    };

    /// Feeds this frame's per-command hashes and a hash of everything else the picture depends
    /// on (viewport size, clear colour).
    Decision Next(const std::vector<std::uint64_t>& hashes, std::uint64_t base) {
        std::size_t common = 0;
        if (base == base_ && hasPrevious_) {
            const auto limit = std::min(hashes.size(), previous_.size());
            while (common < limit && hashes[common] == previous_[common]) ++common;
        }
        held_ = common == common_ ? held_ + 1 : 1;
        common_ = common;
        previous_ = hashes;
        base_ = base;
        hasPrevious_ = true;

        Decision decision;
        if (cached_ > common) cached_ = 0;  // something inside the cached run changed
        if (common >= kMinCommands && (cached_ == 0 || (common > cached_ && held_ >= kGrowFrames))) {
            cached_ = common;
            decision.render = true;
        }
        decision.length = cached_;
        return decision;
    }
    /// Forgets the cached run (its texture was lost or could not be made).
    void Invalidate() { cached_ = 0; }

  private:
    std::vector<std::uint64_t> previous_;
    std::uint64_t base_ = 0;
    bool hasPrevious_ = false;
    std::size_t common_ = 0, cached_ = 0;
    int held_ = 0;
};

}  // namespace engine
