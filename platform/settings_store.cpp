/*
 * Provides the in-memory settings store and the PlayerPrefs functions, which forward each call to
 * one process-wide current store. That store is an in-memory one until SetStore puts another in
 * its place, so PlayerPrefs works from the first call and never has to check for null.
 */
#include "platform/settings_store.h"

#include <map>
#include <variant>

namespace engine {

namespace {
class MemorySettingsStore final : public SettingsStore {
  public:
    int GetInt(std::string_view key, int defaultValue) const override {
        auto it = values_.find(std::string(key));
        // A value of the other type reads as missing: after SetString("k", "5"), GetInt("k", 1)
        // gives 1, although HasKey("k") is true.
        if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
        return std::get<int>(it->second);
    }
    void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<std::string>(it->second))
            return std::string(defaultValue);
        return std::get<std::string>(it->second);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return values_.count(std::string(key)) != 0; }
    void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
    void DeleteAll() override { values_.clear(); }
    // There is nothing to commit, so this succeeds, in line with the inherited SaveProblem ("")
    // and HasUnsavedChanges (false).
    bool Save() override { return true; }

  private:
    // One entry per key whatever its type, so SetInt on a key that held a string replaces the
    // string.
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

std::shared_ptr<SettingsStore>& Current() {
    static std::shared_ptr<SettingsStore> store = MakeMemorySettingsStore();
    return store;
}
}  // namespace

std::unique_ptr<SettingsStore> MakeMemorySettingsStore() { return std::make_unique<MemorySettingsStore>(); }

namespace PlayerPrefs {
void SetStore(std::shared_ptr<SettingsStore> store) {
    // Nothing is copied across: values written to the previous store are no longer seen through
    // PlayerPrefs.
    Current() = store ? std::move(store) : std::shared_ptr<SettingsStore>(MakeMemorySettingsStore());
}
// The reference is good only while this store stays current or is owned elsewhere, so don't hold
// it across SetStore.
SettingsStore& store() { return *Current(); }
int GetInt(std::string_view key, int defaultValue) { return store().GetInt(key, defaultValue); }
void SetInt(std::string_view key, int value) { store().SetInt(key, value); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return store().GetString(key, defaultValue);
}
void SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
bool HasKey(std::string_view key) { return store().HasKey(key); }
void DeleteKey(std::string_view key) { store().DeleteKey(key); }
void DeleteAll() { store().DeleteAll(); }
bool Save() { return store().Save(); }
std::string SaveProblem() { return store().SaveProblem(); }
bool HasUnsavedChanges() { return store().HasUnsavedChanges(); }
}  // namespace PlayerPrefs

}  // namespace engine
