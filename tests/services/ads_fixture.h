#pragma once
// The two ad managers on scripted ad services, started as the game starts them, with the
// notices, the log and the player's returns at hand.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/scripted_ad_service.h"
#include "hubs/main_controller.h"
#include "hubs/system_controller.h"
#include "model/clock.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/ad_service.h"
#include "platform/engine/log.h"
#include "services/ads_manager.h"
#include "services/app_open_ad_manager.h"
#include "services/sound_manager.h"
#include "tests/support/support.h"

namespace ads_testing {

using namespace hexpop;
using engine::ScriptedShow;

class AdsTest : public testing_support::EngineTest {
  protected:
    AdsTest() {
        engine::AdServices::SetMediation(mediation);
        engine::AdServices::SetAppOpen(appOpen);
        engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        notices_ = MainController::noticeEvent.Subscribe(
            [this](const std::string& text) { notices.push_back(text); });
        Begin();
    }
    ~AdsTest() override {
        engine_.reset();
        engine::AdServices::SetMediation(nullptr);
        engine::AdServices::SetAppOpen(nullptr);
        engine::Debug::SetSink(nullptr);
    }

    /// A new run: a fresh engine, hubs and services (a test's table walks several runs).
    void Restart() {
        engine_.reset();
        ResetAllHubState();
        *mediation = engine::ScriptedMediationService{};
        *appOpen = engine::ScriptedAppOpenService{};
        engine_ = std::make_unique<engine::Engine>(&backend);
        Begin();
    }
    void Begin() {
        GameClock::Set(clock);
        MainModel::SaveMapLevel(20, false);
        // Past the first interstitial's wait with the default spacing (60 s).
        engine_->time().unscaledTime = 100;
        SoundManager::Create();
        ads = AdsManager::Create();
        aoa = AppOpenAdManager::Create();
    }

    /// The ads start as the loading flow starts them, and the first answers arrive.
    void StartAds() {
        SystemController::InitAds();
        RunFrames(2);
    }
    void StartAppOpen() {
        SystemController::InitAppOpen();
        RunFrames(3);
    }
    /// The player leaves the game and comes back.
    void LeaveAndReturn() {
        backend.SetApplicationPaused(true);
        RunFrames(1);
        backend.SetApplicationPaused(false);
        RunFrames(1);
    }
    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    std::shared_ptr<engine::ScriptedMediationService> mediation =
        std::make_shared<engine::ScriptedMediationService>();
    std::shared_ptr<engine::ScriptedAppOpenService> appOpen =
        std::make_shared<engine::ScriptedAppOpenService>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1.7e9);
    AdsManager* ads = nullptr;
    AppOpenAdManager* aoa = nullptr;
    std::vector<std::string> notices, log;

  private:
    engine::Subscription notices_;
};

}  // namespace ads_testing
