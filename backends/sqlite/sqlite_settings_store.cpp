#include "backends/sqlite/sqlite_settings_store.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "backends/sqlite/settings_database.h"
#include "platform/engine/log.h"

namespace engine {
namespace {

using sqlite::SettingValue;
using sqlite::Status;

// is_transparent, together with std::equal_to<>, lets find take a string_view without building a
// std::string for the lookup.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
template <typename T>
using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

// Invariant while known_: values_ == what the file holds, with clearAll_ and then pending_ applied on
// top. Before the file could be read (known_ false) values_ holds only this run's changes.
class SqliteSettingsStore final : public SettingsStore {
  public:
    explicit SqliteSettingsStore(const std::filesystem::path& path) : path_(path) {
        sqlite::OpenedSettings opened = sqlite::OpenSettingsDatabase(path);
        movedAside_ = opened.movedAside;
        known_ = opened.readable;
        for (auto& [key, value] : opened.rows) values_.insert_or_assign(std::move(key), std::move(value));
        problem_ = opened.problem;
        db_ = std::move(opened.db);
        if (!db_ && !problem_.empty())
            Debug::LogError("settings file " + path.string() + " cannot be used (" + problem_ +
                            "); it is kept as it is, and progress stays in memory until it can be saved");
        if (db_ && !PrepareWrites()) db_.reset();
    }

