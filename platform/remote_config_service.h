#pragma once
// The remote configuration service: defaults by key, fetch, activate, the last fetch status and
// typed reads. Backends do their work wherever they like, but every completion runs on the main
// thread, from Poll() (the game calls it once per frame), never from a worker thread.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One value as the service holds it (a document may carry any of these for any key).
using RemoteConfigValue = std::variant<std::monostate, std::int64_t, double, bool, std::string>;
using RemoteConfigValues = std::map<std::string, RemoteConfigValue, std::less<>>;

enum class RemoteConfigFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class DependencyStatus { Available, Unavailable };

const char* ToString(RemoteConfigFetchStatus status);
const char* ToString(DependencyStatus status);

class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;
    /// Checks (and repairs where it can) what the service needs to run.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// The values returned for keys the fetched document does not hold.
    virtual void SetDefaults(RemoteConfigValues defaults, std::function<void()> done) = 0;
    /// Fetches a new document; a cache lifetime of 0 always fetches anew. `done(true)` on success.
    virtual void Fetch(double cacheSeconds, std::function<void(bool success)> done) = 0;
    /// Makes the last fetched document the active one.
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    virtual RemoteConfigFetchStatus lastFetchStatus() const = 0;

    /// Typed reads of the active value, else the default. Nothing when the key has neither or
    /// the value is of another type (a number with a fraction is no integer).
    virtual std::optional<std::int64_t> GetInt64(std::string_view key) const = 0;
    virtual std::optional<bool> GetBool(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;

    /// Runs the completions that are due; main thread only.
    virtual void Poll() = 0;
};

/// Completions handed from any thread to the main thread (Post is thread-safe; Drain runs them).
class MainThreadQueue {
  public:
    void Post(std::function<void()> work);
    /// Runs everything posted before the call; work posted meanwhile waits for the next Drain.
    void Drain();
    bool empty() const;

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> work_;
};

/// Defaults, the fetched document and the active document, with the typed reads. Backends keep
/// one and fill it on the main thread.
class RemoteConfigValueSet {
  public:
    void SetDefaults(RemoteConfigValues defaults) { defaults_ = std::move(defaults); }
    void SetFetched(RemoteConfigValues fetched) { fetched_ = std::move(fetched); }
    /// The fetched document becomes active; true when that changed anything.
    bool Activate();
    const RemoteConfigValue* Find(std::string_view key) const;
    std::optional<std::int64_t> GetInt64(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;

  private:
    RemoteConfigValues defaults_;
    std::optional<RemoteConfigValues> fetched_;
    RemoteConfigValues active_;
};

/// What every service shares: defaults, activation and the typed reads over one value set, and
/// completions handed to the main thread through one queue. A backend adds dependencies and Fetch.
class QueuedRemoteConfigService : public RemoteConfigService {
  public:
    void SetDefaults(RemoteConfigValues defaults, std::function<void()> done) override;
    void Activate(std::function<void(bool changed)> done) override;
    RemoteConfigFetchStatus lastFetchStatus() const override { return status_; }
    std::optional<std::int64_t> GetInt64(std::string_view key) const override {
        return values_.GetInt64(key);
    }
    std::optional<bool> GetBool(std::string_view key) const override { return values_.GetBool(key); }
    std::optional<std::string> GetString(std::string_view key) const override {
        return values_.GetString(key);
    }
    void Poll() override { queue_.Drain(); }

  protected:
    RemoteConfigValueSet values_;  // main thread only
    RemoteConfigFetchStatus status_ = RemoteConfigFetchStatus::NoFetchYet;
    MainThreadQueue queue_;
};

/// A service without a network: Fetch hands over a document set beforehand (or fails).
/// The stand-in when nothing is configured, and the service of logic tests.
class LocalRemoteConfigService final : public QueuedRemoteConfigService {
  public:
    /// The next fetches return `document`; with nothing they fail.
    void SetDocument(std::optional<RemoteConfigValues> document) { document_ = std::move(document); }
    void SetDependencyStatus(DependencyStatus status) { dependencies_ = status; }

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void Fetch(double cacheSeconds, std::function<void(bool success)> done) override;

  private:
    std::optional<RemoteConfigValues> document_;
    DependencyStatus dependencies_ = DependencyStatus::Available;
};

namespace RemoteConfigServices {
/// Replaces the service the game talks to (null: none, RemoteConfig keeps its initial values).
void SetService(std::shared_ptr<RemoteConfigService> service);
/// The current service, or null.
RemoteConfigService* Current();
}  // namespace RemoteConfigServices

}  // namespace engine
