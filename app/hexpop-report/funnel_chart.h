#pragma once
// The funnel chart: starts and wins of every map level as paired bars, as an SVG a browser shows
// (hovering a pair gives its figures and win rate).

#include <map>
#include <string>

#include "app/hexpop-report/level_tally.h"

namespace hexpop::report {

std::string FunnelSvg(const std::map<int, LevelCounts>& levels);

}  // namespace hexpop::report
