// The installed game finds its own files: cmake --install into a fresh prefix, then the programs
// run from / (not from the repository) and play a level without "the level file is missing".

#include <gtest/gtest.h>

#include "tests/app/hexpop/screenshot_support.h"
#include "tests/support/support.h"

namespace {

using namespace app_tests;

// Installs the build into an empty temporary prefix, then starts two of the installed programs
// with / as the working folder, where a path relative to the repository leads nowhere. The install
// is asserted because the later steps need its files; the checks after it are expectations, so one
// run reports each missing file and each failing program.
TEST(InstallTest, InstalledProgramsFindTheirLevelsFromAnyFolder) {
    testing_support::TempDir scratch;
    const fs::path prefix = scratch.path() / "prefix";
    const GameRun install = Shell(
        "cmake --install " + std::string(HEXPOP_BINARY_DIR) + " --prefix " + prefix.string(), scratch.path());
    ASSERT_EQ(install.exitCode, 0) << install.output;
    for (const char* file :
         {"bin/hexpop", "bin/hexpop-sim", "bin/levelgen", "share/hexpop/Levels/level-953.txt",
          "share/hexpop/level-calibration.md", "share/applications/org.hexpop.Hexpop.desktop",
          "share/metainfo/org.hexpop.Hexpop.metainfo.xml",
          "share/icons/hicolor/48x48/apps/org.hexpop.Hexpop.png",
          "share/icons/hicolor/512x512/apps/org.hexpop.Hexpop.png"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;

    const GameRun version =
        Shell("cd / && " + (prefix / "bin/hexpop").string() + " --version", scratch.path());
    EXPECT_EQ(version.exitCode, 0) << version.output;
    EXPECT_NE(version.output.find("hexpop " HEXPOP_VERSION_TEXT), std::string::npos) << version.output;
    EXPECT_NE(version.output.find("1135 level files"), std::string::npos) << version.output;
    // The output must name the share folder under this prefix, so finding the right number of
    // levels in some other folder is not enough.
    EXPECT_NE(version.output.find((prefix / "share/hexpop").string()), std::string::npos) << version.output;

    // tail keeps just the last line printed, so the result has to come last for the check below to
    // find it.
    const GameRun play =
        Shell("cd / && " + (prefix / "bin/hexpop-sim").string() + " --level 953 --bot --data-dir " +
                  (scratch.path() / "data").string() + " | tail -1",
              scratch.path());
    EXPECT_EQ(play.exitCode, 0) << play.output;
    EXPECT_EQ(play.output.find("missing"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("\"result\""), std::string::npos) << play.output;
}

}  // namespace
