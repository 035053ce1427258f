// A level handed to the level scene as a request (the command line's --level / --level-file):
// played and recorded as that level, with the stored map level and the assets left alone; read
// faults and parse faults name the file.

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "hubs/level_request.h"
#include "level/tutorial.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

// Plays levels passed to StartGame as a request, in place of the base fixture's StartLevel, which
// would store the map level first. FileRequest reads a fixture into memory, UntilPlaying and
// UntilWon poll the phase, and the tests then compare prefs, session and scene to see what was
// stored and what was left alone. The last test calls ReadLevelFile directly, without a scene.
constexpr engine::Vec2 kStraightUp{0, 3};

/// Fixture "level-<fixture>.txt" as the file of a request for level `level`.
LevelRequest FileRequest(int level, const std::string& fixture) {
    auto read = ReadLevelFile(
        (testing_support::SourceDir() / "tests/level/fixtures/Levels" / ("level-" + fixture + ".txt"))
            .string());
    // If the fixture could not be read, the variant holds the error string and std::get throws,
    // which fails the test at once.
    LevelRequest request{level, std::get<LevelText>(read)};
    // ReadLevelFile names the text after its full path; a short fixed name lets the parse error be
    // compared exactly.
    request.file->name = "my-level.txt";
    return request;
}

class LevelRequestTest : public LevelSceneTest {
  protected:
    bool UntilPlaying() {
        // Also stops when the session ends, so a load failure is noticed without using up the 15
        // seconds; the phase is then compared again, which makes that case return false.
        return RunUntil(
                   [] {
                       return LevelSession::phase() == LevelSession::Phase::Playing || LevelSession::ended();
                   },
                   15) &&
               LevelSession::phase() == LevelSession::Phase::Playing;
    }
    bool UntilWon() {
        return RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Won; }, 15);
    }
};

TEST_F(LevelRequestTest, AFileIsPlayedAsTheRequestedLevelAndOnlyTheAttemptIsStored) {
    engine::PlayerPrefs::SetInt("map-level", 2);
    engine::PlayerPrefs::SetInt("top-level", 6);
    SkipTutorials();  // level 7 introduces metal bubbles
    StartGame(FileRequest(7, "one-shot"));
    ASSERT_TRUE(UntilPlaying()) << LevelSession::loadError();
    EXPECT_EQ(scene().currentLevel, 7);
    EXPECT_EQ(scene().remainBall, 2);

    Shoot(kStraightUp);
    ASSERT_TRUE(UntilWon());
    EXPECT_EQ(MainModel::attempt.levelResult->mapLevel, 7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("7-stars", 0), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("7-score", 0), MainModel::attempt.currentScore);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("top-level", 0), 7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("map-level", 0), 2);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("2-stars"));
    EXPECT_TRUE(fs::is_empty(assets_.path() / "Levels")) << "the level scene needs no copy of the file";
}

TEST_F(LevelRequestTest, ARestartPlaysTheRequestAgainAndNextMovesOnToTheStoredMap) {
    UseLevel("one-shot", 8);  // the only file in the assets: the request's level has none
    engine::PlayerPrefs::SetInt("map-level", 2);
    SkipTutorials();
    StartGame(FileRequest(7, "one-shot"));
    ASSERT_TRUE(UntilPlaying()) << LevelSession::loadError();
    menu().Restart();
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() != LevelSession::Phase::Playing; }, 5));
    ASSERT_TRUE(UntilPlaying()) << LevelSession::loadError();
    EXPECT_EQ(scene().currentLevel, 7);

    Shoot(kStraightUp);
    ASSERT_TRUE(UntilWon());
    RunSeconds(2);  // stars and the gift bar
    menu().m_resultNextBtn->Click();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("map-level", 0), 8) << "next stores the level after the one played";
    EXPECT_EQ(CurrentLevelRequest(), nullptr);
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() != LevelSession::Phase::Won; }, 5));
    ASSERT_TRUE(UntilPlaying()) << LevelSession::loadError();
    EXPECT_EQ(scene().currentLevel, 8);
}

