/*
 * Builds a LevelRequest, reads a level file into its text or an error message, and picks the level
 * a scene plays.
 */
#include "hubs/level_request.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/main_model.h"

namespace hexpop {

LevelRequest RequestForLevel(int level) {
    // Only the upper end is capped: with maxLevel 300, 350 becomes 300, while 0 or a negative
    // number passes through.
    if (!MainModel::attempt.isChallengeLevel) level = std::min(level, MainModel::menu.maxLevel);
    return LevelRequest{level, std::nullopt};
}

std::variant<LevelText, std::string> ReadLevelFile(const std::string& path) {
    const std::string cannot = "cannot read the level file '" + path + "': ";
    std::error_code ec;
    // Some platforms open a folder without an error, so it is caught first; a missing path gives
    // false here and fails at the open below.
    if (std::filesystem::is_directory(path, ec)) return cannot + "it is a folder";
    std::ifstream in(path, std::ios::binary);
    if (!in) return cannot + std::strerror(errno);
    LevelText file{path, std::string(std::istreambuf_iterator<char>(in), {})};
    if (in.bad()) return cannot + std::strerror(errno);
    return file;
}

int LevelToPlay(const LevelRequest* request) {
    if (!request) return MainModel::GetMapLevel();
    return MainModel::attempt.currentLevel = request->level;
}

}  // namespace hexpop
