// The remote level substitution "LEVEL_TEST_<level>", limited to plain level names.

#include <filesystem>

#include "model/remote_config.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace hexpop {

namespace {
// For " 12\n" first is 1 and the last kept index is 2, so the length is 2 - 1 + 1 = 2 and the view
// is "12". Text of nothing but white space gives an empty view.
std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// A plain name can still be a link planted in the levels folder; never follow one.
bool IsLink(std::string_view name) {
    if (!engine::Engine::HasCurrent()) return false;
    std::filesystem::path file =
        engine::Resources::root() / "Levels" / ("level-" + std::string(name) + ".txt");
    // symlink_status looks at the entry itself and not at its target. With an error code passed, a
    // missing file does not throw and simply counts as no link.
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec));
}
}  // namespace

std::string RemoteConfig::GetTestLevel(int level) {
    std::string own = std::to_string(level);
    const engine::RemoteConfigService* service = engine::RemoteConfigServices::Current();
    if (!service) return own;
    std::string key = "LEVEL_TEST_" + own;
    std::optional<std::string> value = service->GetString(key);
    // A value the service does not give as text is tried as an integer, so the number 12 becomes
    // "12".
    if (!value)
        if (auto number = service->GetInt64(key)) value = std::to_string(*number);
    if (!value) return own;
    // A view into value, which therefore has to live until the return copies it.
    std::string_view name = Trim(*value);
    if (name.empty()) return own;
    if (!IsPlainLevelName(name)) {
        engine::Debug::LogWarning(
            "remote config: \"" + key +
            "\" is not a plain level name (letters, digits, - and _, at most 32); loading level " + own);
        return own;
    }
    // Comes after the plain-name check, so the remote text adds no separators to the path being
    // looked up.
    if (IsLink(name)) {
        engine::Debug::LogWarning("remote config: \"" + key + "\" names a symbolic link; loading level " +
                                  own);
        return own;
    }
    return std::string(name);
}

}  // namespace hexpop
