// Finding the DejaVu fonts and the display face, and failing clearly when they are not installed
// (a missing display face only falls back).
#include "art/fonts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/log.h"
#include "tests/support/support.h"

namespace {

using hexpop::FindFont;
using hexpop::FontFace;

// Runs the font search over temporary folders and checks both the path it returns and what it
// logs. The fixture sorts log lines into errors and warnings; its sink captures the fixture, so
// TearDown removes it before the lists are destroyed. The last test covers the default folders,
// which depend on an environment variable.
class FontsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override { engine::Debug::SetSink({}); }
    // The content is plain text, so the search must go by name and kind of file. The folder has to
    // exist already, as the stream does not create it.
    void Touch(const std::filesystem::path& file) { std::ofstream(file) << "not really a font"; }

    testing_support::TempDir dir;
    std::vector<std::string> errors, warnings;
};

TEST_F(FontsTest, TakesTheFirstFolderThatHasTheFace) {
    auto first = dir.path() / "first", second = dir.path() / "second";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second / "DejaVuSans.ttf");  // a folder of that name is no font
    Touch(second / "DejaVuSans-Bold.ttf");
    Touch(first / "DejaVuSans-Bold.ttf");
    Touch(dir.path() / "DejaVuSans.ttf");

    EXPECT_EQ(FindFont(FontFace::Bold, {first, second}), first / "DejaVuSans-Bold.ttf");
    // The first folder lacks the file and the second has only a folder of that name, so the search
    // must go on to the third.
    EXPECT_EQ(FindFont(FontFace::Regular, {first, second, dir.path()}), dir.path() / "DejaVuSans.ttf");
    EXPECT_TRUE(errors.empty());
}

TEST_F(FontsTest, AMissingFontIsEmptyWithAnErrorThatSaysWhatToInstall) {
    EXPECT_TRUE(FindFont(FontFace::Regular, {dir.path()}).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(errors[0].find(dir.path().string()), std::string::npos);
    EXPECT_NE(errors[0].find("fonts-dejavu-core"), std::string::npos);
}

TEST_F(FontsTest, AMissingDisplayFaceFallsBackToBoldWithAWarningThatSaysWhatToInstall) {
    // The result is empty, as for any missing face, and not the bold font's path; what differs is
    // a warning in place of an error.
    EXPECT_TRUE(FindFont(FontFace::Display, {dir.path()}).empty());
    EXPECT_TRUE(errors.empty()) << "headings still get drawn";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Quicksand-Bold.ttf"), std::string::npos);
    EXPECT_NE(warnings[0].find("fonts-quicksand"), std::string::npos);
    EXPECT_NE(warnings[0].find("DejaVuSans-Bold.ttf"), std::string::npos);
}

TEST_F(FontsTest, TheEnvironmentFolderComesBeforeDebians) {
    setenv("HEXPOP_FONT_DIR", dir.path().c_str(), 1);
    auto dirs = hexpop::FontSearchDirs();
    // Unset before the first assertion, since a failed ASSERT leaves the test at once and the
    // variable would reach later tests.
    unsetenv("HEXPOP_FONT_DIR");
    ASSERT_EQ(dirs.size(), 3u);
    EXPECT_EQ(dirs[0], dir.path());
    EXPECT_EQ(dirs[1], "/usr/share/fonts/truetype/dejavu");
    EXPECT_EQ(dirs[2], "/usr/share/fonts/truetype/quicksand");
}

}  // namespace
