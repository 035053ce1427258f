#pragma once
// Scenes by build index and name. A scene is a function that builds its objects; loading one
// destroys every object that is not marked to survive scene changes and builds the new ones.
// Loads happen at the end of a frame; background loads report progress and wait for
// allowSceneActivation before they switch.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/event.h"

namespace engine {

struct Scene {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
};

/// A background load. progress climbs to 0.9 while loading and stays there until
/// allowSceneActivation is set; it is 1 and isDone once the scene is active.
class AsyncOperation {
  public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<> completed;

  private:
    friend class SceneManagerState;
    int targetIndex = -1;
    int framesLoaded = 0;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

namespace SceneManager {
using Builder = std::function<void()>;
/// Registers the scene at `buildIndex` under `name`.
void AddScene(int buildIndex, std::string name, Builder build);
void LoadScene(int buildIndex);
void LoadScene(std::string_view name);
AsyncOperationPtr LoadSceneAsync(int buildIndex);
AsyncOperationPtr LoadSceneAsync(std::string_view name);
Scene GetActiveScene();
/// Raised after a scene's objects were built (and awakened).
Event<Scene>& sceneLoaded();
}  // namespace SceneManager

/// The scene registry and pending loads of one engine.
class SceneManagerState {
  public:
    struct Entry {
        int index;
        std::string name;
        SceneManager::Builder build;
    };
    /// Frames a background load takes to reach 0.9.
    int loadFrames = 3;

    void Add(int index, std::string name, SceneManager::Builder build);
    const Entry* Find(int index) const;
    const Entry* Find(std::string_view name) const;
    void RequestLoad(int index);
    AsyncOperationPtr RequestLoadAsync(int index);
    /// Called by the engine at the end of each frame; returns the scene to switch to, or -1.
    int AdvanceLoads();
    void Activated(int index);
    Scene active() const { return active_; }
    Event<Scene> loaded;

  private:
    std::vector<Entry> scenes_;
    int pendingIndex_ = -1;
    std::vector<AsyncOperationPtr> async_;
    AsyncOperationPtr activating_;
    Scene active_;
};

}  // namespace engine
