/*
 * Reads text files below the current engine's assets folder, returning nothing when the path is
 * refused or the file cannot be read.
 */
#include "platform/engine/resources.h"

#include <fstream>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {
namespace Resources {

void SetRoot(std::filesystem::path r) { Engine::Current().set_assetsRoot(std::move(r)); }
const std::filesystem::path& root() { return Engine::Current().assetsRoot(); }

std::optional<std::string> LoadText(std::string_view path) {
    std::filesystem::path relative{std::string(path)};
    if (relative.is_absolute()) return std::nullopt;
    // Compared part by part, so "a/../b" is refused while the name "a..b" passes.
    for (auto& part : relative)
        if (part == "..") return std::nullopt;
    std::filesystem::path file = root() / relative;
    // Appending keeps dots in the name: "level.1" becomes "level.1.txt", where replace_extension
    // would give "level.txt".
    file += ".txt";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Debug::LogError("cannot read " + file.string());
        return std::nullopt;
    }
    return text.str();
}

}  // namespace Resources
}  // namespace engine
