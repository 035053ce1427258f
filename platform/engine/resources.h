#pragma once
// Text assets by resource path ("Levels/level-12" → <assets>/Levels/level-12.txt).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace Resources {
/// No text asset is this large; a bigger file is refused before it is read.
inline constexpr std::uintmax_t kMaxTextBytes = 1 << 20;

/// A text asset, or why there is none.
struct TextLoad {
    std::optional<std::string> text;
    bool missing = false;  ///< no such file (not an error of the file itself)
    std::string problem;   ///< otherwise: what is wrong, e.g. "cannot be opened: Too many open files"
};

/// The folder resource paths are relative to.
void SetRoot(std::filesystem::path root);
const std::filesystem::path& root();
/// The text of an asset inside the assets folder: a path or a link that leads out of it, a file
/// over kMaxTextBytes, and a file that cannot be opened or read give no text and a `problem`.
TextLoad LoadTextChecked(std::string_view path);
/// The text, or nothing when the asset is missing or unusable (a problem is logged).
std::optional<std::string> LoadText(std::string_view path);
}  // namespace Resources

}  // namespace engine
