/*
 * Implements scene objects and their components on top of the current Engine, which creates the
 * objects, registers components and carries out activation and destruction. A change of active
 * state starts in SetActive, is compared with the state before it, and travels down the tree as
 * Activate or Deactivate calls per component. Cloning builds a whole copied subtree inside an
 * engine batch, then redirects references between its components. Apart from IsAlive, the code
 * that reaches the engine goes through Engine::Current().
 */
#include "platform/engine/game_object.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"

namespace engine {

bool IsAlive(Handle h) {
    const Engine* e = Engine::CurrentOrNull();
    return e && e->Alive(h);
}

// --- Component ---

Transform& Component::transform() const { return gameObject_->transform(); }

// The flag is stored before the activity test, so toggling a component on an inactive object is
// remembered without any engine call.
void Component::set_enabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!gameObject_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        Engine::Current().Activate(*this);
    else
        Engine::Current().Deactivate(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

// The component's own handle is passed as owner, which is what lets StopAllRoutines find its
// routines again. An inactive component gets a warning and an empty handle.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("routine not started: component of '" + (gameObject_ ? gameObject_->name() : "?") +
                          "' is inactive");
        return {};
    }
    return Engine::Current().routines().Start(std::move(routine), handle_);
}

void Component::StopRoutine(const RoutineHandle& routine) {
    Engine::Current().routines().Stop(routine.handle());
}
void Component::StopAllRoutines() { Engine::Current().routines().StopOwnedBy(handle_); }

// --- GameObject ---

GameObject::GameObject(std::string name, bool isTemplate)
    : name_(std::move(name)), template_(isTemplate), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = Engine::Current().CreateObject(std::move(name), false);
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

GameObject* GameObject::CreateTemplate(std::string name) {
    return Engine::Current().CreateObject(std::move(name), true);
}

// Splits at the first slash: "a/b/c" looks for a root "a", then hands "b/c" to Transform::Find. If
// a matching root lacks an active object at that path, the search goes on to the next root of the
// same name.
GameObject* GameObject::Find(std::string_view path) {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : Engine::Current().SceneRoots()) {
        if (root->name() != rootName || !root->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1)))
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& o : Engine::Current().objects())
        if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

// Walks up to the root on each call, so the cost grows with depth; nothing is cached.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        if (!g.activeSelf_ || g.template_ || g.destroyed_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // nothing is propagated.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    HierarchyActiveChanged(was);
}

void GameObject::HierarchyActiveChanged(bool wasActive) {
    bool now = activeInHierarchy();
    if (now != wasActive) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
    Engine& e = Engine::Current();
    // Index loops: a handler may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (nowActive)
            e.Activate(c);
        else
            e.Deactivate(c);
        // The handler's own change has already propagated the newer state, so continuing would
        // send stale calls to the remaining components and children.
        if (activeInHierarchy() != nowActive) return;  // a handler changed our state again
    }
    // A copy, since handlers may reparent children during the walk; the parent test below then
    // skips those that have left.
    auto children = transform_.children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf_ && child->parent() == &transform_)
            child->gameObject().PropagateActive(nowActive);
}

void GameObject::AddComponentOwned(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointer has to be set before Register and Activate, which receive a component
    // already attached to its object.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    HierarchyChanged();
    Engine& e = Engine::Current();
    e.Register(c);
    if (activeInHierarchy()) e.Activate(c);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->gameObject() : nullptr;
}

// --- Instantiate / Destroy ---

namespace {
// Copies parent before children and records each pair in the map. References still point at the
// originals when it returns; the caller remaps them.
GameObject* CloneTree(const GameObject& original, Transform* parent, CloneMap& map,
                      std::vector<Component*>& cloned) {
    GameObject* copy = Engine::Current().CreateObject(original.name(), false);
    copy->set_tag(original.tag());
    copy->set_layer(original.layer());
    // Set while the copy has no components or children yet, so no activation calls result.
    copy->SetActive(original.activeSelf());
    Transform& t = copy->transform();
    t.set_localPosition(original.transform().localPosition());
    t.set_localRotation(original.transform().localRotation());
    t.set_localScale(original.transform().localScale());
    if (parent) t.SetParent(parent, false);
    map.Add(&original, copy);
    for (auto& c : original.components()) {
        std::unique_ptr<Component> clone = c->Clone();
        Component* raw = clone.get();
        map.Add(c.get(), raw);
        cloned.push_back(raw);
        copy->AddComponentOwned(std::move(clone));
    }
    for (Transform* child : original.transform().children())
        if (!child->gameObject().destroyed()) CloneTree(child->gameObject(), &t, map, cloned);
    return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    Engine& e = Engine::Current();
    e.BeginBatch();
    CloneMap map;
    std::vector<Component*> cloned;
    GameObject* copy = CloneTree(original, parent, map, cloned);
    // Runs only after the full tree exists: a parent's component may refer to a child that is
    // cloned later. References to things outside the subtree stay as they are, because the map
    // returns unknown pointers unchanged.
    for (Component* c : cloned) c->RemapReferences(map);
    e.EndBatch();
    return copy;
}

GameObject* Instantiate(const GameObject& original, Vec3 position, Transform* parent) {
    Engine& e = Engine::Current();
    e.BeginBatch();
    CloneMap map;
    std::vector<Component*> cloned;
    GameObject* copy = CloneTree(original, parent, map, cloned);
    // Comes after parenting, so the world position holds under any parent, and before EndBatch, so
    // Awake already sees it.
    copy->transform().set_position(position);
    for (Component* c : cloned) c->RemapReferences(map);
    e.EndBatch();
    return copy;
}

void Destroy(GameObject* object, float delay) {
    if (object) Engine::Current().QueueDestroy(*object, delay);
}
void Destroy(Component* component) {
    if (component) Engine::Current().QueueDestroy(*component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The mark goes on the topmost ancestor, so passing a nested child keeps its whole tree.
    Transform& root = object->transform().root();
    root.gameObject().MarkPersistent();
}

}  // namespace engine
