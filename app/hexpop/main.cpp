// hexpop: the game in an SDL2 window. For now it opens the window test scene.
//
//   hexpop [--width W --height H] [--renderer auto|software|accelerated] [--data-dir DIR]
//   hexpop --screenshot shot.png --frames 30     saves frame 30 as PNG and exits
//
// Without a display: SDL_VIDEODRIVER=offscreen hexpop --screenshot shot.png --frames 30

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "app/hexpop/test_scene.h"
#include "art/fonts.h"
#include "backends/sdl/sdl_backend.h"
#include "platform/engine/engine.h"

namespace {

struct Options {
    std::string screenshot;
    long frames = 0;
    int width = 540, height = 960;
    std::string dataDir;
    engine::RendererKind renderer = engine::RendererKind::Auto;
    bool stats = false;
    bool alwaysDraw = false;
};

void PrintStats(const engine::SdlBackend& backend) {
    std::vector<double> ms = backend.drawMillis();
    double median = 0;
    if (!ms.empty()) {
        std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
        median = ms[ms.size() / 2];
    }
    std::printf("renderer %s: %ld frames drawn, %ld skipped unchanged, clear-to-present median %.3f ms\n",
                backend.rendererName().c_str(), backend.framesDrawn(), backend.framesSkipped(), median);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"Hexpop, a bubble-shooter puzzle game"};
    app.add_option("--screenshot", o.screenshot, "Save the last frame (see --frames) as PNG and exit");
    app.add_option("--frames", o.frames, "Run this many frames, then exit (with --screenshot: the frame saved)")
        ->check(CLI::Range(1L, 100000000L));
    app.add_option("--width", o.width, "Window width")->check(CLI::Range(64, 16384));
    app.add_option("--height", o.height, "Window height")->check(CLI::Range(64, 16384));
    app.add_option("--data-dir", o.dataDir, "Folder of the game's assets (levels)")->check(CLI::ExistingDirectory);
    const std::map<std::string, engine::RendererKind> renderers{{"auto", engine::RendererKind::Auto},
                                                                {"software", engine::RendererKind::Software},
                                                                {"accelerated", engine::RendererKind::Accelerated}};
    app.add_option("--renderer", o.renderer, "auto, software or accelerated")
        ->transform(CLI::CheckedTransformer(renderers, CLI::ignore_case))
        ->envname("HEXPOP_RENDERER");
    app.add_flag("--stats", o.stats, "Print frame statistics at exit");
    app.add_flag("--always-draw", o.alwaysDraw, "Draw every frame, even unchanged ones (to measure drawing)");
    CLI11_PARSE(app, argc, argv);

    engine::SdlBackendOptions options;
    options.windowWidth = o.width;
    options.windowHeight = o.height;
    options.renderer = o.renderer;
    options.regularFont = hexpop::FontPath(hexpop::FontFace::Regular);
    options.boldFont = hexpop::FontPath(hexpop::FontFace::Bold);
    options.audio = o.screenshot.empty();  // nobody hears a screenshot
    options.skipUnchanged = !o.alwaysDraw;
    options.screenshotPath = o.screenshot;
    options.screenshotFrame = static_cast<int>(std::clamp(o.frames, 1L, 100000000L));
    if (!o.screenshot.empty() && o.frames == 0) options.screenshotFrame = 2;

    engine::SdlBackend backend(options);
    if (!backend.ok()) return 1;
    engine::Engine game(&backend);
    if (!o.dataDir.empty()) game.set_assetsRoot(o.dataDir);

    game.BeginBatch();
    hexpop::BuildTestScene();
    game.EndBatch();

    for (long frame = 1; game.RunFrame() && !backend.finished(); ++frame)
        if (o.screenshot.empty() && o.frames > 0 && frame >= o.frames) break;

    if (o.stats) PrintStats(backend);
    if (!o.screenshot.empty() && !backend.screenshotSaved()) return 1;
    return 0;
}
