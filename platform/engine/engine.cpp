#include "platform/engine/engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/engine/audio_source.h"
#include "platform/engine/log.h"
#include "platform/engine/render_system.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
/// Audio for engines without a backend: plays nothing.
class SilentAudio final : public AudioDevice {
  public:
    // Voice id 0 is handed out for every clip and IsPlaying denies it, so a caller that waits for
    // the sound to end goes on at once.
    VoiceId Play(const AudioClipPtr&, float, bool) override { return 0; }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    void Pause(bool) override {}
};
}  // namespace

Engine::Engine(Backend* backend) : previous_(current_), backend_(backend) {
    // Set before the render system is made, so code run by its creation already finds this engine
    // through Current().
    current_ = this;
    if (!backend_) silentAudio_ = std::make_unique<SilentAudio>();
    System<RenderSystem>();  // every engine draws its world and canvases
}

Engine::~Engine() {
    current_ = this;  // teardown code may reach the facades
    tearingDown_ = true;
    routines_.StopAll();
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    for (GameObject* root : roots)
        if (!root->destroyed_) DestroyTree(*root);
    SweepDestroyed();
    objects_.clear();
    systemOrder_.clear();
    drawOrder_.clear();
    systems_.clear();
    current_ = previous_;
}

Engine& Engine::Current() {
    if (!current_) {
        std::fputs("engine: no engine is running\n", stderr);
        std::abort();
    }
    return *current_;
}

AudioDevice& Engine::audio() { return backend_ ? backend_->audio() : *silentAudio_; }

// A new system with order 0 joining orders 0, 0, 5 lands at index 2, after its equals.
void Engine::AddSystem(EngineSystem& system) {
    systemOrder_.push_back(&system);
    // Sorted once here rather than every frame; upper_bound keeps creation order among equals.
    auto at = std::upper_bound(drawOrder_.begin(), drawOrder_.end(), system.drawOrder(),
                               [](int order, EngineSystem* s) { return order < s->drawOrder(); });
    drawOrder_.insert(at, &system);
}

// --- objects and lifecycle ---

GameObject* Engine::CreateObject(std::string name, bool isTemplate) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), isTemplate));
    object->handle_ = registry_.Add(object.get());
    object->serial_ = ++objectSerial_;
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

// The serial is the creation order that the update lists are sorted by, so a component must be
// registered before it is activated.
void Engine::Register(Component& c) {
    c.handle_ = registry_.Add(&c);
    components_.push_back(&c);
    c.serial_ = ++componentSerial_;
}

// Takes a component through Awake, once in its life, and OnEnable, once per enabling. It does not
// test on entry whether the object is active; that is up to the caller.
void Engine::Activate(Component& c) {
    if (c.destroyed_ || tearingDown_) return;
    if (batchDepth_ > 0) {
        pendingActivate_.push_back(&c);
        return;
    }
    if (!c.awoken_) {
        // Marked before the call, so an Awake that leads back here does not run a second time.
        c.awoken_ = true;
        c.Awake();
        // Awake may have switched off or destroyed its own object, in which case OnEnable must not
        // follow.
        if (!c.gameObject_->activeInHierarchy() || c.destroyed_) return;
    }
    if (c.enabled_ && !c.enableCalled_) {
        // This flag pairs each OnEnable with one OnDisable. Setting it first also stops a nested
        // Activate from listing the component twice.
        c.enableCalled_ = true;
        if (c.wantsUpdate_) List(updaters_, c, c.inUpdaters_);
        if (c.wantsLateUpdate_) List(lateUpdaters_, c, c.inLateUpdaters_);
        if (c.engineKind_ == Component::EngineKind::SpriteRenderer ||
            c.engineKind_ == Component::EngineKind::LineRenderer ||
            c.engineKind_ == Component::EngineKind::ParticleSystem ||
            c.engineKind_ == Component::EngineKind::TextMesh) {
            c.drawSlot_ = liveDrawables_.size();
            liveDrawables_.push_back(&c);
        }
        c.OnEnable();
        // A component disabled and enabled again before its Start is queued twice; RunStarts skips
        // the second entry because started_ is set by then.
        if (!c.started_) pendingStart_.push_back(&c);
    }
}

