#pragma once
// The recipes behind art::Clip: each fills a buffer with one sound.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/synth.h"

namespace art::sound {

/// Effect name → a recipe returning the finished (normalized) buffer.
using Recipe = std::function<synth::Buffer()>;
const std::vector<std::pair<std::string, Recipe>>& EffectRecipes();

/// The two looping tracks.
synth::Buffer MenuMusic();
synth::Buffer IngameMusic();

}  // namespace art::sound
