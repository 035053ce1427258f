#include "backends/sqlite/settings_database.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <optional>
#include <system_error>

#include "platform/engine/log.h"

namespace engine::sqlite {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours ("HXPS"), so a foreign database handed to us is recognised and kept aside.
constexpr int kApplicationId = 0x48585053;
constexpr int kFormatVersion = 1;

enum class Verdict { Usable, Damaged, Unavailable };

struct Attempt {
    Verdict verdict = Verdict::Usable;
    std::string reason;
    OpenedSettings opened;
    int code = SQLITE_OK;  ///< SQLite's code, when SQLite gave the reason
};

Attempt Fail(Verdict verdict, std::string reason) { return {verdict, std::move(reason), {}}; }

// Only SQLite's own proof that the bytes are bad. Every other failure — busy, locked, out of
// descriptors (CANTOPEN), no permission, a read-only folder, a full disk — passes, and moving a
// sound file aside for it would throw the player's progress away.
bool MeansDamaged(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

Attempt FromStatus(const Status& status) {
    Attempt attempt =
        Fail(MeansDamaged(status.code) ? Verdict::Damaged : Verdict::Unavailable, status.message);
    attempt.code = status.code;
    return attempt;
}

fs::path WithSuffix(const fs::path& path, const char* suffix) { return fs::path(path.string() + suffix); }

// The size of `path`; 0 for a missing file, nullopt when it cannot be told.
std::optional<std::uintmax_t> SizeOf(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return ec ? std::nullopt : std::optional<std::uintmax_t>(0);
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Builds the empty database under a temporary name and renames it into place, so `path` is either
// absent or a complete database: a zero-length settings file is never our own half-made one.
Status CreateFresh(const fs::path& path) {
    const fs::path temp = WithSuffix(path, ".new");
    std::error_code ec;
    fs::remove(temp, ec);  // only ever an unfinished empty database of ours
    fs::remove(WithSuffix(temp, "-journal"), ec);
    {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Db db(raw);
        if (rc != SQLITE_OK) return LastError(db.get());
        const std::string schema = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                                   "; PRAGMA user_version = " + std::to_string(kFormatVersion) +
                                   "; CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";
        if (Status st = Exec(db.get(), schema.c_str()); !st.ok()) return st;
    }
    fs::rename(temp, path, ec);
    if (ec) return {SQLITE_CANTOPEN, "cannot create " + path.string() + ": " + ec.message()};
    SyncFolder(path.parent_path());
    return {};
}

Status QueryInt(sqlite3* db, const char* sql, int& out) {
    Stmt stmt;
    if (Status st = Prepare(db, sql, stmt); !st.ok()) return st;
    if (sqlite3_step(stmt.get()) != SQLITE_ROW) return LastError(db);
    out = sqlite3_column_int(stmt.get(), 0);
    return {};
}

// Runs the full integrity check; `problem` gets its first complaint when the file is not sound.
Status CheckIntegrity(sqlite3* db, std::string& problem) {
    Stmt stmt;
    if (Status st = Prepare(db, "PRAGMA integrity_check(1)", stmt); !st.ok()) return st;
    if (sqlite3_step(stmt.get()) != SQLITE_ROW) return LastError(db);
    std::string verdict = ColumnText(stmt.get(), 0);
    if (verdict != "ok") problem = "integrity check failed: " + verdict;
    return {};
}

// True when the settings table is exactly (key primary key, value).
Status CheckShape(sqlite3* db, bool& good) {
    Stmt stmt;
    if (Status st = Prepare(db, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid", stmt);
        !st.ok())
        return st;
    std::vector<std::pair<std::string, int>> columns;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        columns.emplace_back(ColumnText(stmt.get(), 0), sqlite3_column_int(stmt.get(), 1));
    if (rc != SQLITE_DONE) return LastError(db);
    good = columns == std::vector<std::pair<std::string, int>>{{"key", 1}, {"value", 0}};
    return {};
}

Status ReadRows(sqlite3* db, const fs::path& path, std::vector<std::pair<std::string, SettingValue>>& rows) {
    Stmt stmt;
    if (Status st = Prepare(db, "SELECT key, value FROM settings", stmt); !st.ok()) return st;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::string key = ColumnText(stmt.get(), 0);
        switch (sqlite3_column_type(stmt.get(), 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(stmt.get(), 1);
                if (v >= INT_MIN && v <= INT_MAX) {
                    rows.emplace_back(std::move(key), static_cast<int>(v));
                    continue;
                }
                break;
            }
            case SQLITE_TEXT:
                rows.emplace_back(std::move(key), ColumnText(stmt.get(), 1));
                continue;
            default:
                break;
        }
        Debug::LogWarning("settings: ignoring the unreadable value of \"" + key + "\" in " + path.string());
    }
    return rc == SQLITE_DONE ? Status{} : LastError(db);
}

Attempt Inspect(const fs::path& path, int flags);

Attempt TryOpen(const fs::path& path) {
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (ec) return Fail(Verdict::Unavailable, "cannot look at " + path.string() + ": " + ec.message());
    if (!exists) {
        if (Status st = CreateFresh(path); !st.ok()) return Fail(Verdict::Unavailable, st.message);
    } else if (!fs::is_regular_file(path, ec)) {
        return Fail(Verdict::Unavailable, path.string() + " is not a regular file");
    } else {
        // An empty file holds nothing to keep (our own files are never empty: CreateFresh renames a
        // whole database into place), so it is set aside like a corrupt one.
        const fs::path log = WithSuffix(path, "-wal");
        auto size = SizeOf(path), logSize = SizeOf(log);
        if (!size || !logSize)
            return Fail(Verdict::Unavailable, "cannot read the size of " + (size ? log : path).string());
        if (*size == 0 && *logSize == 0) return Fail(Verdict::Damaged, "the file is empty");
    }
    return Inspect(path, SQLITE_OPEN_READWRITE);
}

// `path` as an SQLite file URI that reads it as a file nobody changes (no lock, no -shm).
std::string ImmutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

// Reads and checks the file through a connection opened with `flags` (SQLITE_OPEN_URI: as an
// immutable file).
Attempt Inspect(const fs::path& path, int flags) {
    sqlite3* raw = nullptr;
    const std::string name = (flags & SQLITE_OPEN_URI) ? ImmutableUri(path) : path.string();
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Attempt attempt;
    attempt.opened.db.reset(raw);
    sqlite3* db = raw;
    if (rc != SQLITE_OK) return FromStatus(LastError(db));
    // Only a tool outside the game can hold the lock (one game per data folder), and a Save must not
    // stall the frame loop long for it: a failed Save is retried later anyway.
    sqlite3_busy_timeout(db, 250);

    // Only reads until the file is known to be sound, so a damaged file is kept exactly as found. That
    // includes closing: the last connection would otherwise checkpoint a leftover log into the file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string problem;
    if (Status st = CheckIntegrity(db, problem); !st.ok()) return FromStatus(st);
    if (!problem.empty()) return Fail(Verdict::Damaged, problem);
    int applicationId = 0, version = 0;
    if (Status st = QueryInt(db, "PRAGMA application_id", applicationId); !st.ok()) return FromStatus(st);
    // A sound file that is not ours, or ours from a newer version, is left exactly as it is.
    if (applicationId != kApplicationId)
        return Fail(Verdict::Unavailable, path.string() + " is not a Hexpop settings database");
    if (Status st = QueryInt(db, "PRAGMA user_version", version); !st.ok()) return FromStatus(st);
    if (version != kFormatVersion)
        return Fail(Verdict::Unavailable, path.string() + " has settings format " + std::to_string(version) +
                                              ", which this version of Hexpop does not know");
    bool goodShape = false;
    if (Status st = CheckShape(db, goodShape); !st.ok()) return FromStatus(st);
    if (!goodShape)
        return Fail(Verdict::Unavailable, "the settings table of " + path.string() + " has the wrong shape");
    if (flags & SQLITE_OPEN_READONLY) {
        if (Status st = ReadRows(db, path, attempt.opened.rows); !st.ok()) return FromStatus(st);
        attempt.opened.db.reset();
        attempt.opened.readable = true;
        return attempt;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // Durability: write-ahead log with synchronous=FULL. COMMIT returns only after the log is fsynced,
    // so a finished Save survives a killed process and a power cut alike (NORMAL would survive only the
    // former). A commit is one WAL record with a checksum: a torn tail is ignored on the next open,
    // never read back half-applied. Save runs at checkpoints, not per frame, so one fsync is cheap.
    Stmt mode;
    if (Status st = Prepare(db, "PRAGMA journal_mode = WAL", mode); !st.ok()) return FromStatus(st);
    if (sqlite3_step(mode.get()) != SQLITE_ROW) return FromStatus(LastError(db));
    if (ColumnText(mode.get(), 0) !=
        "wal")  // e.g. a file system without shared memory: the journal still holds
        Debug::LogWarning("settings: " + path.string() +
                          " uses a rollback journal (no write-ahead log here)");
    mode.reset();
    if (Status st = Exec(db, "PRAGMA synchronous = FULL"); !st.ok()) return FromStatus(st);

    if (Status st = ReadRows(db, path, attempt.opened.rows); !st.ok()) return FromStatus(st);
    attempt.opened.readable = true;
    return attempt;
}

}  // namespace

OpenedSettings OpenSettingsDatabase(const fs::path& path) {
    Attempt attempt = TryOpen(path);
    fs::path movedAside;
    if (attempt.verdict == Verdict::Damaged) {
        attempt.opened.db.reset();  // close before renaming
        std::string error;
        movedAside = MoveAside(path, error);
        if (movedAside.empty()) {
            Debug::LogError("settings file " + path.string() + " is damaged (" + attempt.reason +
                            ") and could not be moved aside (" + error + ")");
            OpenedSettings none;
            none.problem = path.string() + " is damaged and cannot be replaced: " + error;
            return none;
        }
        Debug::LogError("settings file " + path.string() + " is damaged (" + attempt.reason +
                        "); kept it as " + movedAside.string() + " and starting with default settings");
        PruneMovedAside(path, kMovedAsideKept);
        attempt = TryOpen(path);
        if (attempt.verdict != Verdict::Usable) {
            // What the damaged file held is gone from play either way; the fresh start is known.
            attempt.opened = {};
            attempt.opened.readable = true;
        }
    } else if (attempt.verdict == Verdict::Unavailable) {
        // Writing is out for now, but the progress may still be readable: the player then plays on
        // from it while the store keeps trying to write.
        Attempt readOnly = Inspect(path, SQLITE_OPEN_READONLY);
        // A read-only folder has no room for the shared-memory file a reader needs. With no log
        // beside the file (a clean shutdown deletes it) the file alone is the whole truth, and an
        // immutable read needs nothing else.
        // Not while another program holds a lock: it may be writing the file itself.
        const bool busy = attempt.code == SQLITE_BUSY || attempt.code == SQLITE_LOCKED ||
                          readOnly.code == SQLITE_BUSY || readOnly.code == SQLITE_LOCKED;
        const auto logSize = SizeOf(WithSuffix(path, "-wal"));
        if (readOnly.verdict != Verdict::Usable && !busy && logSize && *logSize == 0)
            readOnly = Inspect(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (readOnly.verdict == Verdict::Usable) attempt.opened = std::move(readOnly.opened);
    }
    if (attempt.verdict != Verdict::Usable) attempt.opened.problem = attempt.reason;
    attempt.opened.movedAside = std::move(movedAside);
    return std::move(attempt.opened);
}

}  // namespace engine::sqlite
