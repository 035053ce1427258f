// The player's data folder: the XDG and home fallbacks, and an explicit folder made on demand;
// the cache folder's fallbacks.

#include "platform/data_dir.h"

#include <gtest/gtest.h>

#include "tests/support/support.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(DataDirTest, FollowsXdgThenHomeAndIgnoresARelativeXdgValue) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // A relative XDG value is passed over just like a missing one, and home decides. With neither,
    // the result is a relative path, so the data lands under the working directory.
    const Case cases[] = {
        {"/xdg", "/home/p", "/xdg/hexpop"},
        {nullptr, "/home/p", "/home/p/.local/share/hexpop"},
        {"", "/home/p", "/home/p/.local/share/hexpop"},
        {"relative/dir", "/home/p", "/home/p/.local/share/hexpop"},
        {nullptr, nullptr, "hexpop-data"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultDataDir(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "null");
}

TEST(DataDirTest, TheCacheFolderFollowsXdgThenHomeAndIsNoneWithoutEither) {
    EXPECT_EQ(DefaultCacheDir("/xdg", "/home/p"), fs::path("/xdg/hexpop"));
    EXPECT_EQ(DefaultCacheDir("relative", "/home/p"), fs::path("/home/p/.cache/hexpop"));
    // Unlike the data folder there is no relative fallback: the empty path tells the caller to do
    // without a cache.
    EXPECT_EQ(DefaultCacheDir(nullptr, ""), fs::path()) << "no folder: nothing is kept";
}

TEST(DataDirTest, CreatesAnExplicitFolderAndNamesTheSettingsFile) {
    testing_support::TempDir dir;
    // Neither level exists yet, so the parent has to be created too.
    const fs::path wanted = dir.path() / "a" / "b";
    EXPECT_EQ(PlayerDataDir(wanted), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_EQ(SettingsFilePath(wanted), wanted / "settings.db");
}

}  // namespace
