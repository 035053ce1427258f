#include "backends/http/remote_config_document.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

namespace {

// The configuration is key → value with values at most an array of objects deep; a limit well
// above that keeps the parser and the serialiser (both recursive in places) far from the stack's end.
constexpr int kMaxNesting = 32;

/// The deepest nesting of arrays and objects in `text`, counted outside strings; stops counting
/// once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

RemoteConfigValue ToValue(const nlohmann::json& v) {
    using T = nlohmann::json::value_t;
    switch (v.type()) {
        case T::boolean:
            return v.get<bool>();
        case T::number_integer:
            return v.get<std::int64_t>();
        // The library stores non-negative whole numbers as unsigned, so a plain 5 arrives here.
        // 9223372036854775807 still fits the signed type; 9223372036854775808 becomes a double and
        // may lose precision.
        case T::number_unsigned: {
            auto u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return static_cast<std::int64_t>(u);
            return static_cast<double>(u);
        }
        case T::number_float:
            return v.get<double>();
        case T::string:
            return v.get<std::string>();
        case T::array:
        case T::object:
            return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        default:
            return std::monostate{};
    }
}
}  // namespace

std::optional<RemoteConfigValues> ParseRemoteConfigDocument(std::string_view text, std::string* error) {
    if (NestingDepth(text, kMaxNesting) > kMaxNesting) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = json.is_discarded() ? "not valid JSON" : "not a JSON object";
        return std::nullopt;
    }
    RemoteConfigValues values;
    for (auto it = json.begin(); it != json.end(); ++it) values[it.key()] = ToValue(it.value());
    return values;
}

}  // namespace engine
