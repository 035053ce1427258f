/*
 * Turns a font face into the path of a readable file. The face gives the file name, the search
 * folders give the places, and the first folder with a regular file that opens wins. An empty path
 * means failure, so callers must test for it. Nothing is remembered between calls, so FontPath
 * repeats the whole search, and its log line on failure, every time.
 */
#include "art/fonts.h"

#include <cstdlib>
#include <fstream>

#include "platform/engine/log.h"

namespace hexpop {

namespace {
constexpr const char* kDebianDejaVuDir = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kDebianQuicksandDir = "/usr/share/fonts/truetype/quicksand";
}  // namespace

std::string FontFileName(FontFace face) {
    switch (face) {
        case FontFace::Regular:
            return "DejaVuSans.ttf";
        case FontFace::Bold:
            return "DejaVuSans-Bold.ttf";
        case FontFace::Display:
            return "Quicksand-Bold.ttf";
    }
    // Covers a value cast from outside the enum, which matches no case.
    return "DejaVuSans.ttf";
}

std::vector<std::filesystem::path> FontSearchDirs() {
    std::vector<std::filesystem::path> dirs;
    // An empty variable counts as unset; an empty folder would turn dir / file into a bare name,
    // looked up in the working directory.
    if (const char* own = std::getenv("HEXPOP_FONT_DIR"); own && *own) dirs.emplace_back(own);
    dirs.emplace_back(kDebianDejaVuDir);
    dirs.emplace_back(kDebianQuicksandDir);
    return dirs;
}

std::filesystem::path FindFont(FontFace face, const std::vector<std::filesystem::path>& dirs) {
    const std::string file = FontFileName(face);
    for (const auto& dir : dirs) {
        std::filesystem::path candidate = dir / file;
        // With an error_code a missing or forbidden folder does not throw; the search moves on to
        // the next one.
        std::error_code ec;
        // A folder or an unreadable file of that name is no font.
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        if (std::ifstream(candidate, std::ios::binary).good()) return candidate;
    }
    std::string searched;
    for (const auto& dir : dirs) searched += (searched.empty() ? "" : ", ") + dir.string();
    searched = searched.empty() ? "no folder" : searched;
    if (face == FontFace::Display) {
        // A fallback, not a fault: headings keep their text in the bold face.
        engine::Debug::LogWarning("fonts: " + file + " not found in " + searched +
                                  " (install fonts-quicksand); headings and big numbers fall back to " +
                                  FontFileName(FontFace::Bold));
        return {};
    }
    engine::Debug::LogError("fonts: " + file + " not found in " + searched +
                            " (install fonts-dejavu-core); texts will not be drawn");
    return {};
}

std::filesystem::path FontPath(FontFace face) { return FindFont(face, FontSearchDirs()); }

}  // namespace hexpop
