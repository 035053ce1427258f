// The SQLite settings store: values survive a reopen only once saved, types stay apart as in the memory
// store, a corrupt file is kept aside while the game starts on defaults, and a file that merely cannot
// be used now is never given up.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_settings_store.h"
#include "platform/data_dir.h"
#include "platform/engine/log.h"
#include "tests/support/support.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that contents can be compared byte for byte. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be opened by a store straight away.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// SQLite may keep -wal and -shm files beside a database. They are left out so that each damaged
// database counts once. The order of the result is whatever the directory gives.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("settings.db.damaged-") &&
            !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
            found.push_back(entry.path());
    return found;
}

class SqliteSettingsStoreTest : public ::testing::Test {
  protected:
    SqliteSettingsStoreTest() {
        Debug::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink captured this, so it has to be removed before errors is destroyed.
    ~SqliteSettingsStoreTest() override { Debug::SetSink({}); }

    // Uses the value of path at the time of the call, so a test can point the fixture at another
    // file first.
    std::unique_ptr<SettingsStore> Open() { return MakeSqliteSettingsStore(path); }

    testing_support::TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // declaration.
    fs::path path = SettingsFilePath(dir.path());
    std::vector<std::string> errors;
};

TEST_F(SqliteSettingsStoreTest, KeepsSavedValuesAcrossReopenAndForgetsUnsavedOnes) {
    {
        auto store = Open();
        store->SetInt("level", 12);
        // The smallest int. It is written as a subtraction because 2147483648 does not fit an int,
        // so negating it would not give an int constant.
        store->SetInt("negative", -2147483647 - 1);
        store->SetString("name", "Ada");
        store->SetString("empty", "");
        store->SetInt("gone", 1);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("gone");
        // The key is already in the file from the first Save, so this second one has to carry a
        // deletion and not just skip a value that was never written.
        ASSERT_TRUE(store->Save());
        store->SetInt("level", 13);      // not saved
        store->SetString("draft", "x");  // not saved
        store->DeleteKey("name");        // not saved
    }
    // The first store was destroyed with three changes pending. Finding the old level and name
    // shows that closing does not save.
    auto store = Open();
    EXPECT_EQ(store->GetInt("level", 0), 12);
    EXPECT_EQ(store->GetInt("negative", 0), -2147483647 - 1);
    EXPECT_EQ(store->GetString("name", "?"), "Ada");
    // HasKey and the "?" default together tell a stored empty string from an absent key.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "?"), "");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(store->HasKey("draft"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SqliteSettingsStoreTest, DeleteAllThenSetWritesOnlyTheNewKeys) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        ASSERT_TRUE(store->Save());
        // The order matters within one Save: the old rows have to go before the new ones are
        // written. Otherwise a would remain, or the new b would be deleted along with the old.
        store->DeleteAll();
        store->SetInt("b", 3);
        store->SetString("c", "new");
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b", 0), 3);
    EXPECT_EQ(store->GetString("c", ""), "new");
}

// Keys and values travel as bound parameters, so SQL text in them is only data.
TEST_F(SqliteSettingsStoreTest, StoresKeysAndValuesThatLookLikeSql) {
    const std::string nasty = "x'); DROP TABLE settings; --";
    // The explicit length keeps the zero byte and the b after it. Built from the literal alone,
    // the string would end at "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = Open();
        store->SetString(nasty, nasty);
        store->SetString(withNul, withNul);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_EQ(store->GetString(nasty, ""), nasty);
    EXPECT_EQ(store->GetString(withNul, ""), withNul);
    // Would be true if the key had been cut at its zero byte on the way into the database.
    EXPECT_FALSE(store->HasKey("a"));
}

// The same script against the memory store and the SQLite store (before and after a reopen) must read
// back the same: a key holds one type, and reading it as the other type gives the default.
TEST_F(SqliteSettingsStoreTest, ReadsTypesExactlyAsTheMemoryStore) {
    auto script = [](SettingsStore& s) {
        s.SetInt("int", 7);
        s.SetString("text", "7");
        s.SetInt("flip", 1);
        s.SetString("flip", "now text");
        s.SetString("flop", "was text");
        s.SetInt("flop", 5);
        s.SetInt("deleted", 3);
        s.DeleteKey("deleted");
    };
    auto reads = [](const SettingsStore& s) {
        std::vector<std::string> out;
        // Each key is read as both types, with defaults that the script never stores, so a value
        // read as the wrong type shows up as -1 or <default>.
        for (const char* key : {"int", "text", "flip", "flop", "deleted", "missing"})
            out.push_back(std::string(key) + " has=" + std::to_string(s.HasKey(key)) + " int=" +
                          std::to_string(s.GetInt(key, -1)) + " str=" + s.GetString(key, "<default>"));
        return out;
    };
    auto memory = MakeMemorySettingsStore();
    script(*memory);
    auto store = Open();
    script(*store);
    EXPECT_EQ(reads(*store), reads(*memory));
    ASSERT_TRUE(store->Save());
    // Closes the first store before the file is opened again, so the last comparison reads what
    // was saved and not what one store still holds in memory.
    store.reset();
    EXPECT_EQ(reads(*Open()), reads(*memory));
}

struct DamagedCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// Each damaged file is moved aside untouched, logged as an error, and a fresh store works in its place.
TEST_F(SqliteSettingsStoreTest, MovesADamagedFileAsideAndStartsOnDefaults) {
    const std::vector<DamagedCase> cases = {
        {"garbage", [](const fs::path& p) { WriteFile(p, std::string(5000, '\x5a') + "not a database"); }},
        {"zero-length", [](const fs::path& p) { WriteFile(p, ""); }},
        {"garbage beside a leftover log",  // the old log must not be replayed into the fresh file
         [](const fs::path& p) {
             auto live = MakeSqliteSettingsStore(p);
             live->SetInt("key1", 1);
             live->Save();
             fs::copy_file(p.string() + "-wal", p.string() + ".log");
             live.reset();
             WriteFile(p, std::string(8192, '\x5a'));
             fs::rename(p.string() + ".log", p.string() + "-wal");
         }},
        {"truncated",
         [](const fs::path& p) {
             {
                 auto store = MakeSqliteSettingsStore(p);
                 for (int i = 0; i < 400; ++i)
                     store->SetString("key" + std::to_string(i), std::string(40, 'v'));
                 store->Save();
             }
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
        {"header only",
         [](const fs::path& p) {
             { MakeSqliteSettingsStore(p)->SetInt("k", 1); }
             fs::resize_file(p, 100);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir caseDir;
        path = caseDir.path() / "settings.db";
        c.make(path);
        const std::string original = ReadFile(path);
        errors.clear();

        auto store = Open();
        EXPECT_FALSE(store->HasKey("key1"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("damaged"), std::string::npos) << errors[0];
        auto kept = DamagedCopies(caseDir.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(kept[0]), original);
        EXPECT_EQ(store->TakeMovedAside(), kept[0]);
        EXPECT_EQ(store->TakeMovedAside(), fs::path()) << "handed out once";
        EXPECT_EQ(store->SaveProblem(), "");

        store->SetInt("after", 5);
        EXPECT_TRUE(store->Save());
        store.reset();
        EXPECT_EQ(Open()->GetInt("after", 0), 5);
        EXPECT_EQ(errors.size(), 1u) << "the fresh file opens cleanly";
    }
}

TEST_F(SqliteSettingsStoreTest, NeverOverwritesAnEarlierDamagedCopy) {
    WriteFile(
        path,
        "first garbage, long enough to be read as a header............................................");
    // The returned store is destroyed at the end of the statement, which closes the fresh file
    // before the next garbage is written over it.
    Open();
    WriteFile(
        path,
        "second garbage, long enough to be read as a header...........................................");
    Open();
    auto kept = DamagedCopies(dir.path());
    ASSERT_EQ(kept.size(), 2u);
    // The five leading characters tell the two files apart. They are sorted because the directory
    // may list the copies in either order.
    std::vector<std::string> contents = {ReadFile(kept[0]).substr(0, 5), ReadFile(kept[1]).substr(0, 5)};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "secon"}));
}

TEST_F(SqliteSettingsStoreTest, WithoutAUsableFileKeepsValuesInMemoryAndSaveReportsFailure) {
    path = dir.path() / "no such folder" / "settings.db";
    auto store = Open();
    EXPECT_FALSE(errors.empty());
    store->SetInt("coins", 40);
    EXPECT_EQ(store->GetInt("coins", 0), 40);
    errors.clear();
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(fs::exists(dir.path() / "no such folder"));
    EXPECT_NE(store->SaveProblem(), "");
    EXPECT_TRUE(store->HasUnsavedChanges());

    // Once the folder is there, the next Save writes what memory kept.
    fs::create_directories(path.parent_path());
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->SaveProblem(), "");
    store.reset();
    EXPECT_EQ(Open()->GetInt("coins", 0), 40);
}

// Lowers the descriptor limit and takes what is left, so the next open() fails with EMFILE.
class DescriptorsExhausted {
  public:
    DescriptorsExhausted() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit low = saved_;
        low.rlim_cur = 64;
        setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;) held_.push_back(fd);
    }
    ~DescriptorsExhausted() {
        for (int fd : held_) close(fd);
        setrlimit(RLIMIT_NOFILE, &saved_);
    }

