/*
 * Builds the simulator's JSON lines by joining strings. Text passes through JsonString and
 * fractional numbers through JsonNumber, so escaping and number format are settled in one place,
 * while whole numbers use std::to_string. The line builders return one object without a newline,
 * which is left to the caller.
 */
#include "app/hexpop-sim/json_output.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/utf8.h"

namespace hexpop::simapp {

// Returns the literal with its quotes, so callers must not add their own.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    // JSON is UTF-8: a byte that is not part of a character (a damaged level file's name or line)
    // becomes U+FFFD rather than making the whole line unreadable.
    for (unsigned char c : engine::Utf8::Repaired(text)) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string JsonNumber(double value) {
    // JSON has no spelling for NaN or infinity, so they are written as 0.
    if (!std::isfinite(value)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", value);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    // The zeros went first, then the bare point: 100 is printed as 100.0000, cut to "100." and
    // then to 100. The point stops the loop from eating the zeros of the whole part.
    if (s.back() == '.') s.pop_back();
    // Small negatives round to minus zero: -0.00001 gives -0.0000, which is cut to -0 and written
    // as 0.
    return s == "-0" ? "0" : s;
}

namespace {

std::string StringArray(const std::vector<std::string>& items) {
    std::string out = "[";
    // The comma goes before every item but the first, so an empty list gives [].
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + JsonString(items[i]);
    return out + "]";
}

std::string Cell(const std::pair<int, int>& c) {
    return "[" + std::to_string(c.first) + "," + std::to_string(c.second) + "]";
}

}  // namespace

std::string ShotLine(const sim::ShotReport& r) {
    std::string out = "{\"shot\":" + std::to_string(r.shot) +
                      ",\"moves_left\":" + std::to_string(r.movesLeft) +
                      ",\"score\":" + std::to_string(r.score) + ",\"popped\":" + std::to_string(r.popped) +
                      ",\"fell\":" + std::to_string(r.fell) + ",\"combo\":" + std::to_string(r.combo) +
                      ",\"drop\":" + std::to_string(r.drop) + ",\"board\":" + StringArray(r.board);
    // The commands array is written even when empty, unlike in ResultLine.
    return out + ",\"commands\":" + StringArray(r.commands) + "}";
}

std::string AimOnlyLine(engine::Vec2 point, const sim::AimPreview& preview) {
    std::string out = "{\"aim_only\":[" + JsonNumber(point.x) + "," + JsonNumber(point.y) +
                      "],\"landing\":" + (preview.landing ? Cell(*preview.landing) : "null") + ",\"range\":[";
    for (std::size_t i = 0; i < preview.range.size(); ++i) out += (i ? "," : "") + Cell(preview.range[i]);
    return out + "]}";
}

std::string ResultLine(const RunSummary& s) {
    std::string out = "{\"result\":" + JsonString(s.result) + ",\"score\":" + std::to_string(s.score) +
                      ",\"stars\":" + std::to_string(s.stars) + ",\"shots\":" + std::to_string(s.shots) +
                      ",\"moves_left\":" + std::to_string(s.movesLeft);
    // A message set with any other result is left out of the line.
    if (s.result == "error") out += ",\"message\":" + JsonString(s.message);
    if (!s.commands.empty()) out += ",\"commands\":" + StringArray(s.commands);
    return out + "}";
}

}  // namespace hexpop::simapp
