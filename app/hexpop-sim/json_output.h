#pragma once
// The simulator's JSON Lines: one line per resolved shot, one result line at the end, and the
// geometry object.

#include <string>

#include "sim/level_driver.h"

namespace hexpop::simapp {

/// `text` as a JSON string literal, quotes included.
std::string JsonString(const std::string& text);
/// A number as JSON (finite; up to 4 decimals, trailing zeros dropped).
std::string JsonNumber(double value);

/// {"shot":n,"moves_left":m,"score":s,"popped":p,"fell":f,"combo":c,"drop":d,"board":[...]}
std::string ShotLine(const sim::ShotReport& report);

struct RunSummary {
    std::string result;  ///< "win", "lose", "unfinished" or "error"
    int score = 0, stars = 0, shots = 0, movesLeft = 0;
    std::string message;  ///< with "error"
};
/// {"result":…,"score":s,"stars":k,"shots":n,"moves_left":m[,"message":…]}
std::string ResultLine(const RunSummary& summary);

}  // namespace hexpop::simapp
