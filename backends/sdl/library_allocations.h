#pragma once
// System libraries keep some allocations for the whole process (D-Bus connections opened by SDL's
// video start-up, Mesa's one-time OpenGL set-up, sound server clients). Under the leak checker of
// sanitizer builds these show as leaks that are not ours; code that starts such a library runs
// inside an IgnoreLibraryAllocations scope.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class IgnoreLibraryAllocations {
  public:
#if defined(__SANITIZE_ADDRESS__)
    IgnoreLibraryAllocations() { __lsan_disable(); }
    ~IgnoreLibraryAllocations() { __lsan_enable(); }
#else
    IgnoreLibraryAllocations() {}
#endif
    IgnoreLibraryAllocations(const IgnoreLibraryAllocations&) = delete;
    IgnoreLibraryAllocations& operator=(const IgnoreLibraryAllocations&) = delete;
};

}  // namespace engine
