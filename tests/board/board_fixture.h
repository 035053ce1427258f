#pragma once
// Shared fixture of the board tests: a fresh engine, hubs, model and catalogue per test, level
// files read from tests/board/fixtures/Levels, and helpers to load a board and reach its bubbles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/assets_controller.h"
#include "board/ball_object.h"
#include "board/board_scene.h"
#include "board/hex_grid_layout.h"
#include "hubs/game_controller.h"
#include "hubs/hub_state.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/settings_store.h"
#include "services/sound_manager.h"
#include "tests/support/support.h"

namespace board_testing {

inline void ResetBoardState() {
    hexpop::ResetAllHubState();
    engine::PlayerPrefs::SetStore(nullptr);
    engine::Debug::SetSink({});
}

class BoardTest : public testing_support::EngineTest {
  protected:
    BoardTest() {
        ResetBoardState();
        engine::Resources::SetRoot(testing_support::SourceDir() / "tests/board/fixtures");
        engine::Random::InitState(7);
        hexpop::ConfigLoader::Load();
        hexpop::MainModel::InitGameInfo();
    }
    ~BoardTest() override {
        engine_.reset();
        ResetBoardState();
    }

    /// Loads fixture "Levels/level-<name>.txt" and places its bubbles (one frame). Neighbour lists
    /// and search marks cover `levelHeight` rows.
    hexpop::HexGridLayout* LoadBoard(const std::string& name, int levelHeight = 99) {
        hexpop::MainModel::attempt.levelHeight = levelHeight;
        frame = hexpop::CreateBoardFrame(name);
        RunFrames(1);
        return frame.board->GetComponent<hexpop::HexGridLayout>();
    }
    /// The bubble at column x, row y, or null.
    static hexpop::BallObject* Ball(int x, int y) {
        return hexpop::HexGridLayout::CurrentGrid().at(y).at(x)->GetBallObj();
    }
    static engine::GameObject* Obj(int x, int y) { return &Ball(x, y)->gameObject(); }
    /// (x, y) of every object, in order.
    static std::vector<std::pair<int, int>> Cells(const std::deque<engine::GameObject*>& objs) {
        std::vector<std::pair<int, int>> out;
        for (auto* g : objs) {
            auto* b = g->GetComponent<hexpop::BallObject>();
            out.emplace_back(b->x, b->y);
        }
        return out;
    }

    hexpop::BoardFrame frame;
};

/// Captures log lines for the lifetime of the object.
class LogCapture {
  public:
    LogCapture() {
        engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::Debug::SetSink({}); }
    bool Has(std::string_view part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

}  // namespace board_testing
