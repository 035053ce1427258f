#pragma once
// The SDL2 window backend: a resizable, high-DPI aware window with the 9:16 game viewport
// letterboxed into it, a renderer for the render list, mouse-as-touch input, SDL_mixer audio and
// frame pacing that sleeps through frames whose picture did not change.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/frame_pacer.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_input.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/surface_renderer.h"
#include "platform/engine/backend.h"

namespace engine {

enum class RendererKind {
    Auto,         ///< software when there is no GPU (Xvfb, offscreen, a software OpenGL), else accelerated
    Software,     ///< SDL's software renderer
    Accelerated,  ///< SDL's default GPU renderer
};

struct SdlBackendOptions {
    int windowWidth = 540, windowHeight = 960;
    std::string title = "Hexpop";
    RendererKind renderer = RendererKind::Auto;
    std::filesystem::path regularFont, boldFont;  ///< empty: texts of that face are not drawn
    std::filesystem::path displayFont;            ///< headings and big numbers; empty: drawn bold
    bool audio = true;                            ///< false: a silent mixer, no sound device opened
    bool skipUnchanged = true;                    ///< false: draw every frame (to measure what drawing costs)
    std::filesystem::path screenshotPath;         ///< set: save frame `screenshotFrame` as PNG, then finish
    int screenshotFrame = 1;
};

class SdlBackend final : public Backend {
  public:
    explicit SdlBackend(SdlBackendOptions options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    /// False when SDL, the window or the renderer could not start (the reason was logged).
    bool ok() const { return drawer_ || surfaceDrawer_; }

    float BeginFrame(FrameInput& input) override;
    bool wantsRenderList() const override { return true; }
    void Present(const RenderList& list) override;
    AudioDevice& audio() override { return *audio_; }

    /// The window's title (set only when it changed).
    void SetTitle(const std::string& title);
    /// Brings the window in front of the others (and back from the task bar).
    void RaiseWindow();
    /// The pointer follows a script from now on instead of the mouse (see SdlInput).
    void SetScriptedPointer(Vec2 viewportPoint, bool pressed) {
        input_.SetScriptedPointer(viewportPoint, pressed);
    }
    void EndScriptedPointer() { input_.EndScriptedPointer(); }

    /// True once the screenshot frame was presented (saved or not).
    bool finished() const { return finished_; }
    bool screenshotSaved() const { return screenshotSaved_; }
    /// "software", "opengl", … as SDL names the renderer in use.
    std::string rendererName() const;
    /// Milliseconds from clear to present of every drawn frame.
    const std::vector<double>& drawMillis() const { return drawMillis_; }
    long framesDrawn() const { return framesDrawn_; }
    long framesSkipped() const { return framesSkipped_; }
    /// Forgets the frame statistics so far (a measurement of one stretch of play).
    void ResetStats() {
        drawMillis_.clear();
        framesDrawn_ = framesSkipped_ = 0;
        changedPixels_ = 0;
    }
    /// Share of the viewport's pixels repainted per drawn frame, on average (1: everything).
    double repaintedShare() const {
        const double frame = static_cast<double>(viewport_.w) * viewport_.h;
        return framesDrawn_ > 0 && frame > 0 ? changedPixels_ / framesDrawn_ / frame : 0;
    }

  private:
    bool OpenWindow();
    bool CreateRenderer();
    /// Whether the renderer is SDL's software one on a window surface the own rasteriser can fill.
    bool DrawsIntoSurface() const;
    void UpdateViewport();
    /// F11: flips the game's window-mode switch (applied with the other switches).
    void ToggleFullscreen();
    void SetFullscreen(bool full);
    bool SaveScreenshot();
    /// Hands the game's screen switches (keep awake, vertical sync, full screen) to SDL when they changed.
    void ApplyScreenSwitches();

    SdlBackendOptions options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<SurfaceRenderer>
        surfaceDrawer_;  // instead of drawer_ when drawing into the window surface
    std::string rendererReason_;
    std::unique_ptr<SdlAudioDevice> audio_;
    SdlInput input_;
    FramePacer pacer_;
    PixelRect viewport_;
    float pixelScale_ = 1;
    bool dirty_ = true;  // a window event may have spoiled the picture on screen
    int appliedAwake_ = -1, appliedVSync_ = -1, appliedFull_ = -1;  // -1: not handed to SDL yet
    bool hashed_ = false;
    std::uint64_t lastHash_ = 0;
    long frame_ = 0;
    std::chrono::steady_clock::time_point lastBegin_{};
    std::string title_;
    bool finished_ = false, screenshotSaved_ = false;
    long framesDrawn_ = 0, framesSkipped_ = 0;
    double changedPixels_ = 0;
    std::vector<double> drawMillis_;
};

}  // namespace engine
