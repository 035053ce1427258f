#include "art/sound_clips.h"

#include <map>
#include <memory>

#include "art/art_cache.h"
#include "art/sound_recipes.h"

namespace art {

namespace sound {

// A clip is made on demand: a dry run of its recipe gives its length (what the game's timing
// reads) and the hash the cache knows it by; the samples are read from the cache or synthesized
// only when a device first plays it. The headless device never does.
engine::AudioClipPtr OnDemand(std::string name, sound::Recipe recipe) {
    std::size_t frames = 0;
    std::uint64_t hash = 0;
    {
        synth::DryRun dry;
        frames = recipe().size();
        dry.Mix(frames);
        hash = dry.hash() ^ cache::SourceHash();
    }
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = synth::kRate;
    clip->frames = frames;
    clip->render = [name, recipe = std::move(recipe), hash, frames] {
        std::vector<float> samples;
        std::vector<std::byte> meta;
        if (cache::Load("clips", name, hash, meta, [&](std::size_t bytes) -> void* {
                if (bytes != frames * sizeof(float)) return nullptr;
                samples.resize(frames);
                return samples.data();
            }))
            return samples;
        samples = std::move(recipe().samples());
        cache::Store("clips", name, hash, {}, std::as_bytes(std::span(samples)));
        return samples;
    };
    return clip;
}

}  // namespace sound

namespace {

using sound::OnDemand;
using ClipMap = std::map<std::string, engine::AudioClipPtr, std::less<>>;

const ClipMap& Effects() {
    static const ClipMap clips = [] {
        ClipMap m;
        for (auto& [name, recipe] : sound::EffectRecipes()) m[name] = OnDemand(name, recipe);
        return m;
    }();
    return clips;
}

}  // namespace

engine::AudioClipPtr Clip(std::string_view name) {
    if (name == "music_menu") {
        static const auto clip = OnDemand("music_menu", sound::MenuMusic);
        return clip;
    }
    if (name == "music_ingame") {
        static const auto clip = OnDemand("music_ingame", sound::IngameMusic);
        return clip;
    }
    const auto& effects = Effects();
    auto it = effects.find(name);
    return it == effects.end() ? nullptr : it->second;
}

const std::vector<std::string>& ClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [name, recipe] : sound::EffectRecipes()) n.push_back(name);
        n.push_back("music_menu");
        n.push_back("music_ingame");
        return n;
    }();
    return names;
}

}  // namespace art
