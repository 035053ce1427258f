/*
 * Plays back ad answers that a test queued beforehand. A request is written to `calls`, takes its
 * outcome from the script and leaves its callbacks in `due_`, stamped with the service's own clock
 * `now_`. Only Update moves that clock and runs what has come due, so a service that is not
 * updated gives no answers. The mediation and app-open services keep separate clocks, queues and
 * logs, and share the helpers at the top.
 */
#include "backends/headless/scripted_ad_service.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
int CountPrefixed(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& call) { return call.starts_with(prefix); }));
}

// Uses up one entry per show, whatever the outcome: with only ShowFails queued, the first show
// fails and the second completes.
ScriptedShow Next(std::deque<ScriptedShow>& answers) {
    if (answers.empty()) return ScriptedShow::Completed;
    ScriptedShow answer = answers.front();
    answers.pop_front();
    return answer;
}

/// Runs the answers that are due, in the order they were asked for; the ones they ask for in
/// turn wait for the next update.
template <typename DueList>
void RunDue(DueList& due, double now) {
    // Due answers leave `due` before any of them runs: an answer may make a new request, which
    // pushes into the same vector and could invalidate iterators into it.
    DueList ready;
    // An entry due exactly at `now` counts as due, so a zero delay is answered even by Update(0).
    // Order follows the requests, not the due times: if one long update passes both, an entry due
    // at 2 s that was queued first runs before one due at 1 s.
    auto split = std::stable_partition(due.begin(), due.end(), [&](const auto& d) { return d.at > now; });
    std::move(split, due.end(), std::back_inserter(ready));
    due.erase(split, due.end());
    for (auto& d : ready) d.answer();
}

template <typename F>
void Call(const F& callback) {
    // Calling an empty std::function throws, so callbacks the test left unset are skipped.
    if (callback) callback();
}
template <typename F, typename A>
void Call(const F& callback, const A& argument) {
    if (callback) callback(argument);
}
}  // namespace

// --- mediation ---

int ScriptedMediationService::Count(const std::string& prefix) const { return CountPrefixed(calls, prefix); }

void ScriptedMediationService::After(float seconds, std::function<void()> answer) {
    // The delay counts from the clock as the last Update left it: at `now_` 2, a delay of 0.5
    // falls due at 2.5.
    due_.push_back({now_ + seconds, std::move(answer)});
}

void ScriptedMediationService::Update(float realSeconds) {
    // The clock moves before the answers run, so a request made by an answer is timed from the new
    // time.
    now_ += realSeconds;
    RunDue(due_, now_);
}

void ScriptedMediationService::SetNetworkTracking(bool track) {
    calls.push_back(std::string("SetNetworkTracking:") + (track ? "1" : "0"));
}

void ScriptedMediationService::Init(const std::string& appKey, unsigned units) {
    calls.push_back("Init:" + appKey + ":" + std::to_string(units));
    // `callbacks_` is read when the answer runs, so SetCallbacks may follow Init if it comes
    // before the answering Update.
    if (initCompletes) After(answerSeconds, [this] { Call(callbacks_.initializationCompleted); });
}

// Only records the state; the clock and the waiting answers carry on while paused.
void ScriptedMediationService::SetPaused(bool isPaused) {
    paused = isPaused;
    calls.push_back(std::string("SetPaused:") + (isPaused ? "1" : "0"));
}

void ScriptedMediationService::Impression(const std::string& format, const std::string& placement) {
    AdImpression impression;
    impression.network = "scripted";
    impression.adUnit = format;
    impression.format = format;
    impression.placement = placement;
    impression.revenue = 0.001;
    impression.precision = "estimated";
    Call(callbacks_.impression, impression);
}

void ScriptedMediationService::ShowRewardedVideo(const std::string& placement) {
    calls.push_back("ShowRewardedVideo:" + placement);
    // The outcome is fixed at the call; entries queued later affect later shows only.
    const ScriptedShow answer = Next(videoShows);
    if (answer == ScriptedShow::NeverOpens) return;
    if (answer == ScriptedShow::ShowFails) {
        After(answerSeconds, [this] { Call(callbacks_.rewardedVideoShowFailed, showFailure); });
        return;
    }
    After(answerSeconds, [this, placement] {
        Call(callbacks_.rewardedVideoOpened);
        Impression("REWARDED", placement);
    });
    // Both delays count from the request: with the defaults, opened comes at the next update and
    // closed once 1 s has passed. The reward is reported before the close, and ClosedEarly leaves
    // it out.
    After(answerSeconds + showSeconds, [this, answer] {
        if (answer == ScriptedShow::Completed) Call(callbacks_.rewardedVideoRewarded);
        Call(callbacks_.rewardedVideoClosed);
    });
}

