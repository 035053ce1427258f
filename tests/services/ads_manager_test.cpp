// AdsManager against scripted ad services: when an interstitial may show, what a caller of a
// video or an interstitial can rely on whatever the network answers, the banner's retry, the
// return from an ad, and no service at all.

#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include "hubs/game_constant.h"
#include "model/stored_keys.h"
#include "platform/engine/device.h"
#include "platform/engine/time.h"
#include "tests/services/ads_fixture.h"

namespace ads_testing {
namespace {

// The fixture's constructor creates the managers without starting them, so m_ready is false here.
// InitAds sends the request, and the service's answer arrives in the two frames StartAds runs.
TEST_F(AdsTest, InitialisationReadiesTheManagerAndLoadsAnInterstitialAndTheBanner) {
    EXPECT_FALSE(ads->m_ready);
    StartAds();
    EXPECT_TRUE(ads->m_ready);
    EXPECT_TRUE(Logged("=========ADS:: SdkInitializationCompletedEvent..."));
    // Order matters here: the tracking setting must reach the service before Init, so the test
    // checks the first two recorded calls by position instead of counting them.
    EXPECT_EQ(mediation->calls.front(), "SetNetworkTracking:1");
    EXPECT_EQ(mediation->calls.at(1), "Init::7") << "no built-in key; all three units";
    EXPECT_EQ(mediation->Count("LoadInterstitial"), 1);
    EXPECT_EQ(mediation->Count("LoadBanner"), 1);
    EXPECT_TRUE(ads->m_bannerReady);

    // A second InitAds must not reach the service. Count("Init") also matches a call recorded with
    // its arguments, such as "Init::7", so a repeat with a different key would be counted too.
    SystemController::InitAds();
    RunFrames(2);
    EXPECT_EQ(mediation->Count("Init"), 1) << "started once";
}

TEST_F(AdsTest, TheRunningPlatformsKeyIsUsed) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* init;
    };
    for (const Case& c : {Case{engine::RuntimePlatform::Android, "Init:and-key:7"},
                          Case{engine::RuntimePlatform::IPhonePlayer, "Init:ios-key:7"},
                          Case{engine::RuntimePlatform::LinuxPlayer, "Init::7"}}) {
        SCOPED_TRACE(c.init);
        // Restart builds new managers, so the platform and keys must be set again after it, and
        // before InitAds, which reads them. No frame runs before the check, because Init reaches
        // the service inside the InitAds call itself.
        Restart();
        engine_->device().platform = c.platform;
        ads->m_androidAppKey = "and-key";
        ads->m_iOSAppKey = "ios-key";
        SystemController::InitAds();
        EXPECT_EQ(mediation->calls.at(1), c.init);
    }
}

TEST_F(AdsTest, ASecondManagerDoesNotReplaceTheFirst) {
    engine::GameObject* other = engine::GameObject::Create("other");
    other->AddComponent<AdsManager>();
    other->AddComponent<AppOpenAdManager>();
    // One frame lets the extra components go through their start-up, where they could take over
    // the instance or subscribe to the initialisation event. The single Init at the end shows that
    // they did neither.
    RunFrames(1);
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_EQ(AdsManager::Create(), ads);
    EXPECT_EQ(AppOpenAdManager::instance(), aoa);
    EXPECT_EQ(AppOpenAdManager::Create(), aoa);
    StartAds();
    EXPECT_EQ(mediation->Count("Init"), 1) << "only the first listens";
}

