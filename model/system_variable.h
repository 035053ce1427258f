#pragma once
// Process-wide start-up flags that services wait for.

#include "hubs/hub_state.h"

namespace hexpop {

struct SystemFlags {
    /// The app services' dependencies are available (analytics and push messaging wait for it).
    bool servicesReady = false;
};

struct SystemVariable {
    static inline HubState<SystemFlags> flags;
};

}  // namespace hexpop
