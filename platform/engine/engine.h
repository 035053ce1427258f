#pragma once
// The engine context: every object, component, routine and system of one running game, and the
// frame loop. The static facades (Time, Random, Input, Screen, SceneManager, …) read the current
// engine; a test creates a fresh Engine and gets a clean world.
//
// One frame (Step), unless a full-screen layer is up (overlay.h: then only the top layer runs):
//   time advances → input is applied → systems(AfterInput: UI events) → Start of new components →
//   Update → routines resume → systems(AfterUpdate: tweens, animations) → LateUpdate →
//   systems(AfterLateUpdate) → destruction of what was destroyed this frame → scene switch →
//   render list (when the backend draws).

#include <filesystem>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/backend.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/input.h"
#include "platform/engine/overlay.h"
#include "platform/engine/random.h"
#include "platform/engine/render_list.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"

namespace engine {

enum class FramePhase { AfterInput, AfterUpdate, AfterLateUpdate };

/// A per-engine service (tweens, physics, UI events, renderers). Made on first use by System<T>().
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void Tick(FramePhase) {}
    /// The object is about to be deleted (end of frame or scene change).
    virtual void ObjectDestroyed(GameObject&) {}
    /// A scene is about to replace the current one (before its objects are destroyed).
    virtual void SceneUnloading() {}
    /// Appends this system's draw commands; systems are asked in ascending drawOrder(), which is
    /// read once, when the system is made.
    virtual void Collect(RenderList&) {}
    virtual int drawOrder() const { return 0; }
};

class Engine {
  public:
    /// Becomes the current engine until destroyed. `backend` may be null for pure logic tests.
    explicit Engine(Backend* backend = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent() { return current_ != nullptr; }
    /// The running engine or null (for the hot liveness checks of references).
    static Engine* CurrentOrNull() { return current_; }

    /// One frame of `dt` real seconds with the given raw input.
    void Step(float dt, const FrameInput& input = {});
    /// One frame through the backend; false once the game should end.
    bool RunFrame();
    /// Frames until Application::Quit() or the backend asks to close.
    void Run();
    void Quit() { quit_ = true; }
    bool quitting() const { return quit_; }
    bool paused() const { return paused_; }
    Event<bool>& pauseChanged() { return pauseChanged_; }

    /// Full-screen layers (overlay.h): the game is paused while any is up.
    void ShowOverlay(std::shared_ptr<Overlay> layer);
    void HideOverlay(const Overlay* layer);
    const std::vector<std::shared_ptr<Overlay>>& overlays() const { return overlays_; }

    TimeState& time() { return time_; }
    Rng& random() { return random_; }
    Rng& cosmeticRandom() { return cosmeticRandom_; }
    InputState& input() { return input_; }
    DeviceInfo& device() { return device_; }
    SceneManagerState& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    AudioDevice& audio();
    Backend* backend() const { return backend_; }
    /// Whether anything this run makes will be seen (Backend::effectsSeen; true without a backend).
    bool effectsSeen() const { return !backend_ || backend_->effectsSeen(); }
    const RenderList& renderList() const { return renderList_; }
    /// Builds the render list now (screenshots and tests use it outside the frame loop).
    const RenderList& BuildRenderList();

    const std::filesystem::path& assetsRoot() const { return assetsRoot_; }
    void set_assetsRoot(std::filesystem::path root) { assetsRoot_ = std::move(root); }

    template <typename S>
    S& System() {
        auto it = systems_.find(typeid(S));
        if (it == systems_.end()) {
            it = systems_.emplace(typeid(S), std::make_unique<S>()).first;
            AddSystem(*it->second);
        }
        return static_cast<S&>(*it->second);
    }

    // --- object store (used by GameObject, Component and Instantiate) ---
    GameObject* CreateObject(std::string name, bool isTemplate);
    void* Lookup(Handle h) const { return registry_.Get(h); }
    bool Alive(Handle h) const { return registry_.Valid(h); }
    void Register(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void QueueDestroy(GameObject& object, float delay);
    void QueueDestroy(Component& component);
    /// Holds Awake/OnEnable back until the matching EndBatch, so a scene or a copied subtree is
    /// whole before any of its components wakes.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> SceneRoots() const;
    /// Destroys every object that does not survive scene changes, at once.
    void DestroySceneObjects();
    std::size_t objectCount() const { return objects_.size(); }
    /// Sprite, line and particle renderers and world texts that are enabled on active objects,
    /// in no particular order (the renderer sorts them).
    const std::vector<Component*>& liveDrawables() const { return liveDrawables_; }

  private:
    void AddSystem(EngineSystem& system);
    void RunStarts();
    void ProcessDestroyQueue();
    void ForgetDestroyedComponents();
    /// Puts `c` into an update list (kept in creation order) unless it is there.
    static void List(std::vector<Component*>& list, Component& c, bool& listed);
    void RunUpdates(std::vector<Component*>& list, bool Component::*wants, bool Component::*listed,
                    void (Component::*call)());
    void DestroyNow(GameObject& root);
    /// Destroys `root` and its subtree (OnDestroy, handles, systems told) but leaves the engine's
    /// lists to SweepDestroyed: a pass destroying many objects walks those lists once, not once
    /// an object.
    void DestroyTree(GameObject& root);
    /// Drops the destroyed objects and components from the engine's lists.
    void SweepDestroyed();
    void SwitchScene(int index);
    void StepGame(float dt, const FrameInput& input);
    void StepOverlays(float dt, const FrameInput& input);
    void CollectSystems();

    static Engine* current_;
    Engine* previous_ = nullptr;
    Backend* backend_;
    std::unique_ptr<AudioDevice> silentAudio_;
    TimeState time_;
    Rng random_;
    Rng cosmeticRandom_{0x9e3779b97f4a7c14ULL};
    InputState input_;
    DeviceInfo device_;
    SceneManagerState scenes_;
    RoutineScheduler routines_;
    std::filesystem::path assetsRoot_ = "assets";
    HandleRegistry registry_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> updaters_, lateUpdaters_;  // enabled ones that want the call, creation order
    std::vector<Component*> liveDrawables_;            // each knows its slot, for removal in O(1)
    std::uint64_t objectSerial_ = 0, componentSerial_ = 0;
    std::vector<Component*> pendingStart_;
    // Destroyed since the last sweep: the sweep drops exactly these from the lists above.
    std::vector<Component*> doomedComponents_;
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> pendingActivate_;
    int batchDepth_ = 0;
    std::vector<Handle> destroyQueue_;
    std::vector<std::pair<Handle, double>> delayedDestroy_;
    std::vector<Component*> componentDestroyQueue_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;  // creation order: ticks and notifications
    std::vector<EngineSystem*> drawOrder_;    // ascending drawOrder(), creation order among equals
    RenderList renderList_;
    bool quit_ = false;
    bool paused_ = false;
    Event<bool> pauseChanged_;
    bool tearingDown_ = false;
    std::vector<std::shared_ptr<Overlay>> overlays_;  // bottom to top
    float volumeBeforeOverlay_ = 1;
    // The game's picture under the layers: the leading commands of renderList_, kept while the
    // viewport keeps its size (-1: collect it again).
    long underlayCommands_ = -1;
    int underlayWidth_ = 0, underlayHeight_ = 0;
    bool overlayPointerHeld_ = false;  // the pointer as the layers last saw it
    bool holdPointer_ = false;         // a press made on a layer is not the game's until released
};

}  // namespace engine