TEST_F(AdsTest, AnInterstitialShowsOnlyWhenEveryGateHolds) {
    struct Case {
        const char* name;
        int mapLevel;
        double runningSeconds;  // since process start, before the first interstitial
        bool loaded;
        bool shows;
    };
    // Each skipped row closes one gate and leaves the others open, so a wrong result points to the
    // gate at fault. The two time rows sit 0.1 s either side of 59 s, the 60 s spacing less one
    // second.
    const Case cases[] = {
        // NEXT_LEVEL's own level (6) is reached, but replay and back-home ask for 7.
        {"initial levels, map level 6", 6, 100, true, false},
        {"map level 7", 7, 100, true, true},
        {"nothing loaded", 20, 100, false, false},
        // The first one needs more than the spacing (60 s) minus one second of running time.
        {"58.9 s after start", 20, 58.9, true, false},
        {"59.1 s after start", 20, 59.1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The failure has to be queued before StartAds, since the interstitial is requested as the
        // service becomes ready. The reload comes seconds later, so nothing is loaded when the
        // request below is made.
        if (!c.loaded) mediation->interstitialLoadFailures = {"no fill"};
        StartAds();
        // Replaces the level 20 that Restart stored through Begin.
        MainModel::SaveMapLevel(c.mapLevel, false);
        // Set right before the request, so the frames run by StartAds cannot push 58.9 over the 59
        // s limit. It also replaces the 100 s that Begin put there.
        engine_->time().unscaledTime = c.runningSeconds;

        int ran = 0;
        AdsManager::ShowInterstitial("NEXT_LEVEL", [&] { ++ran; });
        // The two checks mirror each other: either the network gets the request and the action
        // waits, or the request is skipped and the action has already run when ShowInterstitial
        // returns. A caller can therefore put its scene change in the action in both cases.
        EXPECT_EQ(mediation->Count("ShowInterstitial:NEXT_LEVEL"), c.shows ? 1 : 0);
        EXPECT_EQ(ran, c.shows ? 0 : 1) << "skipped: the action runs at once";
        RunSeconds(1.5f);
        EXPECT_EQ(ran, 1) << "shown: the action runs when it closed";
        EXPECT_FALSE(ads->m_adsShowing);
    }
}

TEST_F(AdsTest, TheSpacingOfTheMapLevelsRowKeepsInterstitialsApart) {
    // Each row holds a first level, a last level and a spacing in seconds. Begin stored level 20,
    // which falls in the second row (11 to 50), so 45 s applies here and not 20 s.
    RemoteConfig::values.interstitialTimes.data = {{1, 10, 20}, {11, 50, 45}};
    StartAds();
    int ran = 0;
    AdsManager::ShowInterstitial("NEXT_LEVEL", [&] { ++ran; });
    RunSeconds(1.5f);
    ASSERT_EQ(ran, 1);
    ASSERT_EQ(mediation->Count("ShowInterstitial"), 1);

    RunSeconds(30);
    // About 31.5 s after the first request (1.5 + 30): past the first row's 20 s but short of 45
    // s, so a lookup in the wrong row would show an ad here.
    AdsManager::ShowInterstitial("RETRY", [&] { ++ran; });
    EXPECT_EQ(ran, 2) << "30 s after the last with 45 s spacing: skipped, the action at once";
    EXPECT_EQ(mediation->Count("ShowInterstitial"), 1);

    RunSeconds(16);
    // About 47.5 s after the ad that showed, but 16 s after the skipped request. It shows, so a
    // skipped request does not restart the spacing.
    AdsManager::ShowInterstitial("RETRY", [&] { ++ran; });
    EXPECT_EQ(mediation->Count("ShowInterstitial:RETRY"), 1) << "46 s later it shows";
    RunSeconds(1.5f);
    EXPECT_EQ(ran, 3);
    // Requests are recorded whether or not they show: three names for two shown ads.
    EXPECT_EQ(AdsManager::requestedInterstitials(),
              (std::vector<std::string>{"NEXT_LEVEL", "RETRY", "RETRY"}));
}

TEST_F(AdsTest, AnInterstitialsActionRunsOnceWhateverTheNetworkAnswersAndTheManagerEndsIdle) {
    struct Case {
        ScriptedShow answer;
        float secondsToAction;  // from the request
    };
    const Case cases[] = {
        {ScriptedShow::Completed, 1},                               // opened, closed after 1 s
        {ScriptedShow::ShowFails, 0},                               // the answer comes with the next frame
        {ScriptedShow::NeverOpens, AdsManager::kShowGuardSeconds},  // the guard releases the caller
    };
    // The rows share one run without Restart, so a row that left the manager busy would make the
    // next one fail.
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        RunSeconds(61);  // apart by the default spacing
        mediation->interstitialShows = {c.answer};
        int ran = 0;
        AdsManager::ShowInterstitial("BACK_HOME", [&] { ++ran; });
        EXPECT_TRUE(ads->m_adsShowing);
        // Stops 0.05 s short of the expected moment, and the 0.2 s below goes 0.15 s past it: for
        // the completed ad the checks fall at 0.95 s and 1.15 s. With 0 no time runs at all, which
        // shows that a failure never runs the action inside the ShowInterstitial call.
        if (c.secondsToAction > 0) RunSeconds(c.secondsToAction - 0.05f);
        EXPECT_EQ(ran, 0) << "not before the interstitial is over";
        RunSeconds(0.2f);
        EXPECT_EQ(ran, 1);
        // Leaves time for a late answer to run the action twice, for the resume delay to end and
        // for the next load to arrive.
        RunSeconds(5);
        EXPECT_EQ(ran, 1) << "and only once";
        EXPECT_FALSE(ads->m_adsShowing);
        EXPECT_FALSE(ads->m_resumeFromAds);
        EXPECT_TRUE(mediation->IsInterstitialReady()) << "the next one is loaded";

        int rewarded = 0;
        // No video answer is queued, so the service plays this one to the end with its reward.
        AdsManager::ShowVideoReward([&] { ++rewarded; });
        RunSeconds(1.5f);
        EXPECT_EQ(rewarded, 1) << "the manager is free for a video";
    }
    EXPECT_TRUE(Logged("=========ADS:: INTERSTITIAL SHOW FAILED :: scripted show failure"));
    // Neither the failed show nor the guard's release tells the player anything. The notice
    // belongs to videos, where the player asked for the ad.
    EXPECT_TRUE(notices.empty());
}

