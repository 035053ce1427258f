#include "app/levelgen/progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace levelgen {

ProgressBar::ProgressBar(std::string title, int total)
    : title_(std::move(title)), total_(std::max(1, total)), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::Update(int done, const std::string& note) {
    constexpr int kWidth = 40;
    const int filled = kWidth * std::clamp(done, 0, total_) / total_;
    const long seconds =
        static_cast<long>(std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
    // On a terminal the bar redraws in place; in a log each update is its own line, so only every
    // twentieth is written.
    const bool tty = isatty(fileno(stderr));
    if (!tty && done != total_ && done % std::max(1, total_ / 20) != 0) return;
    std::fprintf(stderr, "%s%s [%s%s] %4d/%d  %-24s %ld:%02ld%s", tty ? "\r" : "", title_.c_str(),
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), done, total_,
                 note.c_str(), seconds / 60, seconds % 60, tty ? "" : "\n");
    std::fflush(stderr);
}

void ProgressBar::Finish() {
    if (finished_) return;
    finished_ = true;
    if (isatty(fileno(stderr))) std::fputc('\n', stderr);
}

}  // namespace levelgen
