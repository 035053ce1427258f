#include "backends/linux/linux_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path LockFile(const fs::path& dir) { return dir / "hexpop.lock"; }
fs::path RaiseFile(const fs::path& dir) { return dir / "hexpop.raise"; }

class LinuxInstanceLock final : public InstanceLock {
  public:
    LinuxInstanceLock(int fd, fs::path raiseFile) : fd_(fd), raiseFile_(std::move(raiseFile)) {}
    ~LinuxInstanceLock() override { ::close(fd_); }  // closing lets go of the lock
    LinuxInstanceLock(const LinuxInstanceLock&) = delete;
    LinuxInstanceLock& operator=(const LinuxInstanceLock&) = delete;

    // Deleting the request is the answer, so two requests in a row raise the window once or twice,
    // never zero times.
    bool TakeRaiseRequest() override { return ::unlink(raiseFile_.c_str()) == 0; }

  private:
    int fd_;
    fs::path raiseFile_;
};

}  // namespace

InstanceLockAttempt LockDataFolder(const fs::path& dataDir) {
    InstanceLockAttempt attempt;
    const fs::path file = LockFile(dataDir);
    // Close-on-exec: a browser or other program the game starts must not hold the lock after it ends.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        attempt.error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return attempt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            attempt.outcome = InstanceLockAttempt::Outcome::HeldElsewhere;
        } else {
            attempt.error = "cannot lock " + file.string() + ": " + std::strerror(error);
        }
        return attempt;
    }
    // The holder's process number, for a person looking at the folder; nothing reads it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
        auto written = ::write(fd, pid.data(), pid.size());
    ::unlink(RaiseFile(dataDir).c_str());  // a request left for a copy that is gone
    attempt.outcome = InstanceLockAttempt::Outcome::Acquired;
    attempt.lock = std::make_unique<LinuxInstanceLock>(fd, RaiseFile(dataDir));
    return attempt;
}

bool AskHolderToComeForward(const fs::path& dataDir) {
    int fd = ::open(RaiseFile(dataDir).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace engine
