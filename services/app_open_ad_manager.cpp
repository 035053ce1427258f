/*
 * Keeps one app-open ad loaded and shows it on request while it is fresh. Initialisation leads to
 * LoadAd, whose result returns in OnLoaded: a failure moves to the next ad unit, a success records
 * the time and may show the ad at once. Closing or failing to open ends in Dropped, which starts
 * the next load. The flags loading_, showPending_ and isShowingAd keep requests from overlapping,
 * so each callback has to clear its own.
 */
#include "services/app_open_ad_manager.h"

#include "hubs/system_controller.h"
#include "model/clock.h"
#include "model/remote_config.h"
#include "platform/ad_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace hexpop {

namespace {
engine::AppOpenAdService* Sdk() { return engine::AdServices::AppOpen(); }
}  // namespace

AppOpenAdManager* AppOpenAdManager::Create() {
    if (s_state.instance) return s_state.instance;
    auto* object = engine::GameObject::Create("AppOpenAdManager");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<AppOpenAdManager>()->Register();
    return s_state.instance;
}

void AppOpenAdManager::Awake() { Register(); }

// Create calls this directly and Awake calls it again, so it returns early when this component is
// already the running one.
void AppOpenAdManager::Register() {
    if (s_state.instance == this) return;
    if (s_state.instance) {
        engine::Debug::LogWarning("AppOpenAdManager: one already runs; the new one is removed");
        engine::Destroy(this);
        return;
    }
    s_state.instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    engine::Ref<AppOpenAdManager> self(this);
    init_ = SystemController::initAppOpenEvent.Subscribe([self] {
        if (self) self->OnInit();
    });
}

void AppOpenAdManager::OnDestroy() {
    // The destruction of a rejected duplicate must leave the running instance in place.
    if (s_state.instance != this) return;
    init_.Reset();
    s_state.instance = nullptr;
}

void AppOpenAdManager::Update() {
    if (s_state.instance != this) return;  // left behind by a hub reset
    if (engine::AppOpenAdService* sdk = Sdk()) sdk->Update(engine::Time::unscaledDeltaTime());
}

void AppOpenAdManager::OnInit() {
    engine::AppOpenAdService* sdk = Sdk();
    // Both ShowAdIfAvailable and the event can lead here, so a started or finished initialisation
    // is not begun again.
    if (!sdk || m_initStatus || initialising_) return;
    initialising_ = true;
    engine::Ref<AppOpenAdManager> self(this);
    // The service delivers its callbacks on the main thread (platform/ad_service.h).
    sdk->Init([self] {
        if (!self) return;
        self->initialising_ = false;
        self->m_initStatus = true;
        self->LoadAd();
    });
}

const std::string& AppOpenAdManager::UnitOf(int tier) const {
    // A tier other than 1 or 2 falls through to the third unit.
    return tier == 1 ? ID_TIER_1 : tier == 2 ? ID_TIER_2 : ID_TIER_3;
}

void AppOpenAdManager::LoadAd() {
    engine::AppOpenAdService* sdk = Sdk();
    if (!sdk || loading_) return;
    loading_ = true;
    engine::Debug::Log("Start request Open App Ads Tier " + std::to_string(tierIndex));
    engine::Ref<AppOpenAdManager> self(this);
    sdk->Load(UnitOf(tierIndex), [self](bool loaded, const std::string& message) {
        if (self) self->OnLoaded(loaded, message);
    });
}

void AppOpenAdManager::OnLoaded(bool loaded, const std::string& message) {
    // Cleared first, because the LoadAd call below returns early while it is set.
    loading_ = false;
    if (!loaded) {
        engine::Debug::Log("Failed to load the ad. (reason: " + message + "), tier " +
                           std::to_string(tierIndex));
        // A failure at tier 1 moves to 2, then to 3; the next gives 4, which exceeds kTiers, so
        // the index returns to 1 and loading stops until asked for again.
        if (++tierIndex > kTiers) {
            tierIndex = 1;  // the ladder is spent: the next load request starts it again
            return;
        }
        LoadAd();
        return;
    }
    ad = true;
    loadTime = GameClock::Now();
    tierIndex = 1;
    // The start-up chance is used up by the first successful load even when canShowAOA refuses it.
    // The ad and its time are stored above because ShowAdIfAvailable checks them.
    if (!showFirstOpen && configOpenApp) {
        if (RemoteConfig::canShowAOA()) ShowAdIfAvailable();
        showFirstOpen = true;
    }
}

bool AppOpenAdManager::IsAdAvailable() const {
    // The age must be below 14400 seconds, so an ad exactly four hours old is already stale.
    return ad && loadTime && GameClock::Now() - *loadTime < kFreshSeconds;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    AppOpenAdManager* self = instance();
    if (!self) return;
    // This call shows nothing itself; it starts the initialisation, which then loads an ad.
    if (!self->m_initStatus) {
        self->OnInit();
        return;
    }
    // Covers the time from the show request until the ad closes or fails, so two resumes in a row
    // do not show it twice.
    if (self->isShowingAd || self->showPending_) return;
    if (!self->IsAdAvailable()) {
        // A stale ad would be kept forever (nothing else asks for a new one): a fresh one replaces
        // it, for the next return. A spent ladder starts again the same way.
        if (self->ad) self->Discard();
        self->LoadAd();
        return;
    }
    self->Show();
}

void AppOpenAdManager::Discard() {
    engine::Debug::Log("AOA - the loaded ad is older than its expiry; loading a fresh one");
    ad = false;
    loadTime.reset();
    if (engine::AppOpenAdService* sdk = Sdk()) sdk->Discard();
}

// Clears both show flags, since a failure can come before the ad opened and a close comes after.
// An ad is used once, so its time goes too.
void AppOpenAdManager::Dropped() {
    ad = false;
    loadTime.reset();
    isShowingAd = showPending_ = false;
    LoadAd();
}

void AppOpenAdManager::Show() {
    engine::AppOpenAdService* sdk = Sdk();
    if (!sdk) return;
    // Set before the service is called; set afterwards, it could overwrite the answer of a
    // callback that ran during the call and block later shows.
    showPending_ = true;
    engine::Ref<AppOpenAdManager> self(this);
    engine::AppOpenShowCallbacks callbacks;
    callbacks.opened = [self] {
        engine::Debug::Log("AOA - App open ad full screen content opened.");
        if (!self) return;
        self->showPending_ = false;
        self->isShowingAd = true;
    };
    callbacks.closed = [self] {
        engine::Debug::Log("AOA - App open ad full screen content closed.");
        if (!self) return;
        self->Dropped();
    };
    callbacks.failed = [self](const std::string& message) {
        engine::Debug::Log("AOA - App open ad failed to open full screen content with error : " + message);
        if (!self) return;
        self->Dropped();
    };
    sdk->Show(std::move(callbacks));
}

}  // namespace hexpop
