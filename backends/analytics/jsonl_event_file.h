#pragma once
// The local sink: each event appended as one JSON line to events.jsonl in the data folder. At
// 5 MiB the file is rotated (events.jsonl.1 … .3, the oldest dropped), so it never grows
// without bound. A file that cannot be written is logged once and its events are dropped.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "backends/analytics/recorded_event.h"

namespace engine::analytics {

class JsonlEventFile {
  public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 5u << 20;
    static constexpr int kKeptFiles = 3;

    JsonlEventFile(std::filesystem::path path, std::string session,
                   std::uintmax_t maxBytes = kDefaultMaxBytes);

    /// Appends the event's line (and flushes it, so a crash loses nothing already sent).
    void Append(const RecordedEvent& event);
    const std::filesystem::path& path() const { return path_; }

  private:
    bool EnsureOpen();
    void Rotate();

    struct CloseFile {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::filesystem::path path_;
    std::string session_;
    std::uintmax_t maxBytes_;
    std::unique_ptr<std::FILE, CloseFile> file_;
    std::uintmax_t size_ = 0;
    bool failureLogged_ = false;
};

}  // namespace engine::analytics
