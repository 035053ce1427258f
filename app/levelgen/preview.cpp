#include "app/levelgen/preview.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "art/fonts.h"
#include "board/assets_controller.h"
#include "board/board_scene.h"
#include "board/board_scene_data.h"
#include "board/hex_grid_layout.h"
#include "board/level_parser.h"
#include "model/main_model.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"

#ifdef HEXPOP_HAS_SDL
#include "backends/sdl/sdl_backend.h"
#endif

namespace levelgen {

#ifdef HEXPOP_HAS_SDL
namespace {

// The game's 9:16 view; a tall board widens the view instead of being cut off.
constexpr int kWidth = 540, kHeight = 960;
constexpr float kMinHalfHeight = 9.6f;

/// Rows of the level file, read once so the picture can be sized to the whole board; 0 when the
/// file is missing or does not parse.
int FileRows(int level, const std::filesystem::path& levelsRoot) {
    std::ifstream in(levelsRoot / "Levels" / ("level-" + std::to_string(level) + ".txt"), std::ios::binary);
    if (!in) return 0;
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = hexpop::ParseLevelText(text.str(), "level-" + std::to_string(level));
    return parsed.ok() ? static_cast<int>(parsed.level().rows.size()) : 0;
}

}  // namespace

bool RenderPreview(int level, const std::filesystem::path& levelsRoot, const std::filesystem::path& png) {
    // No display is needed: SDL draws into an offscreen window unless one was asked for.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const int rows = FileRows(level, levelsRoot);
    if (rows <= 0) {
        engine::Debug::LogError("levelgen: level " + std::to_string(level) +
                                " is missing or does not parse under " + levelsRoot.string());
        return false;
    }
    // The view shows the board from just above the ceiling down past its last row.
    using namespace hexpop::BoardSceneData;
    const float top = kBoardPosition.y + 0.6f;
    const float bottom = kBoardPosition.y - kTileSize * (1.5f + 0.9f * static_cast<float>(rows));
    const float halfHeight = std::max(kMinHalfHeight, (top - bottom) / 2);
    const float centreY = top - halfHeight;

    engine::SdlBackendOptions options;
    options.windowWidth = kWidth;
    options.windowHeight = kHeight;
    options.regularFont = hexpop::FontPath(hexpop::FontFace::Regular);
    options.boldFont = hexpop::FontPath(hexpop::FontFace::Bold);
    options.displayFont = hexpop::FontPath(hexpop::FontFace::Display);
    options.audio = false;
    options.screenshotPath = png;
    options.screenshotFrame = 3;
    engine::SdlBackend backend(options);
    if (!backend.ok()) return false;
    engine::Engine world(&backend);
    engine::Resources::SetRoot(levelsRoot);
    engine::Random::InitState(1);
    hexpop::ConfigLoader::Load();
    hexpop::MainModel::InitGameInfo();
    hexpop::MainModel::attempt.levelHeight = 99;

    world.BeginBatch();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform().set_localPosition({0, centreY, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = halfHeight;
    camera->backgroundColor = engine::Color::Bytes(24, 30, 58);
    hexpop::CreateBoardFrame(std::to_string(level));
    world.EndBatch();

    while (world.RunFrame() && !backend.finished()) {
    }
    if (!backend.screenshotSaved()) {
        engine::Debug::LogError("levelgen: the preview of level " + std::to_string(level) + " was not saved");
        return false;
    }
    return true;
}

#else

bool RenderPreview(int, const std::filesystem::path&, const std::filesystem::path&) {
    engine::Debug::LogError("levelgen: this build has no SDL backend, so it cannot draw previews");
    return false;
}

#endif

}  // namespace levelgen
