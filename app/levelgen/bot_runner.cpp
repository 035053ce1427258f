/*
 * Plays one level per call on an engine and a backend built for that call. The two entry points
 * differ only in where the level comes from: the shipped assets or a text in memory. Both go
 * through Quietly, which supplies the engine and the pointer function.
 */
#include "app/levelgen/bot_runner.h"

#include "backends/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace levelgen {

namespace {

/// Runs `play` on a fresh headless engine with the game's log lines dropped.
template <typename Play>
hexpop::content::BotRun Quietly(Play play) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    // Declared before the engine so that it outlives it. The pointer function refers to it too, so
    // `play` must not keep that function after returning.
    engine::HeadlessBackend backend;
    backend.effectsUnseen = true;  // nobody watches: particles keep only their draws
    engine::Engine world(&backend);
    return play(world,
                [&backend](engine::Vec2 screen, bool pressed) { backend.SetPointer(screen, pressed); });
}

}  // namespace

hexpop::content::BotRun PlayShipped(const std::filesystem::path& assetsRoot, int level, std::uint64_t seed,
                                    hexpop::content::Player who) {
    return Quietly([&](engine::Engine& world, const hexpop::sim::PointerFn& pointer) {
        return hexpop::content::PlayLevelWithBot(world, pointer, assetsRoot, level, seed, who);
    });
}

hexpop::content::BotRun PlayText(const std::string& levelText, int level, std::uint64_t seed,
                                 hexpop::content::Player who) {
    return Quietly([&](engine::Engine& world, const hexpop::sim::PointerFn& pointer) {
        return hexpop::content::PlayLevelTextWithBot(world, pointer, levelText, level, seed, who);
    });
}

}  // namespace levelgen
