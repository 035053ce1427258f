/*
 * Hands each line to the installed sink or, without one, prints it to standard error with a prefix
 * for its level. The sink is tried before the quiet check, so it gets Info lines even in quiet
 * mode.
 */
#include "platform/engine/log.h"

#include <cstdio>

namespace engine {
namespace {
// Built on first use, so logging works even during static initialisation.
std::function<void(LogLevel, std::string_view)>& Sink() {
    static std::function<void(LogLevel, std::string_view)> sink;
    return sink;
}
bool g_quiet = false;

void Write(LogLevel level, std::string_view line) {
    if (Sink()) return Sink()(level, line);
    if (level == LogLevel::Info && g_quiet) return;
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}
}  // namespace

namespace Debug {
void Log(std::string_view line) { Write(LogLevel::Info, line); }
void LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }
void SetSink(std::function<void(LogLevel, std::string_view)> sink) { Sink() = std::move(sink); }
void SetQuiet(bool quiet) { g_quiet = quiet; }
}  // namespace Debug

}  // namespace engine
