#pragma once
// What the simulator's two scripts (shots, flows) share: a line is words after a '#' comment is
// cut, numbers are read in the classic locale, and a script stops at its first bad line with the
// line number in the message.

#include <cmath>
#include <istream>
#include <locale>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace hexpop::simapp {

/// A wait longer than this is surely a typo (an hour of game time).
inline constexpr float kLongestWait = 3600.f;

inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

/// A whole word as a finite number.
inline bool ToFloat(const std::string& s, float& out) {
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    in >> out;
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

/// A whole word as an integer.
inline bool ToInt(const std::string& s, int& out) {
    std::istringstream in(s);
    in >> out;
    return in && in.peek() == std::char_traits<char>::eof();
}

/// Reads a script a line at a time: `parse` turns one line's words into a Command (which has an
/// int `line`) or an error text; the first error ends the script as "line N: error".
template <typename Command, typename Parse>
std::variant<std::vector<Command>, std::string> ParseScriptLines(std::istream& in, Parse parse) {
    std::vector<Command> commands;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::vector<std::string> words = Words(text);
        if (words.empty()) continue;
        std::variant<Command, std::string> parsed = parse(words);
        if (auto* error = std::get_if<std::string>(&parsed))
            return "line " + std::to_string(line) + ": " + *error;
        Command c = std::get<Command>(std::move(parsed));
        c.line = line;
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace hexpop::simapp