namespace {
std::size_t PlaceOf(const std::vector<Component*>& list, std::uint64_t serial) {
    return static_cast<std::size_t>(
        std::lower_bound(list.begin(), list.end(), serial,
                         [](const Component* a, std::uint64_t s) { return a->serial() < s; }) -
        list.begin());
}

const Component* Raw(const Component* c) { return c; }
const GameObject* Raw(const std::unique_ptr<GameObject>& o) { return o.get(); }

/// Drops the entries `gone` from `list`. Both are in creation order and `gone` are all listed,
/// so one walk from the first of them, comparing addresses, finds them without reading the
/// other entries' objects. False (and nothing dropped) when `gone` were not all found in order.
template <typename T, typename P>
bool EraseInOrder(std::vector<T>& list, const std::vector<P*>& gone) {
    if (gone.empty()) return true;
    const std::uint64_t firstSerial = gone.front()->serial();
    auto first = std::lower_bound(list.begin(), list.end(), firstSerial,
                                  [](const T& e, std::uint64_t s) { return Raw(e)->serial() < s; });
    std::size_t j = 0;
    for (auto it = first; it != list.end() && j < gone.size(); ++it)
        if (Raw(*it) == gone[j]) ++j;
    if (j != gone.size()) return false;
    j = 0;
    auto out = first;
    for (auto it = first; it != list.end(); ++it) {
        if (j < gone.size() && Raw(*it) == gone[j]) {
            ++j;
            continue;
        }
        if (out != it) *out = std::move(*it);
        ++out;
    }
    list.erase(out, list.end());
    return true;
}

template <typename P>
void BySerial(std::vector<P*>& v) {
    std::sort(v.begin(), v.end(), [](const P* a, const P* b) { return a->serial() < b->serial(); });
}
}  // namespace

void Engine::List(std::vector<Component*>& list, Component& c, bool& listed) {
    // A disabled component stays listed until RunUpdates prunes it, so enabling it again before
    // then needs no second entry.
    if (listed) return;
    listed = true;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(PlaceOf(list, c.serial_)), &c);
}

void Engine::RunUpdates(std::vector<Component*>& list, bool Component::*wants, bool Component::*listed,
                        void (Component::*call)()) {
    // In creation order, like the component list; ones made during the pass wait for the next
    // frame. A handler may enable an earlier component, which shifts the list under us: find our
    // place again by creation order.
    const std::uint64_t newest = componentSerial_;
    bool prune = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // The list ascends by serial, so everything after this one is new as well and the pass can
        // stop.
        if (c->serial_ > newest) break;
        // Entries can be stale, since Deactivate does not unlist them. One enabled after RunStarts
        // has not started yet and gets its first call next frame.
        if (c->enableCalled_ && c->started_ && c->*wants && !c->destroyed_) {
            const std::uint64_t serial = c->serial_;
            (c->*call)();
            // Say serials 3, 7, 9 are listed and 7 enables 5. The list becomes 3, 5, 7, 9, so the
            // search moves i from 1 to 2 and the loop goes on with 9 instead of calling 7 twice.
            if (i >= list.size() || list[i] != c) {
                i = PlaceOf(list, serial);
                if (i >= list.size() || list[i] != c) {  // it left the list: the next one sits at i
                    --i;  // wraps below zero and back with the loop's ++i, as unsigned arithmetic does
                    continue;
                }
            }
        }
        // Checked after the call, so a handler that has just disabled its component is noticed in
        // this pass.
        prune |= !(c->*wants) || !c->enableCalled_;
    }
    if (!prune) return;
    std::erase_if(list, [&](Component* c) {
        if (c->*wants && c->enableCalled_) return false;
        // Without this reset, List would take the component for listed and it would get no more
        // calls after being enabled again.
        c->*listed = false;
        return true;
    });
}

