/*
 * Plays a mediation network with three units, each moving from Empty to Loading to Loaded. Load is
 * the shared path for all of them, and its answers wait on a clock that Update advances. Showing a
 * video or an interstitial empties its slot and hands a layer to PutUp; closing or crashing leads
 * to ShowEnded, which frees the screen. Videos and interstitials share layer_, so only one can be
 * up at a time. The video reloads by itself, while the other two units load only when asked.
 */
#include "backends/house_ads/house_mediation.h"

#include "backends/house_ads/house_ad_layer.h"
#include "backends/house_ads/house_banner.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/network_status.h"

namespace hexpop::houseads {

namespace {
constexpr float kStartSeconds = 0.1f;  // the network's own start, before any load
const char* const kNoFill = "No fill";

// Lets a client leave callbacks unset: an empty one is skipped instead of throwing.
template <typename F, typename... A>
void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

/// Halfway through what the player would wait for, and never at once.
float CrashPoint(float seconds) { return std::max(0.5f, seconds / 2); }
}  // namespace

// settings_ is declared before draws_, so the seed comes from the checked copy.
HouseMediation::HouseMediation(HouseAdSettings settings, HouseAdContentSource content)
    : settings_(settings.Checked()), content_(std::move(content)), draws_(settings_.seed) {}

HouseMediation::~HouseMediation() {
    if (layer_) engine::Overlays::Hide(layer_.get());
}

// Takes one draw for each load that reaches its answer, whichever unit it is for, so with a given
// seed the results depend on the order in which loads finish.
bool HouseMediation::Fills() {
    return std::uniform_real_distribution<double>(0, 1)(draws_) < settings_.fillRate;
}

void HouseMediation::Init(const std::string&, unsigned units) {
    if (started_) return;  // a network starts once
    started_ = true;
    units_ = units;
    clock_.After(kStartSeconds, [this] {
        // Set before the callback, so a client that asks about readiness from inside it gets the
        // new state.
        ready_ = true;
        Call(callbacks_.initializationCompleted);
        if (units_ & engine::kRewardedVideoUnit) LoadVideo();
    });
}

// Both handlers are called without a null check, so callers must pass real ones. A request for a
// unit that is already loading or loaded is dropped without any answer.
void HouseMediation::Load(Unit& unit, std::function<void()> loaded,
                          std::function<void(const std::string&)> failed) {
    if (unit.slot != Slot::Empty) return;
    if (tracking_ && !engine::NetworkAvailable()) {
        // The slot stays Empty, so the unit can be asked for again at once; the failure itself
        // comes with the next Update that is not paused.
        Later([failed] { failed("No network"); });
        return;
    }
    unit.slot = Slot::Loading;
    if (settings_.failure == HouseAdFailure::NeverLoads) return;  // it stays loading
    // The units are members of this service, as the clock is, so the pointer stays good for as
    // long as the timer can fire.
    Unit* u = &unit;
    unit.timer = clock_.After(settings_.loadSeconds, [this, u, loaded, failed] {
        u->timer = 0;
        if (Fills()) {
            u->slot = Slot::Loaded;
            loaded();
        } else {
            // The slot changes before the handler runs; otherwise a client that loads again from
            // its failure callback would be turned away by the check at the top.
            u->slot = Slot::Empty;
            failed(kNoFill);
        }
    });
}

void HouseMediation::LoadVideo() {
    // Like a real network, the rewarded video loads again by itself, also after a failed load.
    Load(
        video_, [] {},
        [this](const std::string& description) {
            Call(callbacks_.rewardedVideoLoadFailed, description);
            // With a 0.5 second latency and a 10 second retry, a failure at 0.5 is tried again at
            // 10.5 and answered at 11. If another load has begun by then, Load ignores this one.
            clock_.After(settings_.videoRetrySeconds, [this] { LoadVideo(); });
        });
}

bool HouseMediation::IsRewardedVideoAvailable() const {
    return ready_ && !layer_ && video_.slot == Slot::Loaded;
}

void HouseMediation::Impression(const std::string& format, const std::string& placement) {
    engine::AdImpression i;
    i.network = "house";
    i.adUnit = "house-" + format;
    i.format = format;
    i.placement = placement;
    i.revenue = 0;
    i.precision = "house";
    Call(callbacks_.impression, i);
}

// Applies the acted-out failures that concern an ad already on its way to the screen; FailsToShow
// is dealt with by the callers, before they get here.
void HouseMediation::PutUp(HouseAdShow show) {
    if (settings_.failure == HouseAdFailure::NeverOpens) show.reportOpened = false;
    // A video with a 15 second countdown vanishes after 7.5. With no reward time the close delay
    // counts, taken as at least 1 second: 3 gives 1.5, and 0 gives 0.5.
    if (settings_.failure == HouseAdFailure::CrashesMidShow)
        show.crashAfter =
            CrashPoint(show.rewardAfter >= 0 ? show.rewardAfter : std::max(show.closableAfter, 1.f));
    // The screen is freed and the video reloaded, but the client gets no closed callback.
    show.crashed = [this] {
        engine::Debug::LogWarning("house ads: the ad on screen vanished");
        ShowEnded();
    };
    layer_ = std::make_shared<HouseAdLayer>(std::move(show));
    engine::Overlays::Show(layer_);
}

void HouseMediation::ShowEnded() {
    layer_.reset();
    // This also runs after an interstitial. Load drops the request if a video is loaded or
    // loading; if one was waiting for its retry, it loads now instead.
    if (units_ & engine::kRewardedVideoUnit) LoadVideo();
}

void HouseMediation::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable()) {
        Later([this] { Call(callbacks_.rewardedVideoShowFailed, std::string("No video is loaded")); });
        return;
    }
    video_.slot = Slot::Empty;  // a shown ad is used up
    if (settings_.failure == HouseAdFailure::FailsToShow) {
        Later([this] {
            Call(callbacks_.rewardedVideoShowFailed, std::string("The video could not be shown"));
            // No layer went up, so ShowEnded will not run; without this call the used-up video
            // would not be replaced.
            LoadVideo();
        });
        return;
    }
    HouseAdContent content = content_ ? content_() : DefaultHouseAdContent();
    // An empty list would make the modulo below divide by zero.
    if (content.showcases.empty()) content.showcases = DefaultHouseAdContent().showcases;
    HouseAdShow show;
    show.kind = HouseAdKind::RewardedVideo;
    show.rewardAfter = settings_.videoSeconds;
    show.showcase = content.showcases[nextShowcase_++ % content.showcases.size()];
    show.opened = [this, placement] {
        Impression("REWARDED", placement);
        Call(callbacks_.rewardedVideoOpened);
    };
    show.rewarded = [this] { Call(callbacks_.rewardedVideoRewarded); };
    // ShowEnded comes first, so the client's closed callback finds layer_ empty and may show an
    // interstitial straight away.
    show.closed = [this] {
        ShowEnded();
        Call(callbacks_.rewardedVideoClosed);
    };
    PutUp(std::move(show));
}

