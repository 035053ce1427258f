#pragma once
// Frame time. Game logic reads time only from here, so a virtual clock makes every run repeatable.

#include "platform/engine/event.h"

namespace engine {

struct TimeState {
    float deltaTime = 0;          ///< scaled seconds of this frame
    float unscaledDeltaTime = 0;  ///< real seconds of this frame
    double time = 0;              ///< scaled seconds since start
    double unscaledTime = 0;      ///< real seconds since start
    float timeScale = 1;
    long frameCount = 0;
    int targetFrameRate = 60;
    float maximumDeltaTime = 1.f / 3;  ///< a longer pause (a debugger, a hiccup) counts as this much
};

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float time();
float unscaledTime();
double timeAsDouble();
float timeScale();
void set_timeScale(float scale);
long frameCount();
float realtimeSinceStartup();
}  // namespace Time

namespace Application {
int targetFrameRate();
void set_targetFrameRate(int fps);
/// Ends the frame loop after the current frame.
void Quit();
/// The game runs in the background (window minimised or unfocused).
bool isPaused();
/// Raised with true when the game goes to the background and false when it comes back, once per
/// change, before that frame's updates.
Event<bool>& pauseChanged();
}  // namespace Application

}  // namespace engine
