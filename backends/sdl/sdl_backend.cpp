#include "backends/sdl/sdl_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "backends/sdl/library_allocations.h"
#include "backends/sdl/render_list_hash.h"
#include "backends/sdl/renderer_choice.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {

namespace {
constexpr std::size_t kMaxSamples = 1 << 16;  // frame times kept for the statistics
}

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)) {
    {
        IgnoreLibraryAllocations systemLibraries;  // window system, OpenGL probe, sound server
        audio_ = std::make_unique<SdlAudioDevice>(options_.audio);
        if (!OpenWindow()) return;
    }
    // Without a GPU the game draws into the window surface itself, which keeps its pixels from
    // one frame to the next: it repaints and sends to the screen only what changed.
    if (DrawsIntoSurface())
        surfaceDrawer_ =
            std::make_unique<SurfaceRenderer>(options_.regularFont, options_.boldFont, options_.displayFont);
    else
        drawer_ = std::make_unique<SdlRenderer>(renderer_, options_.regularFont, options_.boldFont,
                                                options_.displayFont);
    Debug::Log("sdl: video driver " + std::string(SDL_GetCurrentVideoDriver()) + ", renderer " +
               rendererName() + " (" + rendererReason_ + ")" +
               (surfaceDrawer_ ? ", repainting what changed" : ""));
    UpdateViewport();
    lastBegin_ = std::chrono::steady_clock::now();
}

bool SdlBackend::OpenWindow() {
    // A screenshot needs no screen: without a display to talk to, draw into memory.
    const bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    if (!options_.screenshotPath.empty() && noDisplay && !std::getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("sdl: cannot start video: ") + SDL_GetError() +
                        " (no display? try xvfb-run, or SDL_VIDEODRIVER=offscreen)");
        return false;
    }
    sdlStarted_ = true;
    const int w = std::clamp(options_.windowWidth, 64, 16384),
              h = std::clamp(options_.windowHeight, 64, 16384);
    title_ = options_.title;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Debug::LogError(std::string("sdl: cannot open a window: ") + SDL_GetError());
        return false;
    }
    return CreateRenderer();
}

SdlBackend::~SdlBackend() {
    drawer_.reset();  // its textures belong to the renderer
    surfaceDrawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    audio_.reset();
    SDL_Quit();
}

