/*
 * Turns SDL events into state that lasts between frames and copies it into a FrameInput once per
 * frame. Handle takes one event at a time and only updates members; Fill then reports them, so a
 * frame's events must all be handled before Fill runs. Mouse position, held keys and buttons
 * persist until another event changes them, while key presses and wheel movement are used up by
 * Fill.
 */
#include "backends/sdl/sdl_input.h"

#include <algorithm>

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the phone's back button, where SDL reports one
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_1:
        case SDLK_KP_1:
            return KeyCode::Alpha1;
        case SDLK_2:
        case SDLK_KP_2:
            return KeyCode::Alpha2;
        case SDLK_3:
        case SDLK_KP_3:
            return KeyCode::Alpha3;
        case SDLK_4:
        case SDLK_KP_4:
            return KeyCode::Alpha4;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_HOME:
            return KeyCode::Home;
        default:
            return KeyCode::None;
    }
}

namespace {
/// SDL buttons → engine buttons: left 0, right 1, middle 2.
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            if (event.window.event == SDL_WINDOWEVENT_ENTER) inWindow_ = true;
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) inWindow_ = false;
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
            // Either event ends the minimised state. Lost focus is tracked apart, so a restored
            // window still counts as paused until it gains focus too.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                minimised_ = false;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusLost_ = false;
            break;
        case SDL_MOUSEMOTION:
            mouseX_ = static_cast<float>(event.motion.x);
            mouseY_ = static_cast<float>(event.motion.y);
            inWindow_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseX_ = static_cast<float>(event.button.x);
            mouseY_ = static_cast<float>(event.button.y);
            // Other buttons give -1, which must not index the three-element array; the pointer
            // position above is updated all the same.
            if (int b = ButtonIndex(event.button.button); b >= 0)
                buttons_[b] = event.type == SDL_MOUSEBUTTONDOWN;
            break;
        case SDL_MOUSEWHEEL: {
#if SDL_VERSION_ATLEAST(2, 0, 18)
            float lines = event.wheel.preciseY;  // a touchpad scrolls by fractions of a line
#else
            float lines = static_cast<float>(event.wheel.y);
#endif
            // SDL reports a flipped wheel with its sign reversed; negating it keeps positive as
            // up.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) lines = -lines;
            // Several wheel events can arrive in one frame, so they add up: 0.25 and then 0.5 give
            // 0.75.
            wheel_ += lines;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = KeyFromSdl(event.key.keysym.sym);
            if (key == KeyCode::None) break;
            const bool down = event.type == SDL_KEYDOWN;
            // Auto-repeat sends more key-downs while a key is held, and only the first is a press.
            // A tap that starts and ends between two Fills is still reported here, though held_ is
            // already false again.
            if (down && !event.key.repeat) pressed_.push_back(key);
            held_[static_cast<int>(key)] = down;
            break;
        }
        default:
            break;
    }
}

void SdlInput::SetScriptedPointer(Vec2 viewportPoint, bool pressed) {
    scripted_ = true;
    scriptedPoint_ = viewportPoint;
    scriptedPressed_ = pressed;
}

void SdlInput::Fill(FrameInput& input, const PixelRect& viewport, float pixelScale) {
    // Handle keeps tracking the mouse meanwhile, so its current state is back as soon as the
    // script lets go.
    if (scripted_) {
        input.pointer = scriptedPoint_;
        input.pointerInside = true;
        input.buttons[0] = scriptedPressed_;
        input.buttons[1] = input.buttons[2] = false;
    } else {
        ViewportPoint p = WindowToViewport(mouseX_, mouseY_, pixelScale, viewport);
        input.pointer = p.position;
        // Both tests are needed: over the letterbox bars the mouse is in the window but outside
        // the viewport.
        input.pointerInside = inWindow_ && p.inside;
        std::copy(std::begin(buttons_), std::end(buttons_), std::begin(input.buttons));
    }
    std::copy(std::begin(held_), std::end(held_), std::begin(input.keysHeld));
    input.keysPressed = std::move(pressed_);
    // A moved-from vector has unspecified contents; clearing it keeps old presses out of the next
    // frame.
    pressed_.clear();
    input.wheelDelta = wheel_;
    wheel_ = 0;
    // Nothing resets quit_, so the request is repeated on each later frame.
    input.quitRequested = quit_;
    input.applicationPaused = minimised_ || focusLost_;
}

}  // namespace engine
