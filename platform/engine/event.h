#pragma once
// Multicast events. Handlers run synchronously in subscription order; raising an event with no
// handlers does nothing; a handler may subscribe or unsubscribe (itself or others) while the event
// is being raised, and may raise events itself. Subscribing returns a Subscription that
// unsubscribes when it is reset or destroyed, so "subscribe when enabled, remove when disabled"
// is one member field.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

/// Owns one handler's place in an event. Move-only in spirit: a copy is empty, so components that
/// hold subscriptions can still be cloned (the clone subscribes again when it is enabled).
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) {
        Reset();
        return *this;
    }
    Subscription(Subscription&& o) noexcept : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            state_ = std::move(o.state_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Removes the handler now; safe when the event is gone already.
    void Reset() {
        if (id_ != 0)
            if (auto s = state_.lock()) s->Remove(id_);
        state_.reset();
        id_ = 0;
    }
    bool active() const { return id_ != 0 && !state_.expired(); }

  private:
    std::weak_ptr<detail::EventStateBase> state_;
    std::uint64_t id_ = 0;
};

/// A bundle of subscriptions released together (one per component is typical).
class Subscriptions {
  public:
    Subscriptions& operator+=(Subscription s) {
        items_.push_back(std::move(s));
        return *this;
    }
    void Clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }

  private:
    std::vector<Subscription> items_;
};

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler at the end; it runs after every handler already subscribed.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::uint64_t id = ++state_->nextId;
        state_->slots.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(state_, id);
    }

    /// Runs every handler subscribed before this call, in order. Handlers removed meanwhile are skipped.
    void Raise(Args... args) const {
        // Hold the state: a handler may destroy the object that owns this event.
        std::shared_ptr<State> state = state_;
        ++state->depth;
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count && i < state->slots.size(); ++i) {
            if (state->slots[i].id == 0) continue;
            auto h = state->slots[i].handler;  // held: the handler may unsubscribe itself
            (*h)(args...);
        }
        if (--state->depth == 0) state->Compact();
    }
    void operator()(Args... args) const { Raise(args...); }

    /// Drops every handler (the static hubs call this when they reset).
    void Clear() {
        for (auto& s : state_->slots) s.id = 0;
        if (state_->depth == 0) state_->Compact();
    }
    std::size_t handlerCount() const {
        std::size_t n = 0;
        for (auto& s : state_->slots) n += s.id != 0;
        return n;
    }
    bool empty() const { return handlerCount() == 0; }

  private:
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State : detail::EventStateBase {
        std::vector<Slot> slots;
        std::uint64_t nextId = 0;
        int depth = 0;
        void Remove(std::uint64_t id) override {
            for (auto& s : slots)
                if (s.id == id) s.id = 0;
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return s.id == 0; });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
