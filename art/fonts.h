#pragma once
// Where the game's fonts live: DejaVu Sans and DejaVu Sans Bold from Debian's fonts-dejavu-core.

#include <filesystem>
#include <string>
#include <vector>

namespace hexpop {

enum class FontFace { Regular, Bold };

/// The file name of a face ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf").
std::string FontFileName(FontFace face);

/// The folders searched, in order: $HEXPOP_FONT_DIR when set, then Debian's DejaVu folder.
std::vector<std::filesystem::path> FontSearchDirs();

/// The first readable file for `face` in `dirs`; empty (and an error line) when none has it.
std::filesystem::path FindFont(FontFace face, const std::vector<std::filesystem::path>& dirs);

/// FindFont over FontSearchDirs().
std::filesystem::path FontPath(FontFace face);

}  // namespace hexpop
