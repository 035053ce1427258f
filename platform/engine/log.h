#pragma once
// The platform log: plain text lines, informational only. Tests can capture the lines.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Debug {
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
/// Replaces where lines go (default: standard error). An empty sink restores the default.
void SetSink(std::function<void(LogLevel, std::string_view)> sink);
/// Silences Info lines on standard error (the simulator keeps stdout for JSON).
void SetQuiet(bool quiet);
}  // namespace Debug

}  // namespace engine