bool SdlBackend::CreateRenderer() {
    RendererDecision choice = ChooseRenderer(options_.renderer);
    if (choice.software) {
        // Present the software picture straight through the window system, not through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) {
            Debug::LogWarning(std::string("sdl: no GPU renderer (") + SDL_GetError() + "); using software");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer_) {
        Debug::LogError(std::string("sdl: cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    rendererReason_ = choice.reason;
    return true;
}

bool SdlBackend::DrawsIntoSurface() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           SurfaceRenderer::CanDrawInto(SDL_GetWindowSurface(window_));
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "none";
    return info.name;
}

void SdlBackend::UpdateViewport() {
    int drawW = 0, drawH = 0, winW = 0, winH = 0;
    SDL_GetRendererOutputSize(renderer_, &drawW, &drawH);
    SDL_GetWindowSize(window_, &winW, &winH);
    pixelScale_ = winW > 0 ? static_cast<float>(drawW) / winW : 1;
    PixelRect viewport = FitCanvas(drawW, drawH);
    if (viewport == viewport_ && frame_ > 0) return;
    viewport_ = viewport;
    dirty_ = true;
    if (!Engine::HasCurrent()) return;
    DeviceInfo& device = Engine::Current().device();
    device.screenWidth = viewport.w;
    device.screenHeight = viewport.h;
    device.windowWidth = drawW;
    device.windowHeight = drawH;
    device.viewportX = viewport.x;
    device.viewportY = viewport.y;
    device.safeArea = {0, 0, static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        device.refreshRate = mode.refresh_rate;
    float dpi = 0;
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) device.dpi = dpi * pixelScale_;
}

void SdlBackend::ApplyScreenSwitches() {
    if (!Engine::HasCurrent()) return;
    const DeviceInfo& device = Engine::Current().device();
    const int awake = device.keepScreenAwake ? 1 : 0;
    if (awake != appliedAwake_) {
        // SDL keeps the screensaver off while a window is open unless told otherwise.
        if (awake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
        appliedAwake_ = awake;
    }
    const int vsync = device.vSyncCount > 0 ? 1 : 0;
    if (vsync != appliedVSync_) {
        // The own rasteriser writes into the window surface, which has no vertical sync to switch.
        if (drawer_ && SDL_RenderSetVSync(renderer_, vsync) != 0)
            Debug::LogWarning(std::string("sdl: cannot switch vertical sync: ") + SDL_GetError());
        appliedVSync_ = vsync;
    }
    const int full = device.fullScreen ? 1 : 0;
    if (full != appliedFull_) {
        SetFullscreen(full != 0);
        appliedFull_ = full;
    }
}

void SdlBackend::RaiseWindow() {
    if (!window_) return;
    // Restoring a window that is not minimized would undo the player's maximized size.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlBackend::SetTitle(const std::string& title) {
    if (!window_ || title == title_) return;
    title_ = title;
    IgnoreLibraryAllocations x11;  // X11 keeps a small buffer for the window's text properties
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlBackend::ToggleFullscreen() {
    // Through the switch, so the game's settings see the mode F11 chose.
    if (!Engine::HasCurrent()) return;
    DeviceInfo& device = Engine::Current().device();
    device.fullScreen = !device.fullScreen;
}

void SdlBackend::SetFullscreen(bool full) {
    const bool now = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (now == full) return;
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Debug::LogWarning(std::string("sdl: cannot switch full screen: ") + SDL_GetError());
    // The drawable changes size: the viewport is fitted again, so the canvas keeps its letterbox.
    dirty_ = true;
}

float SdlBackend::BeginFrame(FrameInput& input) {
    if (!ok()) {
        input.quitRequested = true;
        return 0;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        input_.Handle(event);
        if (event.type == SDL_WINDOWEVENT) dirty_ = true;
    }
    for (KeyCode key : input_.pressed())
        if (key == KeyCode::F11) ToggleFullscreen();
    if (frame_ == 0 || dirty_) UpdateViewport();  // on frame 0 the engine exists: hand it the viewport
    ApplyScreenSwitches();
    input_.Fill(input, viewport_, pixelScale_);
    ++frame_;

    const auto now = std::chrono::steady_clock::now();
    const float elapsed = std::chrono::duration<float>(now - lastBegin_).count();
    lastBegin_ = now;
    // A screenshot run steps a fixed frame like the headless backend, so frame N shows the same
    // moment however fast the machine draws.
    const int fps = Engine::HasCurrent() ? Engine::Current().time().targetFrameRate : 60;
    if (!options_.screenshotPath.empty()) return 1.f / static_cast<float>(fps > 0 ? fps : 60);
    return frame_ == 1 ? 0.f : elapsed;
}

void SdlBackend::Present(const RenderList& list) {
    if (!ok() || finished_) return;  // after the screenshot a script may still be winding down: draw nothing
    const bool shotFrame =
        !options_.screenshotPath.empty() && frame_ >= std::max(options_.screenshotFrame, 1);
    const auto start = std::chrono::steady_clock::now();
    bool drawn = false;
    if (surfaceDrawer_) {
        // The damage tracker compares the frames command by command: nothing changed, nothing sent.
        // An unchanged list is caught by its fingerprint first, which costs far less than placing
        // every command and text box again to find nothing to repaint.
        const std::uint64_t hash = HashRenderList(list);
        const bool same = hashed_ && hash == lastHash_ && !dirty_ && options_.skipUnchanged && !shotFrame;
        lastHash_ = hash;
        hashed_ = true;
        if (dirty_ || !options_.skipUnchanged)
            surfaceDrawer_->ForgetTarget();  // a window event may have spoiled it
        const std::vector<SDL_Rect> changed =
            same ? std::vector<SDL_Rect>{}
                 : surfaceDrawer_->Draw(list, viewport_, SDL_GetWindowSurface(window_));
        if (shotFrame) screenshotSaved_ = SaveScreenshot();
        if (!changed.empty()) {
            SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
            for (const SDL_Rect& r : changed) changedPixels_ += static_cast<double>(r.w) * r.h;
            drawn = true;
        }
    } else {
        const std::uint64_t hash = HashRenderList(list);
        if (dirty_ || !hashed_ || hash != lastHash_ || shotFrame || !options_.skipUnchanged) {
            drawer_->Draw(list, viewport_);
            if (shotFrame) screenshotSaved_ = SaveScreenshot();
            SDL_RenderPresent(renderer_);
            changedPixels_ += static_cast<double>(viewport_.w) * viewport_.h;
            lastHash_ = hash;
            hashed_ = true;
            drawn = true;
        }
    }
    dirty_ = false;
    if (drawn) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (drawMillis_.size() < kMaxSamples) drawMillis_.push_back(ms);
        ++framesDrawn_;
    } else {
        ++framesSkipped_;
    }
    if (shotFrame) {
        finished_ = true;
        return;
    }
    if (!options_.screenshotPath.empty()) return;  // screenshot runs go as fast as they can
    const int fps = Engine::HasCurrent() ? Engine::Current().time().targetFrameRate : 60;
    std::this_thread::sleep_until(pacer_.Next(std::chrono::steady_clock::now(), fps));
}

bool SdlBackend::SaveScreenshot() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        Debug::LogError(std::string("sdl: screenshot: ") + SDL_GetError());
        return false;
    }
    SDL_RenderSetViewport(renderer_, nullptr);  // read the whole window, bars included
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The window has no alpha: make the picture opaque whatever the read left there.
        auto* bytes = static_cast<std::uint8_t*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bytes[y * shot->pitch + x * 4 + 3] = 255;
        ok = IMG_SavePNG(shot, options_.screenshotPath.c_str()) == 0;
        if (!ok)
            Debug::LogError("sdl: cannot write " + options_.screenshotPath.string() + ": " + IMG_GetError());
    } else {
        Debug::LogError(std::string("sdl: cannot read the frame back: ") + SDL_GetError());
    }
    SDL_FreeSurface(shot);
    if (ok)
        Debug::Log("sdl: saved " + options_.screenshotPath.string() + " (" + std::to_string(w) + "x" +
                   std::to_string(h) + ", frame " + std::to_string(frame_) + ")");
    return ok;
}

}  // namespace engine
