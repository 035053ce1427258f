#include "services/board_sound.h"

#include <utility>

#include "hubs/hub_state.h"
#include "services/sound_manager.h"

namespace hexpop::BoardSound {

namespace {
// Hub state: a reset sends requests to the sound service again.
Sink& CurrentSink() {
    static HubState<Sink> sink;
    return sink;
}
}  // namespace

void Play(std::string_view clip, bool loop, bool music) {
    if (auto& sink = CurrentSink()) {
        sink(clip, loop, music);
        return;
    }
    SoundManager::PlaySound(clip, loop, music);
}

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace hexpop::BoardSound
