#pragma once
// Ref<T>: a weak reference to a GameObject or a Component. It reads as null once the object has
// been destroyed, so routines, tweens and callbacks never touch an object that is gone.

#include "platform/engine/handle.h"

namespace engine {

/// True while the object behind `h` exists in the current engine.
bool IsAlive(Handle h);

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(T* object) : object_(object), handle_(object ? object->handle() : Handle{}) {}  // NOLINT
    T* get() const { return object_ && IsAlive(handle_) ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return handle_ == o.handle_; }
    Handle handle() const { return handle_; }

  private:
    T* object_ = nullptr;
    Handle handle_{};
};

}  // namespace engine
