#pragma once
// Process-wide state of the static hubs and models. Each piece is defined as a HubState<T> (a
// struct whose members carry their process-start values) or a HubEvent<...>, and registers itself
// when it is constructed, so ResetAllHubState() returns all of it to the start without a list that
// a new hub could be missing from.

#include <functional>
#include <utility>

#include "platform/engine/event.h"

namespace hexpop {

namespace hub_state {
/// Adds a reset to the registry (in definition order); called by HubState and HubEvent.
void Register(std::function<void()> reset);
}  // namespace hub_state

/// Runs every registered reset: every HubState back to T{}, every HubEvent without handlers.
void ResetAllHubState();

/// T's members with their defaults, registered for reset. Reads as T (`MainModel::player.totalCoin`).
template <typename T>
class HubState : public T {
  public:
    HubState() {
        hub_state::Register([this] { static_cast<T&>(*this) = T{}; });
    }
    HubState(const HubState&) = delete;
    HubState& operator=(const HubState&) = delete;
    /// Assigns a whole T (a test or a loader filling the state at once).
    HubState& operator=(T value) {
        static_cast<T&>(*this) = std::move(value);
        return *this;
    }
};

/// A hub's event that drops its handlers on reset.
template <typename... Args>
class HubEvent : public engine::Event<Args...> {
  public:
    HubEvent() {
        hub_state::Register([this] { this->Clear(); });
    }
};

}  // namespace hexpop