TEST_F(AdsTest, AVideosActionRunsOnlyAfterItClosedWithItsReward) {
    struct Case {
        const char* name;
        bool available;
        ScriptedShow answer;
        bool rewards;
        bool notice;
        bool closedWithoutReward;
        float settleSeconds;
    };
    // In each row exactly one of the three outcomes holds: the reward runs, the notice appears, or
    // the event reports a close without reward. A caller can thus tell a player who stopped early
    // from an ad that could not be shown.
    const Case cases[] = {
        {"watched to the end", true, ScriptedShow::Completed, true, false, false, 1.5f},
        {"closed before the reward", true, ScriptedShow::ClosedEarly, false, false, true, 1.5f},
        {"fails to show", true, ScriptedShow::ShowFails, false, true, false, 0.5f},
        {"never opens", true, ScriptedShow::NeverOpens, false, true, false,
         AdsManager::kShowGuardSeconds + 0.1f},
        {"none loaded", false, ScriptedShow::Completed, false, true, false, 0.5f},
    };
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture collects notices over the whole test, so each row has to start from an empty
        // list.
        notices.clear();
        mediation->rewardedAvailable = c.available;
        mediation->videoShows = {c.answer};
        int ran = 0, closedWithoutReward = 0;
        auto watch = AdsManager::videoClosedWithoutRewardEvent.Subscribe([&] { ++closedWithoutReward; });
        AdsManager::ShowVideoReward([&] { ++ran; });
        RunSeconds(0.5f);
        EXPECT_EQ(ran, 0) << "nothing while the video plays";
        // Adds to the 0.5 s above: a video that plays for 1 s is checked at 2 s, and one that
        // never opens 0.6 s after the guard's limit.
        RunSeconds(c.settleSeconds);
        EXPECT_EQ(ran, c.rewards ? 1 : 0);
        EXPECT_EQ(notices, c.notice ? std::vector<std::string>{GameConstant::MESSAGE_NO_ADS}
                                    : std::vector<std::string>{});
        EXPECT_EQ(closedWithoutReward, c.closedWithoutReward ? 1 : 0);
        EXPECT_FALSE(ads->m_adsShowing);
        RunSeconds(5);
        EXPECT_EQ(ran, c.rewards ? 1 : 0) << "a late answer runs nothing";
    }
}

