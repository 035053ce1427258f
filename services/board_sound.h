#pragma once
// The one place the board and the level hub ask for sounds. Requests go to the sound service;
// tests may install a sink that hears them instead.

#include <functional>
#include <string_view>

namespace hexpop {

namespace BoardSound {
using Sink = std::function<void(std::string_view clip, bool loop, bool music)>;
/// Plays a clip by name ("bubble_pop1", "play_star1" …) through SoundManager, or into the sink.
void Play(std::string_view clip, bool loop = false, bool music = false);
/// Sends requests to `sink` instead of the sound service; an empty sink restores the service.
void SetSink(Sink sink);
}  // namespace BoardSound

}  // namespace hexpop
