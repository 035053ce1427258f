/*
 * Starts the attribution service when asked and logs what it answers. Create puts the component on
 * an object that outlives scene changes; Awake subscribes to the system controller's event, whose
 * handler runs OnInit; OnInit hands the settings to the current service and starts it. The answers
 * come back through static functions, so they need no instance.
 */
#include "services/attribution_manager.h"

#include "hubs/system_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace hexpop {

namespace {
// Joins the pairs with a comma between them. The separator is left out while the text is empty, so
// a=1 and b=2 give "a=1, b=2" and no data gives an empty string.
std::string Describe(const engine::AttributionValues& data) {
    std::string text;
    for (const auto& [key, value] : data) text += (text.empty() ? "" : ", ") + key + "=" + value;
    return text;
}
}  // namespace

AttributionManager* AttributionManager::Create() {
    engine::GameObject* object = engine::GameObject::Create("AttributionManager");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<AttributionManager>();
}

void AttributionManager::Awake() {
    // The handler holds a Ref and tests it before the call, rather than trusting a bare this.
    engine::Ref<AttributionManager> self(this);
    init_ = SystemController::initAttributionEvent.Subscribe([self] {
        if (self) self->OnInit();
    });
}

void AttributionManager::OnInit() {
    engine::AttributionService* service = engine::AttributionServices::Current();
    if (!service) {
        engine::Debug::Log("attribution: no service");
        return;
    }
    service->SetDebug(settings.isDebug);
    engine::AttributionCallbacks callbacks;
    // With this setting off the four callbacks stay unset, and the service still starts.
    if (settings.getConversionData) {
        callbacks.conversionData = &OnConversionDataSuccess;
        callbacks.conversionDataFailed = &OnConversionDataFail;
        callbacks.appOpenAttribution = &OnAppOpenAttribution;
        callbacks.appOpenAttributionFailed = &OnAppOpenAttributionFailure;
    }
    service->Init(settings.devKey, settings.appID, std::move(callbacks));
    service->Start();
}

void AttributionManager::OnConversionDataSuccess(const engine::AttributionValues& data) {
    engine::Debug::Log("didReceiveConversionData: " + Describe(data));
}
void AttributionManager::OnConversionDataFail(const std::string& error) {
    engine::Debug::Log("didReceiveConversionDataWithError: " + error);
}
void AttributionManager::OnAppOpenAttribution(const engine::AttributionValues& data) {
    engine::Debug::Log("onAppOpenAttribution: " + Describe(data));
}
void AttributionManager::OnAppOpenAttributionFailure(const std::string& error) {
    engine::Debug::Log("onAppOpenAttributionFailure: " + error);
}

}  // namespace hexpop
