#pragma once
// Components: behaviour attached to a GameObject, with the usual lifecycle.
//
// Order of calls for one component:
//   Awake      once, when its object is first active in the hierarchy (after the whole subtree
//              or scene it arrived with has been built)
//   OnEnable   each time it becomes enabled and its object active
//   Start      once, before its first Update
//   Update / LateUpdate   every frame while enabled and active
//   OnDisable  each time it stops being enabled-and-active; its routines stop here
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed
//
// Components are cloned by Instantiate with their copy constructor: derive through
// Cloneable<Derived, Base> and the copy is generated for you. References to objects inside the
// cloned subtree are redirected in RemapReferences.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/ref.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class Routine;
class RoutineHandle;
class CloneMap;

class Component {
  public:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_), engineKind_(other.engineKind_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Handle handle() const { return handle_; }
    /// Creation order among all components.
    std::uint64_t serial() const { return serial_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, and its object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    /// Starts a timed routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    template <typename T>
    T* GetComponent() const;

    /// The engine components that the per-frame passes look for among thousands carry a tag, so
    /// finding them needs no dynamic_cast (see ComponentCast).
    enum class EngineKind : unsigned char {
        Other,
        SpriteRenderer,
        LineRenderer,
        ParticleSystem,
        TextMesh,
        Graphic,
        RectTransform,
        Canvas,
        CanvasGroup
    };
    EngineKind engineKind() const { return engineKind_; }

    virtual std::unique_ptr<Component> Clone() const = 0;
    /// Called on a fresh clone: point fields at the clone's own objects (see CloneMap::Remap).
    virtual void RemapReferences(const CloneMap&) {}

  protected:
    explicit Component(EngineKind kind) : engineKind_(kind) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only mark "not overridden", so the frame loop stops calling them.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    Handle handle_{};
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool destroyed_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    bool inUpdaters_ = false, inLateUpdaters_ = false;  // listed in the engine's update lists
    static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
    std::size_t drawSlot_ = kNotListed;  // place among the engine's live drawables
    EngineKind engineKind_ = EngineKind::Other;
};

/// `c` as a T, or null. A tagged engine type (one that names itself as `TaggedAs`) is told by its
/// tag; any other type, and classes derived from a tagged one, by dynamic_cast.
template <typename T>
T* ComponentCast(Component* c) {
    if constexpr (requires { typename T::TaggedAs; }) {
        if constexpr (std::is_same_v<typename T::TaggedAs, T>)
            return c && c->engineKind() == T::kEngineKind ? static_cast<T*>(c) : nullptr;
    }
    return dynamic_cast<T*>(c);
}

/// CRTP helper: gives Derived a Clone() made with its copy constructor.
///   class BallObject : public Cloneable<BallObject> { ... };
///   class BallPlusObject : public Cloneable<BallPlusObject, BallObject> { ... };
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
