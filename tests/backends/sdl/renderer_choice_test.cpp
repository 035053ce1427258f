// Choosing the renderer without loading OpenGL: a machine without a GPU device node draws with
// the game's own software drawer, whatever OpenGL would say.

#include "backends/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/support.h"

namespace {

namespace fs = std::filesystem;

TEST(RendererChoiceTest, AGpuDeviceNodeIsADriCardARenderNodeOrAnNvidiaDevice) {
    struct Case {
        std::vector<const char*> files;
        bool gpu;
    };
    const Case cases[] = {
        {{}, false},
        {{"null", "tty0", "nvidiactl"}, false},  // the control node alone is no GPU
        {{"dri/by-path"}, false},
        {{"dri/card0"}, true},
        {{"dri/renderD128"}, true},
        {{"nvidia0"}, true},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dev;
        for (const char* f : c.files) {
            fs::create_directories((dev.path() / f).parent_path());
            std::ofstream(dev.path() / f).put('\n');
        }
        EXPECT_EQ(engine::HasGpuDeviceNode(dev.path()), c.gpu)
            << (c.files.empty() ? "empty" : c.files.back());
    }
    EXPECT_FALSE(engine::HasGpuDeviceNode("/nonexistent"));
}

}  // namespace
