/*
 * Answers reads from memory and writes only the changes back to the database. The constructor
 * loads the rows into values_ and prepares the two write statements; after that, a change updates
 * values_ and is queued in pending_, or in clearAll_ for a full wipe. Save replays the queue
 * through Commit and Write in one transaction and empties it only after success. Without a
 * database, reads and changes still work and the queue stays.
 */
#include "backends/sqlite/sqlite_settings_store.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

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

// Invariant: values_ == what the file holds, with clearAll_ and then pending_ applied on top.
class SqliteSettingsStore final : public SettingsStore {
  public:
    explicit SqliteSettingsStore(const std::filesystem::path& path) : path_(path) {
        sqlite::OpenedSettings opened = sqlite::OpenSettingsDatabase(path);
        db_ = std::move(opened.db);
        for (auto& [key, value] : opened.rows) values_.insert_or_assign(std::move(key), std::move(value));
        if (db_ && !PrepareWrites()) db_.reset();
    }

    int GetInt(std::string_view key, int defaultValue) const override {
        auto it = values_.find(key);
        // A value of the other type counts as absent: GetInt on a stored string "5" gives
        // defaultValue.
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
        // Queued before the erase, because it->first is gone afterwards.
        pending_.insert_or_assign(it->first, std::nullopt);
        values_.erase(it);
    }
    void DeleteAll() override {
        values_.clear();
        // Changes queued before a wipe no longer matter; later ones are queued anew and written
        // after it.
        pending_.clear();
        clearAll_ = true;
    }
    bool Save() override;

  private:
    void Set(std::string_view key, SettingValue value) {
        auto it = values_.find(key);
        if (it != values_.end() && it->second == value) return;  // menus may write the same value every frame
        if (it == values_.end())
            it = values_.emplace(std::string(key), value).first;
        else
            it->second = value;
        // The queue holds one entry per key: setting a key to 1 and then 2 leaves a single write
        // of 2, and a set after a delete replaces the nullopt.
        pending_.insert_or_assign(it->first, std::move(value));
    }
    bool PrepareWrites();
    Status Commit();
    Status Write(const std::string& key, const std::optional<SettingValue>& value);

    std::filesystem::path path_;
    sqlite::Db db_;
    sqlite::Stmt upsert_, erase_;
    KeyMap<SettingValue> values_;
    KeyMap<std::optional<SettingValue>> pending_;  // nullopt: the key was deleted
    bool clearAll_ = false;
};

bool SqliteSettingsStore::PrepareWrites() {
    Status st =
        sqlite::Prepare(db_.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)", upsert_);
    if (st.ok()) st = sqlite::Prepare(db_.get(), "DELETE FROM settings WHERE key = ?1", erase_);
    if (!st.ok())
        Debug::LogError("settings file " + path_.string() + " cannot be written (" + st.message +
                        "); settings will not be saved");
    return st.ok();
}

bool SqliteSettingsStore::Save() {
    if (!clearAll_ && pending_.empty()) return true;
    if (!db_) {
        Debug::LogError("settings not saved: no usable settings file at " + path_.string());
        return false;
    }
    if (Status st = Commit(); !st.ok()) {
        // The message is already copied into st, so the rollback can't overwrite it.
        sqlite::Exec(db_.get(), "ROLLBACK");  // changes stay pending, so a later Save retries them
        Debug::LogError("settings not saved to " + path_.string() + ": " + st.message);
        return false;
    }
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
