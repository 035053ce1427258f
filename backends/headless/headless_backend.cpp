#include "backends/headless/headless_backend.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine {

VoiceId RecordingAudio::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    // Without a running engine the entry is stamped 0.
    double now = Engine::HasCurrent() ? Engine::Current().time().time : 0;
    played_.push_back({clip->name, volume, loop, now});
    VoiceId id = next_++;
    if (loop) looping_.push_back(id);
    return id;
}

void RecordingAudio::Stop(VoiceId voice) { std::erase(looping_, voice); }

bool RecordingAudio::IsPlaying(VoiceId voice) const {
    // One-shots are over at once; loops play until stopped.
    return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

std::vector<std::string> RecordingAudio::names() const {
    std::vector<std::string> out;
    for (auto& p : played_) out.push_back(p.clip);
    return out;
}

float HeadlessBackend::BeginFrame(FrameInput& input) {
    input = input_;
    input_.keysPressed.clear();
    input_.wheelDelta = 0;
    input_.quitRequested = false;
    // A window that is not there switches mode as a desktop one would: recorded, the size kept.
    if (Engine::HasCurrent() && Engine::Current().device().fullScreen != fullScreen_) {
        fullScreen_ = !fullScreen_;
        windowModes_.push_back(fullScreen_);
    }
    return kFrameSeconds;
}

void HeadlessBackend::SetPointer(Vec2 screen, bool pressed) {
    input_.pointer = screen;
    input_.pointerInside = true;
    input_.buttons[0] = pressed;
}

}  // namespace engine
