#pragma once
// levelgen --preview: draws one level file with the game's own board code and art to a PNG.

#include <filesystem>
#include <string>

namespace levelgen {

/// Renders level `level` read from `levelsRoot`/Levels to `png`; false (with a log line) on failure.
bool RenderPreview(int level, const std::filesystem::path& levelsRoot, const std::filesystem::path& png);

}  // namespace levelgen
