#include "services/board_sound.h"

#include <utility>

#include "services/sound_manager.h"

namespace hexpop::BoardSound {

namespace {
Sink& CurrentSink() {
    static Sink sink;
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
