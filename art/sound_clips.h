#pragma once
// Every sound of the game, synthesized. A clip knows its length at once; its samples are read
// from the art cache or synthesized when a device first plays it (never, headless). Clips are
// 44.1 kHz mono floats.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio.h"

namespace art {

/// The clip with this name, or null when the game has no such sound.
engine::AudioClipPtr Clip(std::string_view name);
/// Every clip name, effects first, then "music_menu" and "music_ingame".
const std::vector<std::string>& ClipNames();

}  // namespace art