// Does nothing unless OnEnable is outstanding, so the destroy code can call it on every component.
void Engine::Deactivate(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (c.drawSlot_ != Component::kNotListed) {
        // The last drawable fills the gap. Removing A from A, B, C leaves C, B with C's slot now
        // 0. If c is itself the last, the slot is written back to it, so kNotListed has to be set
        // afterwards.
        Component* last = liveDrawables_.back();
        liveDrawables_[c.drawSlot_] = last;
        last->drawSlot_ = c.drawSlot_;
        liveDrawables_.pop_back();
        c.drawSlot_ = Component::kNotListed;
    }
    c.OnDisable();
    // Comes after OnDisable so that routines started by that handler are stopped too.
    routines_.StopOwnedBy(c.handle_);
}

void Engine::EndBatch() {
    // Batches nest, and only the outermost end releases the held components.
    if (--batchDepth_ > 0) return;
    // Awake every component first, then enable: the order a freshly loaded scene sees.
    std::vector<Component*> pending;
    // The depth is already zero, so anything activated by the handlers below goes straight
    // through, or into a batch of its own, and cannot alter this list.
    pending.swap(pendingActivate_);
    std::vector<Handle> handles;
    handles.reserve(pending.size());
    for (Component* c : pending) handles.push_back(c->handle_);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        // The handle is tested before the pointer is followed, since an earlier Awake may have led
        // to the component's removal.
        if (!registry_.Valid(handles[i]) || c->destroyed_ || c->awoken_) continue;
        if (!c->gameObject_->activeInHierarchy()) continue;
        c->awoken_ = true;
        c->Awake();
    }
    // Activate skips steps already done, so duplicates do no harm. It also wakes a component whose
    // object was inactive in the first pass but was switched on by a later Awake.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (!registry_.Valid(handles[i]) || c->destroyed_) continue;
        if (c->gameObject_->activeInHierarchy()) Activate(*c);
    }
}

void Engine::QueueDestroy(GameObject& object, float delay) {
    if (object.destroyed_) return;
    if (delay > 0) {
        // The deadline is in scaled time: a delay of 2.5 at time 10 falls due at 12.5, and a time
        // scale of 0 holds it off. A zero or negative delay means the end of this frame.
        delayedDestroy_.emplace_back(object.handle_, time_.time + delay);
        return;
    }
    destroyQueue_.push_back(object.handle_);
}

void Engine::QueueDestroy(Component& component) {
    if (component.destroyed_) return;
    componentDestroyQueue_.push_back(&component);
}

void Engine::DestroyNow(GameObject& root) {
    DestroyTree(root);
    SweepDestroyed();
}

void Engine::DestroyTree(GameObject& root) {
    // Children first, so a parent's OnDestroy still sees a consistent object.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        for (Transform* child : g->transform().children()) stack.push_back(&child->gameObject());
    }
    std::reverse(order.begin(), order.end());
    for (GameObject* g : order) {
        for (auto& c : g->components_) Deactivate(*c);
    }
    for (GameObject* g : order) {
        for (auto& c : g->components_) {
            if (c->destroyed_) continue;
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            doomedComponents_.push_back(c.get());
            HierarchyChanged();  // each at once: a later OnDestroy may look children up
            routines_.StopOwnedBy(c->handle_);
            registry_.Remove(c->handle_);
        }
        g->destroyed_ = true;
        doomedObjects_.push_back(g);
        HierarchyChanged();
    }
    for (GameObject* g : order)
        for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->ObjectDestroyed(*g);
    root.transform().Detach();
    for (GameObject* g : order) registry_.Remove(g->handle_);
}

void Engine::SweepDestroyed() {
    ForgetDestroyedComponents();
    if (doomedObjects_.empty()) return;
    BySerial(doomedObjects_);
    if (!EraseInOrder(objects_, doomedObjects_))
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    doomedObjects_.clear();
}

