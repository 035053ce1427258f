#pragma once
// Decoders and encoders of the settings-store encodings. Pure functions (no store, no log), so
// they can be fuzzed alone; a decoder returns nothing when the text is not its encoding.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexpop::StoredValue {

/// A 32-bit decimal integer, the whole text (an optional '-', digits; nothing else).
std::optional<int> DecodeInt(std::string_view text);
/// An integer list: pieces split at ",", each an integer; the first -1 is then removed.
std::optional<std::vector<int>> DecodeIntList(std::string_view text);
/// The numbers joined by "," (empty text for an empty list; callers then write nothing).
std::string EncodeIntList(const std::vector<int>& values);
/// The quest triple "type,stage,count"; nothing unless exactly three integers.
std::optional<std::array<int, 3>> DecodeQuest(std::string_view text);
/// How many pieces the text splits into at ",".
int PieceCount(std::string_view text);
/// The three spin-gift flags "0,1,0": flag i is piece i == 1; needs 2 or more integer pieces.
std::optional<std::array<bool, 3>> DecodeSpinClaimed(std::string_view text);
std::string EncodeSpinClaimed(const std::vector<bool>& flags);
/// A time stamp: the decimal text of a finite double (seconds since the epoch, UTC).
std::optional<double> DecodeTimeStamp(std::string_view text);
/// Decimal text without exponent that reads back as the same double.
std::string EncodeTimeStamp(double seconds);

}  // namespace hexpop::StoredValue
