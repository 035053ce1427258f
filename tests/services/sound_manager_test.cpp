// SoundManager: effects by name with the coin throttle, one music per scene, and the music and
// effect switches, persisted and muted for ads.

#include "services/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backends/sqlite/sqlite_settings_store.h"
#include "model/main_model.h"
#include "platform/engine/scene_manager.h"
#include "platform/settings_store.h"
#include "tests/support/support.h"

namespace {

namespace PlayerPrefs = engine::PlayerPrefs;
using hexpop::SoundManager;

// Plays clips through the static SoundManager and reads from a recording backend which ones
// started, when, how loud and whether they loop. Manager, engine and settings store are replaced
// separately, which lets tests stand in for a scene change, a restart, an ad or a quit. In
// MuteMusic and MuteSound the first flag mutes and the second says whether the choice is stored;
// an unstored unmute goes back to the stored choice.
class SoundManagerTest : public testing_support::EngineTest {
  protected:
    SoundManagerTest() {
        // Store and manager are static, so whatever an earlier test left in them is cleared before
        // a new manager is created.
        PlayerPrefs::SetStore(nullptr);
        SoundManager::Reset();
        SoundManager::Create();
    }
    ~SoundManagerTest() override { SoundManager::Reset(); }

    long Count(const std::string& clip) {
        auto names = backend.recordedAudio().names();
        return std::count(names.begin(), names.end(), clip);
    }
    // Valid only after something has played, since back() on an empty list is undefined.
    const engine::RecordingAudio::Played& Last() { return backend.recordedAudio().played().back(); }
};

TEST_F(SoundManagerTest, TwentyCoinArrivalsWithinATenthOfASecondStartTheCoinSoundOnce) {
    // The 20 requests fall in five frames, the last four at 4/60 s, about 0.067 s after the first.
    // Two more frames after the loop bring the clock to 7/60 s, about 0.117 s, so the next request
    // is let through.
    for (int frame = 0; frame < 5; ++frame) {  // 5 frames of 1/60 s: under 0.1 s
        for (int coin = 0; coin < 4; ++coin) SoundManager::PlaySound("common_getcoin");
        RunFrames(1);
    }
    EXPECT_EQ(Count("common_getcoin"), 1);
    RunFrames(2);  // now more than 0.1 s after the first start
    EXPECT_NE(SoundManager::PlaySound("common_getcoin"), nullptr);
    EXPECT_EQ(Count("common_getcoin"), 2);
    // Only the coin is throttled.
    for (int i = 0; i < 3; ++i) SoundManager::PlaySound("bubble_pop1");
    EXPECT_EQ(Count("bubble_pop1"), 3);
}

TEST_F(SoundManagerTest, AnEffectPlaysOnceAtTheMomentItIsAskedForAndCleansUpAfter) {
    // Moves the clock off zero, so that a start time left at its initial value could not pass for
    // the right one.
    RunFrames(3);
    double askedAt = engine::Engine::Current().time().time;
    // The reference turns false when the object is destroyed, which is how the end of the test
    // sees the clean-up.
    engine::Ref<engine::GameObject> sound = SoundManager::PlaySound("bubble_pop1");
    ASSERT_TRUE(sound);
    ASSERT_EQ(Count("bubble_pop1"), 1);
    EXPECT_DOUBLE_EQ(Last().time, askedAt) << "heard with the pop, not half a second later";
    EXPECT_FLOAT_EQ(Last().volume, 1);
    RunSeconds(1);
    EXPECT_EQ(Count("bubble_pop1"), 1) << "not restarted";
    EXPECT_FALSE(sound) << "a finished effect removes its object";
}

TEST_F(SoundManagerTest, EachSceneGetsOneMusicAndFurtherRequestsInItAreIgnored) {
    engine::SceneManager::AddScene(1, "Main", [] {});
    engine::SceneManager::AddScene(2, "Level", [] {});
    engine::SceneManager::LoadScene(1);
    RunFrames(1);
    // The last two arguments ask for a loop and mark the clip as the scene's music.
    ASSERT_NE(SoundManager::PlaySound("music_menu", true, true), nullptr);
    EXPECT_TRUE(Last().loop);
    // Null means refused. A different clip and the same clip are both turned away, so the recorded
    // list holds a single start two seconds later.
    EXPECT_EQ(SoundManager::PlaySound("music_ingame", true, true), nullptr);
    EXPECT_EQ(SoundManager::PlaySound("music_menu", true, true), nullptr);
    RunSeconds(2);
    EXPECT_EQ(backend.recordedAudio().names(), std::vector<std::string>{"music_menu"});

    engine::SceneManager::LoadScene(2);
    RunFrames(1);
    EXPECT_NE(SoundManager::PlaySound("music_ingame", true, true), nullptr)
        << "the menu music ended with its scene";
    EXPECT_EQ(Count("music_ingame"), 1);
}

TEST_F(SoundManagerTest, SwitchingMusicOffSilencesItAtOnceAndStaysOffAfterARestart) {
    testing_support::TempDir dir;
    // The settings have to be in a file, because the second half of the test reopens them as a new
    // process would.
    PlayerPrefs::SetStore(engine::MakeSqliteSettingsStore(dir.path() / "settings.db"));
    SoundManager::Reset();
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(&backend);
    // Created only after the new store is in place, so its switches come from that empty file,
    // where music counts as on.
    SoundManager::Create();
    EXPECT_TRUE(SoundManager::IsMusicOn());

    auto* music = SoundManager::PlaySound("music_menu", true, true)->GetComponent<engine::AudioSource>();
    SoundManager::MuteMusic(true, true);
    // No frame has run since the switch, so music that is already playing goes silent within the
    // call.
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 0);
    EXPECT_FALSE(SoundManager::IsMusicOn());