TEST_F(LevelRequestTest, ALevelNumberIsPlayedFromTheAssetsWithoutStoringIt) {
    UseLevel("one-shot", 12);
    engine::PlayerPrefs::SetInt("map-level", 3);
    // Without file text in the request, the level comes from level-12.txt in the assets.
    StartGame(LevelRequest{12, std::nullopt});
    ASSERT_TRUE(UntilPlaying()) << LevelSession::loadError();
    EXPECT_EQ(scene().currentLevel, 12);
    EXPECT_EQ(MainModel::attempt.currentLevel, 12);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("map-level", 0), 3);
}

TEST_F(LevelRequestTest, ARequestedLevelsBombHintFiresWhenItsDropsReachTheBar) {
    // Level 3 explains the bomb once its first fallen bubble has flown into the drop bar; the
    // stored map level (another level) has nothing to do with it.
    UseLevel("hanging", 3);
    engine::PlayerPrefs::SetInt("map-level", 5);
    StartGame(LevelRequest{3, std::nullopt});
    ASSERT_TRUE(UntilPlaying()) << LevelSession::loadError();
    ASSERT_TRUE(MainModel::attempt.newProgressItemLevel);
    EXPECT_EQ(CurrentLevelScene().shooter->currentLevel, 3);
    EXPECT_EQ(MainModel::attempt.currentLevel, 3);

    Shoot(kStraightUp);  // pops the middle three; the two bubbles hanging from them fall
    ASSERT_TRUE(RunUntil([] { return !MainModel::attempt.newProgressItemLevel; }, 5))
        << "no drop reached the bar";
    RunSeconds(0.3f);
    const Tutorial* tutorial = CurrentLevelScene().tutorial.get();
    ASSERT_TRUE(tutorial && tutorial->shown());
    EXPECT_EQ(tutorial->shown()->name, "bomb");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("map-level", 0), 5);
}

TEST_F(LevelRequestTest, AFileThatDoesNotParseNamesItselfAndTheLine) {
    StartGame(FileRequest(5, "bad"));
    RunUntil([] { return LevelSession::ended(); }, 10);
    ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::LoadFailed);
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with the file name and line.
    EXPECT_EQ(LevelSession::loadError().rfind("my-level.txt, line 2: ", 0), 0u) << LevelSession::loadError();
    EXPECT_EQ(scene().m_loadErrorText->text, LevelSession::loadError());
}

TEST(ReadLevelFile, ReadsTheFileWholeOrSaysWhyNot) {
    testing_support::TempDir dir;
    const std::string file = (dir.path() / "level.txt").string();
    const std::string bytes = "SIZE 11/10\r\nLIMIT 0/3\n\n0 0";  // read as it is, line ends and all
    // Binary mode keeps the mixed line ends as written, and the temporary stream closes at the end
    // of this statement, so the bytes are on disk before the read.
    std::ofstream(file, std::ios::binary) << bytes;
    auto read = ReadLevelFile(file);
    // The std::get in the message is evaluated only on failure, when the variant does hold the
    // string.
    ASSERT_TRUE(std::holds_alternative<LevelText>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<LevelText>(read).name, file);
    EXPECT_EQ(std::get<LevelText>(read).text, bytes);

    struct Case {
        std::string path, why;
    };
    // The two failures take different paths: a missing path reports the system's error text, while
    // an existing folder gets wording of its own.
    for (const Case& c : {Case{(dir.path() / "none.txt").string(), "No such file or directory"},
                          Case{dir.path().string(), "it is a folder"}}) {
        SCOPED_TRACE(c.path);
        auto failed = ReadLevelFile(c.path);
        ASSERT_TRUE(std::holds_alternative<std::string>(failed));
        EXPECT_EQ(std::get<std::string>(failed), "cannot read the level file '" + c.path + "': " + c.why);
    }
}

}  // namespace
}  // namespace level_testing
