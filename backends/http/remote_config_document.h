#pragma once
// The remote configuration document: a JSON object of key → value.

#include <optional>
#include <string>
#include <string_view>

#include "platform/remote_config_service.h"

namespace engine {

/// The values of a document, or nothing (with `error` set) when it is not a JSON object or nests
/// arrays and objects more than 32 deep.
/// null → no value; true/false → bool; whole numbers within 64 bits → integer; other numbers →
/// double; strings → text; arrays and objects → their JSON text.
std::optional<RemoteConfigValues> ParseRemoteConfigDocument(std::string_view text,
                                                            std::string* error = nullptr);

}  // namespace engine
