#pragma once
// SDL events → the engine's FrameInput: the mouse acts as a touch (left button = button 0), keys
// the game knows and the wheel are reported, a window close asks the game to quit, and a minimised or
// unfocused window pauses the application.

#include <SDL.h>

#include <vector>

#include "backends/sdl/letterbox.h"
#include "platform/engine/input.h"

namespace engine {

/// The engine key for an SDL key, KeyCode::None for keys the game does not use.
KeyCode KeyFromSdl(SDL_Keycode key);

class SdlInput {
  public:
    /// Takes in one event.
    void Handle(const SDL_Event& event);
    /// This frame's input for a viewport inside the drawable (`pixelScale` drawable pixels per window
    /// coordinate); the key presses are handed over once.
    void Fill(FrameInput& input, const PixelRect& viewport, float pixelScale);
    /// Keys that went down since the last Fill (the backend acts on F11 itself).
    const std::vector<KeyCode>& pressed() const { return pressed_; }
    /// From now on the pointer is this point (viewport pixels, origin bottom left) instead of the
    /// mouse: a shots script drives the game through the same input path as a hand.
    void SetScriptedPointer(Vec2 viewportPoint, bool pressed);
    /// The mouse is the pointer again (the script let go).
    void EndScriptedPointer() { scripted_ = false; }

  private:
    float mouseX_ = 0, mouseY_ = 0;  // window coordinates
    bool inWindow_ = false;
    bool buttons_[3] = {false, false, false};
    bool held_[static_cast<int>(KeyCode::Count)] = {};
    std::vector<KeyCode> pressed_;
    float wheel_ = 0;  // lines since the last Fill, positive = up
    bool quit_ = false;
    bool minimised_ = false, focusLost_ = false;
    bool scripted_ = false;
    Vec2 scriptedPoint_;
    bool scriptedPressed_ = false;
};

}  // namespace engine
