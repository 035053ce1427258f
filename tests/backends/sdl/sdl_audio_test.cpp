// The SDL mixer on SDL's dummy sound driver (it mixes in real time into nothing), and with no
// sound device at all.
#ifdef HEXPOP_HAS_SDL
#include "backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace {

using namespace engine;

// Exercises the audio device through play, stop and status calls while the mixer runs, so some
// tests have to wait in real time. Clips are generated here as square waves or built by hand, and
// each play returns a voice id, where 0 means nothing was started. Tests hold on to old ids, drop
// their clip references or watch them weakly, and so check that ids are not confused and that
// sample memory lives as long as its sound. Log lines are caught by a temporary sink, which is
// reset before the test ends.
AudioClipPtr Tone(float seconds, int rate = 22050) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    clip->samples.resize(static_cast<std::size_t>(seconds * rate));
    // The sign flips every 20 samples, so one wave takes 40: about 551 Hz at the rate of 22050.
    for (std::size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = (i / 20) % 2 ? 0.3f : -0.3f;
    return clip;
}

// SDL reads the variable when audio is opened, so SetUp sets it before a test makes its device,
// and TearDown removes it so that later tests do not inherit it.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudioTest, VoicesPlayStopAndStayDistinctWhenChannelsAreReused) {
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.open()) << SDL_GetError();
    AudioClipPtr tone = Tone(5);
    // Five seconds is long enough that this unlooped voice is not expected to end by itself before
    // it is stopped.
    VoiceId first = audio.Play(tone, 0.5f, false);
    VoiceId second = audio.Play(tone, 1.f, true);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));

    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
    VoiceId third = audio.Play(tone, 1.f, false);  // likely on the channel `first` had
    EXPECT_TRUE(audio.IsPlaying(third));
    EXPECT_FALSE(audio.IsPlaying(first)) << "an old voice never reports a newer sound on its channel";
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(third)) << "stopping an old voice leaves the new one alone";

    audio.Pause(true);
    audio.Pause(false);
    audio.Stop(second);
    audio.Stop(third);
    EXPECT_FALSE(audio.IsPlaying(second));
}

TEST_F(SdlAudioTest, AOneShotEndsByItself) {
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.open());
    VoiceId voice = audio.Play(Tone(0.02f, 44100), 1.f, false);
    ASSERT_NE(voice, 0u);
    // The dummy driver mixes in real time; a 20 ms clip is over well within a second.
    for (int i = 0; i < 100 && audio.IsPlaying(voice); ++i) SDL_Delay(10);
    // The loop ends when the voice does or after 100 waits of 10 ms; this check tells the two
    // apart.
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(SdlAudioTest, BadClipsAreNotPlayed) {
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.open());
    auto empty = std::make_shared<AudioClip>();
    auto noRate = std::make_shared<AudioClip>(*Tone(0.1f));
    noRate->sampleRate = 0;
    auto noisy = std::make_shared<AudioClip>(*Tone(0.1f));
    noisy->samples[3] = NAN;
    noisy->samples[4] = 1e9f;
    Debug::SetSink([](LogLevel, std::string_view) {});
    EXPECT_EQ(audio.Play(nullptr, 1, false), 0u);
    EXPECT_EQ(audio.Play(empty, 1, false), 0u);
    EXPECT_EQ(audio.Play(noRate, 1, false), 0u);
    Debug::SetSink({});
    EXPECT_NE(audio.Play(noisy, NAN, false), 0u) << "bad samples and volumes are clamped, not refused";
}

TEST_F(SdlAudioTest, ClipsFreedWhileCachedAreConvertedAfreshNotReused) {
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.open());
    // The temporary clips grow from 10 ms to 200 ms, and the test keeps no reference to a clip
    // once its Play call is over.
    for (int i = 0; i < 20; ++i) {
        // Each clip may land at the address of the last one, which is gone.
        VoiceId voice = audio.Play(Tone(0.01f + 0.01f * i), 1, false);
        EXPECT_NE(voice, 0u);
        audio.Stop(voice);
    }
}

