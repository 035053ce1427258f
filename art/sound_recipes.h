#pragma once
// The recipes behind art::Clip: each fills a buffer with one sound.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/synth.h"
#include "platform/engine/audio.h"

namespace art::sound {

/// Effect name → a recipe returning the finished (normalized) buffer.
using Recipe = std::function<synth::Buffer()>;
const std::vector<std::pair<std::string, Recipe>>& EffectRecipes();

/// The two looping tracks.
synth::Buffer MenuMusic();
synth::Buffer IngameMusic();

/// Held: a device holds the clip's samples once it plays it. Streamed (the music): a device that
/// mixes in pieces reads it while it plays, from the cache entry, and holds none of it.
enum class Playback { Held, Streamed };

/// A clip of `recipe` whose samples are read from the art cache or synthesized on first use.
engine::AudioClipPtr OnDemand(std::string name, Recipe recipe, Playback playback = Playback::Held);

/// Samples as 16-bit, the loudest ±32767 (non-finite ones silent).
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

}  // namespace art::sound
