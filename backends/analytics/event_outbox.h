#pragma once
// The collector's outbox: events not yet acknowledged by the collector, in a small SQLite
// database in the data folder, so they survive a restart. Used by the collector's worker thread
// only. A database that cannot be opened is moved aside (if damaged) and made anew; failing that
// the outbox lives in memory for the run, with a log line.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_handle.h"

namespace engine::analytics {

struct OutboxRow {
    std::int64_t id = 0;
    std::string body;  ///< one element of a batch, as JSON
};

class EventOutbox {
  public:
    /// Opens (or creates) the outbox at `path`; an empty path keeps it in memory.
    explicit EventOutbox(const std::filesystem::path& path);

    /// Adds the bodies in one transaction (false: not stored, logged).
    bool Add(const std::vector<std::string>& bodies);
    /// Up to `limit` rows, oldest first.
    std::vector<OutboxRow> Oldest(int limit);
    /// Removes the rows with these ids (the collector acknowledged them).
    bool Remove(const std::vector<OutboxRow>& rows);
    /// Removes every row.
    bool Clear();
    std::int64_t Count();
    bool persistent() const { return persistent_; }

  private:
    sqlite::Status Open(const std::filesystem::path& path);
    bool Report(const sqlite::Status& status, const char* what);

    sqlite::Db db_;
    bool persistent_ = false;
};

}  // namespace engine::analytics