TEST_F(AdsTest, WhileOneAdShowsNoOtherStarts) {
    StartAds();
    mediation->videoShows = {ScriptedShow::Completed};
    AdsManager::ShowVideoReward([] {});
    int interstitial = 0;
    // Level 20, 100 s of running time and a loaded interstitial open every other gate, so the
    // running video is what holds this one back.
    AdsManager::ShowInterstitial("RETRY", [&] { ++interstitial; });
    EXPECT_EQ(interstitial, 1) << "skipped at once";
    // The refusals differ: a skipped interstitial still runs its action so the game can go on,
    // while a refused video shows the notice and drops the action, since no reward was earned.
    AdsManager::ShowVideoReward([] { ADD_FAILURE() << "a second video"; });
    EXPECT_EQ(notices, std::vector<std::string>{GameConstant::MESSAGE_NO_ADS});
    EXPECT_EQ(mediation->Count("Show"), 1);
}

TEST_F(AdsTest, AnAdThatOpensAfterTheGuardRunsNothingAndLeavesTheNextAdAlone) {
    StartAds();
    // Never answered in time: the guard releases the interstitial's caller…
    mediation->answerSeconds = AdsManager::kShowGuardSeconds + 1;
    int first = 0;
    AdsManager::ShowInterstitial("RETRY", [&] { ++first; });
    // Runs 0.1 s past the guard, 0.9 s before the interstitial's delayed answer is due.
    RunSeconds(AdsManager::kShowGuardSeconds + 0.1f);
    ASSERT_EQ(first, 1);
    // …who starts a video, and the late interstitial closes while it plays.
    mediation->answerSeconds = 0;
    // A 3 s video is still playing when the interstitial's answer arrives about 0.9 s into it. The
    // check at 2 s falls in the middle of the video, and the one at 4 s after its end.
    mediation->showSeconds = 3;
    int rewarded = 0;
    AdsManager::ShowVideoReward([&] { ++rewarded; });
    RunSeconds(2);
    // If the manager took the late close for the video's own, it would be idle by now and the
    // reward could be lost or paid early.
    EXPECT_TRUE(ads->m_adsShowing) << "the late close belongs to the interstitial";
    EXPECT_EQ(rewarded, 0);
    RunSeconds(2);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(first, 1);
}

