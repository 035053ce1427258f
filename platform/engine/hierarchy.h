#pragma once
// A counter of changes to the object hierarchy that can alter what a child look-up answers: a
// re-parent, a sibling moved, a rename, a component added or destroyed, an object destroyed.
// A caller that keeps the answers of such look-ups (the board: which bubble each cell holds)
// reads them again only after the counter moved, instead of asking thousands of times a frame.

#include <cstdint>

namespace engine {

namespace detail {
inline std::uint64_t hierarchyVersion = 1;
}

inline std::uint64_t HierarchyVersion() { return detail::hierarchyVersion; }
inline void HierarchyChanged() { ++detail::hierarchyVersion; }

}  // namespace engine
