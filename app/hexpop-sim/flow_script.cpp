/*
 * Turns script text into FlowCommand values. ParseCommand judges one command's words: the first
 * picks the branch, which checks the word count, then the values, and sets the kind last. A fault
 * comes back as plain text in place of the command, and ParseFlowScript passes this function to
 * the line reader shared through script_lines.h.
 */
#include "app/hexpop-sim/flow_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <utility>

#include "platform/engine/ui/rect_transform.h"

#include "app/hexpop-sim/script_lines.h"

namespace hexpop::simapp {

namespace {

// Names must be lower case here, since ParseCommand lowers the script's word before it compares.
// The fault text for an unknown key repeats this list by hand, so change both together.
constexpr std::array<std::pair<const char*, engine::KeyCode>, 9> kKeys{{
    {"escape", engine::KeyCode::Escape},
    {"space", engine::KeyCode::Space},
    {"return", engine::KeyCode::Return},
    {"backspace", engine::KeyCode::Backspace},
    {"home", engine::KeyCode::Home},
    {"1", engine::KeyCode::Alpha1},
    {"2", engine::KeyCode::Alpha2},
    {"3", engine::KeyCode::Alpha3},
    {"4", engine::KeyCode::Alpha4},
}};

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes of 0x80 and up.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Needs at least one word, because w[0] is read without a check.
std::variant<FlowCommand, std::string> ParseCommand(const std::vector<std::string>& w) {
    using Kind = FlowCommand::Kind;
    FlowCommand c;
    const std::string& verb = w[0];
    // n counts the words after the verb: "tap 10 20" has three words, so n is 2. An empty result
    // means the count is right.
    auto arity = [&](std::size_t n, const char* form) -> std::string {
        return w.size() == n + 1 ? std::string() : std::string("expected '") + form + "'";
    };
    if (verb == "tap") {
        if (auto e = arity(2, "tap X Y"); !e.empty()) return e;
        if (!ToFloat(w[1], c.x) || !ToFloat(w[2], c.y))
            return "tap needs two numbers, not '" + w[1] + " " + w[2] + "'";
        if (std::abs(c.x) > engine::kCanvasWidth / 2 || std::abs(c.y) > engine::kCanvasHeight / 2)
            return "tap needs a point on the canvas (x -540..540, y -960..960), not '" + w[1] + " " + w[2] +
                   "'";
        c.kind = Kind::Tap;
    } else if (verb == "key") {
        if (auto e = arity(1, "key NAME"); !e.empty()) return e;
        const std::string name = Lower(w[1]);
        auto it = std::find_if(kKeys.begin(), kKeys.end(), [&](const auto& k) { return name == k.first; });
        if (it == kKeys.end())
            return "no key named '" + w[1] + "' (escape, space, return, backspace, home, 1-4)";
        c.key = it->second;
        c.kind = Kind::Key;
    } else if (verb == "wait") {
        if (auto e = arity(1, "wait SECONDS"); !e.empty()) return e;
        // Both ends are accepted: a wait of 0 and one of exactly kLongestWait pass.
        if (!ToFloat(w[1], c.seconds) || c.seconds < 0 || c.seconds > kLongestWait)
            return "wait needs seconds from 0 to 3600, not '" + w[1] + "'";
        c.kind = Kind::Wait;
    } else if (verb == "bot") {
        if (auto e = arity(0, "bot"); !e.empty()) return e;
        c.kind = Kind::Bot;
    } else {
        return "unknown command '" + verb + "' (tap, key, wait, bot)";
    }
    // The line field is still 0 here, as this function sees the words but not where they stood.
    return c;
}

}  // namespace

std::variant<std::vector<FlowCommand>, std::string> ParseFlowScript(std::istream& in) {
    return ParseScriptLines<FlowCommand>(in, ParseCommand);
}

}  // namespace hexpop::simapp
