#pragma once
// Checked reads of the settings store for the loader: a value that is not its key's encoding
// gives the key's default and one log line naming the key.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexpop::PrefReader {

/// The integer under `key`, or `fallback` when absent or stored as text (logged).
int Int(std::string_view key, int fallback);
/// Flag: true exactly when the stored integer is 1; `fallback` when absent or not an integer.
bool Flag(std::string_view key, bool fallback);
/// The text under `key`, or `fallback` when absent or stored as an integer (logged).
std::string Text(std::string_view key, std::string_view fallback);
/// An integer list (default "-1"); nothing decodable gives the empty list (logged).
std::vector<int> IntList(std::string_view key);
/// A time stamp (default "0"); a text that is not a number gives 0 (logged).
double TimeStamp(std::string_view key);
/// Writes a time stamp as decimal text (no flush).
void WriteTimeStamp(std::string_view key, double seconds);
/// One log line about a stored value of `key` that was not used.
void LogBadValue(std::string_view key, std::string_view value, std::string_view expected);

}  // namespace hexpop::PrefReader
