/*
 * Runs a shell command, hands back its exit code and combined output, and loads a PNG into packed
 * pixels that tests can compare by value. A test passes Shell an existing scratch folder, lets the
 * command write a screenshot, then gives that path to ReadPng and inspects the Picture. A failed
 * load shows only as a zero size, so callers check width and height before reading pixels. The
 * picture half exists only when HEXPOP_HAS_SDL is defined.
 */
#pragma once
// Shared by the app tests that start the built game and read its screenshots back.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifdef HEXPOP_HAS_SDL
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace app_tests {

namespace fs = std::filesystem;

inline fs::path GameBinary() { return fs::path(HEXPOP_BINARY_DIR) / "app" / "hexpop"; }
inline bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

struct GameRun {
    int exitCode = -1;
    std::string output;
};

/// Runs `command` through the shell with stdout and stderr captured in `scratch`.
inline GameRun Shell(const std::string& command, const fs::path& scratch) {
    // The file name is fixed, so a second call with the same folder overwrites the first log; the
    // text is read back before returning.
    const fs::path log = scratch / "output.txt";
    const int status = std::system((command + " >" + log.string() + " 2>&1").c_str());
    GameRun run;
    // std::system returns a wait status, not the exit code itself. A shell that did not end
    // normally is reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    run.output = text.str();
    return run;
}

#ifdef HEXPOP_HAS_SDL
/// An RGBA copy of a PNG file (empty when it cannot be read).
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA
    // Row-major and without a bounds check. The cast comes first so that the product is computed
    // in std::size_t: at(10, 480) in a 720-wide picture reads index 345610.
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    static int Red(std::uint32_t px) { return static_cast<int>(px >> 24); }
    static int Green(std::uint32_t px) { return static_cast<int>((px >> 16) & 0xff); }
    static int Blue(std::uint32_t px) { return static_cast<int>((px >> 8) & 0xff); }
};

inline Picture ReadPng(const fs::path& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return picture;
    // Converting first gives every file the same packed layout, which the channel shifts in
    // Picture rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // pitch is the row length in bytes and may include padding, so rows are stepped in bytes
        // and only w pixels of each are copied.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

inline std::size_t DistinctColours(const Picture& p) {
    return std::set<std::uint32_t>(p.pixels.begin(), p.pixels.end()).size();
}
#endif

}  // namespace app_tests
