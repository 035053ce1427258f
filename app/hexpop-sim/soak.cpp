#include "app/hexpop-sim/soak.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

#include "backends/sqlite/sqlite_settings_store.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/data_dir.h"
#include "platform/engine/log.h"

extern char** environ;

namespace hexpop::simapp {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The folders start over before the levels run into the challenge numbers.
constexpr int kRestartAtTopLevel = 1000;
// Long enough for any first run to finish; replaced by what the first run took.
constexpr double kFirstRunSeconds = 60;

struct Records {
    int topLevel = 0, stars = 0, coins = 0;
    long long scores = 0;  ///< the best scores of the levels played, summed
};

// What the folder holds, read through the game's own store. False when it does not open cleanly.
bool ReadRecords(const fs::path& data, Records& out, std::string& fault) {
    auto store = engine::MakeSqliteSettingsStore(engine::SettingsFilePath(data));
    if (!store->SaveProblem().empty()) {
        fault = "the store does not open: " + store->SaveProblem();
        return false;
    }
    if (fs::path kept = store->TakeMovedAside(); !kept.empty()) {
        fault = "the store was moved aside to " + kept.string();
        return false;
    }
    using StoredKeys::RowOf;
    out.topLevel = store->GetInt(RowOf(&PlayerProgress::topLevel).key, 0);
    out.coins = store->GetInt(RowOf(&PlayerProgress::totalCoin).key, 0);
    out.stars = 0;
    out.scores = 0;
    for (int level = 1; level <= out.topLevel + 1; ++level) {
        out.stars += store->GetInt(StoredKeys::levelStars.For(level), 0);
        out.scores += store->GetInt(StoredKeys::levelScore.For(level), 0);
    }
    return true;
}

constexpr int kNotStarted = -2;

struct RunEnd {
    bool killed = false;
    int status = -1;  ///< exit status when it ended by itself (kNotStarted: it could not be started)
};

// Starts the simulator on the next level and kills it after `killAfter`, unless it ends first.
RunEnd PlayAndKill(const SoakOptions& o, const fs::path& data, int level, Clock::duration killAfter) {
    const std::string levelText = std::to_string(level);
    std::vector<std::string> args = {
        o.simulator.string(), "--bot",      "--level",    levelText, "--level-file",
        o.levelFile.string(), "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    RunEnd end;
    if (spawned != 0) {
        end.status = kNotStarted;
        return end;
    }

    const Clock::time_point deadline = Clock::now() + killAfter;
    int raw = 0;
    for (;;) {
        pid_t done = waitpid(pid, &raw, WNOHANG);
        if (done == pid) break;
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    end.killed = WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL;
    end.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return end;
}

class Soak {
  public:
    Soak(const SoakOptions& o, const std::function<void(const SoakFigures&)>& progress)
        : o_(o), progress_(progress) {}

    SoakFigures Run() {
        const Clock::time_point start = Clock::now();
        std::vector<std::thread> jobs;
        for (int j = 0; j < std::max(1, o_.jobs); ++j) jobs.emplace_back([this, j] { Job(j); });
        for (std::thread& t : jobs) t.join();
        figures_.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return figures_;
    }

  private:
    // Takes one kill from the budget; false once it is spent.
    bool TakeKill() { return killsLeft_.fetch_sub(1) > 0; }

    void Fault(int SoakFigures::*counter, const std::string& what) {
        std::lock_guard lock(mutex_);
        ++(figures_.*counter);
        if (figures_.faults.size() < 10) figures_.faults.push_back(what);
    }

    void Job(int index) {
        std::mt19937_64 random(o_.seed * 1000003u + static_cast<std::uint64_t>(index));
        const fs::path data = o_.workDir / ("job-" + std::to_string(index));
        fs::remove_all(data);
        fs::create_directories(data);
        Records seen;
        // How long a whole run takes here, learnt from the runs that finish; kills land anywhere in it.
        // The first run is let finish to learn it; a long streak of kills means runs got slower.
        double runSeconds = kFirstRunSeconds;
        int killsInARow = 0;
        bool killPending = TakeKill();
        while (killPending) {
            if (seen.topLevel >= kRestartAtTopLevel) {
                fs::remove_all(data);
                fs::create_directories(data);
                seen = {};
            }
            if (killsInARow >= 30) {
                runSeconds *= 1.1;
                killsInARow = 0;
            }
            std::uniform_real_distribution<double> moment(0, runSeconds * 1.1);
            const bool learning = runSeconds == kFirstRunSeconds;
            const auto killAfter = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(learning ? kFirstRunSeconds : moment(random)));
            const Clock::time_point began = Clock::now();
            RunEnd end = PlayAndKill(o_, data, seen.topLevel + 1, killAfter);
            const double took = std::chrono::duration<double>(Clock::now() - began).count();
            if (end.status == kNotStarted) {
                Fault(&SoakFigures::runFaults, "cannot start " + o_.simulator.string());
                break;
            }

            Records now;
            std::string fault;
            if (!ReadRecords(data, now, fault)) {
                Fault(&SoakFigures::storeFaults, fault);
                break;  // the folder is no longer fit to go on with
            }
            if (now.topLevel < seen.topLevel || now.stars < seen.stars || now.coins < seen.coins ||
                now.scores < seen.scores)
                Fault(&SoakFigures::recordsLost,
                      "records went back: top level " + std::to_string(seen.topLevel) + " -> " +
                          std::to_string(now.topLevel) + ", stars " + std::to_string(seen.stars) + " -> " +
                          std::to_string(now.stars) + ", coins " + std::to_string(seen.coins) + " -> " +
                          std::to_string(now.coins) + ", scores " + std::to_string(seen.scores) + " -> " +
                          std::to_string(now.scores));
            killsInARow = end.killed ? killsInARow + 1 : 0;
            if (!end.killed) {
                runSeconds = learning ? took : 0.8 * runSeconds + 0.2 * took;
                if (end.status != 0)
                    Fault(&SoakFigures::runFaults, "a run ended with status " + std::to_string(end.status));
                else if (now.topLevel != seen.topLevel + 1)
                    Fault(&SoakFigures::recordsLost, "a saved win is missing: top level " +
                                                         std::to_string(now.topLevel) + " after " +
                                                         std::to_string(seen.topLevel));
            }
            seen.topLevel = std::max(seen.topLevel, now.topLevel);
            seen.stars = std::max(seen.stars, now.stars);
            seen.coins = std::max(seen.coins, now.coins);
            seen.scores = std::max(seen.scores, now.scores);
            {
                std::lock_guard lock(mutex_);
                if (end.killed)
                    ++figures_.kills;
                else
                    ++figures_.finished;
                if (progress_) progress_(figures_);
            }
            // A run that finished used no kill: the budget is counted in kills.
            killPending = end.killed ? TakeKill() : true;
        }
    }

    const SoakOptions& o_;
    std::function<void(const SoakFigures&)> progress_;
    std::atomic<int> killsLeft_{o_.kills};
    std::mutex mutex_;
    SoakFigures figures_;
};

}  // namespace

SoakFigures RunSoak(const SoakOptions& options, const std::function<void(const SoakFigures&)>& progress) {
    // The store's own lines would flood the output: the soak reports faults itself.
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    SoakFigures figures = Soak(options, progress).Run();
    engine::Debug::SetSink({});
    return figures;
}

std::string SoakSummary(const SoakFigures& f) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", f.seconds);
    return "kills " + std::to_string(f.kills) + ", finished runs " + std::to_string(f.finished) +
           ", records lost " + std::to_string(f.recordsLost) + ", store faults " +
           std::to_string(f.storeFaults) + ", run faults " + std::to_string(f.runFaults) + ", " + seconds;
}

}  // namespace hexpop::simapp
