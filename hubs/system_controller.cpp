/*
 * Clears the four start-up events together in Reset, so that none of them is left out when the hub
 * starts over.
 */
#include "hubs/system_controller.h"

namespace hexpop {

engine::Event<> SystemController::initAppOpenEvent;
engine::Event<> SystemController::initAdsEvent;
engine::Event<> SystemController::initAttributionEvent;
engine::Event<> SystemController::configLoadedEvt;

void SystemController::Reset() {
    initAppOpenEvent.Clear();
    initAdsEvent.Clear();
    initAttributionEvent.Clear();
    configLoadedEvt.Clear();
}

}  // namespace hexpop
