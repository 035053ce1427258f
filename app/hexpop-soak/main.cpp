// hexpop-soak: kills hexpop-sim with SIGKILL at random moments in short levels, starts it again on
// the same data folders, and checks after every run that nothing saved was lost (see
// app/hexpop-sim/soak.h). scripts/soak runs it on a Release build for releases.
//
//   hexpop-soak --level-file FILE [--kills N] [--jobs J] [--seed S] [--simulator PATH]
//
// Draws a progress bar on standard error, prints the summary on standard output; exit 0 when no
// record was lost and every store opened, 1 otherwise, 2 for a faulty option.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/hexpop-sim/sim_paths.h"
#include "app/hexpop-sim/soak.h"

namespace {

namespace fs = std::filesystem;
using hexpop::simapp::SoakFigures;

bool ParsePositive(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && out > 0;
}

class ProgressBar {
  public:
    explicit ProgressBar(int total) : total_(total), tty_(isatty(STDERR_FILENO) != 0) {}

    void Show(const SoakFigures& f) {
        const auto now = std::chrono::steady_clock::now();
        const int tenth = f.kills * 10 / std::max(1, total_);
        if (tty_) {
            if (now - drawn_ < std::chrono::milliseconds(100) && f.kills < total_) return;
            drawn_ = now;
            const int width = 40, filled = f.kills * width / std::max(1, total_);
            std::fprintf(stderr, "\r[%s%s] %d/%d kills, %d finished, %d lost ",
                         std::string(filled, '#').c_str(), std::string(width - filled, '.').c_str(), f.kills,
                         total_, f.finished, f.recordsLost);
        } else if (tenth > lastTenth_) {
            lastTenth_ = tenth;
            std::fprintf(stderr, "%d/%d kills, %d finished, %d lost\n", f.kills, total_, f.finished,
                         f.recordsLost);
        }
        std::fflush(stderr);
    }
    void Done() {
        if (tty_) std::fputc('\n', stderr);
    }

  private:
    int total_;
    bool tty_;
    int lastTenth_ = 0;
    std::chrono::steady_clock::time_point drawn_{};
};

}  // namespace

int main(int argc, char** argv) {
    hexpop::simapp::SoakOptions o;
    o.kills = 10000;
    o.jobs = 5;
    o.simulator = fs::canonical("/proc/self/exe").parent_path() / "hexpop-sim";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        long n = 0;
        if (a == "--help") {
            std::puts("hexpop-soak --level-file FILE [--kills N] [--jobs J] [--seed S] [--simulator PATH]");
            return 0;
        }
        if (!v) {
            std::fprintf(stderr, "hexpop-soak: %s needs a value\n", a.c_str());
            return 2;
        }
        ++i;
        if (a == "--level-file") {
            o.levelFile = v;
        } else if (a == "--simulator") {
            o.simulator = v;
        } else if ((a == "--kills" || a == "--jobs" || a == "--seed") && ParsePositive(v, n)) {
            if (a == "--kills") o.kills = static_cast<int>(n);
            if (a == "--jobs") o.jobs = static_cast<int>(n);
            if (a == "--seed") o.seed = static_cast<std::uint64_t>(n);
        } else {
            std::fprintf(stderr, "hexpop-soak: cannot use %s %s\n", a.c_str(), v);
            return 2;
        }
    }
    if (o.levelFile.empty() || !fs::exists(o.levelFile) || !fs::exists(o.simulator)) {
        std::fprintf(stderr, "hexpop-soak: needs --level-file FILE and the simulator (%s)\n",
                     o.simulator.c_str());
        return 2;
    }
    hexpop::simapp::ScratchFolder work("soak");
    o.workDir = work.path();
    ProgressBar bar(o.kills);
    const SoakFigures figures = hexpop::simapp::RunSoak(o, [&](const SoakFigures& f) { bar.Show(f); });
    bar.Done();
    std::printf("%s\n", hexpop::simapp::SoakSummary(figures).c_str());
    for (const std::string& fault : figures.faults) std::printf("  %s\n", fault.c_str());
    const bool clean = figures.recordsLost == 0 && figures.storeFaults == 0 && figures.runFaults == 0;
    return clean ? 0 : 1;
}
