/*
 * Turns the sound recipes into named engine clips and keeps them for the life of the process. Clip
 * serves the two music tracks from statics of their own and looks up any other name in a map that
 * is rendered whole on first use. Repeated requests for a name share one clip object.
 */
#include "art/sound_clips.h"

#include <map>
#include <memory>

#include "art/sound_recipes.h"

namespace art {

namespace {

engine::AudioClipPtr ToClip(std::string name, synth::Buffer&& buffer) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = synth::kRate;
    clip->samples = std::move(buffer.samples());
    return clip;
}

using ClipMap = std::map<std::string, engine::AudioClipPtr, std::less<>>;

const ClipMap& Effects() {
    static const ClipMap clips = [] {
        ClipMap m;
        for (auto& [name, recipe] : sound::EffectRecipes()) m[name] = ToClip(name, recipe());
        return m;
    }();
    return clips;
}

}  // namespace

engine::AudioClipPtr Clip(std::string_view name) {
    if (name == "music_menu") {
        static const auto clip = ToClip("music_menu", sound::MenuMusic());
        return clip;
    }
    if (name == "music_ingame") {
        static const auto clip = ToClip("music_ingame", sound::IngameMusic());
        return clip;
    }
    // An unknown name also gets here, so it renders all the effects before the answer is null.
    const auto& effects = Effects();
    auto it = effects.find(name);
    return it == effects.end() ? nullptr : it->second;
}

const std::vector<std::string>& ClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        // Reads the names only; no recipe runs here.
        for (auto& [name, recipe] : sound::EffectRecipes()) n.push_back(name);
        n.push_back("music_menu");
        n.push_back("music_ingame");
        return n;
    }();
    return names;
}

}  // namespace art