void Engine::ForgetDestroyedComponents() {
    if (doomedComponents_.empty()) return;
    auto gone = [](Component* c) { return c->destroyed_; };
    BySerial(doomedComponents_);
    if (!EraseInOrder(components_, doomedComponents_)) std::erase_if(components_, gone);
    // The update lists hold the doomed that are still flagged as listed there.
    std::vector<Component*> listed;
    for (bool Component::*flag : {&Component::inUpdaters_, &Component::inLateUpdaters_}) {
        auto& list = flag == &Component::inUpdaters_ ? updaters_ : lateUpdaters_;
        listed.clear();
        for (Component* c : doomedComponents_)
            if (c->*flag) listed.push_back(c);
        if (!EraseInOrder(list, listed)) std::erase_if(list, gone);
    }
    std::erase_if(pendingStart_, gone);  // short: the components not started yet
    doomedComponents_.clear();
}

void Engine::ProcessDestroyQueue() {
    // Delayed destructions that are due join the queue.
    for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
        if (time_.time >= it->second) {
            destroyQueue_.push_back(it->first);
            it = delayedDestroy_.erase(it);
        } else {
            ++it;
        }
    }
    // Components first (their objects may stay).
    while (!componentDestroyQueue_.empty()) {
        auto queue = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : queue) {
            if (c->destroyed_) continue;
            Deactivate(*c);
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            doomedComponents_.push_back(c);
            HierarchyChanged();
            routines_.StopOwnedBy(c->handle_);
            registry_.Remove(c->handle_);
        }
        std::vector<GameObject*> owners;
        for (Component* c : doomedComponents_) owners.push_back(c->gameObject_);
        std::sort(owners.begin(), owners.end());
        owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
        ForgetDestroyedComponents();
        for (GameObject* o : owners)
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    // OnDestroy may destroy more objects: loop until quiet. The lists are swept once at the end
    // (destroyed objects stay in them, flagged, until then).
    bool destroyed = false;
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Handle h : queue)
            if (auto* g = static_cast<GameObject*>(registry_.Get(h)); g && !g->destroyed_) {
                DestroyTree(*g);
                destroyed = true;
            }
    }
    if (destroyed) SweepDestroyed();
}

std::vector<GameObject*> Engine::SceneRoots() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform().parent() && !o->template_ && !o->destroyed_) roots.push_back(o.get());
    return roots;
}

void Engine::DestroySceneObjects() {
    for (GameObject* root : SceneRoots())
        if (!root->persistent_ && !root->destroyed_) DestroyTree(*root);
    SweepDestroyed();
}

// An unknown index is logged and the present scene stays untouched, because the check comes before
// anything is torn down.
void Engine::SwitchScene(int index) {
    const SceneManagerState::Entry* entry = scenes_.Find(index);
    if (!entry) {
        Debug::LogError("scene " + std::to_string(index) + " is not registered");
        return;
    }
    SceneManager::Builder build = entry->build;  // the builder may register scenes
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->SceneUnloading();
    DestroySceneObjects();
    delayedDestroy_.clear();
    scenes_.Activated(index);
    BeginBatch();
    build();
    EndBatch();
    // Raised after the batch ends, so handlers find active components awake and enabled. Their
    // Start waits for the next Step.
    scenes_.loaded.Raise(scenes_.active());
}

// --- frame loop ---

void Engine::RunStarts() {
    // Start runs for components enabled before this frame's Update; ones enabled during a Start
    // are started too, in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        // Indexed access with a fresh size check lets a Start handler append to the queue, which
        // may move its storage.
        Component* c = pendingStart_[i];
        if (c->started_ || c->destroyed_ || !c->enableCalled_) continue;
        c->started_ = true;
        c->Start();
    }
    // One disabled before its first Start is queued again when it is next enabled.
    std::erase_if(pendingStart_,
                  [](Component* c) { return c->started_ || c->destroyed_ || !c->enableCalled_; });
}

