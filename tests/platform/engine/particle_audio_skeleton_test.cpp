// Audio sources, particle systems and the skeleton animation stand-in.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio_source.h"
#include "platform/engine/engine_all.h"
#include "platform/engine/particle_system.h"
#include "platform/skeleton.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

/// A silent clip of `seconds` (100 samples a second keeps it small).
AudioClipPtr Clip(std::string name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = 100;
    // A clip's length is its sample count over its rate: 0.5 s becomes 50 samples. The cast drops
    // any fraction of a sample.
    clip->samples.assign(static_cast<std::size_t>(seconds * 100), 0.f);
    return clip;
}

class AudioSourceTest : public testing_support::EngineTest {
  protected:
    AudioSource* Source(AudioClipPtr clip, bool playOnAwake = false) {
        GameObject* go = GameObject::Create("audio");
        go->SetActive(false);  // set up before it wakes, as a template would be
        auto* s = go->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->playOnAwake = playOnAwake;
        // This is the step that wakes the source, so with playOnAwake set the clip starts here and
        // has to be assigned before it.
        go->SetActive(true);
        return s;
    }
    // Stands in for a sound device: it keeps the name, volume and loop flag of each play, in
    // order, so tests can check what was asked for.
    RecordingAudio& audio() { return backend.recordedAudio(); }
};

