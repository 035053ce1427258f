/*
 * Drives the fetch of the remote values as one coroutine that moves stage_ forward step by step.
 * Each service call gets a completion that sets a field in a shared Progress, and the coroutine
 * waits until that field is set; Update polls the service so that completions arrive. With no
 * service, or with dependencies not available, it stops at Unavailable and the values in memory
 * stay.
 */
#include "model/remote_config_loader.h"

#include <optional>

#include "hubs/system_controller.h"
#include "model/remote_config.h"
#include "model/system_variable.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/remote_config_service.h"

namespace hexpop {

void RemoteConfigLoader::Awake() {
    // Keeps the object through scene changes, so Update goes on polling while Sequence waits.
    engine::DontDestroyOnLoad(&gameObject());
    RemoteConfig::ReadStoredCopies();
}

void RemoteConfigLoader::Start() { StartRoutine(Sequence()); }

void RemoteConfigLoader::Update() {
    if (auto* service = engine::RemoteConfigServices::Current()) service->Poll();
}

engine::Routine RemoteConfigLoader::Sequence() {
    engine::RemoteConfigService* service = engine::RemoteConfigServices::Current();
    if (!service) {
        engine::Debug::Log("remote config: no service; initial values stay");
        stage_ = Stage::Unavailable;
        co_return;
    }
    // Completions write into shared state: if this routine stops first, they write into nothing
    // that has gone.
    struct Progress {
        std::optional<engine::DependencyStatus> dependencies;
        bool defaultsSet = false, fetched = false, activated = false;
    };
    auto progress = std::make_shared<Progress>();
    // The waits capture a plain pointer: g++ 12 mishandles a shared_ptr copied into a lambda
    // temporary inside a co_await expression (it is released twice). The frame keeps `progress`.
    Progress* p = progress.get();

    stage_ = Stage::CheckingDependencies;
    service->CheckDependencies([progress](engine::DependencyStatus s) { progress->dependencies = s; });
    co_await engine::WaitUntil([p] { return p->dependencies.has_value(); });
    engine::Debug::Log(std::string("remote config: dependencies ") +
                       engine::ToString(*progress->dependencies));
    if (*progress->dependencies != engine::DependencyStatus::Available) {
        stage_ = Stage::Unavailable;
        co_return;
    }

    stage_ = Stage::RegisteringDefaults;
    SystemVariable::flags.servicesReady = true;
    // Works on the last run's text, so the kept spacing already applies while the fetch is under
    // way.
    RemoteConfig::ParseInterstitialTimes();
    service->SetDefaults(RemoteConfig::Defaults(), [progress] { progress->defaultsSet = true; });
    co_await engine::WaitUntil([p] { return p->defaultsSet; });

    stage_ = Stage::Fetching;
    engine::Debug::Log("remote config: fetching");
    // The success flag is ignored: after a failed fetch the routine still activates and applies,
    // and ApplyValues logs the fetch status.
    service->Fetch(0, [progress](bool) { progress->fetched = true; });
    co_await engine::WaitUntil([p] { return p->fetched; });

    stage_ = Stage::Activating;
    service->Activate([progress](bool) { progress->activated = true; });
    co_await engine::WaitUntil([p] { return p->activated; });

    RemoteConfig::ApplyValues(*service);
    stage_ = Stage::Applied;
    SystemController::LoadConfigSuccess();
}

}  // namespace hexpop