void Engine::Step(float dt, const FrameInput& frameInput) {
    dt = std::clamp(dt, 0.f, time_.maximumDeltaTime);
    if (!overlays_.empty()) {
        StepOverlays(dt, frameInput);
        return;
    }
    if (holdPointer_) {
        if (!frameInput.buttons[0]) {
            holdPointer_ = false;
        } else {
            FrameInput held = frameInput;  // the press belongs to the layer that went
            held.buttons[0] = false;
            StepGame(dt, held);
            return;
        }
    }
    StepGame(dt, frameInput);
}

void Engine::StepOverlays(float dt, const FrameInput& frameInput) {
    // Nothing of the game moves: no clock, no input, no update, no scene load. A pause of the
    // application is taken up by the game's first frame after the layers.
    if (frameInput.quitRequested) quit_ = true;
    overlayPointerHeld_ = frameInput.buttons[0];
    std::shared_ptr<Overlay> top = overlays_.back();  // it may take itself down
    top->Frame(dt, frameInput);
}

void Engine::ShowOverlay(std::shared_ptr<Overlay> layer) {
    if (!layer || std::find(overlays_.begin(), overlays_.end(), layer) != overlays_.end()) return;
    if (overlays_.empty()) {
        overlayPointerHeld_ = false;
        volumeBeforeOverlay_ = AudioListener::volume();
        AudioListener::set_volume(volumeBeforeOverlay_ * kOverlayVolumeShare);
        underlayCommands_ = -1;
    }
    overlays_.push_back(std::move(layer));
}

void Engine::HideOverlay(const Overlay* layer) {
    auto it = std::find_if(overlays_.begin(), overlays_.end(),
                           [layer](const std::shared_ptr<Overlay>& o) { return o.get() == layer; });
    if (it == overlays_.end()) return;
    std::shared_ptr<Overlay> keep = *it;  // the caller may be the layer itself
    overlays_.erase(it);
    if (overlays_.empty() && !tearingDown_) {
        AudioListener::set_volume(volumeBeforeOverlay_);
        underlayCommands_ = -1;
        holdPointer_ = overlayPointerHeld_;
    }
}

void Engine::StepGame(float dt, const FrameInput& frameInput) {
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    if (frameInput.quitRequested) quit_ = true;
    input_.Apply(frameInput);
    if (frameInput.applicationPaused != paused_) {
        paused_ = frameInput.applicationPaused;
        pauseChanged_.Raise(paused_);
    }

    // By index: a system may be created while another ticks (a click handler starts a tween).
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->Tick(FramePhase::AfterInput);
    RunStarts();
    // Only enabled components that still want the call are listed: most of thousands never do.
    RunUpdates(updaters_, &Component::wantsUpdate_, &Component::inUpdaters_, &Component::Update);
    routines_.Tick(time_.time, time_.unscaledTime, time_.frameCount);
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->Tick(FramePhase::AfterUpdate);
    RunUpdates(lateUpdaters_, &Component::wantsLateUpdate_, &Component::inLateUpdaters_,
               &Component::LateUpdate);
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->Tick(FramePhase::AfterLateUpdate);

    ProcessDestroyQueue();
    int next = scenes_.AdvanceLoads();
    if (next >= 0) SwitchScene(next);
}

void Engine::CollectSystems() {
    renderList_.Clear();
    // By index: collecting may create a system (the render system asks for the main camera).
    for (std::size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i]->Collect(renderList_);
}

const RenderList& Engine::BuildRenderList() {
    renderList_.viewportWidth = device_.screenWidth;
    renderList_.viewportHeight = device_.screenHeight;
    if (overlays_.empty()) {
        CollectSystems();
        return renderList_;
    }
    // The game stands still under the layers: its picture is collected once (again only when
    // the viewport changes size) and the layers' commands follow it.
    if (underlayCommands_ >= 0 && underlayWidth_ == device_.screenWidth &&
        underlayHeight_ == device_.screenHeight) {
        renderList_.commands.resize(static_cast<std::size_t>(underlayCommands_));
    } else {
        CollectSystems();
        underlayCommands_ = static_cast<long>(renderList_.commands.size());
        underlayWidth_ = device_.screenWidth;
        underlayHeight_ = device_.screenHeight;
    }
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        std::shared_ptr<Overlay> layer = overlays_[i];
        renderList_.commands.push_back(SetClip{});  // a clip left by the game does not cut the layer
        layer->Draw(renderList_);
    }
    return renderList_;
}

