#pragma once
// The JSON Lines of a flow run: one per scene change, per popup opened or closed, per level the
// bot played, and one at the end. Times are seconds of game time since the run began.

#include <string>

#include "hubs/popup_type.h"
#include "sim/level_driver.h"

namespace hexpop::simapp {

/// The popup kind's name as in PopupType ("PauseSetting", "Gift" …), or its number.
std::string PopupName(PopupType type);

/// {"scene":"Main","time":8.1}
std::string SceneLine(const std::string& scene, double time);
/// {"popup":"PauseSetting","open":true,"time":12.4}
std::string PopupLine(PopupType type, bool open, double time);
/// {"bot":"win","level":1,"score":s,"stars":k,"shots":n,"time":t}
std::string BotLine(sim::LevelEnd end, int level, int score, int stars, int shots, double time);
/// {"result":"ok","scene":"Level","time":t}, or {"result":"error","message":…} when `error` is set.
std::string FlowEndLine(const std::string& scene, double time, const std::string& error = {});

}  // namespace hexpop::simapp
