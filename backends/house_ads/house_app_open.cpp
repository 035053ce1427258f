/*
 * Plays an app-open ad network with one ad slot, timed by a clock that runs only when Update
 * advances it. Load draws whether an ad fills and sets held_; Show uses that ad up and puts a
 * layer on screen, whose callbacks clear layer_ again. Answers to Init and Load, and refusals from
 * Show, go through the clock, so they arrive in a later Update and not inside the call.
 */
#include "backends/house_ads/house_app_open.h"

#include <algorithm>

#include "backends/house_ads/house_ad_layer.h"
#include "platform/engine/log.h"

namespace hexpop::houseads {

HouseAppOpen::HouseAppOpen(HouseAdSettings settings, HouseAdContentSource content)
    : settings_(settings.Checked()),
      content_(std::move(content)),
      draws_(settings_.seed ^ 0x9e3779b97f4a7c15ull) {}  // draws of their own, apart from the mediation's

// The layer's callbacks capture this, so it must leave the screen before the service is gone.
HouseAppOpen::~HouseAppOpen() {
    if (layer_) engine::Overlays::Hide(layer_.get());
}

void HouseAppOpen::Init(std::function<void()> done) {
    clock_.After(0, [done = std::move(done)] {
        if (done) done();
    });
}

void HouseAppOpen::Load(const std::string&, std::function<void(bool, const std::string&)> done) {
    // A new load replaces the held ad and any load still waiting (whose answer never comes).
    held_ = false;
    if (loading_) clock_.Cancel(loading_);
    loading_ = 0;
    if (settings_.failure == HouseAdFailure::NeverLoads) return;
    loading_ = clock_.After(settings_.loadSeconds, [this, done = std::move(done)] {
        loading_ = 0;
        // The draw lies in [0, 1), so a fill rate of 1 always fills and 0 never does.
        held_ = std::uniform_real_distribution<double>(0, 1)(draws_) < settings_.fillRate;
        if (done) done(held_, held_ ? std::string() : std::string("No fill"));
    });
}

void HouseAppOpen::Show(engine::AppOpenShowCallbacks callbacks) {
    // Takes callbacks by reference because it is called only while Show runs; the timer keeps its
    // own copy of the failed callback.
    auto fail = [this, &callbacks](std::string message) {
        clock_.After(0, [failed = callbacks.failed, message = std::move(message)] {
            if (failed) failed(message);
        });
    };
    if (!held_ || layer_) return fail(layer_ ? "An ad is on screen" : "No ad is loaded");
    // The ad is spent from here on, even if the show then fails, so another Load is needed before
    // the next Show.
    held_ = false;
    if (settings_.failure == HouseAdFailure::FailsToShow) return fail("The ad could not be shown");
    const HouseAdContent content = content_ ? content_() : DefaultHouseAdContent();
    HouseAdShow show;
    show.kind = HouseAdKind::AppOpen;
    show.closableAfter = settings_.appOpenSeconds;
    if (!content.tips.empty()) show.tip = content.tips[nextTip_++ % content.tips.size()].line;
    show.reportOpened = settings_.failure != HouseAdFailure::NeverOpens;
    // Half the wait before closing, but at least half a second: 2 seconds give 1, and 0.6 gives
    // 0.5.
    if (settings_.failure == HouseAdFailure::CrashesMidShow)
        show.crashAfter = std::max(0.5f, settings_.appOpenSeconds / 2);
    show.opened = callbacks.opened;
    // layer_ is cleared first, so the caller's closed callback already finds no ad on screen.
    show.closed = [this, closed = callbacks.closed] {
        layer_.reset();
        if (closed) closed();
    };
    // No callback of the caller runs here: after a crash it hears nothing, and only layer_ is
    // freed for the next show.
    show.crashed = [this] {
        engine::Debug::LogWarning("house ads: the app-open ad on screen vanished");
        layer_.reset();
    };
    layer_ = std::make_shared<HouseAdLayer>(std::move(show));
    engine::Overlays::Show(layer_);
}

}  // namespace hexpop::houseads
