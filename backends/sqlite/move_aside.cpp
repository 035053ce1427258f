#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "backends/sqlite/settings_database.h"
#include "platform/engine/log.h"

namespace engine::sqlite {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
constexpr std::size_t kStampLength = 16;  // 20270102-113020Z

// The timestamp only names the kept file for a person reading the folder; it drives no game logic.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%SZ", &tm);
    return text;
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path.string() + suffix);
}

using CopyOrder = std::pair<std::string, int>;  // stamp, then the number of copies made in that second

// The order of a copy named "<stamp>[-n]" after ".damaged-"; nullopt for a name MoveAside never makes,
// so a file someone else put there is never deleted.
std::optional<CopyOrder> OrderOf(const std::string& rest) {
    if (rest.size() < kStampLength) return std::nullopt;
    std::string stamp = rest.substr(0, kStampLength);
    if (stamp[8] != '-' || stamp[15] != 'Z') return std::nullopt;
    if (rest.size() == kStampLength) return CopyOrder{stamp, 1};
    const std::string n = rest.substr(kStampLength + 1);
    if (rest[kStampLength] != '-' || n.empty() || n.size() > 6 ||
        !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return CopyOrder{stamp, std::stoi(n)};
}

// Every moved-aside copy of `path`, oldest first, with its files (the database and its companions).
std::map<CopyOrder, std::vector<fs::path>> Copies(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".damaged-";
    std::map<CopyOrder, std::vector<fs::path>> copies;
    std::error_code ec;
    for (fs::directory_iterator it(path.parent_path().empty() ? "." : path.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string rest = name.substr(prefix.size());
        for (std::string companion : kCompanions)
            if (rest.ends_with(companion)) rest.resize(rest.size() - companion.size());
        if (auto order = OrderOf(rest)) copies[*order].push_back(it->path());
    }
    return copies;
}
}  // namespace

fs::path MoveAside(const fs::path& path, std::string& error) {
    const std::string stamp = UtcStamp();
    // Numbered past every copy of this second, so the newest copy always sorts last.
    int n = 1;
    for (const auto& [order, files] : Copies(path))
        if (order.first == stamp) n = std::max(n, order.second + 1);
    fs::path target = WithSuffix(path, ".damaged-" + stamp + (n > 1 ? "-" + std::to_string(n) : ""));

    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // A stale write-ahead log left beside a fresh database would be replayed into it, so it goes too.
    for (const char* companion : kCompanions) {
        fs::path from = WithSuffix(path, companion);
        if (fs::exists(from, ec)) fs::rename(from, WithSuffix(target, companion), ec);
        if (ec) {
            error =
                "moved the file to " + target.string() + " but not " + from.string() + ": " + ec.message();
            return {};
        }
    }
    return target;
}

void PruneMovedAside(const fs::path& path, int keep) {
    auto copies = Copies(path);
    std::error_code ec;
    for (auto it = copies.begin(); static_cast<int>(copies.size()) > keep; it = copies.erase(it))
        for (const fs::path& file : it->second)
            if (!fs::remove(file, ec) && ec)
                Debug::LogWarning("settings: cannot delete the old copy " + file.string() + ": " +
                                  ec.message());
}

}  // namespace engine::sqlite
