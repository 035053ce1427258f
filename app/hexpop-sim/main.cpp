// hexpop-sim: the headless simulator. It plays a level through the same scene code as the game —
// from a script of shots or by the bot — and prints one JSON line per shot and a result line.
// See Usage() in options.cpp for the options.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/hexpop-sim/flow_runner.h"
#include "app/hexpop-sim/json_output.h"
#include "app/hexpop-sim/options.h"
#include "app/hexpop-sim/runner.h"
#include "art/art_cache.h"
#include "platform/data_dir.h"

int main(int argc, char** argv) {
    using namespace hexpop::simapp;
    auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* error = std::get_if<std::string>(&parsed)) {
        RunSummary s;
        s.result = "error";
        s.message = *error;
        std::cout << ResultLine(s) << std::endl;
        std::fprintf(stderr, "hexpop-sim: %s\n%s", error->c_str(), Usage());
        return 1;
    }
    const SimOptions& options = std::get<SimOptions>(parsed);
    if (options.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    art::cache::SetFolder(engine::DefaultCacheDir(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME")));
    if (!options.flow.empty()) return RunFlow(options, std::cout, std::cin);
    return RunSimulation(options, std::cout, std::cin);
}