void ScriptedMediationService::LoadInterstitial() {
    calls.push_back("LoadInterstitial");
    if (!interstitialLoadFailures.empty()) {
        // The text is moved out first because pop_front destroys the entry; the lambda then keeps
        // its own copy.
        std::string failure = std::move(interstitialLoadFailures.front());
        interstitialLoadFailures.pop_front();
        After(answerSeconds, [this, failure] { Call(callbacks_.interstitialLoadFailed, failure); });
        return;
    }
    // The ready flag goes up with the answer, not with the request, and before the callback, so a
    // handler can show the ad at once.
    After(answerSeconds, [this] {
        interstitialReady_ = true;
        Call(callbacks_.interstitialLoaded);
    });
}

void ScriptedMediationService::ShowInterstitial(const std::string& placement) {
    calls.push_back("ShowInterstitial:" + placement);
    const ScriptedShow answer = Next(interstitialShows);
    if (answer == ScriptedShow::NeverOpens) return;
    if (answer == ScriptedShow::ShowFails) {
        After(answerSeconds, [this] { Call(callbacks_.interstitialShowFailed, showFailure); });
        return;
    }
    // A show that opens uses up the loaded ad at the call itself. One that fails or never opens
    // has returned above and leaves the flag as it was.
    interstitialReady_ = false;
    After(answerSeconds, [this, placement] {
        Call(callbacks_.interstitialOpened);
        Impression("INTERSTITIAL", placement);
    });
    After(answerSeconds + showSeconds, [this] { Call(callbacks_.interstitialClosed); });
}

void ScriptedMediationService::LoadBanner() {
    calls.push_back("LoadBanner");
    if (!bannerLoadFailures.empty()) {
        std::string failure = std::move(bannerLoadFailures.front());
        bannerLoadFailures.pop_front();
        After(answerSeconds, [this, failure] { Call(callbacks_.bannerLoadFailed, failure); });
        return;
    }
    // Loading does not touch `bannerVisible`; that follows ShowBanner and HideBanner alone.
    After(answerSeconds, [this] { Call(callbacks_.bannerLoaded); });
}

void ScriptedMediationService::ShowBanner() {
    calls.push_back("ShowBanner");
    bannerVisible = true;
}

void ScriptedMediationService::HideBanner() {
    calls.push_back("HideBanner");
    bannerVisible = false;
}

// --- app-open ---

int ScriptedAppOpenService::Count(const std::string& prefix) const { return CountPrefixed(calls, prefix); }

void ScriptedAppOpenService::After(float seconds, std::function<void()> answer) {
    due_.push_back({now_ + seconds, std::move(answer)});
}

void ScriptedAppOpenService::Update(float realSeconds) {
    now_ += realSeconds;
    RunDue(due_, now_);
}

void ScriptedAppOpenService::Init(std::function<void()> done) {
    calls.push_back("Init");
    if (initCompletes) After(answerSeconds, [done = std::move(done)] { Call(done); });
}

void ScriptedAppOpenService::Load(const std::string& adUnitId,
                                  std::function<void(bool, const std::string&)> done) {
    calls.push_back("Load:" + adUnitId);
    // Whether the load fails is settled now, while the text of `loadFailure` is read when the
    // answer runs.
    const bool fails = failingUnits.contains(adUnitId);
    After(answerSeconds, [this, fails, done = std::move(done)] {
        // Set before `done` runs, so `done` may call Show straight away. A failed load also clears
        // an ad held from an earlier one.
        holding_ = !fails;
        if (done) done(!fails, fails ? loadFailure : std::string());
    });
}

void ScriptedAppOpenService::Show(AppOpenShowCallbacks callbacks) {
    calls.push_back("Show");
    const ScriptedShow answer = Next(shows);
    if (answer == ScriptedShow::NeverOpens) return;
    // Without a held ad the show fails even if the script says Completed, and the script entry is
    // still used up. This includes a show made before the load has been answered.
    if (answer == ScriptedShow::ShowFails || !holding_) {
        After(answerSeconds, [this, failed = std::move(callbacks.failed)] { Call(failed, showFailure); });
        return;
    }
    holding_ = false;
    After(answerSeconds, [opened = std::move(callbacks.opened)] { Call(opened); });
    After(answerSeconds + showSeconds, [closed = std::move(callbacks.closed)] { Call(closed); });
}

// Drops only what is held now; a load still waiting sets `holding_` when its answer runs.
void ScriptedAppOpenService::Discard() {
    calls.push_back("Discard");
    holding_ = false;
}

}  // namespace engine
