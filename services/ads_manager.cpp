/*
 * Answers ad requests without showing an ad: videos end in a notice, interstitials are recorded
 * and logged.
 */
#include "services/ads_manager.h"

#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "platform/engine/log.h"

namespace hexpop {

void AdsManager::ShowVideoReward(std::function<void()> onRewarded) {
    // The check is a constant false, so the call ends in this branch and `onRewarded` is dropped
    // unrun; callers must not wait for it.
    if (!IsVideoRewardReady()) {
        engine::Debug::Log("=========ADS:: REWARDED VIDEO NOT READY");
        MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
        return;
    }
    if (onRewarded) onRewarded();
}

void AdsManager::ShowInterstitial(const std::string& placement) {
    s_requested.push_back(placement);
    engine::Debug::Log("=========ADS:: INTERSTITIAL NOT READY " + placement);
}

void AdsManager::ShowBanner() {}
void AdsManager::PreloadInterstitial() {}

}  // namespace hexpop
