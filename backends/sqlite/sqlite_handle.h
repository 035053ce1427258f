#pragma once
// Owning handles for SQLite connections and statements, and a few checked helpers.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine::sqlite {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

/// An SQLite result code with the connection's message at the time it happened.
struct Status {
    int code = SQLITE_OK;
    std::string message;
    bool ok() const { return code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW; }
};

/// The connection's current error as a Status.
Status LastError(sqlite3* db);
/// Prepares one statement of fixed text (no values are ever spliced into it).
Status Prepare(sqlite3* db, std::string_view sql, Stmt& out);
/// Runs statements of fixed text that return no rows of interest.
Status Exec(sqlite3* db, const char* sql);
/// Binds text without copying; the view must outlive the step.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text);
/// The text of column `col` of the current row (handles embedded NUL bytes).
std::string ColumnText(sqlite3_stmt* stmt, int col);

}  // namespace engine::sqlite