TEST_F(AdsTest, AFailedInterstitialLoadIsRetriedEveryFiveSeconds) {
    // Two queued failures mean that the third request succeeds. Requests fall at about 0, 5 and 10
    // s, and the checks at 4.9, 5.1 and 10.1 s.
    mediation->interstitialLoadFailures = {"no fill", "timeout"};
    StartAds();
    EXPECT_EQ(mediation->Count("LoadInterstitial"), 1);
    AdsManager::ShowVideoReward([] {});  // a video in the meantime leaves the reload pending
    RunSeconds(AdsManager::kInterstitialReloadSeconds - 0.1f);
    EXPECT_EQ(mediation->Count("LoadInterstitial"), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(mediation->Count("LoadInterstitial"), 2);
    RunSeconds(AdsManager::kInterstitialReloadSeconds);
    EXPECT_EQ(mediation->Count("LoadInterstitial"), 3);
    EXPECT_TRUE(mediation->IsInterstitialReady());
    RunSeconds(20);
    EXPECT_EQ(mediation->Count("LoadInterstitial"), 3) << "loaded: no more requests";
}

TEST_F(AdsTest, TheBannerRetriesEveryHalfSecondUntilItLoadsAndShowsOnlyWhenSwitchedOn) {
    mediation->bannerLoadFailures = {"no fill", "no fill", "no network"};
    // The request is remembered although no banner exists yet, and it takes effect when a load
    // succeeds.
    AdsManager::ShowBanner();  // the scene starts before the ads do
    StartAds();
    EXPECT_FALSE(mediation->bannerVisible);
    EXPECT_TRUE(Logged("=========ADS:: BANNER LOADING..."));
    EXPECT_TRUE(Logged("=========ADS:: BANNER LOAD FAIL::no fill"));
    EXPECT_FALSE(ads->m_bannerReady);
    // Three failures take three retries, at 0.5, 1 and 1.5 s, so by 1.6 s there are 1 + 3 = 4
    // requests and the last has succeeded.
    RunSeconds(3 * AdsManager::kBannerRetrySeconds + 0.1f);
    EXPECT_EQ(mediation->Count("LoadBanner"), 4);
    EXPECT_TRUE(Logged("=========ADS:: BANNER LOAD FAIL::no network"));
    EXPECT_TRUE(ads->m_bannerReady);
    EXPECT_TRUE(mediation->bannerVisible) << "shown once loaded, as the scene asked";
    RunSeconds(2);
    EXPECT_EQ(mediation->Count("LoadBanner"), 4);

    AdsManager::HideBanner();
    EXPECT_FALSE(mediation->bannerVisible);
    // The banner is already loaded here, so this checks that ShowBanner itself reads the switch,
    // not just the code that loads the banner.
    RemoteConfig::values.showAdBanner = false;
    AdsManager::ShowBanner();
    EXPECT_FALSE(mediation->bannerVisible) << "SHOW_ADS_BANNER off: nothing";
}

TEST_F(AdsTest, WithTheBannerSwitchedOffNoneIsLoaded) {
    // Set before StartAds, because the banner is requested as soon as the service is ready.
    RemoteConfig::values.showAdBanner = false;
    StartAds();
    EXPECT_EQ(mediation->Count("LoadBanner"), 0);
}

TEST_F(AdsTest, TheReturnFromAVideoIsNotThePlayersReturn) {
    struct Case {
        bool appOpenOnResume;
        bool backBeforeTheClose;  // the close may reach the game before or after its return
    };
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << c.appOpenOnResume << c.backBeforeTheClose);
        Restart();
        // Chooses what a player's return shows: an app-open ad when true, the "resume"
        // interstitial when false.
        aoa->ConfigResumeApp = c.appOpenOnResume;
        StartAds();
        StartAppOpen();
        // Both kinds of ad are loaded before the video starts, so a count of zero further down
        // means that the return was recognised, not that there was nothing to show.
        ASSERT_TRUE(aoa->IsAdAvailable());

        // The video takes the player out of the game and back.
        int rewarded = 0;
        AdsManager::ShowVideoReward([&] { ++rewarded; });
        backend.SetApplicationPaused(true);
        RunFrames(1);
        EXPECT_TRUE(mediation->paused);
        // At 0.5 s the 1 s video is still open, so the game returns first and the close follows.
        // The other branch runs until the close has arrived, and the game returns while the resume
        // delay is still counting.
        if (c.backBeforeTheClose) {
            RunSeconds(0.5f);
        } else {
            while (ads->m_adsShowing) RunFrames(1);
        }
        backend.SetApplicationPaused(false);
        // Long enough for the close to arrive in the early-return case and for the resume delay to
        // end in both, so that the next return counts as the player's own.
        RunSeconds(1);
        EXPECT_FALSE(mediation->paused);
        EXPECT_EQ(rewarded, 1);
        EXPECT_EQ(appOpen->Count("Show"), 0);
        EXPECT_EQ(mediation->Count("ShowInterstitial"), 0);

        // The player's own return, later.
        LeaveAndReturn();
        EXPECT_EQ(appOpen->Count("Show"), c.appOpenOnResume ? 1 : 0);
        EXPECT_EQ(mediation->Count("ShowInterstitial:resume"), c.appOpenOnResume ? 0 : 1);
    }
}

