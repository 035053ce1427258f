#include "app/levelgen/bot_runner.h"

#include <unistd.h>

#include <fstream>

#include "backends/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace levelgen {

namespace fs = std::filesystem;

namespace {
fs::path scratchRoot = fs::temp_directory_path();
}  // namespace

void SetScratchRoot(const fs::path& root) { scratchRoot = root; }

hexpop::content::BotRun PlayShipped(const fs::path& assetsRoot, int level, std::uint64_t seed) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    engine::HeadlessBackend backend;
    engine::Engine world(&backend);
    return hexpop::content::PlayLevelWithBot(
        world, [&backend](engine::Vec2 screen, bool pressed) { backend.SetPointer(screen, pressed); },
        assetsRoot, level, seed);
}

hexpop::content::BotRun PlayText(const std::string& levelText, int level, std::uint64_t seed) {
    const fs::path scratch = scratchRoot / ("worker-" + std::to_string(getpid()));
    std::error_code ec;
    fs::create_directories(scratch / "Levels", ec);
    {
        std::ofstream out(scratch / "Levels" / ("level-" + std::to_string(level) + ".txt"), std::ios::binary);
        out << levelText;
    }
    hexpop::content::BotRun run = PlayShipped(scratch, level, seed);
    fs::remove(scratch / "Levels" / ("level-" + std::to_string(level) + ".txt"), ec);
    return run;
}

}  // namespace levelgen
