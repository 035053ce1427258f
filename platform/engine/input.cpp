/*
 * Turns each raw FrameInput into current and previous button states, key states and one touch that
 * mirrors button 0. Pressed and released edges compare the last two Apply calls, so Apply has to
 * run once per frame, before the Input functions are read.
 */
#include "platform/engine/input.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine {

void InputState::Apply(const FrameInput& frame) {
    prevMouse_ = mouse_;
    for (int i = 0; i < 3; ++i) prevHeld_[i] = held_[i];
    // Outside the viewport the position freezes, unless button 0 is held, so a drag can continue
    // past the edge.
    if (frame.pointerInside || frame.buttons[0]) mouse_ = frame.pointer;
    for (int i = 0; i < 3; ++i) held_[i] = frame.buttons[i];
    keysDown_ = frame.keysPressed;
    std::copy(std::begin(frame.keysHeld), std::end(frame.keysHeld), std::begin(keysHeld_));
    wheel_ = frame.wheelDelta;

    touches_.clear();
    // The previous state keeps the touch for one more frame after release, so Ended can be seen
    // before the list empties.
    if (held_[0] || prevHeld_[0]) {
        Touch t;
        t.position = mouse_;
        if (held_[0] && !prevHeld_[0])
            t.phase = TouchPhase::Began;
        else if (!held_[0])
            t.phase = TouchPhase::Ended;
        else
            t.phase = (mouse_ == prevMouse_) ? TouchPhase::Stationary : TouchPhase::Moved;
        touches_.push_back(t);
    }
}

bool InputState::keyDown(KeyCode k) const {
    return std::find(keysDown_.begin(), keysDown_.end(), k) != keysDown_.end();
}

namespace Input {
Vec2 mousePosition() { return Engine::Current().input().mousePosition(); }
bool GetMouseButton(int b) { return Engine::Current().input().button(b); }
bool GetMouseButtonDown(int b) { return Engine::Current().input().buttonDown(b); }
bool GetMouseButtonUp(int b) { return Engine::Current().input().buttonUp(b); }
int touchCount() { return static_cast<int>(Engine::Current().input().touches().size()); }
// A bad index yields a default Touch whose phase is Began, so check touchCount() first.
Touch GetTouch(int index) {
    auto& t = Engine::Current().input().touches();
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
bool GetKeyDown(KeyCode key) { return Engine::Current().input().keyDown(key); }
bool GetKey(KeyCode key) { return Engine::Current().input().key(key); }
float wheelDelta() { return Engine::Current().input().wheelDelta(); }
}  // namespace Input

}  // namespace engine
