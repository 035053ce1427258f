// Launcher benchmarks on a busy board 11 wide (all rows but the last ten 70 % filled, scrolled so
// the lowest of them sits above the launcher): the path trace with snap that runs every frame
// while aiming, with each bullet's preview, on boards of 30, 100 and 300 rows, and one whole
// ordinary shot on the 11 × 100 board from the release to the next bullet loaded, on the virtual
// clock.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "backends/headless/headless_backend.h"
#include "board/assets_controller.h"
#include "board/board_scene.h"
#include "board/board_scene_data.h"
#include "board/hex_grid_layout.h"
#include "hubs/game_controller.h"
#include "launcher/launcher_builder.h"
#include "launcher/shooter.h"
#include "menu/process_reset.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/physics2d.h"
#include "platform/engine/random.h"

namespace {

using namespace hexpop;

/// Rows left open below the filled ones, as on a real board.
constexpr int kOpenRows = 10;
constexpr float kLowestRowY = -2.f;

std::filesystem::path BusyLevelRoot(int rows) {
    auto root = std::filesystem::temp_directory_path() / "hexpop-launcher-bench";
    std::filesystem::create_directories(root / "Levels");
    std::ostringstream text;
    text << "SIZE 11/" << rows << "\nLIMIT 0/30\nSTARS 1000/2000/3000\n";
    engine::Rng rng(42);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < 11; ++x) {
            // Row 0 full, the rest of the filled rows 70 % filled with the six colours.
            bool filled = y == 0 || (y < rows - kOpenRows && rng.Range(0, 100) < 70);
            text << (x ? " " : "") << (filled ? rng.Range(0, 6) : -1);
        }
        text << "\n";
    }
    std::ofstream(root / "Levels" / ("level-busy" + std::to_string(rows) + ".txt")) << text.str();
    return root;
}

/// A headless level on the busy board with the launcher loaded and ready to aim.
struct BusyLevel {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;
    Shooter* shooter = nullptr;
    engine::Subscriptions flow;

    explicit BusyLevel(int rows = 100) {
        const std::filesystem::path root = BusyLevelRoot(rows);
        const int filledRows = rows - kOpenRows;
        engine = std::make_unique<engine::Engine>(&backend);
        engine->set_assetsRoot(root);
        engine::Debug::SetQuiet(true);
        ResetStaticState();
        ConfigLoader::Load();
        engine::Random::InitState(3);
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->set_tag("MainCamera");
        camera->AddComponent<engine::Camera>()->orthographicSize = BoardSceneData::kCameraOrthographicSize;
        MainModel::InitGameInfo();
        flow += GameController::getBallCountEvent.Subscribe([rows] {
            MainModel::ResetRemainPoolColor();
            for (int c = 0; c < 6; ++c) MainModel::UpdateRemainPoolColor(c);
            MainModel::attempt.levelHeight = rows;
            GameController::GenerateMoves();
        });
        flow += GameController::updateLevelHeightEvent.Subscribe([] {
            MainModel::attempt.isShooting = true;
            if (!MainModel::attempt.startLevel) GameController::ToNextBullet(0.85f);
        });
        engine->BeginBatch();
        BoardFrame frame = CreateBoardFrame();
        frame.board->GetComponent<HexGridLayout>()->levelOverride = "busy" + std::to_string(rows);
        engine->EndBatch();
        // Scroll the board so its lowest row sits above the launcher; the walls follow.
        const float lift = kLowestRowY - (BoardSceneData::kBoardPosition.y - BoardSceneData::kTileSize -
                                          0.9f * BoardSceneData::kTileSize * (filledRows - 1));
        frame.board->transform().set_position(BoardSceneData::kBoardPosition + engine::Vec3{0, lift, 0});
        for (engine::GameObject* wall : {frame.leftWall, frame.rightWall}) {
            wall->GetComponent<engine::BoxCollider2D>()->size = {BoardSceneData::kWallThickness, 400};
            wall->transform().set_position({wall->transform().position().x, 150, 0});
        }
        engine::Physics2D::SyncTransforms();
        shooter = BuildLauncher().shooter;
        Run(90);
        MainModel::attempt.startLevel = false;
        MainModel::attempt.isShooting = false;
        MainModel::attempt.showingPopup = false;
        Run(1);
    }
    ~BusyLevel() {
        flow.Clear();
        ResetAllHubState();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine->RunFrame();
    }
};

/// Aims across the fan: angles 20°–160° (bounces at both ends), each a changed aim.
engine::Vec3 AimPoint(const Shooter& s, int i) {
    const float degrees = 20.f + 140.f * static_cast<float>(i % 29) / 28.f;
    return s.spawnPos + engine::Vec3{engine::mathf::Rotate({1, 0}, degrees), 0} * 3.f;
}

/// Arg 0: an ordinary bullet; 1–4: bomb, rainbow, lightning, beam, whose previews find and
/// highlight their range on every changed aim. Arg 1: the board's rows.
void BM_PathTraceWithSnap(benchmark::State& state) {
    BusyLevel level(static_cast<int>(state.range(1)));
    Shooter& s = *level.shooter;
    if (const std::optional<Booster> booster = BoosterOfBullet(static_cast<int>(state.range(0)))) {
        MainModel::player.boosterPool[*booster] = 1;
        s.OnChangeTo(*booster);
    }
    int i = 0;
    long segments = 0;
    for (auto _ : state) {
        level.shooter->aim = AimPoint(*level.shooter, i++) - level.shooter->spawnPos;
        level.shooter->DrawPoints();
        segments += static_cast<long>(level.shooter->rays.size());
        benchmark::DoNotOptimize(level.shooter->predictPos);
    }
    state.counters["segments/trace"] = benchmark::Counter(static_cast<double>(segments) / state.iterations());
}
BENCHMARK(BM_PathTraceWithSnap)->ArgsProduct({{0, 1, 2, 3, 4}, {30, 100, 300}});

void BM_OrdinaryShotResolved(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<BusyLevel>();
        Shooter& s = *level->shooter;
        s.aim = AimPoint(s, 14) - s.spawnPos;  // straight up
        s.DrawPoints();
        state.ResumeTiming();
        s.shoot();
        int n = 0;
        while (MainModel::attempt.isShooting && n < 600) {
            level->engine->RunFrame();
            ++n;
        }
        frames += n;
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["frames/shot"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_OrdinaryShotResolved)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
