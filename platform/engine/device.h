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
    Rect safeArea{0, 0, 1080, 1920};
    int refreshRate = 60;
    float dpi = 160;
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
}  // namespace Screen

}  // namespace engine
