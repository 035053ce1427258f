#pragma once
// The one place the board and the level hub ask for sounds, so moving to the sound service is a
// one-line change. Tests may install a sink to hear what was played.

#include <functional>
#include <string_view>

namespace hexpop {

namespace BoardSound {
using Sink = std::function<void(std::string_view clip, bool loop, bool music)>;
/// Plays a clip by name ("bubble_pop1", "play_star1" …).
void Play(std::string_view clip, bool loop = false, bool music = false);
/// Replaces where requests go; an empty sink restores the default.
void SetSink(Sink sink);
}  // namespace BoardSound

}  // namespace hexpop