void HouseMediation::LoadInterstitial() {
    // There is no retry here: after a failure, or once the ad has been shown, the client has to
    // load again.
    Load(
        interstitial_, [this] { Call(callbacks_.interstitialLoaded); },
        [this](const std::string& description) { Call(callbacks_.interstitialLoadFailed, description); });
}

bool HouseMediation::IsInterstitialReady() const {
    return ready_ && !layer_ && interstitial_.slot == Slot::Loaded;
}

void HouseMediation::ShowInterstitial(const std::string& placement) {
    if (!IsInterstitialReady()) {
        Later([this] { Call(callbacks_.interstitialShowFailed, std::string("No interstitial is loaded")); });
        return;
    }
    // Spent even when the show is about to fail, as with the video.
    interstitial_.slot = Slot::Empty;
    if (settings_.failure == HouseAdFailure::FailsToShow) {
        Later([this] {
            Call(callbacks_.interstitialShowFailed, std::string("The interstitial could not be shown"));
        });
        return;
    }
    HouseAdContent content = content_ ? content_() : DefaultHouseAdContent();
    if (content.tips.empty()) content.tips = DefaultHouseAdContent().tips;
    HouseAdShow show;
    show.kind = HouseAdKind::Interstitial;
    show.closableAfter = settings_.interstitialSeconds;
    const HouseTip& tip = content.tips[nextTip_++ % content.tips.size()];
    show.tip = tip.line;
    show.tipPicture = tip.picture;
    show.opened = [this, placement] {
        Impression("INTERSTITIAL", placement);
        Call(callbacks_.interstitialOpened);
    };
    show.closed = [this] {
        ShowEnded();
        Call(callbacks_.interstitialClosed);
    };
    PutUp(std::move(show));
}

void HouseMediation::LoadBanner() {
    Load(
        banner_, [this] { Call(callbacks_.bannerLoaded); },
        [this](const std::string& description) { Call(callbacks_.bannerLoadFailed, description); });
}

// Does nothing, and reports nothing, unless a banner is loaded. The slot stays Loaded, so the
// banner can be hidden and shown again without another load.
void HouseMediation::ShowBanner() {
    if (banner_.slot != Slot::Loaded || !engine::Engine::HasCurrent()) return;
    HouseAdContent content = content_ ? content_() : DefaultHouseAdContent();
    if (content.tips.empty()) content.tips = DefaultHouseAdContent().tips;
    auto& strip = engine::Engine::Current().System<HouseBanner>();
    // Read before Show sets the flag, so calling this on a visible banner updates its lines
    // without counting a second impression.
    const bool wasShown = strip.shown();
    strip.Show(std::move(content.tips));
    if (!wasShown) Impression("BANNER", "");
}

void HouseMediation::HideBanner() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().System<HouseBanner>().Hide();
}

// Pausing holds back everything on the clock: the start, loads, video retries and deferred
// failures. They resume with the time they had left.
void HouseMediation::Update(float realSeconds) {
    if (!paused_) clock_.Advance(realSeconds);
}

}  // namespace hexpop::houseads
