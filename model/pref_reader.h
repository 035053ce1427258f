#pragma once
// Checked reads of the settings store for the loader: a value that is not its key's encoding
// gives the key's default and one log line naming the key.

#include <string>
#include <string_view>

namespace hexpop::PrefReader {

/// The integer under `key`, or `fallback` when absent or stored as text (logged).
int Int(std::string_view key, int fallback);
/// Flag: true exactly when the stored integer is 1; `fallback` when absent or not an integer.
bool Flag(std::string_view key, bool fallback);
/// The text under `key`, or `fallback` when absent or stored as an integer (logged).
std::string Text(std::string_view key, std::string_view fallback);
/// One log line about a stored value of `key` that was not used.
void LogBadValue(std::string_view key, std::string_view value, std::string_view expected);

}  // namespace hexpop::PrefReader
