/*
 * Holds remote configuration in three layers (defaults, fetched, active) and delivers completions
 * through a locked queue. A fetched document stays invisible to the typed reads until Activate
 * moves it into the active layer. Completions are posted to MainThreadQueue and run when Poll
 * drains it, so callers get no callback from inside the call that they made.
 */
#include "platform/remote_config_service.h"

#include <vector>

namespace engine {

const char* ToString(RemoteConfigFetchStatus status) {
    switch (status) {
        case RemoteConfigFetchStatus::NoFetchYet:
            return "NoFetchYet";
        case RemoteConfigFetchStatus::Success:
            return "Success";
        case RemoteConfigFetchStatus::Failure:
            return "Failure";
        case RemoteConfigFetchStatus::Pending:
            return "Pending";
    }
    return "Unknown";
}

const char* ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
}

// The queue is swapped out under the lock and run without it. Work may therefore call Post itself
// without deadlocking on the mutex, and what it posts lands in the emptied queue for the next
// Drain.
void MainThreadQueue::Drain() {
    std::deque<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(work_);
    }
    for (auto& work : due) work();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return work_.empty();
}

// The active document is replaced as a whole, not merged: a key absent from the new document falls
// back to its default. A second call without a new fetch returns false.
bool RemoteConfigValueSet::Activate() {
    if (!fetched_) return false;
    // The comparison must come before the move, which empties the fetched values.
    bool changed = *fetched_ != active_;
    active_ = std::move(*fetched_);
    fetched_.reset();
    return changed;
}

// The active value hides the default even when its type is wrong. With 2.5 active and a default of
// 5, GetInt64 finds the double and returns nothing, not 5.
const RemoteConfigValue* RemoteConfigValueSet::Find(std::string_view key) const {
    if (auto it = active_.find(key); it != active_.end()) return &it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
    return nullptr;
}

std::optional<std::int64_t> RemoteConfigValueSet::GetInt64(std::string_view key) const {
    const RemoteConfigValue* v = Find(key);
    if (v && std::holds_alternative<std::int64_t>(*v)) return std::get<std::int64_t>(*v);
    return std::nullopt;
}

std::optional<bool> RemoteConfigValueSet::GetBool(std::string_view key) const {
    const RemoteConfigValue* v = Find(key);
    if (v && std::holds_alternative<bool>(*v)) return std::get<bool>(*v);
    return std::nullopt;
}

std::optional<std::string> RemoteConfigValueSet::GetString(std::string_view key) const {
    const RemoteConfigValue* v = Find(key);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    return std::nullopt;
}

void QueuedRemoteConfigService::SetDefaults(RemoteConfigValues defaults, std::function<void()> done) {
    values_.SetDefaults(std::move(defaults));
    queue_.Post(std::move(done));
}

// The new values can be read as soon as this returns; only the callback waits for Poll.
void QueuedRemoteConfigService::Activate(std::function<void(bool)> done) {
    bool changed = values_.Activate();
    queue_.Post([done = std::move(done), changed] { done(changed); });
}

void LocalRemoteConfigService::CheckDependencies(std::function<void(DependencyStatus)> done) {
    queue_.Post([this, done = std::move(done)] { done(dependencies_); });
}

void LocalRemoteConfigService::Fetch(double, std::function<void(bool)> done) {
    status_ = RemoteConfigFetchStatus::Pending;
    // The document is looked at when this work runs, so a SetDocument between Fetch and Poll still
    // counts. It is copied, which lets later fetches deliver it again. The status is set before
    // done, so the callback already sees the final one.
    queue_.Post([this, done = std::move(done)] {
        if (document_) values_.SetFetched(*document_);
        status_ = document_ ? RemoteConfigFetchStatus::Success : RemoteConfigFetchStatus::Failure;
        done(document_.has_value());
    });
}

namespace RemoteConfigServices {
namespace {
std::shared_ptr<RemoteConfigService>& Slot() {
    static std::shared_ptr<RemoteConfigService> service;
    return service;
}
}  // namespace
void SetService(std::shared_ptr<RemoteConfigService> service) { Slot() = std::move(service); }
RemoteConfigService* Current() { return Slot().get(); }
}  // namespace RemoteConfigServices

}  // namespace engine