    // A new process: a fresh engine, the store reopened from disk, a new sound manager.
    engine_.reset();
    SoundManager::Reset();
    PlayerPrefs::SetStore(engine::MakeSqliteSettingsStore(dir.path() / "settings.db"));
    engine_ = std::make_unique<engine::Engine>(&backend);
    // Drops what the first engine played, so the count of 1 below belongs to the restarted one
    // alone.
    backend.recordedAudio().Clear();
    SoundManager::Create();
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());
    // Music that is switched off still starts, but at volume 0.
    SoundManager::PlaySound("music_menu", true, true);
    ASSERT_EQ(Count("music_menu"), 1);
    EXPECT_FLOAT_EQ(Last().volume, 0);
    engine_.reset();
    PlayerPrefs::SetStore(nullptr);  // let go of the file before the folder goes
}

TEST_F(SoundManagerTest, AnAdMutesBothForNowAndAfterwardsTheStoredSwitchesComeBack) {
    // Stored, unlike the ad's mutes below, so this is the choice that has to come back after the
    // ad.
    SoundManager::MuteSound(true, true);  // the player turned effects off in settings
    auto* music = SoundManager::PlaySound("music_ingame", true, true)->GetComponent<engine::AudioSource>();
    auto* loop = SoundManager::PlaySound("charging_Booster_max", true)->GetComponent<engine::AudioSource>();

    SoundManager::MuteMusic(true, false);
    SoundManager::MuteSound(true, false);
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_FALSE(SoundManager::IsSoundOn());
    EXPECT_FLOAT_EQ(music->volume, 0);
    // The default of -1 would show a missing key, so 1 means the stored switch still says "on"
    // during the ad.
    EXPECT_EQ(PlayerPrefs::GetInt("music-setting", -1), 1) << "an ad stores nothing";

    // Unmuting without storing returns each switch to its stored value: music to volume 1, effects
    // to 0 because the player had turned them off.
    SoundManager::MuteMusic(false, false);
    SoundManager::MuteSound(false, false);
    EXPECT_TRUE(SoundManager::IsMusicOn());
    EXPECT_FLOAT_EQ(music->volume, 1);
    EXPECT_FALSE(SoundManager::IsSoundOn()) << "the player's own choice comes back, not 'on'";
    EXPECT_FLOAT_EQ(loop->volume, 0);
}

TEST_F(SoundManagerTest, AnUnknownClipPlaysNothingButStillMakesItsObject) {
    EXPECT_NE(SoundManager::PlaySound("no_such_clip"), nullptr);
    EXPECT_EQ(SoundManager::GetClip("no_such_clip"), nullptr);
    EXPECT_NE(SoundManager::GetClip("common_button"), nullptr);
    // Gives the object made for the unknown clip time to run, so a late start would be recorded
    // too.
    RunFrames(2);
    EXPECT_TRUE(backend.recordedAudio().played().empty());

    SoundManager::Reset();  // before the loading scene made one: requests are dropped quietly
    EXPECT_EQ(SoundManager::PlaySound("common_button"), nullptr);
    EXPECT_TRUE(backend.recordedAudio().played().empty());
}

TEST_F(SoundManagerTest, QuittingTheApplicationWritesThePlayersProgress) {
    hexpop::MainModel::Reset();
    hexpop::MainModel::player.totalCoin = 1234;
    engine_.reset();  // torn down without quitting (a test, a crash path): nothing is written
    // Also shows that the store had no coins before the quit below, so the 1234 read at the end
    // must come from it.
    EXPECT_FALSE(PlayerPrefs::HasKey("user-coin"));

    engine_ = std::make_unique<engine::Engine>(&backend);
    SoundManager::Create();
    engine::Application::Quit();
    // Gives the quit a frame to run before the engine is torn down; teardown alone was just shown
    // to write nothing.
    RunFrames(1);
    engine_.reset();
    EXPECT_EQ(PlayerPrefs::GetInt("user-coin", 0), 1234);
    // The model is static, so the 1234 coins would otherwise carry over into later tests.
    hexpop::MainModel::Reset();
}

}  // namespace