bool Engine::RunFrame() {
    // Without a backend there are no frames to fetch, so Run ends at once; such an engine is
    // driven through Step.
    if (!backend_) return false;
    FrameInput frame;
    float dt = backend_->BeginFrame(frame);
    Step(dt, frame);
    if (backend_->wantsRenderList()) BuildRenderList();
    // A backend that wants no list is handed whatever was built last, or an empty one.
    backend_->Present(renderList_);
    // Quitting takes effect here, so the frame in which it was asked for is still completed and
    // presented.
    return !quit_;
}

void Engine::Run() {
    while (RunFrame()) {
    }
}

// --- facades ---

namespace Time {
float deltaTime() { return Engine::Current().time().deltaTime; }
float unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float time() { return static_cast<float>(Engine::Current().time().time); }
float unscaledTime() { return static_cast<float>(Engine::Current().time().unscaledTime); }
// The clock is kept as a double. Beyond 131072 seconds neighbouring floats lie 1/64 second apart,
// about one frame at 60 Hz, so long-running timing should use this form.
double timeAsDouble() { return Engine::Current().time().time; }
float timeScale() { return Engine::Current().time().timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void set_timeScale(float scale) { Engine::Current().time().timeScale = std::max(0.f, scale); }
long frameCount() { return Engine::Current().time().frameCount; }
// Reads the same clock as unscaledTime(), which moves once per Step, so two calls within one frame
// give the same number.
float realtimeSinceStartup() { return static_cast<float>(Engine::Current().time().unscaledTime); }
}  // namespace Time

namespace Application {
int targetFrameRate() { return Engine::Current().time().targetFrameRate; }
void set_targetFrameRate(int fps) { Engine::Current().time().targetFrameRate = fps; }
void Quit() { Engine::Current().Quit(); }
bool isPaused() { return Engine::Current().paused(); }
Event<bool>& pauseChanged() { return Engine::Current().pauseChanged(); }
NetworkReachability internetReachability() { return Engine::Current().device().internetReachability; }
std::string systemLanguage() { return Engine::Current().device().systemLanguage; }
RuntimePlatform platform() { return Engine::Current().device().platform; }
}  // namespace Application

namespace Screen {
int width() { return Engine::Current().device().screenWidth; }
int height() { return Engine::Current().device().screenHeight; }
Rect safeArea() { return Engine::Current().device().safeArea; }
int refreshRate() { return Engine::Current().device().refreshRate; }
float dpi() { return Engine::Current().device().dpi; }
bool keepScreenAwake() { return Engine::Current().device().keepScreenAwake; }
void set_keepScreenAwake(bool awake) { Engine::Current().device().keepScreenAwake = awake; }
bool fullScreen() { return Engine::Current().device().fullScreen; }
void set_fullScreen(bool full) { Engine::Current().device().fullScreen = full; }
}  // namespace Screen

namespace QualitySettings {
int vSyncCount() { return Engine::Current().device().vSyncCount; }
void set_vSyncCount(int count) { Engine::Current().device().vSyncCount = std::max(count, 0); }
}  // namespace QualitySettings

namespace Overlays {
void Show(std::shared_ptr<Overlay> layer) { Engine::Current().ShowOverlay(std::move(layer)); }
void Hide(const Overlay* layer) {
    if (Engine::HasCurrent()) Engine::Current().HideOverlay(layer);
}
Overlay* Top() {
    const auto& up = Engine::Current().overlays();
    return up.empty() ? nullptr : up.back().get();
}
bool IsUp(const Overlay* layer) {
    if (!Engine::HasCurrent()) return false;
    for (const auto& o : Engine::Current().overlays())
        if (o.get() == layer) return true;
    return false;
}
}  // namespace Overlays

}  // namespace engine
