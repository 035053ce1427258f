#pragma once
// Where the game's fonts live: DejaVu Sans and DejaVu Sans Bold from Debian's fonts-dejavu-core
// for every text, and Quicksand Bold from fonts-quicksand, a rounded display face for headings and
// big numbers (without it they are drawn in DejaVu Sans Bold).

#include <filesystem>
#include <string>
#include <vector>

namespace hexpop {

enum class FontFace { Regular, Bold, Display };

/// The file name of a face ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "Quicksand-Bold.ttf").
std::string FontFileName(FontFace face);

/// The folders searched, in order: $HEXPOP_FONT_DIR when set, then Debian's DejaVu and Quicksand
/// folders.
std::vector<std::filesystem::path> FontSearchDirs();

/// The first readable file for `face` in `dirs`; empty (and a log line saying what to install and
/// what happens without it) when none has it.
std::filesystem::path FindFont(FontFace face, const std::vector<std::filesystem::path>& dirs);

/// FindFont over FontSearchDirs().
std::filesystem::path FontPath(FontFace face);

}  // namespace hexpop
