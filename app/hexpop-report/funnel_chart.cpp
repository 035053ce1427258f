/*
 * Draws the level counts as one SVG text. The number of levels sets the slot width and so the
 * picture's width, while the highest count sets the rounded axis top that the vertical scale
 * divides by. Grid lines come first, then a pair of bars per level in map order, then the base
 * line, because SVG paints later elements over earlier ones.
 */
#include "app/hexpop-report/funnel_chart.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace hexpop::report {

namespace {
constexpr double kLeft = 70, kRight = 20, kTop = 60, kBottom = 50, kPlotHeight = 360, kMinPlotWidth = 300;
constexpr const char* kStartColour = "#7fb3e6";
constexpr const char* kWinColour = "#3c9a50";

/// A round top for the axis: 1, 2 or 5 times a power of ten, at least `value`.
long NiceCeiling(long value) {
    // Zero and below give 1, so an empty chart still has a top the scale can divide by.
    if (value <= 1) return 1;
    long step = 1;
    while (step * 10 <= value) step *= 10;
    // `step` is now the largest power of ten not above `value`. For 37 it is 10, and of 10, 20 and
    // 50 the first that reaches 37 is 50; for 1000 it is 1000 itself.
    for (long m : {1L, 2L, 5L, 10L})
        if (m * step >= value) return m * step;
    return 10 * step;
}

// One decimal in fixed notation, so a wide chart's coordinates never turn into exponent form: 1690
// becomes "1690.0".
std::string Number(double v) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << v;
    return out.str();
}
}  // namespace

std::string FunnelSvg(const std::map<int, LevelCounts>& levels) {
    // At least 1, so that no levels at all still divides cleanly below.
    const double count = std::max<std::size_t>(levels.size(), 1);
    // The bars share 1600 units within limits: 20 levels get 36 each, 100 get 16, and 1000 get 3,
    // which widens the plot to 3000.
    const double slot = std::clamp(1600.0 / count, 3.0, 36.0);
    const double width = kLeft + kRight + std::max(slot * count, kMinPlotWidth);
    const double height = kTop + kPlotHeight + kBottom;
    long most = 0;
    for (const auto& [level, counts] : levels) most = std::max({most, counts.starts, counts.wins});
    const long top = NiceCeiling(most);
    // SVG's y grows downwards, so zero lies at 420, the plot's bottom, and `top` at 60.
    auto y = [&](long value) { return kTop + kPlotHeight * (1.0 - static_cast<double>(value) / top); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Number(width) << "\" height=\""
        << Number(height) << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << kLeft
        << "\" y=\"24\" font-size=\"16\" font-weight=\"bold\">Starts and wins per level</text>\n"
        << "<rect x=\"" << kLeft << "\" y=\"34\" width=\"12\" height=\"12\" fill=\"" << kStartColour << "\"/>"
        << "<text x=\"" << kLeft + 16 << "\" y=\"44\">starts</text>"
        << "<rect x=\"" << kLeft + 70 << "\" y=\"34\" width=\"12\" height=\"12\" fill=\"" << kWinColour
        << "\"/>"
        << "<text x=\"" << kLeft + 86 << "\" y=\"44\">wins</text>\n";
    // A top of 1 or 2 gets that many steps, so no label repeats or needs a fraction; a top of 50
    // gets 0, 10, 20 and so on.
    const long ticks = std::min(5L, top);  // the top is 1, 2 or 5 times ten to a power: they divide it
    for (long tick = 0; tick <= ticks; ++tick) {
        const long value = top * tick / ticks;
        const double ty = y(value);
        svg << "<line x1=\"" << kLeft << "\" y1=\"" << Number(ty) << "\" x2=\"" << Number(width - kRight)
            << "\" y2=\"" << Number(ty) << "\" stroke=\"#ddd\"/><text x=\"" << kLeft - 6 << "\" y=\""
            << Number(ty + 4) << "\" text-anchor=\"end\">" << value << "</text>\n";
    }
    // A level number under every pair that has room for one.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil(40 / slot)));
    // Each bar takes 0.4 of the slot, from 0.1 to 0.5 and from 0.5 to 0.9, which leaves a gap of
    // 0.2 between pairs.
    const double bar = slot * 0.4;
    int index = 0;
    for (const auto& [level, counts] : levels) {
        const double x = kLeft + slot * index;
        // 2 wins of 3 starts give 67. A level with wins but no start in the log shows 0 instead of
        // dividing by zero.
        const long rate = counts.starts > 0 ? std::lround(100.0 * counts.wins / counts.starts) : 0;
        svg << "<g><title>Level " << level << ": " << counts.starts << " starts, " << counts.wins << " wins ("
            << rate << "%)</title>"
            << "<rect x=\"" << Number(x + slot * 0.1) << "\" y=\"" << Number(y(counts.starts))
            << "\" width=\"" << Number(bar) << "\" height=\"" << Number(kTop + kPlotHeight - y(counts.starts))
            << "\" fill=\"" << kStartColour << "\"/>"
            << "<rect x=\"" << Number(x + slot * 0.5) << "\" y=\"" << Number(y(counts.wins)) << "\" width=\""
            << Number(bar) << "\" height=\"" << Number(kTop + kPlotHeight - y(counts.wins)) << "\" fill=\""
            << kWinColour << "\"/></g>\n";
        // Counted by position, not by level number, so gaps in the levels do not upset the
        // spacing. A slot of 16 labels every third pair.
        if (index % labelEvery == 0)
            svg << "<text x=\"" << Number(x + slot / 2) << "\" y=\"" << Number(kTop + kPlotHeight + 16)
                << "\" text-anchor=\"middle\">" << level << "</text>\n";
        ++index;
    }
    svg << "<line x1=\"" << kLeft << "\" y1=\"" << Number(kTop + kPlotHeight) << "\" x2=\""
        << Number(width - kRight) << "\" y2=\"" << Number(kTop + kPlotHeight) << "\" stroke=\"#444\"/>\n"
        << "<text x=\"" << Number(kLeft + (width - kLeft - kRight) / 2) << "\" y=\"" << Number(height - 10)
        << "\" text-anchor=\"middle\">level</text>\n"
        << "</svg>\n";
    return svg.str();
}

}  // namespace hexpop::report
