// Finding the game's files: installed beside bin/, the repository above a build folder, or the
// folder named on the command line; the folders tried when none qualifies.

#include "platform/asset_dir.h"

#include <gtest/gtest.h>

#include "tests/support/support.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class AssetDirTest : public ::testing::Test {
  protected:
    // Creates missing parents as well, and accepts a folder that already exists.
    fs::path Make(const fs::path& relative) {
        fs::create_directories(root_.path() / relative);
        return root_.path() / relative;
    }
    testing_support::TempDir root_;
};

TEST_F(AssetDirTest, PrefersTheInstalledShareFolderThenTheRepositoryAboveTheExecutable) {
    struct Case {
        const char* name;
        std::vector<const char*> levelFolders;  // folders (under root) that hold Levels/
        const char* exe;
        const char* expected;  // under root; empty: none found
    };
    // From usr/bin the installed folder is ../share/hexpop. From repo/build/p1/app the search has
    // to climb three levels to repo before it meets assets. The third case offers both kinds, and
    // the installed one must win.
    const Case cases[] = {
        {"installed", {"usr/share/hexpop"}, "usr/bin/hexpop", "usr/share/hexpop"},
        {"build inside the repository", {"repo/assets"}, "repo/build/p1/app/hexpop", "repo/assets"},
        {"installed wins over a repository above",
         {"x/share/hexpop", "assets"},
         "x/bin/hexpop",
         "x/share/hexpop"},
        {"nothing", {}, "opt/game/bin/hexpop", ""},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that a Levels folder made for one cannot satisfy the
        // next.
        testing_support::TempDir dir;
        // Levels is what makes a folder qualify. The executable itself is never created; its path
        // alone guides the search.
        for (const char* f : c.levelFolders) fs::create_directories(dir.path() / f / "Levels");
        fs::create_directories((dir.path() / c.exe).parent_path());
        const AssetSearch search = FindAssetFolder({}, dir.path() / c.exe);
        // An empty expectation must become an empty path, since joining it to the root would still
        // give a non-empty one.
        EXPECT_EQ(search.found, *c.expected ? dir.path() / c.expected : fs::path{}) << c.name;
        EXPECT_FALSE(search.tried.empty()) << c.name;
    }
}

TEST_F(AssetDirTest, ANamedFolderIsTheOnlyOneLookedAt) {
    const fs::path named = Make("mine");
    Make("bin");
    Make("share/hexpop/Levels");
    // The share folder beside bin would qualify, but a named folder without Levels gives an empty
    // result instead of falling back to it.
    EXPECT_TRUE(FindAssetFolder(named, root_.path() / "bin/hexpop").found.empty());
    fs::create_directories(named / "Levels");
    const AssetSearch search = FindAssetFolder(named, root_.path() / "bin/hexpop");
    EXPECT_EQ(search.found, named);
    EXPECT_EQ(search.tried, std::vector<fs::path>{named});
}

TEST_F(AssetDirTest, TheMissingFolderMessageNamesEveryFolderTried) {
    // Nothing is created here: the folders tried are worked out from the executable's path, so
    // opt/bin/hexpop leads to opt/share/hexpop and opt/bin/assets.
    const AssetSearch search = FindAssetFolder({}, root_.path() / "opt/bin/hexpop");
    ASSERT_TRUE(search.found.empty());
    const std::string message = DescribeMissingAssets(search);
    EXPECT_NE(message.find((root_.path() / "opt/share/hexpop").string()), std::string::npos) << message;
    EXPECT_NE(message.find((root_.path() / "opt/bin/assets").string()), std::string::npos) << message;
    EXPECT_NE(message.find("/assets"), std::string::npos);
    EXPECT_NE(message.find("--assets"), std::string::npos);
}

}  // namespace
