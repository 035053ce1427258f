#include "app/hexpop-sim/shot_script.h"

#include <cmath>
#include <optional>
#include <sstream>

namespace hexpop::simapp {

namespace {

/// A wait longer than this is surely a typo (an hour of game time).
constexpr float kLongestWait = 3600.f;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool ToFloat(const std::string& s, float& out) {
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    in >> out;
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

/// "BOMB, RAINBOW, LIGHTNING or BEAM".
std::string BoosterNameList() {
    std::string out;
    for (std::size_t i = 0; i < kBoosterCount; ++i)
        out += (i == 0 ? "" : i + 1 == kBoosterCount ? " or " : ", ") + std::string(kBoosters[i].name);
    return out;
}

bool ToInt(const std::string& s, int& out) {
    std::istringstream in(s);
    in >> out;
    return in && in.peek() == std::char_traits<char>::eof();
}

/// Parses one command's words; the error text says what was expected.
std::variant<ShotCommand, std::string> ParseCommand(const std::vector<std::string>& w) {
    using Kind = ShotCommand::Kind;
    ShotCommand c;
    const std::string& verb = w[0];
    auto arity = [&](std::size_t n, const char* form) -> std::string {
        return w.size() == n + 1 ? std::string() : std::string("expected '") + form + "'";
    };
    if (verb == "aim") {
        if (auto e = arity(2, "aim X Y"); !e.empty()) return e;
        if (!ToFloat(w[1], c.x) || !ToFloat(w[2], c.y))
            return "aim needs two numbers, not '" + w[1] + " " + w[2] + "'";
        c.kind = Kind::Aim;
    } else if (verb == "cell") {
        if (auto e = arity(2, "cell C R"); !e.empty()) return e;
        if (!ToInt(w[1], c.column) || !ToInt(w[2], c.row) || c.column < 0 || c.row < 0)
            return "cell needs a column and a row of 0 or more, not '" + w[1] + " " + w[2] + "'";
        c.kind = Kind::Cell;
    } else if (verb == "swap" || verb == "cancel") {
        if (auto e = arity(0, verb.c_str()); !e.empty()) return e;
        c.kind = verb == "swap" ? Kind::Swap : Kind::Cancel;
    } else if (verb == "booster") {
        if (auto e = arity(1, "booster NAME"); !e.empty()) return e;
        const std::optional<Booster> booster = BoosterFromName(w[1]);
        if (!booster) return "no booster named '" + w[1] + "' (" + BoosterNameList() + ")";
        c.booster = *booster;
        c.kind = Kind::Booster;
    } else if (verb == "wait") {
        if (auto e = arity(1, "wait SECONDS"); !e.empty()) return e;
        if (!ToFloat(w[1], c.seconds) || c.seconds < 0 || c.seconds > kLongestWait)
            return "wait needs seconds from 0 to 3600, not '" + w[1] + "'";
        c.kind = Kind::Wait;
    } else {
        return "unknown command '" + verb + "' (aim, cell, swap, booster, cancel, wait)";
    }
    return c;
}

}  // namespace

std::variant<std::vector<ShotCommand>, std::string> ParseShotScript(std::istream& in) {
    std::vector<ShotCommand> commands;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::vector<std::string> words = Words(text);
        if (words.empty()) continue;
        auto parsed = ParseCommand(words);
        if (auto* error = std::get_if<std::string>(&parsed))
            return "line " + std::to_string(line) + ": " + *error;
        ShotCommand c = std::get<ShotCommand>(parsed);
        c.line = line;
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace hexpop::simapp
