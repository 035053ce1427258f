#pragma once
// The recipes behind art::Clip: each fills a buffer with one sound.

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

/// A clip of `recipe` whose samples are read from the art cache or synthesized on first use.
engine::AudioClipPtr OnDemand(std::string name, Recipe recipe);

}  // namespace art::sound
