#pragma once
// The persisted key/value settings store: integers and strings by key, with an explicit flush.
// Reads come from memory; writes since the last Save() are committed together by Save().
// PlayerPrefs is the game's entry point; app/ and tests choose the store behind it.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Commits every change since the last Save; false (with a log line) when that failed. A store
    /// whose file could not be used tries it again here, so calling Save later is the retry.
    virtual bool Save() = 0;

    /// Why changes do not reach the disk now ("" while they do): the player is told this.
    virtual std::string SaveProblem() const { return {}; }
    /// Changes held in memory that no Save has committed yet.
    virtual bool HasUnsavedChanges() const { return false; }
    /// The file a damaged store was moved to at open, handed out once (empty otherwise and after).
    virtual std::filesystem::path TakeMovedAside() { return {}; }
};

/// A store that keeps everything in memory (unit tests of logic that needs no disk).
std::unique_ptr<SettingsStore> MakeMemorySettingsStore();

namespace PlayerPrefs {
/// Replaces the store behind PlayerPrefs (null: a fresh in-memory store).
void SetStore(std::shared_ptr<SettingsStore> store);
SettingsStore& store();
int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
bool Save();
std::string SaveProblem();
bool HasUnsavedChanges();
}  // namespace PlayerPrefs

}  // namespace engine
