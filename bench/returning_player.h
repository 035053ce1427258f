#pragma once
// The player the map benchmarks measure: at level 420 with stars on every level passed, on a
// headless engine reading the shipped level files.

#include <filesystem>
#include <memory>

#include "backends/headless/headless_backend.h"
#include "hubs/hub_state.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

struct ReturningPlayer {
    static constexpr int kTopLevel = 420;

    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;

    ReturningPlayer() {
        engine = std::make_unique<engine::Engine>(&backend);
        engine->set_assetsRoot(std::filesystem::path(HEXPOP_SOURCE_DIR) / "assets");
        engine::Debug::SetQuiet(true);
        engine::PlayerPrefs::SetStore(nullptr);
        hexpop::ResetAllHubState();
        hexpop::MainModel::player.topLevel = kTopLevel;
        hexpop::MainModel::SaveAllInfo();
        for (int level = 1; level <= kTopLevel; ++level)
            hexpop::StoredKeys::Write(hexpop::StoredKeys::levelStars, level, 1 + level % 3);
    }
    ~ReturningPlayer() {
        engine.reset();
        hexpop::ResetAllHubState();
        engine::PlayerPrefs::SetStore(nullptr);
    }
};
