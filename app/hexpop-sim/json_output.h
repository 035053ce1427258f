#pragma once
// The simulator's JSON Lines: one line per resolved shot, one result line at the end, and the
// geometry object.

#include <string>
#include <vector>

#include "sim/level_driver.h"

namespace hexpop::simapp {

/// `text` as a JSON string literal, quotes included.
std::string JsonString(const std::string& text);
/// A number as JSON (finite; up to 4 decimals, trailing zeros dropped).
std::string JsonNumber(double value);

/// {"shot":n,"moves_left":m,"score":s,"popped":p,"fell":f,"combo":c,"drop":d,"board":[...],
///  "commands":[...]}
std::string ShotLine(const sim::ShotReport& report);

/// {"aim_only":[x,y],"landing":[c,r] or null,"range":[[c,r],...]}
std::string AimOnlyLine(engine::Vec2 point, const sim::AimPreview& preview);

struct RunSummary {
    std::string result;  ///< "win", "lose", "unfinished" or "error"
    int score = 0, stars = 0, shots = 0, movesLeft = 0;
    std::string message;                ///< with "error"
    std::vector<std::string> commands;  ///< carried out after the last shot (none: left out)
};
/// {"result":…,"score":s,"stars":k,"shots":n,"moves_left":m[,"message":…][,"commands":[...]]}
std::string ResultLine(const RunSummary& summary);

}  // namespace hexpop::simapp
