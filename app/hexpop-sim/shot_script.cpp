/*
 * Turns a shots script into a list of typed commands, or into the text of its first error.
 * ParseShotScript passes ParseCommand to ParseScriptLines, which cuts comments, skips blank lines,
 * calls it with at least one word and fills in the line number afterwards. Verbs are matched
 * exactly, so "Aim" is an unknown command.
 */
#include "app/hexpop-sim/shot_script.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "app/hexpop-sim/script_lines.h"

namespace hexpop::simapp {

namespace {

/// "BOMB, RAINBOW, LIGHTNING or BEAM".
std::string BoosterNameList() {
    std::string out;
    // The first name gets no separator, the last gets " or " and those between get ", ". The test
    // for the first comes first, so a list of one name would stay bare.
    for (std::size_t i = 0; i < kBoosterCount; ++i)
        out += (i == 0 ? "" : i + 1 == kBoosterCount ? " or " : ", ") + std::string(kBoosters[i].name);
    return out;
}

/// Parses one command's words; the error text says what was expected.
std::variant<ShotCommand, std::string> ParseCommand(const std::vector<std::string>& w) {
    using Kind = ShotCommand::Kind;
    ShotCommand c;
    const std::string& verb = w[0];
    // Counts the words after the verb: "aim 3 4" has three words, which fits n = 2. An empty
    // result means the count is right, and it must be checked before w[1] or w[2] is read.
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
        // There is no upper bound here because the grid is not known while parsing; a cell outside
        // it is reported when the command is played.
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
        // Both ends are allowed: 0 and 3600 pass, 3601 does not. The message spells the limit out,
        // so it must change together with kLongestWait.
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
    return ParseScriptLines<ShotCommand>(in, ParseCommand);
}

}  // namespace hexpop::simapp
