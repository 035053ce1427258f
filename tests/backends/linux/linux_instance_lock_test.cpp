// One game per data folder: the lock is exclusive, goes with its holder however the holder ends, and
// carries the request to come forward.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backends/linux/linux_instance_lock.h"
#include "tests/support/support.h"

using namespace engine;
using Outcome = InstanceLockAttempt::Outcome;

TEST(LinuxInstanceLockTest, ASecondCopyIsTurnedAwayUntilTheFirstLetsGo) {
    testing_support::TempDir dir;
    InstanceLockAttempt first = LockDataFolder(dir.path());
    ASSERT_EQ(first.outcome, Outcome::Acquired) << first.error;
    InstanceLockAttempt second = LockDataFolder(dir.path());
    EXPECT_EQ(second.outcome, Outcome::HeldElsewhere);
    // A refused attempt hands out no lock object, so there is nothing for the caller to release.
    EXPECT_EQ(second.lock, nullptr);

    // The lock lasts as long as the object that owns it, so destroying that object frees the
    // folder.
    first.lock.reset();
    EXPECT_EQ(LockDataFolder(dir.path()).outcome, Outcome::Acquired);
}

TEST(LinuxInstanceLockTest, AKilledHolderLeavesTheFolderFree) {
    testing_support::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // A separate process is needed because SIGKILL runs no destructors: the lock has to go with
    // the process itself, not with the object's cleanup.
    pid_t pid = fork();
    if (pid == 0) {
        InstanceLockAttempt held = LockDataFolder(dir.path());
        char ok = held.outcome == Outcome::Acquired ? 'y' : 'n';
        // _exit ends the child without running the cleanup it copied from the parent, which
        // belongs to the test process.
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char ok = 0;
    // The read blocks until the child has tried to take the lock, so the check below can't run too
    // early.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    EXPECT_EQ(LockDataFolder(dir.path()).outcome, Outcome::HeldElsewhere);
    kill(pid, SIGKILL);
    // kill only sends the signal. Waiting for the child makes sure it has ended before the folder
    // is tried again.
    waitpid(pid, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(LockDataFolder(dir.path()).outcome, Outcome::Acquired);
}

TEST(LinuxInstanceLockTest, TheHolderHearsEachRequestToComeForwardOnce) {
    testing_support::TempDir dir;
    ASSERT_TRUE(AskHolderToComeForward(dir.path()));  // left for a copy that has gone since
    InstanceLockAttempt held = LockDataFolder(dir.path());
    ASSERT_EQ(held.outcome, Outcome::Acquired);
    EXPECT_FALSE(held.lock->TakeRaiseRequest()) << "a request from before it started is not its own";
    ASSERT_TRUE(AskHolderToComeForward(dir.path()));
    EXPECT_TRUE(held.lock->TakeRaiseRequest());
    // Taking a request also clears it, so one request brings the game forward once.
    EXPECT_FALSE(held.lock->TakeRaiseRequest());
}

TEST(LinuxInstanceLockTest, AFolderWithoutRoomForTheLockSaysWhy) {
    testing_support::TempDir dir;
    // The folder doesn't exist, and the attempt must not pass this off as another copy holding the
    // lock.
    InstanceLockAttempt attempt = LockDataFolder(dir.path() / "missing");
    EXPECT_EQ(attempt.outcome, Outcome::Unavailable);
    EXPECT_NE(attempt.error.find("hexpop.lock"), std::string::npos) << attempt.error;
}
