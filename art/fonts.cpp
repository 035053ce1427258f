/*
 * Turns a font face into a path on disk by trying its file name in each search folder, in order,
 * until one opens. Nothing is cached: each FontPath call reads the environment and probes the disk
 * again. A failed search logs one line and returns an empty path, which callers have to check for.
 */
#include "art/fonts.h"

#include <cstdlib>
#include <fstream>

#include "platform/engine/log.h"

namespace hexpop {

namespace {
constexpr const char* kDebianDejaVuDir = "/usr/share/fonts/truetype/dejavu";
}

std::string FontFileName(FontFace face) {
    return face == FontFace::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

std::vector<std::filesystem::path> FontSearchDirs() {
    std::vector<std::filesystem::path> dirs;
    // A variable set to nothing counts as unset; an empty folder would turn the candidate into a
    // bare name, looked up in the working directory.
    if (const char* own = std::getenv("HEXPOP_FONT_DIR"); own && *own) dirs.emplace_back(own);
    dirs.emplace_back(kDebianDejaVuDir);
    return dirs;
}

std::filesystem::path FindFont(FontFace face, const std::vector<std::filesystem::path>& dirs) {
    const std::string file = FontFileName(face);
    for (const auto& dir : dirs) {
        std::filesystem::path candidate = dir / file;
        // With the error code, a missing folder is just a miss and does not throw.
        std::error_code ec;
        // A folder or an unreadable file of that name is no font.
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        if (std::ifstream(candidate, std::ios::binary).good()) return candidate;
    }
    std::string searched;
    for (const auto& dir : dirs) searched += (searched.empty() ? "" : ", ") + dir.string();
    engine::Debug::LogError("fonts: " + file + " not found in " +
                            (searched.empty() ? "no folder" : searched) +
                            " (install fonts-dejavu-core); texts will not be drawn");
    return {};
}

std::filesystem::path FontPath(FontFace face) { return FindFont(face, FontSearchDirs()); }

}  // namespace hexpop
