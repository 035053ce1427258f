#include "backends/sdl/renderer_choice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling in the GL headers

bool LooksSoftware(std::string name) {
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}
}  // namespace

bool HasGpuDeviceNode(const std::filesystem::path& dev) {
    std::error_code ec;
    auto any = [&](const std::filesystem::path& folder, auto&& matches) {
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (matches(it->path().filename().string())) return true;
        return false;
    };
    auto starts = [](const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; };
    return any(dev / "dri",
               [&](const std::string& n) { return starts(n, "card") || starts(n, "renderD"); }) ||
           any(dev, [&](const std::string& n) {
               return starts(n, "nvidia") && n.size() > 6 && std::isdigit(static_cast<unsigned char>(n[6]));
           });
}

std::string ProbeOpenGlRenderer() {
    // Mesa's software rasteriser would start a thread per core for this one question and keep
    // them for the life of the process; the probe needs none.
    const bool ownThreadSetting = !std::getenv("LP_NUM_THREADS");
    // Set before the context exists so that the driver can see it, and removed again on both ways
    // out. A value the user set is left alone.
    if (ownThreadSetting) setenv("LP_NUM_THREADS", "0", 0);
    SDL_Window* probe = SDL_CreateWindow("probe", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) {
        if (ownThreadSetting) unsetenv("LP_NUM_THREADS");
        return {};
    }
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        // glGetString needs a current context, which SDL_GL_CreateContext provides. The text is
        // copied because it belongs to OpenGL and the context is deleted next.
        if (const unsigned char* text = getString ? getString(kGlRenderer) : nullptr)
            name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    if (ownThreadSetting) unsetenv("LP_NUM_THREADS");
    return name;
}

RendererDecision ChooseRenderer(RendererKind asked) {
    if (asked == RendererKind::Software) return {true, "asked for"};
    if (asked == RendererKind::Accelerated) return {false, "asked for"};
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") return {true, "video driver " + driver + " has no GPU"};
    // Asking OpenGL loads its driver: for a software rasteriser some 57 MiB and 60 ms, kept for the
    // life of the process. Without a GPU device there is nothing to ask.
    if (!HasGpuDeviceNode()) return {true, "no GPU device node"};
    const std::string gl = ProbeOpenGlRenderer();
    if (gl.empty()) return {true, "no OpenGL"};
    if (LooksSoftware(gl)) return {true, "OpenGL is a software rasteriser (" + gl + ")"};
    return {false, "OpenGL on " + gl};
}

}  // namespace engine
