// Text assets: what is read, and why a file that is there gives no text (a link out of the assets
// folder, a file no level could need, no file descriptor left).

#include "platform/engine/resources.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "tests/support/support.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public testing_support::EngineTest {
  protected:
    ResourcesTest() {
        fs::create_directories(assets_.path() / "Levels");
        Resources::SetRoot(assets_.path());
    }
    void Write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    fs::path Level(const char* name) { return assets_.path() / "Levels" / (std::string(name) + ".txt"); }

    testing_support::TempDir assets_, outside_;
};

TEST_F(ResourcesTest, ReadsFilesAndLinksInsideTheFolderAndSaysWhyOthersGiveNoText) {
    Write(Level("level-1"), "SIZE 3/10\n");
    fs::create_symlink(Level("level-1"), Level("level-2"));  // another level's file: fine
    Write(outside_.path() / "secret", "root:x:0:0\n");
    fs::create_symlink(outside_.path() / "secret", Level("level-3"));
    Write(Level("level-4"), std::string(Resources::kMaxTextBytes + 1, '0'));
    fs::create_directories(Level("level-5"));
    fs::create_symlink(assets_.path() / "Levels" / "gone.txt", Level("level-6"));

    struct Case {
        const char* path;
        bool text, missing;
        const char* problem;
    };
    const Case cases[] = {
        {"Levels/level-1", true, false, ""},
        {"Levels/level-2", true, false, ""},
        {"Levels/level-3", false, false, "is a link that leads out of the assets folder"},
        {"Levels/level-4", false, false, "bytes, more than any level needs"},
        {"Levels/level-5", false, false, "is not a file"},
        {"Levels/level-6", false, true, ""},  // a dangling link is a missing file
        {"Levels/level-7", false, true, ""},
        {"../secret", false, false, "outside the assets folder"},
    };
    for (const Case& c : cases) {
        const Resources::TextLoad load = Resources::LoadTextChecked(c.path);
        EXPECT_EQ(load.text.has_value(), c.text) << c.path;
        EXPECT_EQ(load.missing, c.missing) << c.path;
        EXPECT_NE(load.problem.find(c.problem), std::string::npos) << c.path << ": " << load.problem;
        if (load.text) {
            EXPECT_EQ(*load.text, "SIZE 3/10\n");
        }
    }
}

TEST_F(ResourcesTest, NoFileDescriptorLeftIsNotAMissingFile) {
    Write(Level("level-1"), "SIZE 3/10\n");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    std::size_t open = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) (void)entry, ++open;
    rlimit tight = saved;
    tight.rlim_cur = open + 8;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<std::FILE*> held;  // use up every descriptor left
    while (std::FILE* f = std::fopen("/dev/null", "r")) held.push_back(f);
    const Resources::TextLoad load = Resources::LoadTextChecked("Levels/level-1");
    for (std::FILE* f : held) std::fclose(f);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_FALSE(load.text);
    EXPECT_FALSE(load.missing);
    EXPECT_EQ(load.problem, "cannot be opened: Too many open files");
}

}  // namespace
