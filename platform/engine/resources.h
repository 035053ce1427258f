#pragma once
// Text assets by resource path ("Levels/level-12" → <assets>/Levels/level-12.txt).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace Resources {
/// The folder resource paths are relative to.
void SetRoot(std::filesystem::path root);
const std::filesystem::path& root();
/// The text, or nothing when the asset is missing, unreadable or the path leaves the assets folder.
std::optional<std::string> LoadText(std::string_view path);
}  // namespace Resources

}  // namespace engine