TEST_F(AudioSourceTest, PlayStartsTheClipAndStopsPlayingAfterItsLength) {
    AudioSource* s = Source(Clip("bubble_pop1", 0.5f));
    s->volume = 0.8f;
    s->Play();
    ASSERT_EQ(audio().names(), (std::vector<std::string>{"bubble_pop1"}));
    EXPECT_FLOAT_EQ(audio().played()[0].volume, 0.8f);
    EXPECT_FALSE(audio().played()[0].loop);
    // The clip is 0.5 s long, so the two checks at 0.4 s and 0.55 s sit on either side of its end.
    RunSeconds(0.4f);
    EXPECT_TRUE(s->isPlaying());
    RunSeconds(0.15f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStoppedOrDisabled) {
    AudioSource* s = Source(Clip("music_menu", 0.5f), /*playOnAwake=*/true);
    s->loop = true;
    s->Play();  // restarts: the awake play was not looping
    RunSeconds(2);
    EXPECT_TRUE(s->isPlaying());
    // One record for the play on waking and one for the restart; changing loop on a running source
    // had not altered the first.
    ASSERT_EQ(audio().played().size(), 2u);
    EXPECT_TRUE(audio().played()[1].loop);
    VoiceId voice = 2;  // the recorder numbers voices from 1
    EXPECT_TRUE(audio().IsPlaying(voice));
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // The voice on the device has to stop as well as the source's own state, or a looping clip
    // would go on sounding with nothing left to stop it.
    EXPECT_FALSE(audio().IsPlaying(voice));
}

TEST_F(AudioSourceTest, PlayDelayedWaitsInRealTimeAndCountsAsPlaying) {
    AudioSource* s = Source(Clip("common_button", 0.2f));
    Time::set_timeScale(0);  // a paused game still hears its sounds
    s->PlayDelayed(0.5f);
    // The wait counts as playing. The start is due at 0.5 s and the end at 0.7 s, and the checks
    // fall at 0.45, 0.55 and 0.8 s.
    EXPECT_TRUE(s->isPlaying());
    RunSeconds(0.45f);
    EXPECT_TRUE(audio().names().empty());
    RunSeconds(0.1f);
    EXPECT_EQ(audio().names(), (std::vector<std::string>{"common_button"}));
    EXPECT_TRUE(s->isPlaying());
    RunSeconds(0.25f);
    EXPECT_FALSE(s->isPlaying());

    s->PlayDelayed(0.5f);
    s->Stop();  // a pending start is cancelled
    RunSeconds(1);
    // The single entry is the one from the first half; the cancelled start added none.
    EXPECT_EQ(audio().names().size(), 1u);
}

TEST_F(AudioSourceTest, VolumeFollowsMuteListenerAndOneShotScale) {
    AudioSource* s = Source(Clip("a", 1));
    s->volume = 0.5f;
    AudioListener::set_volume(0.5f);
    s->PlayOneShot(Clip("coin", 0.1f), 2);
    // Muting does not skip the play: a voice still starts, at volume 0, so a second record is
    // expected below.
    s->mute = true;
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
    // With no clip, a delayed start must not be left pending either, as that would make isPlaying
    // true.
    s->PlayDelayed(0.1f);
    EXPECT_FALSE(s->isPlaying());
    s->clip = Clip("a", 1);
    // The clip is valid from here on, so the disabled state alone has to hold the play back.
    s->set_enabled(false);
    s->Play();
    RunFrames(2);
    EXPECT_TRUE(audio().names().empty());
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryEnableAndCopiesStartSilent) {
    AudioSource* s = Source(Clip("music_ingame", 5), /*playOnAwake=*/true);
    EXPECT_EQ(audio().names().size(), 1u);
    s->playOnAwake = false;
    // playOnAwake is off by now, so the copy could be playing only if it had taken over the
    // original's running voice.
    GameObject* copy = Instantiate(s->gameObject());
    EXPECT_FALSE(copy->GetComponent<AudioSource>()->isPlaying());
    s->set_enabled(false);
    s->playOnAwake = true;
    // Setting the flag while disabled plays nothing; the switch to enabled reads it and adds the
    // second record.
    s->set_enabled(true);
    EXPECT_EQ(audio().names().size(), 2u);
}

// --- particles ---

class ParticleTest : public testing_support::EngineTest {
  protected:
    /// An emitter that does not play by itself, under `parent` when given.
    ParticleSystem* Emitter(const char* name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // playOnAwake is on by default, so on an active object the emitter would start inside
        // AddComponent, before the flag could be cleared.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, ACosmeticEmitterLeavesTheGamesDrawsWhereTheyWere) {
    Random::InitState(5);
    const std::uint32_t untouched = Rng(Random::source()).Next();
    ParticleSystem* cosmetic = Emitter("sparks");
    cosmetic->cosmetic = true;
    cosmetic->Play();
    EXPECT_EQ(cosmetic->particles().size(), 12u);
    EXPECT_EQ(Rng(Random::source()).Next(), untouched);

    ParticleSystem* plain = Emitter("Glow");
    plain->Play();
    EXPECT_NE(Rng(Random::source()).Next(), untouched) << "the plain one draws from the game's stream";
}

TEST_F(ParticleTest, BurstSpreadsFadesAndDiesAfterItsLifetime) {
    ParticleSystem* ps = Emitter("Glow");
    ps->transform().set_position({2, 3, 0});
    ps->burstCount = 12;
    ps->startLifetime = 0.5f;
    ps->startSize = 0.2f;
    // Without a random spread each particle starts at exactly 0.2, which lets the size be checked
    // halfway through its life.
    ps->startSizeRange = 0;
    ps->startColor = {1, 0.5f, 0, 0.8f};
    ps->Play();
    // The burst comes out inside Play itself; no frame has run yet, so the particles are still at
    // the emitter's position.
    ASSERT_EQ(ps->particles().size(), 12u);
    EXPECT_EQ(ps->particles()[0].position, (Vec3{2, 3, 0}));

    RunSeconds(0.25f);  // half their life
    ASSERT_EQ(ps->particles().size(), 12u);
    for (const auto& p : ps->particles()) {
        EXPECT_GT(Vec2::Distance(p.position.xy(), {2, 3}), 0.1f);  // every one moved away
        // Alpha and size both fall in a straight line to zero: at half the lifetime 0.8 becomes
        // 0.4 and 0.2 becomes 0.1. The other colour channels stay as they were.
        EXPECT_NEAR(p.color.a, 0.4f, 0.02f);
        EXPECT_NEAR(p.size, 0.1f, 0.005f);
        EXPECT_EQ(p.color.g, 0.5f);
    }
    RunSeconds(0.3f);
    EXPECT_TRUE(ps->particles().empty());
    // The particles are gone after 0.5 s, but the system counts as alive until its duration is
    // over too. By now 1.15 s have passed.
    RunSeconds(0.6f);  // past the one-second duration
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, PlayWithChildrenPlaysActiveChildEmitters) {
    ParticleSystem* root = Emitter("effect_bubble");
    ParticleSystem* child = Emitter("Glow1", &root->transform());
    ParticleSystem* hidden = Emitter("Glow2", &root->transform());
    hidden->gameObject().SetActive(false);

    // Passing false limits the call to this emitter. The plain Play further down reaches the
    // children, but skips those that are inactive.
    root->Play(false);
    EXPECT_FALSE(child->isPlaying());
    root->Stop();
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
    root->Stop();
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(child->particles().empty());  // stopping lets particles live out their lives
}

TEST_F(ParticleTest, PlayOnAwakePlaysWhenEnabledAndDisablingClears) {
    GameObject* tmpl = GameObject::CreateTemplate("Glow");
    auto* ps = tmpl->AddComponent<ParticleSystem>();
    ps->burstCount = 5;
    // Instantiating through a component returns the matching component on the copy. The copy wakes
    // during the call, so its burst of 5 is there before any frame runs.
    ParticleSystem* copy = Instantiate(*ps);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_EQ(copy->particles().size(), 5u);
    EXPECT_TRUE(ps->particles().empty());  // the template never plays
    // Deactivating drops the live particles at once, unlike Stop, which lets them finish.
    copy->gameObject().SetActive(false);
    EXPECT_FALSE(copy->IsAlive());
}

TEST_F(ParticleTest, RateEmitsOverTheDurationAndLoopingBurstsEachCycle) {
    ParticleSystem* ps = Emitter("sparks");
    ps->burstCount = 0;
    ps->rateOverTime = 60;
    // Longer than the whole run, so no particle dies and the count equals everything emitted: 60 a
    // second over 0.5 s gives 30.
    ps->startLifetime = 5;
    ps->duration = 0.5f;
    ps->Play();
    RunSeconds(1);
    EXPECT_NEAR(static_cast<int>(ps->particles().size()), 30, 1);  // emission ends with the duration

    ParticleSystem* loop = Emitter("confetti");
    loop->burstCount = 10;
    loop->startLifetime = 5;
    loop->duration = 0.5f;
    loop->looping = true;
    loop->Play();
    // The extra 0.01 s puts the third cycle's start safely inside the run, making three bursts of
    // 10.
    RunSeconds(1.01f);
    EXPECT_EQ(loop->particles().size(), 30u);  // at 0, 0.5 and 1 s
    EXPECT_TRUE(loop->isPlaying());

    ParticleSystem* flood = Emitter("flood");
    // A single frame at this rate asks for millions of particles, so the emitter has to cap the
    // number before creating them.
    flood->rateOverTime = 1e9f;
    flood->startLifetime = 5;
    flood->Play();
    RunFrames(3);
    EXPECT_EQ(static_cast<int>(flood->particles().size()), flood->maxParticles);
}

// Nobody sees the simulator's particles: they keep only their counts and ages, and must leave
// everything the game can observe as a seen run would: how many live and when the emitter is
// done, frame by frame, and the game's random stream.
TEST_F(ParticleTest, UnseenEmittersLiveAsLongAndDrawTheSameRandomNumbers) {
    struct Trace {
        std::vector<std::size_t> counts;
        std::vector<bool> alive;
        std::uint32_t nextDraw = 0;
    };
    auto run = [&](bool unseen) {
        backend.effectsUnseen = unseen;
        Random::InitState(11);
        ParticleSystem* ps = Emitter("sparks");
        ps->burstCount = 7;
        ps->rateOverTime = 40;
        ps->startLifetime = 0.3f;
        ps->duration = 0.5f;
        ps->maxParticles = 12;  // emission also waits for room
        ps->Play();
        Trace t;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            t.counts.push_back(ps->particles().size());
            t.alive.push_back(ps->IsAlive());
        }
        t.nextDraw = Random::source().Next();
        Destroy(&ps->gameObject());
        RunFrames(1);
        return t;
    };
    const Trace seen = run(false), unseen = run(true);
    EXPECT_EQ(unseen.counts, seen.counts);
    EXPECT_EQ(unseen.alive, seen.alive);
    EXPECT_EQ(unseen.nextDraw, seen.nextDraw);
    EXPECT_FALSE(seen.alive.back()) << "the run covers the emitter's whole life";
    backend.renderEveryFrame = true;
    EXPECT_TRUE(engine_->effectsSeen()) << "a run that draws sees its effects";
}

// --- skeleton animation ---

class SkeletonTest : public testing_support::EngineTest {
  protected:
    // The tests below build their timings on these lengths: 0.5 s for idle, 1 s for thanks and
    // 0.25 s for hit.
    SkeletonTest() {
        GameObject* go = GameObject::Create("captive");
        skel = go->AddComponent<SkeletonAnimation>();
        skel->skeletonName = "girl";
        skel->AddAnimation("idle", 0.5f);
        skel->AddAnimation("thanks", 1);
        skel->AddAnimation("hit", 0.25f);
        // The handlers capture this, so subs keeps them and disconnects them together with the
        // fixture. Until then the log shows the order in which events arrive.
        subs += skel->Start.Subscribe([this](TrackEntry& e) { log.push_back("start " + e.animationName); });
        subs +=
            skel->Complete.Subscribe([this](TrackEntry& e) { log.push_back("complete " + e.animationName); });
        subs += skel->End.Subscribe([this](TrackEntry& e) { log.push_back("end " + e.animationName); });
    }
    using Log = std::vector<std::string>;
    SkeletonAnimation* skel;
    Subscriptions subs;
    Log log;
};

TEST_F(SkeletonTest, OnceCompletesAfterItsLengthAndHoldsUntilReplaced) {
    TrackEntryPtr e = skel->SetAnimation(0, "thanks", false);
    ASSERT_TRUE(e);
    int completes = 0;
    e->onComplete = [&](TrackEntry&) { ++completes; };  // set after SetAnimation: still in time
    RunSeconds(0.95f);
    EXPECT_EQ(log, (Log{"start thanks"}));
    RunSeconds(0.1f);
    EXPECT_EQ(completes, 1);
    RunSeconds(2);
    EXPECT_EQ(completes, 1);
    // A finished animation that does not loop stays current, so its End event comes only when
    // another one replaces it.
    EXPECT_EQ(skel->currentAnimationName(0), "thanks");
    skel->SetAnimation(0, "idle", true);
    RunFrames(1);
    EXPECT_EQ(log, (Log{"start thanks", "complete thanks", "end thanks", "start idle"}));
}

TEST_F(SkeletonTest, LoopCompletesEveryCycleAndTimeScaleTwoHalvesIt) {
    skel->SetAnimation(0, "idle", true);  // 0.5 s a cycle
    // Four cycles of 0.5 s take 2 s; the extra 0.01 s keeps the fourth completion from depending
    // on frame rounding.
    RunSeconds(2.01f);
    EXPECT_EQ(skel->GetCurrent(0)->completedCycles(), 4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete idle"), 4);

    skel->timeScale = 2;
    skel->SetAnimation(0, "thanks", false);  // 1 s at double speed
    log.clear();
    // At double speed the 1 s animation needs 0.5 s, so the checks at 0.45 s and 0.55 s enclose
    // its end.
    RunSeconds(0.45f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete thanks"), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete thanks"), 1);
}

TEST_F(SkeletonTest, QueuedAnimationTakesOverWhenThePreviousEnds) {
    skel->SetAnimation(0, "thanks", false);
    // A delay of 0 means waiting for the end of the previous entry, so hit takes over at 1 s. At
    // the last check, 1.1 s, it has not finished its first 0.25 s cycle, hence no "complete hit"
    // in the log.
    skel->AddAnimation(0, "hit", true, 0);
    RunSeconds(0.9f);
    EXPECT_EQ(skel->currentAnimationName(), "thanks");
    RunSeconds(0.2f);
    EXPECT_EQ(skel->currentAnimationName(), "hit");
    EXPECT_EQ(log, (Log{"start thanks", "complete thanks", "end thanks", "start hit"}));

    // A positive delay counts from the previous entry's start; on an empty track, from now.
    skel->ClearTrack(0);
    EXPECT_EQ(skel->currentAnimationName(), "");
    skel->AddAnimation(1, "idle", false, 0.3f);
    // idle starts 0.3 s from now and hit 0.1 s after that, at 0.4 s, so it cuts idle short. The
    // checks fall at 0.25, 0.35 and 0.45 s.
    skel->AddAnimation(1, "hit", false, 0.1f);
    RunSeconds(0.25f);
    // An entry still waiting for its delay is already the track's current one, so callers have to
    // ask started() as well.
    EXPECT_FALSE(skel->GetCurrent(1)->started());
    RunSeconds(0.1f);
    EXPECT_EQ(skel->currentAnimationName(1), "idle");
    RunSeconds(0.1f);
    EXPECT_EQ(skel->currentAnimationName(1), "hit");
}

TEST_F(SkeletonTest, HandlersMayChainAnimationsAndClearingEnds) {
    // The captive's rule: "thanks" once, then loop "hit" when it completes.
    skel->SetAnimation(0, "thanks", false)->onComplete = [this](TrackEntry&) {
        // This replaces the entry whose callback is running, so the track must keep that entry
        // alive until the handler returns.
        skel->SetAnimation(0, "hit", true);
    };
    RunSeconds(1.1f);
    EXPECT_EQ(skel->currentAnimationName(), "hit");
    skel->ClearTracks();
    RunFrames(1);
    EXPECT_EQ(log.back(), "end hit");
    EXPECT_EQ(skel->currentAnimationName(), "");
}

TEST_F(SkeletonTest, UnknownAnimationWarnsAndChangesNothing) {
    std::vector<std::string> warnings;
    Debug::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    skel->SetAnimation(0, "idle", true);
    EXPECT_EQ(skel->SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(skel->AddAnimation(0, "dance", true, 0), nullptr);
    // A negative track number is refused in the same way as an unknown name: a null entry and one
    // warning, which makes three in all.
    EXPECT_EQ(skel->SetAnimation(-1, "idle", true), nullptr);
    // The sink captures a local vector by reference, so it has to be removed before the test
    // returns.
    Debug::SetSink({});
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("dance"), std::string::npos);
    EXPECT_EQ(skel->currentAnimationName(), "idle");
}

TEST_F(SkeletonTest, CopiesKeepAnimationsButNotTracks) {
    skel->SetAnimation(0, "idle", true);
    // The original is already awake, so this does not disturb its idle. The copy takes the field
    // over and starts hit when it wakes.
    skel->startingAnimation = "hit";
    skel->startingLoop = true;
    auto* copy = Instantiate(*skel);
    EXPECT_TRUE(copy->HasAnimation("thanks"));
    EXPECT_EQ(copy->currentAnimationName(), "hit");  // its starting animation, not the original's
    RunFrames(1);
    EXPECT_EQ(log, (Log{"start idle"}));  // the copy's events are its own
}

}  // namespace
