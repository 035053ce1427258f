#pragma once
// LevelRequest: a level asked for from outside the game's own flow — `--level N`, `--level-file
// PATH`, a level the generator is trying out — played instead of the stored map level
// (StoredKeys::mapLevel), which it neither reads nor writes. The attempt records its result, stars and
// score under the requested level as any attempt does.

#include <optional>
#include <string>
#include <variant>

namespace hexpop {

/// A level file's text, read once where it was named.
struct LevelText {
    std::string name;  ///< what load errors call it (the path as given)
    std::string text;
};

struct LevelRequest {
    int level = 1;                  ///< the level played: its tutorials, unlocks, records and next level
    std::optional<LevelText> file;  ///< played instead of level `level`'s own file
};

/// A request for map level or challenge file `level`, capped at the map's last level as a stored
/// map level is (a challenge attempt, MainModel::attempt.isChallengeLevel, is not capped).
LevelRequest RequestForLevel(int level);

/// Reads the level file at `path` whole; the error names the file and why it could not be read.
std::variant<LevelText, std::string> ReadLevelFile(const std::string& path);

/// The level a scene plays: the request's, else the stored map level. Either way it becomes the
/// attempt's current level, under which the attempt's records are kept.
int LevelToPlay(const LevelRequest* request);

}  // namespace hexpop
