#pragma once
// Facts about the device and screen. Backends set the real values; tests set whatever they need.

#include <string>

#include "platform/engine/math.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

struct DeviceInfo {
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string systemLanguage = "English";  ///< "Vietnamese", "English", …
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int screenWidth = 1080, screenHeight = 1920;  ///< viewport pixels
    /// The whole drawable (pixels) and where the viewport sits in it: a window of another shape
    /// than the canvas's has bars beside or above the viewport (RenderList::letterbox draws there).
    int windowWidth = 1080, windowHeight = 1920;
    int viewportX = 0, viewportY = 0;
    Rect safeArea{0, 0, 1080, 1920};
    int refreshRate = 60;
    float dpi = 160;
    /// The game asks the desktop not to blank the screen or start its screensaver.
    bool keepScreenAwake = false;
    /// 0: present as soon as a frame is drawn; 1: wait for the display's vertical blank.
    int vSyncCount = 0;
    /// The window covers the whole display (a desktop backend switches it next frame).
    bool fullScreen = false;
};

namespace Application {
NetworkReachability internetReachability();
std::string systemLanguage();
RuntimePlatform platform();
}  // namespace Application

namespace Screen {
int width();
int height();
Rect safeArea();
int refreshRate();
float dpi();
bool keepScreenAwake();
/// Keeps the screen on for as long as the switch is set (the backend applies it next frame).
void set_keepScreenAwake(bool awake);
/// Whether the window covers the whole display, as asked (the backend applies it next frame; the
/// game keeps its letterboxed canvas in either mode).
bool fullScreen();
void set_fullScreen(bool full);
}  // namespace Screen

namespace QualitySettings {
int vSyncCount();
/// 0 switches vertical sync off, 1 or more on (applied by the backend next frame).
void set_vSyncCount(int count);
}  // namespace QualitySettings

}  // namespace engine
