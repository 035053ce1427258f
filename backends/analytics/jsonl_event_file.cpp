/*
 * Writes events to a log file that is opened by the first append rather than by the constructor.
 * Append builds the line, has EnsureOpen supply a file and its size, rotates if the line would not
 * fit, then writes and flushes. A null file_ means closed, so a failed open or write is tried
 * again with the next event.
 */
#include "backends/analytics/jsonl_event_file.h"

#include <system_error>

#include "platform/engine/log.h"

namespace engine::analytics {

namespace fs = std::filesystem;

namespace {
fs::path Numbered(const fs::path& path, int n) { return fs::path(path.string() + "." + std::to_string(n)); }
}  // namespace

JsonlEventFile::JsonlEventFile(fs::path path, std::string session, std::uintmax_t maxBytes)
    : path_(std::move(path)), session_(std::move(session)), maxBytes_(maxBytes) {}

bool JsonlEventFile::EnsureOpen() {
    if (file_) return true;
    file_.reset(std::fopen(path_.c_str(), "ab"));
    if (!file_) {
        if (!failureLogged_)
            Debug::LogWarning("analytics: cannot write " + path_.string() + "; local events are not kept");
        failureLogged_ = true;
        return false;
    }
    std::error_code ec;
    size_ = fs::file_size(path_, ec);
    if (ec) size_ = 0;
    return true;
}

void JsonlEventFile::Rotate() {
    file_.reset();
    std::error_code ec;
    fs::remove(Numbered(path_, kKeptFiles), ec);
    // Goes from the oldest kept file down, so each target name is already free: .2 becomes .3,
    // then .1 becomes .2, and the current file takes .1.
    for (int n = kKeptFiles - 1; n >= 1; --n)
        if (fs::exists(Numbered(path_, n), ec)) fs::rename(Numbered(path_, n), Numbered(path_, n + 1), ec);
    fs::rename(path_, Numbered(path_, 1), ec);
    if (ec) Debug::LogWarning("analytics: cannot rotate " + path_.string() + ": " + ec.message());
    size_ = 0;
}

void JsonlEventFile::Append(const RecordedEvent& event) {
    std::string line = JsonLine(event, session_);
    line += '\n';
    if (!EnsureOpen()) return;
    // With a limit of 100, 80 bytes present and a line of 30, the file rotates first. An empty
    // file takes even an oversized line whole.
    if (size_ > 0 && size_ + line.size() > maxBytes_) {
        Rotate();
        if (!EnsureOpen()) return;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
        std::fflush(file_.get()) != 0) {
        if (!failureLogged_) Debug::LogWarning("analytics: writing " + path_.string() + " failed");
        failureLogged_ = true;
        file_.reset();  // reopened for the next event
        return;
    }
    size_ += line.size();
}

}  // namespace engine::analytics
