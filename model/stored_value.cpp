/*
 * Turns settings text into integers, lists, flags and seconds, and back again. The list, quest and
 * flag decoders walk the text with one splitter and pass each piece to DecodeInt, so a single bad
 * piece yields nothing rather than a partial result. The time stamp pair works apart from these,
 * on one floating-point number.
 */
#include "model/stored_value.h"

#include <charconv>
#include <cmath>

namespace hexpop::StoredValue {

namespace {
// Stops at the first piece the callback refuses. Empty text still yields one empty piece, and so
// does a trailing comma, which is why "4," fails to decode as a list.
template <typename F>
bool ForEachPiece(std::string_view text, F&& piece) {
    for (;;) {
        std::size_t comma = text.find(',');
        if (!piece(text.substr(0, comma))) return false;
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}
}  // namespace

std::optional<int> DecodeInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so only the end test refuses "12x".
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> DecodeIntList(std::string_view text) {
    std::vector<int> values;
    bool ok = ForEachPiece(text, [&](std::string_view piece) {
        auto v = DecodeInt(piece);
        if (v) values.push_back(*v);
        return v.has_value();
    });
    if (!ok) return std::nullopt;
    // "-1" gives an empty list, but "4,-1,-1" gives 4,-1. The break is required, since erase
    // invalidates the iterator.
    for (auto it = values.begin(); it != values.end(); ++it)
        if (*it == -1) {
            values.erase(it);
            break;
        }
    return values;
}

std::string EncodeIntList(const std::vector<int>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

int PieceCount(std::string_view text) {
    int n = 1;
    for (char c : text) n += c == ',';
    return n;
}

std::optional<std::array<int, 3>> DecodeQuest(std::string_view text) {
    // Checking the count first keeps out[i++] inside the array.
    if (PieceCount(text) != 3) return std::nullopt;
    std::array<int, 3> out{};
    int i = 0;
    bool ok = ForEachPiece(text, [&](std::string_view piece) {
        auto v = DecodeInt(piece);
        if (v) out[i++] = *v;
        return v.has_value();
    });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::array<bool, 3>> DecodeSpinClaimed(std::string_view text) {
    if (PieceCount(text) < 2) return std::nullopt;
    std::array<bool, 3> out{};
    int i = 0;
    bool ok = ForEachPiece(text, [&](std::string_view piece) {
        auto v = DecodeInt(piece);
        // Pieces past the third are dropped but must still be integers; for "1,0" the third flag
        // stays false.
        if (v && i < 3) out[i] = *v == 1;
        ++i;
        return v.has_value();
    });
    if (!ok) return std::nullopt;
    return out;
}

std::string EncodeSpinClaimed(const std::vector<bool>& flags) {
    std::string out;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (i) out += ',';
        out += flags[i] ? '1' : '0';
    }
    return out;
}

std::optional<double> DecodeTimeStamp(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // Decimal notation only (from_chars also rejects "inf"/"nan" under fixed format).
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string EncodeTimeStamp(double seconds) {
    if (!std::isfinite(seconds)) seconds = 0;
    char buffer[400];  // fixed notation of the largest double needs 309 digits
    // to_chars adds no terminator, so the string is cut at ptr.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer, ptr);
}

}  // namespace hexpop::StoredValue
