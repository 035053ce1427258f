/*
 * Gives tests an engine with a backend of its own, frame stepping and a throwaway folder.
 */
#include "tests/support/support.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace testing_support {

EngineTest::EngineTest() : engine_(std::make_unique<engine::Engine>(&backend)) {
    engine_->set_assetsRoot(SourceDir() / "assets");
}

// The engine holds a pointer to `backend`, so it must go first.
EngineTest::~EngineTest() { engine_.reset(); }

void EngineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    // Float division can land just above a whole frame count; without the small subtraction, ceil
    // would then run one extra frame.
    RunFrames(static_cast<int>(std::ceil(seconds / engine::HeadlessBackend::kFrameSeconds - 1e-4)));
}

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("hexpop-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SourceDir() { return HEXPOP_SOURCE_DIR; }

}  // namespace testing_support
