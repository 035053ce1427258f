#pragma once
// --events: what the level tells the player besides the board, as JSON lines in the order it
// happens — every event of the level hub (GameController) but the grid's own upkeep, the notices
// and popup requests of MainController, the praise words and the sound clips asked for.
//
//   {"event":"onShootFinishedEvent","args":[24],"frame":312}
//   {"event":"notice","args":["No Video ads are available at the moment"],"frame":900}
//   {"event":"popup_open","args":["PauseSetting"],"frame":950}
//   {"event":"praise","args":["nice!"],"frame":300}
//   {"event":"clip","args":["bubble_pop1"],"frame":301}

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "sim/level_driver.h"

namespace hexpop::simapp {

class LevelEventLog {
  public:
    /// Listens from now until destroyed; frames are the driver's count.
    LevelEventLog(std::ostream& out, sim::LevelDriver& driver);
    ~LevelEventLog();
    LevelEventLog(const LevelEventLog&) = delete;
    LevelEventLog& operator=(const LevelEventLog&) = delete;

    /// Writes one line: `args` are JSON values already.
    void Line(const char* event, const std::vector<std::string>& args);

  private:
    template <typename Hub>
    void Watch(Hub& hub, const char* name);
    void ReadPraise();

    std::ostream& out_;
    sim::LevelDriver& driver_;
    engine::Subscriptions subscriptions_;
    std::string praise_;
};

}  // namespace hexpop::simapp
