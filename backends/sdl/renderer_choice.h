#pragma once
// Which SDL renderer to use. Presenting through OpenGL on a software rasteriser (Xvfb's llvmpipe)
// costs several times the CPU of SDL's own software renderer, so without a GPU we take the latter.

#include <filesystem>
#include <string>

#include "backends/sdl/sdl_backend.h"

namespace engine {

struct RendererDecision {
    bool software = false;
    std::string reason;  ///< for the start-up log line
};

/// True when `dev` holds a GPU's device node (dri/card*, dri/renderD*, nvidia0…). Without one any
/// OpenGL would be a software rasteriser, so there is no need to load it to ask.
bool HasGpuDeviceNode(const std::filesystem::path& dev = "/dev");

/// Resolves Auto for the running video driver; Software and Accelerated are kept as asked.
RendererDecision ChooseRenderer(RendererKind asked);

/// The OpenGL renderer string of a throw-away context ("llvmpipe (LLVM 15.0.6, 256 bits)"), or
/// empty when OpenGL is not available.
std::string ProbeOpenGlRenderer();

}  // namespace engine
