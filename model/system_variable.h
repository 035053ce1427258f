#pragma once
// Process-wide start-up flags that services wait for.

namespace hexpop {

struct SystemVariable {
    /// The app services' dependencies are available (analytics and push messaging wait for it).
    static inline bool servicesReady = false;
    static void Reset() { servicesReady = false; }
};

}  // namespace hexpop
