/*
 * Splits the levels over forked child processes and carries one text line per level back through a
 * pipe per child. A child writes "index, tab, result, newline"; the parent polls the pipes, cuts
 * the bytes into lines and calls onDone in order of arrival, not of the list. Once the pipes are
 * closed it collects the exit codes, and success needs a clean exit from each child as well as a
 * result for each index.
 */
#include "app/levelgen/worker_pool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace levelgen {

namespace {

/// Writes all of `text` to `fd`.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text, so each pass goes on from done.
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The parent's record of one child: fd turns -1 once its pipe ends, and pending keeps the bytes of
// a line still incomplete.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
};

}  // namespace

bool RunInWorkers(const std::vector<int>& levels, int jobs, const std::function<std::string(int)>& task,
                  const std::function<void(std::size_t, const std::string&)>& onDone) {
    // With 8 jobs and 3 levels this gives 3; an empty list still gets one worker, which exits at
    // once.
    jobs = std::clamp(jobs, 1, std::max(1, static_cast<int>(levels.size())));
    // fork copies unflushed output, which a flush in the child would then print a second time.
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<Worker> workers;
    for (int w = 0; w < jobs; ++w) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            close(fds[0]);
            // Worker w takes every jobs-th level; each result line starts with its index.
            for (std::size_t i = static_cast<std::size_t>(w); i < levels.size();
                 i += static_cast<std::size_t>(jobs))
                if (!WriteAll(fds[1], std::to_string(i) + "\t" + task(levels[i]) + "\n")) _exit(1);
            close(fds[1]);
            _exit(0);
        }
        // While the parent holds a write end open, read can't report the end of the pipe.
        close(fds[1]);
        workers.push_back({pid, fds[0], {}});
    }
    std::size_t received = 0;
    std::vector<bool> seen(levels.size(), false);
    while (true) {
        std::vector<pollfd> polls;
        for (auto& w : workers)
            if (w.fd >= 0) polls.push_back({w.fd, POLLIN, 0});
        if (polls.empty()) break;
        if (poll(polls.data(), polls.size(), -1) < 0) break;
        for (auto& p : polls) {
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w =
                *std::find_if(workers.begin(), workers.end(), [&](const Worker& x) { return x.fd == p.fd; });
            char buffer[4096];
            ssize_t n = read(w.fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(w.fd);
                w.fd = -1;
                continue;
            }
            w.pending.append(buffer, static_cast<std::size_t>(n));
            // One read can hold several lines or part of one: "3\tok\n4\tp" delivers index 3 and
            // keeps "4\tp" for the next read.
            for (std::size_t nl; (nl = w.pending.find('\n')) != std::string::npos;) {
                std::string line = w.pending.substr(0, nl);
                w.pending.erase(0, nl + 1);
                std::size_t tab = line.find('\t');
                std::size_t index = std::strtoul(line.substr(0, tab).c_str(), nullptr, 10);
                if (tab == std::string::npos || index >= levels.size() || seen[index]) continue;
                seen[index] = true;
                ++received;
                onDone(index, line.substr(tab + 1));
            }
        }
    }
    bool ok = true;
    for (auto& w : workers) {
        int status = 0;
        waitpid(w.pid, &status, 0);
        // waitpid comes before this test, so later children are still reaped after one has failed.
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok && received == levels.size();
}

}  // namespace levelgen
