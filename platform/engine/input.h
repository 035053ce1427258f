#pragma once
// Pointer and key input. A backend reports the raw state once per frame (FrameInput); Input
// derives the pressed/released edges and the touch phases from it. Positions are screen pixels of
// the game viewport with the origin at the bottom left, y up.

#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Escape,
    Space,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    F11,
    Return,
    Backspace,
    PageUp,
    PageDown,
    Home,
    Count
};

/// Raw state a backend fills each frame.
struct FrameInput {
    bool pointerInside = false;  ///< the pointer is over the viewport
    Vec2 pointer;                ///< screen pixels, origin bottom left
    bool buttons[3] = {false, false, false};
    std::vector<KeyCode> keysPressed;  ///< keys that went down since the last frame
    bool keysHeld[static_cast<int>(KeyCode::Count)] = {};
    float wheelDelta = 0;  ///< wheel or touchpad lines scrolled since the last frame, positive = up
    bool quitRequested = false;
    /// The window is minimised or lost the keyboard focus: the game runs in the background.
    bool applicationPaused = false;
};

namespace Input {
Vec2 mousePosition();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
/// The mouse doubles as touch 0 (began / moved / stationary / ended).
int touchCount();
Touch GetTouch(int index);
bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
/// Wheel lines scrolled this frame, positive = up.
float wheelDelta();
}  // namespace Input

/// Input state of one engine; Input:: reads the current engine's.
class InputState {
  public:
    void Apply(const FrameInput& frame);
    Vec2 mousePosition() const { return mouse_; }
    bool button(int b) const { return b >= 0 && b < 3 && held_[b]; }
    bool buttonDown(int b) const { return b >= 0 && b < 3 && held_[b] && !prevHeld_[b]; }
    bool buttonUp(int b) const { return b >= 0 && b < 3 && !held_[b] && prevHeld_[b]; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool keyDown(KeyCode k) const;
    bool key(KeyCode k) const { return keysHeld_[static_cast<int>(k)]; }
    /// Wheel lines scrolled this frame, positive = up.
    float wheelDelta() const { return wheel_; }

  private:
    Vec2 mouse_;
    Vec2 prevMouse_;
    bool held_[3] = {};
    bool prevHeld_[3] = {};
    std::vector<Touch> touches_;
    std::vector<KeyCode> keysDown_;
    bool keysHeld_[static_cast<int>(KeyCode::Count)] = {};
    float wheel_ = 0;
};

}  // namespace engine
