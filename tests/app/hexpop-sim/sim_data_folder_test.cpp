// hexpop-sim and its data folder: one copy per folder, and a result that says when the progress it
// made could not be saved (the settings file left as it was).

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "backends/linux/linux_instance_lock.h"
#include "backends/sqlite/sqlite_settings_store.h"
#include "platform/data_dir.h"
#include "tests/support/support.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::TempDir;

// Runs the hexpop-sim program as a child process on temporary data folders and checks its exit
// status and the JSON on its last output line. The tests first store a top level through the
// SQLite settings store, then set up an obstacle, either a held folder lock or a store that cannot
// be written, and let the bot play a fixture level. Sim fills the SimRun; its status stays -1 when
// the pipe cannot be opened or the command did not exit normally.
struct SimRun {
    int status = -1;
    json result;
    std::string text;
};

/// Runs hexpop-sim with `args` (and `input` on its standard input) and parses its last line.
SimRun Sim(const std::string& args, const std::string& input = "") {
    // The input is the format string of the shell's printf, so a backslash and an n in it reach
    // the program as a line break; the flow test's "wait 1\\n" is one line of script.
    const std::string command = "printf '" + input + "' | " + std::string(HEXPOP_BINARY_DIR) +
                                "/app/hexpop-sim " + args + " 2>/dev/null";
    SimRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.text += buffer.data();
    const int raw = pclose(pipe);
    // A pipeline's status is that of its last command, so this is the simulator's exit code and
    // not printf's.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream in(run.text);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    run.result = json::parse(last, nullptr, false);
    return run;
}

SimRun BotOnLevelOne(const fs::path& data) {
    return Sim("--bot --level-file " +
               (testing_support::SourceDir() / "tests/app/hexpop-sim/fixtures/Levels/level-1.txt").string() +
               " --data-dir " + data.string());
}

void StoreTopLevel(const fs::path& data, int level) {
    auto store = engine::MakeSqliteSettingsStore(engine::SettingsFilePath(data));
    store->SetInt("top-level", level);
    ASSERT_TRUE(store->Save());
}

TEST(SimDataFolder, ASecondCopyOnTheFolderExitsWithStatusThree) {
    TempDir data;
    StoreTopLevel(data.path(), 3);
    engine::InstanceLockAttempt first = engine::LockDataFolder(data.path());
    ASSERT_EQ(first.outcome, engine::InstanceLockAttempt::Outcome::Acquired);

    SimRun run = BotOnLevelOne(data.path());
    EXPECT_EQ(run.status, 3) << run.text;
    EXPECT_EQ(run.result["result"], "error");
    EXPECT_EQ(run.result["message"], "Hexpop is already running");
    SimRun flow = Sim("--flow - --data-dir " + data.path().string(), "wait 1\\n");
    EXPECT_EQ(flow.status, 3) << flow.text;
    EXPECT_EQ(flow.result["message"], "Hexpop is already running") << flow.text;

    // With the lock released, the same run on the same folder must end with 0, so the lock alone
    // caused the status 3.
    first.lock.reset();
    EXPECT_EQ(BotOnLevelOne(data.path()).status, 0);
}

struct Unsavable {
    const char* name;
    std::function<std::function<void()>(const fs::path& db)> block;  ///< returns what lifts it again
};

// A win the store could not take: "saved":false and status 4; the file keeps the progress it had.
TEST(SimDataFolder, AWinThatCannotBeSavedIsReportedAndTheFileIsKept) {
    const std::vector<Unsavable> cases = {
        {"a folder in the place of the log",
         [](const fs::path& db) {
             // SQLite keeps its write-ahead log under this name beside the database, and a
             // directory there cannot be opened as that log.
             fs::create_directory(db.string() + "-wal");
             return std::function<void()>([db] { fs::remove(db.string() + "-wal"); });
         }},
        {"locked by another program",
         [](const fs::path& db) {
             sqlite3* other = nullptr;
             sqlite3_open(db.c_str(), &other);
             // IMMEDIATE takes the write lock at once, before any write; closing the connection
             // rolls the transaction back and frees it.
             sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
             return std::function<void()>([other] { sqlite3_close(other); });
         }},
    };
    for (const Unsavable& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        // Must come before the obstacle, or this save would meet it too.
        StoreTopLevel(data.path(), 3);
        const fs::path db = engine::SettingsFilePath(data.path());
        auto lift = c.block(db);
        SimRun run = BotOnLevelOne(data.path());
        // Lifted before the checks because the last of them opens the store itself.
        lift();
        EXPECT_EQ(run.status, 4) << run.text;
        EXPECT_EQ(run.result["result"], "win");
        EXPECT_EQ(run.result["saved"], false);
        for (const auto& entry : fs::directory_iterator(data.path()))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
        EXPECT_EQ(engine::MakeSqliteSettingsStore(db)->GetInt("top-level", 0), 3);
    }
}

}  // namespace
