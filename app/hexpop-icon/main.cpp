// hexpop-icon: writes the game's desktop icon as PNG files in the freedesktop icon-theme layout,
// OUT/<N>x<N>/apps/<name>.png for each size. The build runs it, so no picture is kept in the tree.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "art/app_icon.h"

namespace fs = std::filesystem;

namespace {

bool WritePng(const engine::Texture& icon, const fs::path& file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "hexpop-icon: %s\n", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "hexpop-icon: cannot write %s: %s\n", file.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: hexpop-icon OUT_DIR NAME SIZE...\n");
        return 2;
    }
    const fs::path out = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "hexpop-icon: a size of 16 to 1024 pixels, not '%s'\n", argv[i]);
            return 2;
        }
        const fs::path dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (!WritePng(*art::AppIcon(size), dir / (name + ".png"))) return 1;
    }
    return 0;
}
