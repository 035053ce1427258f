// The hh:mm:ss text of a countdown (kept apart from the routine so it has no engine dependency).

#include <cmath>
#include <cstdio>

#include "model/countdown.h"

namespace hexpop {

std::string FormatCountdown(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    long long total = seconds >= 9e18 ? 0 : static_cast<long long>(std::floor(seconds));
    int h = static_cast<int>(total / 3600 % 24), m = static_cast<int>(total / 60 % 60),
        s = static_cast<int>(total % 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    return text;
}

}  // namespace hexpop
