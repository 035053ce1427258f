/*
 * Stores unsent events as rows of a single SQLite table and hands them back oldest first. The
 * constructor tries the file, then a fresh file if the old one looked damaged, then memory. Writes
 * of several rows run in a transaction, and Report is the common exit for their failures: it logs,
 * rolls back and returns false. If even the memory database fails to open, db_ is null and the
 * methods return false, empty or zero.
 */
#include "backends/analytics/event_outbox.h"

#include "backends/sqlite/settings_database.h"
#include "platform/engine/log.h"

namespace engine::analytics {

namespace {
// IF NOT EXISTS lets the same script run on a new and on an existing file. AUTOINCREMENT keeps ids
// rising without reuse, so sorting by id gives the order of insertion.
constexpr const char* kSchema =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS outbox(id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL);";

// Decides whether the file may be moved aside. SQLITE_ERROR counts too, as a table of the wrong
// shape can fail that way; codes such as SQLITE_BUSY leave the file where it is.
bool MeansDamaged(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT || code == SQLITE_ERROR;
}

/// Runs a statement that binds ids, once per row, inside the caller's transaction.
sqlite::Status ForEachId(sqlite3* db, const char* sql, const std::vector<OutboxRow>& rows) {
    sqlite::Stmt stmt;
    if (sqlite::Status st = sqlite::Prepare(db, sql, stmt); !st.ok()) return st;
    for (const OutboxRow& row : rows) {
        sqlite3_bind_int64(stmt.get(), 1, row.id);
        if (sqlite3_step(stmt.get()) != SQLITE_DONE) return sqlite::LastError(db);
        sqlite3_reset(stmt.get());
    }
    return {};
}
}  // namespace

EventOutbox::EventOutbox(const std::filesystem::path& path) {
    if (path.empty()) {
        Open(":memory:");
        return;
    }
    const sqlite::Status first = Open(path);
    if (first.ok()) {
        persistent_ = true;
        return;
    }
    {
        std::string error;
        // A damaged file is kept aside for a person to look at; a new one takes its place.
        if (std::filesystem::path kept =
                MeansDamaged(first.code) ? sqlite::MoveAside(path, error) : std::filesystem::path{};
            !kept.empty()) {
            Debug::LogWarning("analytics: outbox " + path.string() + " kept aside as " + kept.string());
            // One more try at the same path, which is now free for a new file.
            if (Open(path).ok()) {
                persistent_ = true;
                return;
            }
        }
        Debug::LogWarning("analytics: no outbox at " + path.string() +
                          "; unsent events are kept in memory for this run only");
    }
    // persistent_ stays false here, as it does for an empty path.
    Open(":memory:");
}

sqlite::Status EventOutbox::Open(const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can return a handle even when opening fails. Taking it over at once means it gets
    // closed, and the error text can still be read from it.
    db_.reset(raw);
    sqlite::Status st = rc == SQLITE_OK ? sqlite::Exec(db_.get(), kSchema) : sqlite::LastError(db_.get());
    if (st.ok()) {
        // Check the table is readable (a foreign or damaged file fails here, not later).
        sqlite::Stmt probe;
        st = sqlite::Prepare(db_.get(), "SELECT count(*) FROM outbox", probe);
        // Preparing checks the table's name; stepping makes SQLite read its pages.
        if (st.ok() && sqlite3_step(probe.get()) != SQLITE_ROW) st = sqlite::LastError(db_.get());
    }
    if (st.ok()) return st;
    Debug::LogWarning("analytics: cannot open the outbox " + path.string() + ": " + st.message);
    // Closes the database before the constructor tries to move the file, and leaves db_ null for
    // the checks in the other methods.
    db_.reset();
    return st;
}

bool EventOutbox::Report(const sqlite::Status& status, const char* what) {
    if (status.ok()) return true;
    Debug::LogWarning(std::string("analytics: outbox: ") + what + " failed: " + status.message);
    // The result is ignored on purpose: with no transaction open, ROLLBACK fails and changes
    // nothing.
    sqlite::Exec(db_.get(), "ROLLBACK");
    return false;
}

bool EventOutbox::Add(const std::vector<std::string>& bodies) {
    if (!db_) return false;
    if (!Report(sqlite::Exec(db_.get(), "BEGIN"), "adding")) return false;
    sqlite::Stmt stmt;
    if (!Report(sqlite::Prepare(db_.get(), "INSERT INTO outbox(body) VALUES (?)", stmt), "adding"))
        return false;
    for (const std::string& body : bodies) {
        sqlite::BindText(stmt.get(), 1, body);
        // All or nothing: if the third of five bodies fails, the rollback in Report also takes
        // back the first two.
        if (sqlite3_step(stmt.get()) != SQLITE_DONE) return Report(sqlite::LastError(db_.get()), "adding");
        sqlite3_reset(stmt.get());
    }
    return Report(sqlite::Exec(db_.get(), "COMMIT"), "adding");
}

std::vector<OutboxRow> EventOutbox::Oldest(int limit) {
    std::vector<OutboxRow> rows;
    sqlite::Stmt stmt;
    if (!db_ || !Report(sqlite::Prepare(db_.get(), "SELECT id, body FROM outbox ORDER BY id LIMIT ?", stmt),
                        "reading"))
        return rows;
    sqlite3_bind_int(stmt.get(), 1, limit);
    // Anything but a row ends the list, so an error midway returns the rows read so far.
    while (sqlite3_step(stmt.get()) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int64(stmt.get(), 0), sqlite::ColumnText(stmt.get(), 1)});
    return rows;
}

bool EventOutbox::Remove(const std::vector<OutboxRow>& rows) {
    if (!db_) return false;
    if (!Report(sqlite::Exec(db_.get(), "BEGIN"), "removing")) return false;
    if (!Report(ForEachId(db_.get(), "DELETE FROM outbox WHERE id = ?", rows), "removing")) return false;
    return Report(sqlite::Exec(db_.get(), "COMMIT"), "removing");
}

bool EventOutbox::Clear() { return db_ && Report(sqlite::Exec(db_.get(), "DELETE FROM outbox"), "clearing"); }

// A failure reads as 0, the same as an empty outbox, and is not logged.
std::int64_t EventOutbox::Count() {
    sqlite::Stmt stmt;
    if (!db_ || !sqlite::Prepare(db_.get(), "SELECT count(*) FROM outbox", stmt).ok()) return 0;
    return sqlite3_step(stmt.get()) == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
}

}  // namespace engine::analytics
