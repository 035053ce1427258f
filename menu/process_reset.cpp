/*
 * Hands the whole reset to ResetAllHubState and keeps no list of its own.
 */
#include "menu/process_reset.h"

#include "hubs/hub_state.h"

namespace hexpop {

void ResetStaticState() { ResetAllHubState(); }

}  // namespace hexpop
