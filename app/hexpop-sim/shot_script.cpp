/*
 * Turns the text of a shots script into ShotCommand values, checking each line's form before
 * anything is played. ParseScriptLines splits the lines into words and passes them to
 * ParseCommand, which returns a filled command or an error text. Whether a command makes sense in
 * the level, such as a cell that exists, is left to the player of the script.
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
    // The first name is tested before the last, so a list of one would get no " or " in front.
    for (std::size_t i = 0; i < kBoosterCount; ++i)
        out += (i == 0 ? "" : i + 1 == kBoosterCount ? " or " : ", ") + std::string(kBoosters[i].name);
    return out;
}

/// The commands without arguments.
std::optional<ShotCommand::Kind> PlainCommand(const std::string& verb) {
    using Kind = ShotCommand::Kind;
    // A verb added here also has to be added to the unknown-command text in ParseCommand, which is
    // written out by hand.
    static const std::pair<const char*, Kind> kPlain[] = {
        {"swap", Kind::Swap}, {"cancel", Kind::Cancel}, {"pause", Kind::Pause}, {"close", Kind::Close},
        {"buy", Kind::Buy},   {"music", Kind::Music},   {"sound", Kind::Sound}};
    for (const auto& [name, kind] : kPlain)
        if (verb == name) return kind;
    return std::nullopt;
}

/// Parses one command's words; the error text says what was expected.
std::variant<ShotCommand, std::string> ParseCommand(const std::vector<std::string>& w) {
    using Kind = ShotCommand::Kind;
    ShotCommand c;
    // There is at least one word, because ParseScriptLines skips lines that are empty once the
    // comment is cut.
    const std::string& verb = w[0];
    // Gives an empty string when the count fits: "aim 1 2" has three words, the verb and n = 2
    // arguments. Each branch calls it before reading w[1] or w[2], which might not exist
    // otherwise.
    auto arity = [&](std::size_t n, const char* form) -> std::string {
        return w.size() == n + 1 ? std::string() : std::string("expected '") + form + "'";
    };
    if (verb == "aim" || verb == "aim-only") {
        if (auto e = arity(2, (verb + " X Y").c_str()); !e.empty()) return e;
        // The whole word must be a number, so "1,5" is refused: reading stops at the comma.
        if (!ToFloat(w[1], c.x) || !ToFloat(w[2], c.y))
            return verb + " needs two numbers, not '" + w[1] + " " + w[2] + "'";
        c.kind = verb == "aim" ? Kind::Aim : Kind::AimOnly;
    } else if (verb == "cell") {
        if (auto e = arity(2, "cell C R"); !e.empty()) return e;
        if (!ToInt(w[1], c.column) || !ToInt(w[2], c.row) || c.column < 0 || c.row < 0)
            return "cell needs a column and a row of 0 or more, not '" + w[1] + " " + w[2] + "'";
        c.kind = Kind::Cell;
    } else if (auto plain = PlainCommand(verb)) {
        if (auto e = arity(0, verb.c_str()); !e.empty()) return e;
        c.kind = *plain;
    } else if (verb == "continue") {
        if (auto e = arity(1, "continue buy|decline"); !e.empty()) return e;
        if (w[1] != "buy" && w[1] != "decline") return "continue takes buy or decline, not '" + w[1] + "'";
        c.buy = w[1] == "buy";
        c.kind = Kind::Continue;
    } else if (verb == "booster") {
        if (auto e = arity(1, "booster NAME"); !e.empty()) return e;
        const std::optional<Booster> booster = BoosterFromName(w[1]);
        if (!booster) return "no booster named '" + w[1] + "' (" + BoosterNameList() + ")";
        c.booster = *booster;
        c.kind = Kind::Booster;
    } else if (verb == "wait") {
        if (auto e = arity(1, "wait SECONDS"); !e.empty()) return e;
        // Both ends are allowed, 0 and 3600. ToFloat has already turned away values that are not
        // finite, which these comparisons alone would not do for NaN.
        if (!ToFloat(w[1], c.seconds) || c.seconds < 0 || c.seconds > kLongestWait)
            return "wait needs seconds from 0 to 3600, not '" + w[1] + "'";
        c.kind = Kind::Wait;
    } else {
        return "unknown command '" + verb +
               "' (aim, cell, aim-only, swap, booster, cancel, wait, continue, pause, close, buy, music, "
               "sound)";
    }
    // The line number is still 0 here; ParseScriptLines fills it in.
    return c;
}

}  // namespace

std::variant<std::vector<ShotCommand>, std::string> ParseShotScript(std::istream& in) {
    return ParseScriptLines<ShotCommand>(in, ParseCommand);
}

}  // namespace hexpop::simapp
