#pragma once
// Test fixtures: a fresh headless engine per test, and helpers to run frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/headless_backend.h"
#include "platform/engine/engine.h"

namespace testing_support {

/// A fresh engine on the headless backend, with assets read from the repository.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest();
    ~EngineTest() override;

    /// Runs `frames` headless frames of 1/60 s.
    void RunFrames(int frames);
    /// Runs frames until at least `seconds` of game time passed.
    void RunSeconds(float seconds);

    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine_;
};

/// A temporary folder removed when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::filesystem::path SourceDir();

}  // namespace testing_support
