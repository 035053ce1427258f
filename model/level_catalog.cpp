#include "model/level_catalog.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "hubs/hub_state.h"
#include "model/main_model.h"
#include "model/stored_value.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace hexpop::LevelCatalog {

namespace {
namespace fs = std::filesystem;

constexpr std::string_view kLimit = "LIMIT ", kHard = "HARD_LEVEL ";

// What this process last saw of one level's file.
struct Seen {
    enum class State { Unseen, Missing, Read } state = State::Unseen;
    std::int64_t mtime = 0;
};

// Modification times of the files of one folder. On Linux each file is looked up from the open
// folder, one path step instead of the whole path's: a rebuild of the map stats 1116 files.
class FolderTimes {
  public:
    explicit FolderTimes(fs::path folder) : folder_(std::move(folder)) {
#if defined(__linux__)
        fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
    }
    ~FolderTimes() {
#if defined(__linux__)
        if (fd_ >= 0) ::close(fd_);
#endif
    }
    FolderTimes(const FolderTimes&) = delete;
    FolderTimes& operator=(const FolderTimes&) = delete;

    /// The file's modification time (any unit, compared only with itself), or nothing when absent.
    std::optional<std::int64_t> Of(const std::string& name) const {
#if defined(__linux__)
        struct stat st {};
        if (fd_ < 0 || ::fstatat(fd_, name.c_str(), &st, 0) != 0) return std::nullopt;
        return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
#else
        std::error_code ec;
        auto time = fs::last_write_time(folder_ / name, ec);
        if (ec) return std::nullopt;
        return static_cast<std::int64_t>(time.time_since_epoch().count());
#endif
    }

  private:
    fs::path folder_;
#if defined(__linux__)
    int fd_ = -1;
#endif
};

// Per levels folder: a scan under another assets root starts afresh.
struct Cache {
    fs::path root;
    std::vector<Seen> levels;  // by level number
};

Cache& TheCache() {
    static HubState<Cache> cache;
    return cache;
}

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\f\v";
    std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// The fields of a keyword line's rest, split at "/" with empty pieces dropped.
std::vector<std::string_view> Fields(std::string_view rest) {
    std::vector<std::string_view> fields;
    rest = Trim(rest);
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view piece = Trim(rest.substr(0, slash));
        if (!piece.empty()) fields.push_back(piece);
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return fields;
}

std::string LevelName(int level) { return "level " + std::to_string(level); }

// The slot as it is, without GetLevelMoves' line for a slot not filled yet.
int MovesNow(int level) {
    const auto& moves = MainModel::player.levelsMoveCount;
    return static_cast<std::size_t>(level) <= moves.size() ? moves[static_cast<std::size_t>(level) - 1] : 0;
}

void ApplyLimit(std::string_view line, int level, ScanResult& result) {
    if (level < 1 || level > MainModel::menu.maxLevel) return;  // no slot (the hidden one past the end)
    std::vector<std::string_view> fields = Fields(line.substr(kLimit.size()));
    std::optional<int> moves = fields.size() >= 2 ? StoredValue::DecodeInt(fields[1]) : std::nullopt;
    if (!moves || *moves < 0) {
        engine::Debug::LogWarning(LevelName(level) + ": \"" + std::string(Trim(line)) +
                                  "\" is not \"LIMIT a/b\" with a move limit b >= 0; its move limit stays " +
                                  std::to_string(MovesNow(level)));
        return;
    }
    result.movesChanged |= MainModel::UpdateLevelsMove(level, *moves, false);
}

// Only a level not yet in the list is looked at, so a level once marked hard stays hard.
void ApplyHard(std::string_view line, int level, ScanResult& result) {
    const auto& hard = MainModel::player.hardLevels;
    if (std::find(hard.begin(), hard.end(), level) != hard.end()) return;
    std::vector<std::string_view> fields = Fields(line.substr(kHard.size()));
    if (!fields.empty() && fields[0] == "1") {
        MainModel::UpdateHardLevel(level, false);
        result.hardChanged = true;
    } else {
        result.hardChanged |= MainModel::RemoveHardLevel(level, false);
    }
}

// One line for the files a scan found gone (a damaged install would otherwise log a line each).
void LogMissing(const std::vector<int>& missing) {
    if (missing.empty()) return;
    std::string levels;
    for (std::size_t i = 0; i < missing.size() && i < 10; ++i)
        levels += (i ? ", " : "") + std::to_string(missing[i]);
    if (missing.size() > 10) levels += " …";
    engine::Debug::LogWarning("level files: no file for " + std::to_string(missing.size()) + " level(s) (" +
                              levels + "); they keep their move limits and hard marks");
}

// Stats and, when new or changed, reads one level's file into the model; a missing one is noted
// in `missing` once, until it comes back.
void CheckLevelData(const FolderTimes& folder, int level, Seen& seen, ScanResult& result,
                    std::vector<int>& missing) {
    std::string name = "level-" + std::to_string(level);
    std::optional<std::int64_t> mtime = folder.Of(name + ".txt");
    if (!mtime) {
        // Slots past the last level have no file by design; only real levels are reported.
        if (seen.state != Seen::State::Missing && level <= MainModel::menu.maxLevel) missing.push_back(level);
        seen.state = Seen::State::Missing;
        return;
    }
    if (seen.state == Seen::State::Read && seen.mtime == *mtime) return;
    std::optional<std::string> text = engine::Resources::LoadText("Levels/" + name);
    if (!text) {
        // Left unseen, so the next scan tries again.
        engine::Debug::LogWarning("level files: cannot read Levels/" + name + ".txt; " + LevelName(level) +
                                  " keeps its move limit and hard mark");
        seen.state = Seen::State::Unseen;
        return;
    }
    ++result.filesRead;
    ScanResult applied = ProcessGameDataFromString(*text, level);
    result.movesChanged |= applied.movesChanged;
    result.hardChanged |= applied.hardChanged;
    seen = {Seen::State::Read, *mtime};
}
}  // namespace

ScanResult ProcessGameDataFromString(std::string_view mapText, int level) {
    ScanResult result;
    while (!mapText.empty()) {
        std::size_t end = mapText.find('\n');
        std::string_view line = mapText.substr(0, end);
        mapText.remove_prefix(end == std::string_view::npos ? mapText.size() : end + 1);
        if (line.starts_with(kLimit))
            ApplyLimit(line, level, result);
        else if (line.starts_with(kHard))
            ApplyHard(line, level, result);
    }
    return result;
}

ScanResult Scan(int first, int last) {
    ScanResult result;
    if (!engine::Engine::HasCurrent()) {
        engine::Debug::LogWarning("level files: no engine, so no levels folder to scan");
        return result;
    }
    first = std::max(first, 1);
    last = std::min(last, MainModel::menu.maxLevel + 1);  // the hidden slot past the last level
    if (last < first) return result;
    Cache& cache = TheCache();
    const fs::path& root = engine::Resources::root();
    if (cache.root != root) cache = Cache{root, {}};
    if (cache.levels.size() <= static_cast<std::size_t>(last))
        cache.levels.resize(static_cast<std::size_t>(last) + 1);
    const FolderTimes folder(root / "Levels");
    std::vector<int> missing;
    for (int level = first; level <= last; ++level)
        CheckLevelData(folder, level, cache.levels[static_cast<std::size_t>(level)], result, missing);
    LogMissing(missing);
    if (result.movesChanged) MainModel::SaveLevelsMove();
    if (result.hardChanged) MainModel::SaveHardLevels();
    return result;
}

void Forget() { TheCache() = Cache{}; }

}  // namespace hexpop::LevelCatalog
