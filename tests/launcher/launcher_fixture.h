#pragma once
// A headless level with a small board from tests/launcher/fixtures/Levels, the launcher built by
// BuildLauncher, and a minimal level flow (recount the colours, rebuild the queue, load the next
// bullet after the board settles) so that shots run from fire to the next bullet.

#include <string>

#include "board/assets_controller.h"
#include "board/ball_object.h"
#include "board/board_scene.h"
#include "board/hex_grid_layout.h"
#include "hubs/game_controller.h"
#include "hubs/hub_state.h"
#include "hubs/main_controller.h"
#include "launcher/launcher_builder.h"
#include "launcher/shooter.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/camera.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "tests/support/support.h"

namespace launcher_testing {

using namespace hexpop;

/// Counts the board like the level flow does: colours left, rows down to the lowest bubble.
inline void RefreshLevelState() {
    int height = 0;
    MainModel::ResetRemainPoolColor();
    const TileGrid& grid = HexGridLayout::CurrentGrid();
    for (int y = 0; y < static_cast<int>(grid.size()); ++y)
        for (const TilePtr& tile : grid[y]) {
            BallObject* b = tile ? tile->GetBallObj() : nullptr;
            if (!b || b->IsRemoved()) continue;
            height = y + 1;
            if (!b->IsObstacle() && b->colorIndex >= 0 && b->colorIndex < 6)
                MainModel::UpdateRemainPoolColor(b->colorIndex);
        }
    MainModel::attempt.levelHeight = std::max(height, 1);
}

class LauncherTest : public testing_support::EngineTest {
  protected:
    LauncherTest() {
        ResetAllHubState();
        ConfigLoader::Load();
        engine::Random::InitState(7);
        engine_->set_assetsRoot(testing_support::SourceDir() / "tests/launcher/fixtures");
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->set_tag("MainCamera");
        camera->transform().set_position({0, 0, -10});
        camera->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
    }
    ~LauncherTest() override {
        flow_.Clear();
        ResetAllHubState();  // no handler outlives the test while the engine tears down
    }

    /// Loads level `name`, builds the launcher and runs until the first bullet is loaded.
    void StartLevel(const std::string& name) {
        MainModel::InitGameInfo();
        flow_ += GameController::getBallCountEvent.Subscribe([] {
            RefreshLevelState();
            GameController::GenerateMoves();
        });
        flow_ += GameController::updateLevelHeightEvent.Subscribe([] {
            MainModel::attempt.isShooting = true;
            if (!MainModel::attempt.startLevel) GameController::ToNextBullet(0.85f);
        });
        engine_->BeginBatch();
        frame_ = CreateBoardFrame();
        frame_.board->GetComponent<HexGridLayout>()->levelOverride = name;
        engine_->EndBatch();
        parts_ = BuildLauncher();
        shooter_ = parts_.shooter;
        RunSeconds(1.5f);
        MainModel::attempt.startLevel = false;
        MainModel::attempt.isShooting = false;
        MainModel::attempt.showingPopup = false;
        RunFrames(1);
    }

    /// Screen point of a world point.
    engine::Vec2 Screen(engine::Vec2 world) const {
        engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    /// Holds the pointer at a world point for one frame.
    void Hold(engine::Vec2 world) {
        backend.SetPointer(Screen(world), true);
        RunFrames(1);
    }
    /// Releases the pointer there and runs one frame.
    void Release(engine::Vec2 world) {
        backend.SetPointer(Screen(world), false);
        RunFrames(1);
    }
    /// Aims, releases, and runs until the next bullet is loaded (or `seconds` passed).
    void Shoot(engine::Vec2 world, float seconds = 4.f) {
        Hold(world);
        Release(world);
        for (int i = 0; i < static_cast<int>(seconds * 60) && MainModel::attempt.isShooting; ++i)
            RunFrames(1);
        RunSeconds(1.f);  // falls, bars and labels finish
    }

    /// A point straight above the launch point.
    static engine::Vec2 Above(float dx = 0) { return {dx, 0}; }

    BallObject* BallAt(int x, int y) const { return HexGridLayout::CurrentGrid()[y][x]->GetBallObj(); }
    TilePtr Cell(int x, int y) const { return HexGridLayout::CurrentGrid()[y][x]; }

    BoardFrame frame_;
    LauncherParts parts_;
    Shooter* shooter_ = nullptr;
    engine::Subscriptions flow_;
};

}  // namespace launcher_testing
