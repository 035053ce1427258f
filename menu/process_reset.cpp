#include "menu/process_reset.h"

#include "board/hex_grid_layout.h"
#include "hubs/hub_state.h"

namespace hexpop {

void ResetStaticState() {
    ResetAllHubState();
    // The board grid is not hub state yet.
    HexGridLayout::Reset();
}

}  // namespace hexpop
