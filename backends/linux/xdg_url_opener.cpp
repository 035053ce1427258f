/*
 * Starts an opener program for a web address through a double fork and learns over a pipe whether
 * it started. Open checks the address, finds the program and builds its arguments, then forks; the
 * child forks the opener and exits at once, so waiting for it is short. True means that the opener
 * was started, not that a page appeared.
 */
#include "backends/linux/xdg_url_opener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace engine {

namespace {

bool Executable(const std::string& file) {
    struct stat st {};
    // The regular-file test is needed because a directory can also pass X_OK.
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(file.c_str(), X_OK) == 0;
}

/// In the grandchild, before exec: every descriptor but 0-2 and `keep` goes.
void CloseOtherFiles(int keep) {
#ifdef SYS_close_range
    // With 3 kept there is nothing to close below it, and the range 3 to 2 would be refused. For
    // keep = 7 the other branch closes 3 to 6, then 8 and up.
    if (keep == 3) {
        if (::syscall(SYS_close_range, 4u, ~0u, 0u) == 0) return;
    } else if (::syscall(SYS_close_range, 3u, static_cast<unsigned>(keep - 1), 0u) == 0 &&
               ::syscall(SYS_close_range, static_cast<unsigned>(keep + 1), ~0u, 0u) == 0) {
        return;
    }
#endif
    // The slow way, for systems without close_range or where it fails. sysconf gives -1 when there
    // is no fixed limit; 1024 is used then.
    const long last = ::sysconf(_SC_OPEN_MAX);
    for (int fd = 3; fd < (last > 0 ? last : 1024); ++fd)
        if (fd != keep) ::close(fd);
}

}  // namespace

std::string FindProgram(const std::string& program, const std::string& path) {
    if (program.empty()) return {};
    if (program.find('/') != std::string::npos) return Executable(program) ? program : std::string();
    std::istringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // An empty entry in PATH means the current directory: "/usr/bin::/bin" tries /usr/bin,
        // then ".", then /bin.
        const std::string file = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (Executable(file)) return file;
    }
    return {};
}

bool XdgUrlOpener::Open(const std::string& url, std::string& error) {
    if (!IsWebPageAddress(url)) {
        error = "NotAWebPage";
        return false;
    }
    const char* pathEnv = std::getenv("PATH");
    const std::string program = FindProgram(program_, pathEnv ? pathEnv : "/usr/local/bin:/usr/bin:/bin");
    if (program.empty()) {
        error = "NoOpener";
        return false;
    }
    // Everything the children need is made before the fork: after it only exec-safe calls.
    std::vector<char> file(program.begin(), program.end()), arg(url.begin(), url.end());
    file.push_back('\0');
    arg.push_back('\0');
    char* const argv[] = {file.data(), arg.data(), nullptr};
    int report[2];
    // Close-on-exec is what signals success: a working execv closes the opener's write end without
    // writing anything.
    if (::pipe2(report, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The child only starts the opener and leaves; init adopts the grandchild.
        ::setsid();
        const pid_t opener = ::fork();
        if (opener == 0) {
            CloseOtherFiles(report[1]);
            const int devnull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            // The copy on descriptor 0 does not inherit close-on-exec, so the opener gets an empty
            // input instead of the game's.
            if (devnull >= 0) ::dup2(devnull, 0);
            ::execv(file.data(), argv);
        } else if (opener > 0) {
            ::_exit(0);
        }
        // Here only when the opener could not start.
        const int why = errno;
        if (::write(report[1], &why, sizeof why) < 0) ::_exit(127);
        ::_exit(opener < 0 ? 1 : 127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The write end closes at the opener's exec (nothing read) or carries why it failed.
    int why = 0;
    ssize_t got;
    do {
        // Waits until a report arrives or the last write end closes, so the parent has to close
        // its own copy first.
        got = ::read(report[0], &why, sizeof why);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // A whole int is the errno of the failed second fork or execv; zero bytes mean that the opener
    // is running.
    if (got == static_cast<ssize_t>(sizeof why)) {
        error = std::string("exec: ") + std::strerror(why);
        return false;
    }
    return true;
}

std::shared_ptr<UrlOpener> MakeXdgUrlOpener() { return std::make_shared<XdgUrlOpener>(); }

}  // namespace engine
