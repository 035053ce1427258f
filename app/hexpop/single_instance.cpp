/*
 * Claims the data folder through a lock that the caller then keeps and passes to
 * AnswerComeForward, so the copy holding the folder can answer the copies that were turned away.
 */
#include "app/hexpop/single_instance.h"

#include "backends/linux/linux_instance_lock.h"
#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/sdl_message_box.h"
#include "platform/engine/log.h"

namespace hexpop {

bool ClaimDataFolderForWindow(const std::filesystem::path& dataDir,
                              std::unique_ptr<engine::InstanceLock>& lock) {
    engine::InstanceLockAttempt attempt = engine::LockDataFolder(dataDir);
    switch (attempt.outcome) {
        case engine::InstanceLockAttempt::Outcome::Acquired:
            lock = std::move(attempt.lock);
            return true;
        case engine::InstanceLockAttempt::Outcome::HeldElsewhere:
            engine::AskHolderToComeForward(dataDir);
            engine::Debug::LogError(std::string("hexpop: ") + engine::kAlreadyRunningMessage +
                                    " (data folder " + dataDir.string() + ")");
            engine::ShowMessageBox("Hexpop", engine::kAlreadyRunningMessage);
            return false;
        // Goes on to the warning below and returns true, with `lock` left as the caller passed it.
        case engine::InstanceLockAttempt::Outcome::Unavailable:
            break;
    }
    engine::Debug::LogWarning("hexpop: running without the data folder's lock: " + attempt.error);
    return true;
}

void AnswerComeForward(engine::InstanceLock* lock, engine::SdlBackend& backend, long frame) {
    // A request is taken only when `frame` is a multiple of 30: 60 looks, 61 does not.
    if (lock && frame % 30 == 0 && lock->TakeRaiseRequest()) backend.RaiseWindow();
}

}  // namespace hexpop