    int GetInt(std::string_view key, int defaultValue) const override {
        auto it = values_.find(key);
        const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
        return value ? *value : defaultValue;
    }
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        auto it = values_.find(key);
        const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
        return value ? *value : std::string(defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    void DeleteKey(std::string_view key) override {
        auto it = values_.find(key);
        if (it == values_.end()) return;
        pending_.insert_or_assign(it->first, std::nullopt);
        values_.erase(it);
    }
    void DeleteAll() override {
        values_.clear();
        pending_.clear();
        clearAll_ = true;
    }
    bool Save() override;
    std::string SaveProblem() const override { return problem_; }
    bool HasUnsavedChanges() const override { return clearAll_ || !pending_.empty(); }
    std::filesystem::path TakeMovedAside() override { return std::exchange(movedAside_, {}); }

  private:
    void Set(std::string_view key, SettingValue value) {
        auto it = values_.find(key);
        if (it != values_.end() && it->second == value) return;  // menus may write the same value every frame
        if (it == values_.end())
            it = values_.emplace(std::string(key), value).first;
        else
            it->second = value;
        pending_.insert_or_assign(it->first, std::move(value));
    }
    bool PrepareWrites();
    bool Reconnect();
    bool Failed(std::string problem);
    Status Commit();
    Status Write(const std::string& key, const std::optional<SettingValue>& value);

    std::filesystem::path path_;
    sqlite::Db db_;
    sqlite::Stmt upsert_, erase_;
    KeyMap<SettingValue> values_;
    KeyMap<std::optional<SettingValue>> pending_;  // nullopt: the key was deleted
    bool clearAll_ = false;
    bool known_ = false;  // values_ started from the file's contents (or the file was new)
    bool stale_ = false;  // the file holds progress this run never read: it must not be overwritten
    std::string problem_;
    std::filesystem::path movedAside_;
};

bool SqliteSettingsStore::PrepareWrites() {
    Status st =
        sqlite::Prepare(db_.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)", upsert_);
    if (st.ok()) st = sqlite::Prepare(db_.get(), "DELETE FROM settings WHERE key = ?1", erase_);
    if (!st.ok()) {
        problem_ = st.message;
        Debug::LogError("settings file " + path_.string() + " cannot be written (" + st.message +
                        "); progress stays in memory until it can be saved");
    }
    return st.ok();
}

// Opens the file again after it could not be used. What memory holds is the truth once it is back,
// so the whole of it is written; unless the file has progress this run never saw.
bool SqliteSettingsStore::Reconnect() {
    upsert_.reset();
    erase_.reset();
    sqlite::OpenedSettings opened = sqlite::OpenSettingsDatabase(path_);
    if (!opened.movedAside.empty()) movedAside_ = opened.movedAside;
    if (!opened.db) {
        problem_ = opened.problem;
        return false;
    }
    if (!known_ && !opened.rows.empty()) {
        stale_ = true;
        problem_ =
            "the saved progress could not be read when Hexpop started; restart Hexpop to go on from it";
        Debug::LogError("settings file " + path_.string() +
                        " can be opened now, but holds progress this run never read; it is left as it is");
        return false;
    }
    db_ = std::move(opened.db);
    if (!PrepareWrites()) {
        db_.reset();
        return false;
    }
    known_ = true;
    clearAll_ = true;
    pending_.clear();
    for (const auto& [key, value] : values_) pending_.insert_or_assign(key, value);
    return true;
}

bool SqliteSettingsStore::Failed(std::string problem) {
    problem_ = std::move(problem);
    Debug::LogError("settings not saved to " + path_.string() + ": " + problem_);
    return false;
}

bool SqliteSettingsStore::Save() {
    if (stale_) return Failed(problem_);
    // Without a connection every Save is also the retry, even with nothing new to write.
    if (!db_ && !Reconnect()) return Failed(problem_);
    if (!clearAll_ && pending_.empty()) {
        problem_.clear();
        return true;
    }
    if (Status st = Commit(); !st.ok()) {
        sqlite::Exec(db_.get(), "ROLLBACK");  // changes stay pending, so a later Save retries them
        // A busy or full store keeps its connection; anything else opens the file afresh next time.
        if (st.code != SQLITE_BUSY && st.code != SQLITE_LOCKED && st.code != SQLITE_FULL) {
            upsert_.reset();
            erase_.reset();
            db_.reset();
        }
        return Failed(st.message);
    }
    if (!problem_.empty()) Debug::Log("settings saved to " + path_.string() + " again");
    problem_.clear();
    pending_.clear();
    clearAll_ = false;
    return true;
}

// Every change since the last Save goes into one transaction: all of it lands, or none.
Status SqliteSettingsStore::Commit() {
    // IMMEDIATE asks for the write lock at once, so a database locked by another writer fails here
    // and not halfway through the rows.
    if (Status st = sqlite::Exec(db_.get(), "BEGIN IMMEDIATE"); !st.ok()) return st;
    // The wipe goes first, or it would delete the rows that pending_ adds. The order within
    // pending_ doesn't matter, as no key occurs twice.
    if (clearAll_)
        if (Status st = sqlite::Exec(db_.get(), "DELETE FROM settings"); !st.ok()) return st;
    for (const auto& [key, value] : pending_)
        if (Status st = Write(key, value); !st.ok()) return st;
    return sqlite::Exec(db_.get(), "COMMIT");
}

Status SqliteSettingsStore::Write(const std::string& key, const std::optional<SettingValue>& value) {
    sqlite3_stmt* stmt = value ? upsert_.get() : erase_.get();
    // Bound without a copy, which works because key and value stay in pending_ until after the
    // step.
    sqlite::BindText(stmt, 1, key);
    if (value) {
        if (const int* number = std::get_if<int>(&*value))
            sqlite3_bind_int64(stmt, 2, *number);
        else
            sqlite::BindText(stmt, 2, std::get<std::string>(*value));
    }
    int rc = sqlite3_step(stmt);
    Status st = rc == SQLITE_DONE ? Status{} : sqlite::LastError(db_.get());
    // A stepped statement must be reset before it can be bound for the next key; clearing the
    // bindings drops the pointers into pending_.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return st;
}

}  // namespace

std::unique_ptr<SettingsStore> MakeSqliteSettingsStore(const std::filesystem::path& path) {
    return std::make_unique<SqliteSettingsStore>(path);
}

}  // namespace engine
