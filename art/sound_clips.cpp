#include "art/sound_clips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

#include "art/art_cache.h"
#include "art/sound_recipes.h"

namespace art {

namespace sound {

// A clip is made on demand: a dry run of its recipe gives its length (what the game's timing
// reads) and the hash the cache knows it by; the samples are read from the cache or synthesized
// only when a device first plays it. The headless device never does.
namespace {

/// A clip played straight from its cache entry: nothing of it held but the open file.
class CachedClipReader final : public engine::ClipReader {
  public:
    CachedClipReader(std::unique_ptr<cache::EntryReader> entry, std::size_t frames)
        : entry_(std::move(entry)), frames_(frames) {}
    std::size_t Read(std::size_t at, std::span<float> out) override {
        if (at >= frames_) return 0;
        const std::size_t n = std::min(out.size(), frames_ - at);
        return entry_->Read(at * sizeof(float), out.data(), n * sizeof(float)) ? n : 0;
    }

  private:
    std::unique_ptr<cache::EntryReader> entry_;
    std::size_t frames_;
};

/// Without a cache the clip is held once, as 16-bit samples, shared by its voices.
class PcmClipReader final : public engine::ClipReader {
  public:
    explicit PcmClipReader(std::shared_ptr<const std::vector<std::int16_t>> pcm) : pcm_(std::move(pcm)) {}
    std::size_t Read(std::size_t at, std::span<float> out) override {
        if (at >= pcm_->size()) return 0;
        const std::size_t n = std::min(out.size(), pcm_->size() - at);
        for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<float>((*pcm_)[at + i]) / 32767.f;
        return n;
    }

  private:
    std::shared_ptr<const std::vector<std::int16_t>> pcm_;
};

}  // namespace

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.f, 1.f) : 0.f;
        pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.f));
    }
    return pcm;
}

engine::AudioClipPtr OnDemand(std::string name, sound::Recipe recipe, Playback playback) {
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
    if (playback == Playback::Streamed) {
        // Opened on each play: from the cache entry (synthesized and stored first when it has
        // none), or, with no cache to play from, from one 16-bit copy kept for the process.
        clip->openStream = [name, recipe, hash, frames,
                            held = std::shared_ptr<const std::vector<std::int16_t>>()]() mutable
            -> std::unique_ptr<engine::ClipReader> {
            auto open = [&]() -> std::unique_ptr<engine::ClipReader> {
                auto entry = cache::Open("clips", name, hash, frames * sizeof(float));
                return entry ? std::make_unique<CachedClipReader>(std::move(entry), frames) : nullptr;
            };
            if (held) return std::make_unique<PcmClipReader>(held);
            if (auto reader = open()) return reader;
            std::vector<float> samples = std::move(recipe().samples());
            samples.resize(frames);
            cache::Store("clips", name, hash, {}, std::as_bytes(std::span(samples)));
            if (auto reader = open()) return reader;
            held = std::make_shared<const std::vector<std::int16_t>>(ToPcm16(samples));
            return std::make_unique<PcmClipReader>(held);
        };
    }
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
        static const auto clip = OnDemand("music_menu", sound::MenuMusic, sound::Playback::Streamed);
        return clip;
    }
    if (name == "music_ingame") {
        static const auto clip = OnDemand("music_ingame", sound::IngameMusic, sound::Playback::Streamed);
        return clip;
    }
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
