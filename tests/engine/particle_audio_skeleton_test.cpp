// Audio sources, particle systems and the skeleton animation stand-in.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio_source.h"
#include "platform/engine/engine_all.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

/// A silent clip of `seconds` (100 samples a second keeps it small).
AudioClipPtr Clip(std::string name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = 100;
    // The length is cut to whole samples, so 0.5 s gives 50 samples and anything finer than a
    // hundredth of a second is lost.
    clip->samples.assign(static_cast<std::size_t>(seconds * 100), 0.f);
    return clip;
}

class AudioSourceTest : public testing_support::EngineTest {
protected:
    // The clip and the flag must be in place before the last SetActive(true), because an awake
    // play happens there. The returned pointer belongs to the new game object and is good only
    // while that object lives.
    AudioSource* Source(AudioClipPtr clip, bool playOnAwake = false) {
        GameObject* go = GameObject::Create("audio");
        go->SetActive(false);  // set up before it wakes, as a template would be
        auto* s = go->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->playOnAwake = playOnAwake;
        go->SetActive(true);
        return s;
    }
    RecordingAudio& audio() { return backend.recordedAudio(); }
};

TEST_F(AudioSourceTest, PlayStartsTheClipAndStopsPlayingAfterItsLength) {
    AudioSource* s = Source(Clip("bubble_pop1", 0.5f));
    s->volume = 0.8f;
    s->Play();
    ASSERT_EQ(audio().names(), (std::vector<std::string>{"bubble_pop1"}));
    EXPECT_FLOAT_EQ(audio().played()[0].volume, 0.8f);
    EXPECT_FALSE(audio().played()[0].loop);
    RunSeconds(0.4f);
    EXPECT_TRUE(s->isPlaying());
    // 0.4 + 0.15 = 0.55 s, just past the 0.5 s clip.
    RunSeconds(0.15f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStoppedOrDisabled) {
    AudioSource* s = Source(Clip("music_menu", 0.5f), /*playOnAwake=*/true);
    s->loop = true;
    s->Play();  // restarts: the awake play was not looping
    // Two seconds is four lengths of this clip, so it can still be playing only because it loops.
    RunSeconds(2);
    EXPECT_TRUE(s->isPlaying());
    // Both the awake play and the explicit one are recorded. Only the second saw loop set, hence
    // index 1 below.
    ASSERT_EQ(audio().played().size(), 2u);
    EXPECT_TRUE(audio().played()[1].loop);
    VoiceId voice = 2;  // the recorder numbers voices from 1
    EXPECT_TRUE(audio().IsPlaying(voice));
    // Deactivating the object has to end the voice in the backend too, not just the source's own
    // playing state.
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(audio().IsPlaying(voice));
}

TEST_F(AudioSourceTest, PlayDelayedWaitsInRealTimeAndCountsAsPlaying) {
    AudioSource* s = Source(Clip("common_button", 0.2f));
    Time::set_timeScale(0);  // a paused game still hears its sounds
    s->PlayDelayed(0.5f);
    EXPECT_TRUE(s->isPlaying());
    // Still 0.05 s short of the delay: the source already counts as playing, yet the backend has
    // been given nothing.
    RunSeconds(0.45f);
    EXPECT_TRUE(audio().names().empty());
    RunSeconds(0.1f);
    EXPECT_EQ(audio().names(), (std::vector<std::string>{"common_button"}));
    EXPECT_TRUE(s->isPlaying());
    // The clip starts at about 0.5 s and lasts 0.2 s, so by 0.8 s it is over.
    RunSeconds(0.25f);
    EXPECT_FALSE(s->isPlaying());

    s->PlayDelayed(0.5f);
    s->Stop();  // a pending start is cancelled
    RunSeconds(1);
    EXPECT_EQ(audio().names().size(), 1u);
}

TEST_F(AudioSourceTest, VolumeFollowsMuteListenerAndOneShotScale) {
    AudioSource* s = Source(Clip("a", 1));
    s->volume = 0.5f;
    AudioListener::set_volume(0.5f);
    s->PlayOneShot(Clip("coin", 0.1f), 2);
    s->mute = true;
    // A muted play is still sent to the backend, at volume 0. Muting comes after the one-shot, so
    // that keeps its own volume.
    s->Play();
    ASSERT_EQ(audio().played().size(), 2u);
    EXPECT_FLOAT_EQ(audio().played()[0].volume, 0.5f);  // 0.5 × listener 0.5 × scale 2
    EXPECT_FLOAT_EQ(audio().played()[1].volume, 0.f);
    AudioListener::set_pause(true);
    EXPECT_TRUE(audio().paused());
}

TEST_F(AudioSourceTest, NullClipOrDisabledSourcePlaysNothing) {
    AudioSource* s = Source(nullptr);
    s->Play();
    s->PlayDelayed(0.1f);
    // Without a clip even a delayed start is not pending, unlike the delayed play of a real clip.
    EXPECT_FALSE(s->isPlaying());
    s->clip = Clip("a", 1);
    s->set_enabled(false);
    s->Play();
    // Two frames give a start that was only put off the chance to show up.
    RunFrames(2);
    EXPECT_TRUE(audio().names().empty());
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryEnableAndCopiesStartSilent) {
    AudioSource* s = Source(Clip("music_ingame", 5), /*playOnAwake=*/true);
    EXPECT_EQ(audio().names().size(), 1u);
    s->playOnAwake = false;
    // The copy is made while playOnAwake is off, so waking it starts nothing.
    GameObject* copy = Instantiate(s->gameObject());
    EXPECT_FALSE(copy->GetComponent<AudioSource>()->isPlaying());
    s->set_enabled(false);
    s->playOnAwake = true;
    // The flag was turned on while the source was disabled and takes effect at this enable. The
    // count going from 1 to 2 also shows that the copy added no play.
    s->set_enabled(true);
    EXPECT_EQ(audio().names().size(), 2u);
}

}  // namespace
