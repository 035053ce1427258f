/*
 * Runs a headless engine frame by frame and records what the ad services report. Seconds turns a
 * duration into a number of frames and Tap spends two frames on a press and a release; both go
 * through Frames, which runs the engine's frame before it updates the services passed in. The
 * callbacks from Recording append text to the shared events list, so a test can compare both what
 * happened and in which order.
 */
#pragma once
// A headless engine with the house network's services, driven as the game drives them: Update
// once per frame while no full-screen ad is up (the game is paused under one).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/house_ads/house_ad_layer.h"
#include "backends/house_ads/house_app_open.h"
#include "backends/house_ads/house_mediation.h"
#include "platform/engine/overlay.h"
#include "tests/support/support.h"

namespace house_ads_test {

class HouseAdsTest : public testing_support::EngineTest {
  protected:
    std::vector<std::string> events;

    void Frames(int count, engine::AdMediationService* mediation,
                engine::AppOpenAdService* appOpen = nullptr) {
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            // The skipped frame still counts towards the total, so Seconds under an ad lets the
            // engine run for that long without any service time passing.
            if (engine::Overlays::Top()) continue;
            if (mediation) mediation->Update(engine::HeadlessBackend::kFrameSeconds);
            if (appOpen) appOpen->Update(engine::HeadlessBackend::kFrameSeconds);
        }
    }
    void Seconds(float seconds, engine::AdMediationService* mediation,
                 engine::AppOpenAdService* appOpen = nullptr) {
        // The cast cuts off the fraction, so half a frame is added to round to the nearest: 14.9
        // seconds gives 894 frames. The 60 has to agree with kFrameSeconds.
        Frames(static_cast<int>(seconds * 60 + 0.5f), mediation, appOpen);
    }
    /// Touches canvas point `at` for a frame and lets go (the default viewport: 1080 × 1920).
    void Tap(engine::Vec2 at, engine::AdMediationService* mediation,
             engine::AppOpenAdService* appOpen = nullptr) {
        // Canvas points are measured from the centre, so half the viewport is added: {0, 0}
        // becomes {540, 960}.
        const engine::Vec2 screen{at.x + 540, at.y + 960};
        backend.SetPointer(screen, true);
        Frames(1, mediation, appOpen);
        backend.SetPointer(screen, false);
        Frames(1, mediation, appOpen);
    }

    /// Mediation callbacks that write what happened into `events`.
    engine::AdMediationCallbacks Recording() {
        engine::AdMediationCallbacks c;
        // The text is captured by value because the callback outlives this call. The fixture is
        // captured by pointer, so a service must be gone before the fixture is.
        auto note = [this](std::string what) { return [this, what] { events.push_back(what); }; };
        auto noteWhy = [this](std::string what) {
            return [this, what](const std::string& why) { events.push_back(what + ": " + why); };
        };
        c.initializationCompleted = note("ready");
        // The amount is written with six decimals, so zero reads 0.000000, and an empty placement
        // leaves a space at the end of the entry.
        c.impression = [this](const engine::AdImpression& i) {
            events.push_back("impression " + i.format + " " + i.network + " " + i.precision + " " +
                             std::to_string(i.revenue) + " " + i.placement);
        };
        c.rewardedVideoOpened = note("video opened");
        c.rewardedVideoRewarded = note("video rewarded");
        c.rewardedVideoClosed = note("video closed");
        c.rewardedVideoLoadFailed = noteWhy("video load failed");
        c.rewardedVideoShowFailed = noteWhy("video show failed");
        c.interstitialLoaded = note("interstitial loaded");
        c.interstitialOpened = note("interstitial opened");
        c.interstitialClosed = note("interstitial closed");
        c.interstitialLoadFailed = noteWhy("interstitial load failed");
        c.interstitialShowFailed = noteWhy("interstitial show failed");
        c.bannerLoaded = note("banner loaded");
        c.bannerLoadFailed = noteWhy("banner load failed");
        return c;
    }
};

}  // namespace house_ads_test
