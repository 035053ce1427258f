#pragma once
// The game's scenes by build index: "Loading" 0, "Main" 1, "Level" 2.

namespace hexpop::SceneIndex {
inline constexpr int Loading = 0;
inline constexpr int Main = 1;
inline constexpr int Level = 2;
}  // namespace hexpop::SceneIndex
