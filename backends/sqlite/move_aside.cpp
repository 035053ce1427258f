#include <chrono>
#include <ctime>
#include <system_error>

#include "backends/sqlite/settings_database.h"

namespace engine::sqlite {
namespace {
// The timestamp only names the kept file for a person reading the folder; it drives no game logic.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%SZ", &tm);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

bool AnyExists(const std::filesystem::path& base) {
    std::error_code ec;
    for (const char* companion : {"", "-wal", "-shm", "-journal"})
        if (std::filesystem::exists(WithSuffix(base, companion), ec)) return true;
    return false;
}
}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error) {
    const std::string stem = ".damaged-" + UtcStamp();
    std::filesystem::path target = WithSuffix(path, stem);
    for (int n = 2; AnyExists(target); ++n) target = WithSuffix(path, stem + "-" + std::to_string(n));

    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // A stale write-ahead log left beside a fresh database would be replayed into it, so it goes too.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = WithSuffix(path, companion);
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, WithSuffix(target, companion), ec);
        if (ec) {
            error =
                "moved the file to " + target.string() + " but not " + from.string() + ": " + ec.message();
            return {};
        }
    }
    return target;
}

}  // namespace engine::sqlite
