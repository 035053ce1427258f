#include "backends/sdl/sdl_message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {

bool ShowMessageBox(const std::string& title, const std::string& text) {
    // Headless runs (tests, screenshots) must never wait for a click nobody can give.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine
