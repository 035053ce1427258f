// hexpop-sim: the headless simulator. It grows with the level scene; for now it runs an empty
// world for a number of frames and reports how long that took.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "backends/headless/headless_backend.h"
#include "platform/engine/engine.h"

int main(int argc, char** argv) {
    long frames = 10000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--frames") frames = std::atol(argv[i + 1]);
    engine::HeadlessBackend backend;
    engine::Engine world(&backend);
    auto start = std::chrono::steady_clock::now();
    for (long f = 0; f < frames; ++f) world.RunFrame();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("{\"frames\":%ld,\"ms\":%.3f}\n", frames, ms);
    return 0;
}
