/*
 * Registers scenes by build index and records load requests, which wait until the engine asks for
 * them. The free functions in SceneManager forward to the state of the current engine.
 * AdvanceLoads picks at most one index to switch to, direct requests before background ones;
 * Activated then records it as active and completes the background operation behind it, if there
 * is one. That operation is held in activating_ between the two calls, so they have to come in
 * pairs.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {

void SceneManagerState::Add(int index, std::string name, SceneManager::Builder build) {
    // Registering an index again replaces its scene. Pointers from Find point into scenes_ and may
    // not outlive this call.
    std::erase_if(scenes_, [&](const Entry& e) { return e.index == index; });
    scenes_.push_back({index, std::move(name), std::move(build)});
}

const SceneManagerState::Entry* SceneManagerState::Find(int index) const {
    for (auto& e : scenes_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneManagerState::Entry* SceneManagerState::Find(std::string_view name) const {
    for (auto& e : scenes_)
        if (e.name == name) return &e;
    return nullptr;
}

void SceneManagerState::RequestLoad(int index) { pendingIndex_ = index; }

AsyncOperationPtr SceneManagerState::RequestLoadAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->targetIndex = index;
    async_.push_back(op);
    return op;
}

int SceneManagerState::AdvanceLoads() {
    if (pendingIndex_ >= 0) return std::exchange(pendingIndex_, -1);
    for (auto it = async_.begin(); it != async_.end(); ++it) {
        AsyncOperation& op = **it;
        if (op.framesLoaded < loadFrames) {
            ++op.framesLoaded;
            // With loadFrames at 3, successive calls give 0.3, 0.6 and 0.9, and the third can
            // already return the scene.
            op.progress = 0.9f * static_cast<float>(op.framesLoaded) / static_cast<float>(loadFrames);
        }
        if (op.framesLoaded >= loadFrames && op.allowSceneActivation) {
            // Shares ownership before the erase, which keeps the operation alive until Activated.
            activating_ = *it;
            async_.erase(it);
            return activating_->targetIndex;
        }
        break;  // one background load at a time, in request order
    }
    return -1;
}

void SceneManagerState::Activated(int index) {
    const Entry* e = Find(index);
    active_ = {index, e ? e->name : std::string{}};
    if (activating_) {
        // Empties the member before handlers run, so it no longer names a finished load.
        auto op = std::move(activating_);
        op->progress = 1;
        op->isDone = true;
        op->completed.Raise();
    }
}

namespace SceneManager {
namespace {
SceneManagerState& State() { return Engine::Current().scenes(); }
int IndexOf(std::string_view name) {
    const auto* e = State().Find(name);
    if (!e) Debug::LogError("scene '" + std::string(name) + "' is not registered");
    return e ? e->index : -1;
}
}  // namespace

void AddScene(int buildIndex, std::string name, Builder build) {
    State().Add(buildIndex, std::move(name), std::move(build));
}
void LoadScene(int buildIndex) { State().RequestLoad(buildIndex); }
void LoadScene(std::string_view name) {
    if (int i = IndexOf(name); i >= 0) State().RequestLoad(i);
}
AsyncOperationPtr LoadSceneAsync(int buildIndex) { return State().RequestLoadAsync(buildIndex); }
AsyncOperationPtr LoadSceneAsync(std::string_view name) {
    int i = IndexOf(name);
    if (i < 0) {
        // Already done and never queued, so code polling isDone does not wait forever on an
        // unknown name.
        auto failed = std::make_shared<AsyncOperation>();
        failed->isDone = true;
        return failed;
    }
    return State().RequestLoadAsync(i);
}
Scene GetActiveScene() { return State().active(); }
Event<Scene>& sceneLoaded() { return State().loaded; }
}  // namespace SceneManager

}  // namespace engine
