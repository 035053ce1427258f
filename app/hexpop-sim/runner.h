#pragma once
// Runs one simulation: sets up the player data and the assets, starts the level scene on the
// headless backend, plays the shots or lets the bot play, and writes the JSON lines.

#include <istream>
#include <ostream>

#include "app/hexpop-sim/options.h"

namespace hexpop::simapp {

/// Exit status: 0 for win, lose or unfinished; 1 for a run that went wrong (bad script, a level
/// that stops answering); 2 for a level that does not load; 3 when another copy of the game runs on
/// the data folder; 4 when the progress could not be saved (the result line says "saved":false).
int RunSimulation(const SimOptions& options, std::ostream& out, std::istream& standardInput);

}  // namespace hexpop::simapp
