#pragma once
// GameObject: a named node of the scene tree with a Transform and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/hierarchy.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace engine {

/// Layer whose colliders rays never hit.
inline constexpr int kIgnoreRaycastLayer = 2;

class GameObject {
  public:
    /// A new active object in the current scene (under `parent` when given, keeping local values 0).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// A template: never updated, awakened or drawn; Instantiate copies it into the scene.
    /// Templates survive scene changes and belong to whoever made them (the asset catalogue).
    static GameObject* CreateTemplate(std::string name);

    /// First active object with this name (or path "a/b") among the scene roots.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void set_name(std::string name) {
        name_ = std::move(name);
        HierarchyChanged();
    }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        ++layerChanges_;
    }
    /// Moves whenever any object's layer changes: the physics world keeps its colliders' layers
    /// and reads them again only then.
    static std::uint64_t LayerChanges() { return layerChanges_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Handle handle() const { return handle_; }
    /// Creation order among all objects (the order the engine keeps them in).
    std::uint64_t serial() const { return serial_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor, not a template, not destroyed.
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isTemplate() const { return template_; }
    bool destroyed() const { return destroyed_; }
    bool persistent() const { return persistent_; }
    void MarkPersistent() { persistent_ = true; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AddComponentOwned(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    /// Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && !template_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Adds a component made elsewhere (Instantiate uses it for clones).
    void AddComponentOwned(std::unique_ptr<Component> component);

    /// Child by name or path; shorthand for transform().Find(path) that returns the object.
    GameObject* FindChild(std::string_view path) const;

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    GameObject(std::string name, bool isTemplate);

    /// Called after anything that may change activeInHierarchy (SetActive, SetParent).
    void HierarchyActiveChanged(bool wasActive);
    void PropagateActive(bool nowActive);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy() && !template_) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline std::uint64_t layerChanges_ = 1;
    bool activeSelf_ = true;
    bool template_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
    Handle handle_{};
    std::uint64_t serial_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Original → copy, for the objects and components of one Instantiate call.
class CloneMap {
  public:
    void Add(const GameObject* from, GameObject* to) { objects_[from] = to; }
    void Add(const Component* from, Component* to) { components_[from] = to; }
    GameObject* Map(const GameObject* o) const {
        auto it = objects_.find(o);
        return it == objects_.end() ? const_cast<GameObject*>(o) : it->second;
    }
    Component* Map(const Component* c) const {
        auto it = components_.find(c);
        return it == components_.end() ? const_cast<Component*>(c) : it->second;
    }
    /// Points `p` at the copy of what it points at, when that was copied too.
    void Remap(GameObject*& p) const { p = p ? Map(p) : p; }
    void Remap(Transform*& p) const { p = p ? &Map(&p->gameObject())->transform() : p; }
    template <typename T>
    void Remap(T*& p) const requires std::is_base_of_v<Component, T> {
        p = p ? static_cast<T*>(Map(static_cast<const Component*>(p))) : p;
    }
    template <typename T>
    void Remap(Ref<T>& r) const {
        T* p = r.get();
        Remap(p);
        r = Ref<T>(p);
    }

  private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

/// Copies `original` and its subtree with all components. The copy keeps the original's local
/// values and goes under `parent` (or the scene root). Awake/OnEnable run once the copy is whole.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
/// As above, placed at a world position.
GameObject* Instantiate(const GameObject& original, Vec3 position, Transform* parent = nullptr);
template <typename T>
T* Instantiate(const T& component, Transform* parent = nullptr) requires std::is_base_of_v<Component, T> {
    GameObject* copy = Instantiate(component.gameObject(), parent);
    auto all = copy->GetComponents<T>();
    auto originals = component.gameObject().template GetComponents<T>();
    for (std::size_t i = 0; i < originals.size() && i < all.size(); ++i)
        if (originals[i] == &component) return all[i];
    return copy->GetComponent<T>();
}

/// Destroys at the end of the frame (after `delay` seconds when given).
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);
/// Keeps a root object (and its subtree) alive across scene changes.
void DontDestroyOnLoad(GameObject* object);

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