TEST_F(SdlAudioTest, AClipPlayedFromItsOwnSamplesOutlivesTheGamesLastReference) {
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.open());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    EXPECT_EQ(format, AUDIO_F32SYS) << "the mixer runs in the clips' own format";
    EXPECT_EQ(channels, 1);
    // Rate, sample format and channel count match the mixer here, so the samples need no
    // conversion and can be read where they are.
    AudioClipPtr song = Tone(2, SdlAudioDevice::kFrequency);  // the game's own rate
    const std::weak_ptr<const AudioClip> watch = song;
    VoiceId voice = audio.Play(song, 1, true);
    ASSERT_NE(voice, 0u);
    song.reset();                                      // the game lets go while it still sounds
    EXPECT_NE(audio.Play(Tone(0.05f), 1, false), 0u);  // a new clip sweeps stale entries
    SDL_Delay(50);                                     // the mixer thread keeps reading the samples
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_FALSE(watch.expired()) << "samples still sounding are kept";
    audio.Stop(voice);
    // Another clip is played before the check because entries no longer in use are swept when a
    // new clip comes in.
    EXPECT_NE(audio.Play(Tone(0.05f), 1, false), 0u);
    EXPECT_TRUE(watch.expired()) << "and let go once they are silent";
}

// A clip with a reader of its own is mixed from it in pieces; the clip's samples are never made.
TEST_F(SdlAudioTest, AStreamedClipPlaysFromItsReaderAndHoldsNothing) {
    struct Silence final : ClipReader {
        std::size_t Read(std::size_t at, std::span<float> out) override {
            // Testing the position first keeps 44100 - at from wrapping around, as the type is
            // unsigned. Asked at 44000 for 512 samples it returns 100; from 44100 on it returns 0,
            // the end.
            const std::size_t n = at < 44100 ? std::min<std::size_t>(out.size(), 44100 - at) : 0;
            std::fill_n(out.begin(), n, 0.f);
            return n;
        }
    };
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.open());
    auto song = std::make_shared<AudioClip>();
    song->name = "song";
    song->frames = 44100;
    int renders = 0, opened = 0;
    // The counters tell the two ways of playing apart: render makes all samples at once,
    // openStream hands out a reader.
    song->render = [&] { return ++renders, std::vector<float>(44100, 0.f); };
    song->openStream = [&]() -> std::unique_ptr<ClipReader> { return ++opened, std::make_unique<Silence>(); };
    VoiceId loop = audio.Play(song, 1, true), once = audio.Play(song, 1, false);
    ASSERT_NE(loop, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_NE(loop, once);
    EXPECT_EQ(opened, 2) << "a reader per voice";
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.SetVolume(loop, 0.3f);
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_EQ(renders, 0);

    // A clip whose reader cannot open is played whole, with a line saying so.
    std::vector<std::string> lines;
    Debug::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    song->openStream = [] { return std::unique_ptr<ClipReader>(); };
    EXPECT_NE(audio.Play(song, 1, false), 0u);
    // The sink refers to the local vector of lines, so it is removed before that goes out of
    // scope.
    Debug::SetSink({});
    EXPECT_EQ(renders, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("played whole"), std::string::npos);
}

TEST(SdlAudioWithoutDevice, StaysSilentAndNeverFails) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    Debug::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    {
        // The inner scope destroys the device while the sink is still set, so a line logged on
        // closing would be counted too.
        SdlAudioDevice audio;
        EXPECT_FALSE(audio.open());
        VoiceId voice = audio.Play(Tone(0.1f), 1, true);
        EXPECT_EQ(voice, 0u);
        audio.SetVolume(voice, 0.5f);
        audio.Pause(true);
        audio.Stop(voice);
        EXPECT_FALSE(audio.IsPlaying(voice));
    }
    Debug::SetSink({});
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(lines.size(), 1u) << "one line says the game is silent";
}

}  // namespace
#endif
