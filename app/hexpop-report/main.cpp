// hexpop-report: the designer's report from the game's analytics log. Per map level: starts,
// wins, fails, retries, boosters used and videos watched, and a funnel chart of starts and wins.
//
//   hexpop-report [EVENTS] [--data-dir DIR] [--rotated] [--svg FILE]
//
// EVENTS defaults to events.jsonl in the player's data folder (--data-dir, else the default one);
// --rotated reads events.jsonl.3, .2 and .1 first. The chart goes to funnel.svg unless --svg
// names another file (--svg "" writes none). Unreadable lines are skipped and counted. Exit 1
// when no file could be read.

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/hexpop-report/funnel_chart.h"
#include "app/hexpop-report/report.h"
#include "platform/data_dir.h"

namespace fs = std::filesystem;
using namespace hexpop::report;

int main(int argc, char** argv) {
    CLI::App app{"hexpop-report: starts, wins, fails, retries, boosters and videos per level"};
    std::string events, dataDir, svg = "funnel.svg";
    bool rotated = false;
    app.add_option("events", events, "the events file (default: events.jsonl in the data folder)");
    app.add_option("--data-dir", dataDir, "the player's data folder holding events.jsonl");
    app.add_flag("--rotated", rotated,
                 "also read the rotated files events.jsonl.3, .2 and .1 (oldest first)");
    app.add_option("--svg", svg, "where to write the funnel chart (empty: nowhere)");
    CLI11_PARSE(app, argc, argv);

    fs::path file = events;
    if (file.empty()) {
        const fs::path dir = dataDir.empty()
                                 ? engine::DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                                 : fs::path(dataDir);
        file = dir / "events.jsonl";
    }
    LevelTally tally;
    ReadSummary summary;
    ReadFiles(InputFiles(file, rotated), tally, summary);
    if (summary.read.empty()) {
        std::cerr << "hexpop-report: cannot read " << file.string() << '\n';
        return 1;
    }
    PrintTable(std::cout, tally);
    PrintSummary(std::cout, tally, summary);
    if (!svg.empty()) {
        std::ofstream out(svg, std::ios::binary);
        out << FunnelSvg(tally.levels());
        if (!out) {
            std::cerr << "hexpop-report: cannot write " << svg << '\n';
            return 1;
        }
        std::cout << "funnel chart: " << svg << '\n';
    }
    return 0;
}
