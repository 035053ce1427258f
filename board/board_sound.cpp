#include "board/board_sound.h"

#include <utility>

namespace hexpop::BoardSound {

namespace {
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
}  // namespace

void Play(std::string_view clip, bool loop, bool music) {
    // Until the sound service exists the default is silence.
    if (auto& sink = CurrentSink()) sink(clip, loop, music);
}

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace hexpop::BoardSound
