// A Save that returned must survive the process being killed at any later moment, and a commit killed
// half-way must never be read back in part. A forked child saves an increasing counter in a loop and
// reports each value after its Save returns; the parent kills it with SIGKILL at random moments.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backends/sqlite/sqlite_settings_store.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

// Enough keys per Save that one commit spans several pages of the log, so a kill can land inside it.
constexpr int kPaddingKeys = 40;

std::string PaddingFor(int value) {
    return std::string(100, static_cast<char>('a' + value % 26)) + std::to_string(value);
}

void SaveCounter(SettingsStore& store, int value) {
    store.SetInt("counter", value);
    store.SetString("counter-text", std::to_string(value));
    for (int i = 0; i < kPaddingKeys; ++i) store.SetString("pad-" + std::to_string(i), PaddingFor(value));
}

// The child: no gtest here, and it leaves only through _exit (or SIGKILL).
[[noreturn]] void RunCounterChild(const std::filesystem::path& path, int out) {
    auto store = MakeSqliteSettingsStore(path);
    for (int value = store->GetInt("counter", -1) + 1;; ++value) {
        SaveCounter(*store, value);
        if (!store->Save()) _exit(3);
        if (write(out, &value, sizeof value) != sizeof value) _exit(4);
    }
}

struct Round {
    int lastReported = -1;  // -1: the child reported nothing before it was killed
    bool killedBySignal = false;
};

Round RunAndKill(const std::filesystem::path& path, int delayMicros) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunCounterChild(path, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
    if (pid > 0) kill(pid, SIGKILL);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    Round round;
    round.killedBySignal = pid > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    int value;
    while (read(fds[0], &value, sizeof value) == sizeof value) round.lastReported = value;
    close(fds[0]);
    return round;
}

TEST(SettingsCrashTest, ASavedValueSurvivesSigkillAndNoCommitIsReadHalfWay) {
    testing_support::TempDir dir;
    const auto path = dir.path() / "settings.db";
    std::vector<std::string> errors;
    Debug::SetSink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) errors.emplace_back(line);
    });
    {
        auto store = MakeSqliteSettingsStore(path);
        SaveCounter(*store, 0);
        ASSERT_TRUE(store->Save());
    }

    Rng rng(0x5e771a6);
    int known = 0;  // the highest value known to be durable: reported by a child or read back
    int roundsWithReports = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Round result = RunAndKill(path, rng.Range(0, 8000));
        ASSERT_TRUE(result.killedBySignal) << "the child stopped by itself: its Save failed";
        if (result.lastReported >= 0) ++roundsWithReports;
        const int floor = std::max(known, result.lastReported);

        auto store = MakeSqliteSettingsStore(path);
        const int stored = store->GetInt("counter", -1);
        ASSERT_GE(stored, floor) << "a Save that returned was lost";
        ASSERT_LE(stored, floor + 1) << "only the one Save in flight may have landed unreported";
        ASSERT_EQ(store->GetString("counter-text", ""), std::to_string(stored));
        for (int i = 0; i < kPaddingKeys; ++i)
            ASSERT_EQ(store->GetString("pad-" + std::to_string(i), ""), PaddingFor(stored)) << "pad-" << i;
        known = stored;
    }
    Debug::SetSink({});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GT(roundsWithReports, 0) << "no child ever finished a Save: the kills prove nothing";
    std::printf("[ crash    ] 200 kills, %d rounds with finished Saves, counter reached %d\n",
                roundsWithReports, known);
}

}  // namespace
