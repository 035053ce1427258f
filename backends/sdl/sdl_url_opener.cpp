/*
 * Hands the address to SDL and, when that fails, reports SDL's own message or "OpenUrlFailed" if
 * there is none.
 */
#include "backends/sdl/sdl_url_opener.h"

#include <SDL.h>

namespace engine {

bool SdlUrlOpener::Open(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    const char* why = SDL_GetError();
    error = why && *why ? why : "OpenUrlFailed";
    return false;
}

std::shared_ptr<UrlOpener> MakeSdlUrlOpener() { return std::make_shared<SdlUrlOpener>(); }

}  // namespace engine