  private:
    rlimit saved_{};
    std::vector<int> held_;
};

struct UnusableCase {
    const char* name;
    const char* cause;  ///< part of what the player is told
    std::function<void(const fs::path&)> make, undo;
    bool exhaustDescriptors = false;
};

// A sound file the game cannot use now is left exactly as it is (never moved aside), the reason is
// there to be shown, nothing the run did is written over it, and once the condition passes the player's
// progress is all still there.
TEST_F(SqliteSettingsStoreTest, KeepsAFileItCannotUseAndNeverWritesOverIt) {
    const auto sql = [](const char* text) { return [text](const fs::path& p) { RunSql(p, text); }; };
    const std::vector<UnusableCase> cases = {
        {"no file descriptors left", "Too many open files", [](const fs::path&) {}, [](const fs::path&) {},
         true},
        {"a folder in the place of the log", "settings.db-wal",
         [](const fs::path& p) { fs::create_directory(p.string() + "-wal"); },
         [](const fs::path& p) { fs::remove(p.string() + "-wal"); }},
        {"a newer format", "format 2", sql("PRAGMA user_version = 2"), sql("PRAGMA user_version = 1")},
        {"someone else's database", "not a Hexpop settings database", sql("PRAGMA application_id = 7"),
         sql("PRAGMA application_id = 1213747283")},
        {"a table of another shape", "wrong shape", sql("ALTER TABLE settings ADD COLUMN extra"),
         sql("ALTER TABLE settings DROP COLUMN extra")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir caseDir;
        path = caseDir.path() / "settings.db";
        {
            auto played = Open();
            played->SetInt("top-level", 3);
            ASSERT_TRUE(played->Save());
        }
        c.make(path);
        const std::string original = ReadFile(path);

        std::unique_ptr<SettingsStore> store;
        if (c.exhaustDescriptors) {
            DescriptorsExhausted exhausted;
            store = Open();
        } else {
            store = Open();
        }
        EXPECT_NE(store->SaveProblem().find(c.cause), std::string::npos) << store->SaveProblem();
        store->SetInt("top-level", 1);
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(store->HasUnsavedChanges());
        EXPECT_NE(store->SaveProblem(), "");
        EXPECT_EQ(store->TakeMovedAside(), fs::path());
        store.reset();
        EXPECT_EQ(ReadFile(path), original);
        EXPECT_TRUE(DamagedCopies(caseDir.path()).empty());

        c.undo(path);
        EXPECT_EQ(Open()->GetInt("top-level", 0), 3);
    }
}

// Runs `body` in a child process as a user who may not write what the test made: nobody when the
// tests run as root (who may write anything), else the test's own user once `lockOut` took the rights
// away. The child's exit status is body's answer (0: all as expected).
int AsAnotherUser(const std::function<void()>& lockOut, const std::function<int()>& body) {
    if (getuid() != 0) lockOut();
    pid_t pid = fork();
    if (pid == 0) {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// A read-only data folder, and a leftover log another user owns: the file stays as it is and saves
// fail with the reason; from the read-only folder the progress is still read, so play goes on from it.
TEST_F(SqliteSettingsStoreTest, AFolderOrLogThisUserMayNotWriteKeepsTheFile) {
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    {
        auto played = Open();
        played->SetInt("top-level", 3);
        ASSERT_TRUE(played->Save());
    }
    const std::string original = ReadFile(path);
    const fs::perms folderPerms = fs::status(dir.path()).permissions();

    const int readOnlyFolder =
        AsAnotherUser([&] { fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::remove); },
                      [&] {
                          auto store = Open();
                          if (store->GetInt("top-level", 0) != 3) return 1;
                          if (store->SaveProblem().empty()) return 2;
                          store->SetInt("top-level", 1);
                          return store->Save() ? 3 : 0;
                      });
    fs::permissions(dir.path(), folderPerms);
    EXPECT_EQ(readOnlyFolder, 0);
    EXPECT_EQ(ReadFile(path), original);

    // A log holding a later save, left behind by a copy running as someone else.
    {
        auto store = Open();
        store->SetInt("top-level", 4);
        ASSERT_TRUE(store->Save());
        fs::copy_file(path.string() + "-wal", path.string() + ".log");
    }
    fs::rename(path.string() + ".log", path.string() + "-wal");
    fs::permissions(path.string() + "-wal", fs::perms::owner_read | fs::perms::owner_write);
    const int foreignLog = AsAnotherUser([&] { fs::permissions(path.string() + "-wal", fs::perms::none); },
                                         [&] {
                                             auto store = Open();
                                             if (store->SaveProblem().empty()) return 1;
                                             store->SetInt("top-level", 1);
                                             return store->Save() ? 2 : 0;
                                         });
    fs::permissions(path.string() + "-wal", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(foreignLog, 0);
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    EXPECT_EQ(Open()->GetInt("top-level", 0), 4);
}

// Another process holding the write lock: the Save fails and says so, the change stays in memory, and
// a later Save lands it.
TEST_F(SqliteSettingsStoreTest, ALockedFileKeepsTheChangeUntilALaterSaveLandsIt) {
    auto store = Open();
    store->SetInt("top-level", 3);
    ASSERT_TRUE(store->Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("top-level", 4);
    EXPECT_FALSE(store->Save());
    EXPECT_NE(store->SaveProblem().find("locked"), std::string::npos) << store->SaveProblem();
    EXPECT_TRUE(store->HasUnsavedChanges());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->SaveProblem(), "");
    EXPECT_FALSE(store->HasUnsavedChanges());
    store.reset();
    EXPECT_EQ(Open()->GetInt("top-level", 0), 4);
}

TEST_F(SqliteSettingsStoreTest, KeepsTheNewestThreeDamagedCopiesAndNothingElseOfTheirs) {
    WriteFile(dir.path() / "settings.db.damaged-notes.txt", "the player's own file");
    for (char n = '1'; n <= '5'; ++n) {
        WriteFile(path, std::string(200, n));
        Open();
    }
    std::vector<std::string> kept;
    for (const fs::path& copy : DamagedCopies(dir.path())) kept.push_back(ReadFile(copy).substr(0, 1));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"3", "4", "5", "t"}));
}

}  // namespace
