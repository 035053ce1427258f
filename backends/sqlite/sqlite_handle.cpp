#include "backends/sqlite/sqlite_handle.h"

#include <cstring>

namespace engine::sqlite {

Status LastError(sqlite3* db) {
    if (!db) return {SQLITE_NOMEM, "out of memory"};
    Status st{sqlite3_extended_errcode(db) & 0xff, sqlite3_errmsg(db)};
    // "unable to open database file" alone does not say whether descriptors ran out or a file is
    // in the way; the operating system's reason does.
    const bool fromSystem = st.code == SQLITE_CANTOPEN || st.code == SQLITE_IOERR;
    if (int sys = sqlite3_system_errno(db); sys != 0 && fromSystem)
        st.message += std::string(" (") + std::strerror(sys) + ")";
    return st;
}

Status Prepare(sqlite3* db, std::string_view sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    // On failure raw is null, so out drops whatever statement it held.
    out.reset(raw);
    return rc == SQLITE_OK ? Status{} : LastError(db);
}

Status Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? Status{} : LastError(db);
}

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A non-null pointer even for an empty view, so the value is '' and not NULL.
    return sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    // The length is asked for after the text, since the conversion to text can change it.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
                : std::string();
}

}  // namespace engine::sqlite