TEST_F(AdsTest, TheResumeDelayLastsFiveFramesAfterTheAdClosed) {
    StartAds();
    AdsManager::ShowInterstitial("RETRY");
    while (ads->m_adsShowing) RunFrames(1);
    // The flag is checked before each frame runs: it holds for checks 0 to 4 and is gone after the
    // fifth frame.
    for (int frame = 0; frame < AdsManager::kResumeDelayFrames; ++frame) {
        EXPECT_TRUE(ads->m_resumeFromAds) << frame;
        RunFrames(1);
    }
    EXPECT_FALSE(ads->m_resumeFromAds);
}

TEST_F(AdsTest, OnIosAnAdMutesMusicAndSoundForItsLengthWithoutTouchingTheSwitches) {
    SoundManager::MuteSound(true, true);  // the player's own choice: no effects
    const engine::RuntimePlatform platforms[] = {engine::RuntimePlatform::IPhonePlayer,
                                                 engine::RuntimePlatform::Android};
    for (engine::RuntimePlatform platform : platforms) {
        SCOPED_TRACE(static_cast<int>(platform));
        engine_->device().platform = platform;
        const bool ios = platform == engine::RuntimePlatform::IPhonePlayer;
        for (ScriptedShow answer : {ScriptedShow::Completed, ScriptedShow::NeverOpens}) {
            // The manager starts in the first pass and stays ready, so both platforms are tried on
            // the same instance and the platform must be read at each show.
            if (!ads->m_ready) StartAds();
            mediation->videoShows = {answer};
            AdsManager::ShowVideoReward([] {});
            EXPECT_EQ(SoundManager::IsMusicOn(), !ios);
            // Outlasts both answers, so the sound must come back after a normal close and also
            // when the guard gives up on an ad that never opened.
            RunSeconds(AdsManager::kShowGuardSeconds + 0.5f);
            EXPECT_TRUE(SoundManager::IsMusicOn()) << "the stored switches come back";
            // Effects stay off because unmuting goes back to the player's stored choice; simply
            // switching everything on would break this.
            EXPECT_FALSE(SoundManager::IsSoundOn());
        }
    }
    // Storing the mute would leave the music off for good if the game were closed during an ad, so
    // the stored switch must still be on.
    EXPECT_TRUE(StoredKeys::Peek(StoredKeys::musicSetting)) << "an ad stores nothing";
}

TEST_F(AdsTest, WithoutAServiceVideosShowTheNoticeAndInterstitialsRunTheirActionAtOnce) {
    engine::AdServices::SetMediation(nullptr);
    // The first pass has a manager but no service, the second has neither. The static calls must
    // give their callers the same result in both.
    for (bool withManager : {true, false}) {
        SCOPED_TRACE(withManager);
        if (!withManager) engine::Destroy(&ads->gameObject());
        // Lets the destruction take effect before the ads are started again.
        RunFrames(1);
        StartAds();
        notices.clear();
        int ran = 0;
        AdsManager::ShowVideoReward([&] { ++ran; });
        EXPECT_EQ(notices, std::vector<std::string>{GameConstant::MESSAGE_NO_ADS});
        AdsManager::ShowInterstitial("NEXT_LEVEL", [&] { ++ran; });
        // One run in total, from the interstitial: the video's action was dropped when its notice
        // appeared.
        EXPECT_EQ(ran, 1);
        AdsManager::ShowBanner();
        // The pause and the return must also pass without a service to tell and without an ad to
        // show.
        LeaveAndReturn();
        RunSeconds(1);
        EXPECT_EQ(ran, 1);
    }
    // Using the static calls after the manager was destroyed has not created a new one.
    EXPECT_EQ(AdsManager::Instance(), nullptr);
}

}  // namespace
}  // namespace ads_testing
