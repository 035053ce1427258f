/*
 * Turns JSON text into the configuration's typed values. The parser checks that the text is one
 * JSON object, then converts each member by its JSON type; nested arrays and objects are kept as
 * compact text.
 */
#include "backends/http/remote_config_document.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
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
    auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = json.is_discarded() ? "not valid JSON" : "not a JSON object";
        return std::nullopt;
    }
    RemoteConfigValues values;
    // An empty object gives an empty set of values, which counts as success.
    for (auto it = json.begin(); it != json.end(); ++it) values[it.key()] = ToValue(it.value());
    return values;
}

}  // namespace engine
