/*
 * Turns a calibration table into five SVG charts and a Markdown table of measures per stage.
 * WriteCharts has each chart function build its picture as a string, then saves it and, where
 * rsvg-convert is found, makes a PNG from the saved file. A Chart writes its frame and grid on
 * construction, takes the series in the order they are to be painted, and is closed by Finish.
 * MapRecords feeds both the table-based charts and MeasuresTable, so they see the same levels.
 */
#include "app/levelgen/charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "content/difficulty_curve.h"
#include "content/level_plan.h"

namespace levelgen {

namespace {

using hexpop::content::CalibrationTable;
using hexpop::content::LevelRecord;
namespace fs = std::filesystem;

constexpr int kLevels = hexpop::content::kMapLevels;
// Pixels. With the default height and left margin the plot area is 1120 wide (1200 - 60 - 20) and
// 280 high (360 - 40 - 40).
constexpr double kLeft = 60, kRight = 20, kTop = 40, kBottom = 40, kWidth = 1200, kHeight = 360;

/// A chart of map levels across and a value range up: the frame, the grid and the series.
class Chart {
  public:
    /// `left`: room for the labels at the left; `valueAxis` false leaves the values unlabelled.
    Chart(std::string title, double low, double high, std::string unit, double height = kHeight,
          double left = kLeft, bool valueAxis = true)
        : low_(low), high_(high), height_(height), left_(left) {
        // Titles, names and legend texts go into the SVG unescaped, so they must not contain '<'
        // or '&'.
        out_ << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << height_
             << "\" viewBox=\"0 0 " << kWidth << " " << height_
             << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
             << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
             << "<text x=\"" << left_ << "\" y=\"22\" font-size=\"15\" font-weight=\"bold\">" << title
             << "</text>\n";
        // Five grid lines, both ends included: a range of 0 to 1.2 gives 0, 0.3, 0.6, 0.9 and 1.2.
        for (int i = 0; valueAxis && i <= 4; ++i) {
            const double v = low_ + (high_ - low_) * i / 4;
            out_ << "<line x1=\"" << left_ << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << Y(v)
                 << "\" y2=\"" << Y(v) << "\" stroke=\"#ddd\"/>\n<text x=\"" << left_ - 6 << "\" y=\""
                 << Y(v) + 4 << "\" text-anchor=\"end\">" << Label(v) << unit << "</text>\n";
        }
        // The axis starts at level 1, so the step at 0 is drawn and labelled as 1; the next ones
        // are 100, 200 and so on.
        for (int level = 0; level <= kLevels; level += 100) {
            const double x = X(std::max(1, level));
            out_ << "<line x1=\"" << x << "\" x2=\"" << x << "\" y1=\"" << kTop << "\" y2=\""
                 << height_ - kBottom << "\" stroke=\"#eee\"/>\n<text x=\"" << x << "\" y=\""
                 << height_ - kBottom + 16 << "\" text-anchor=\"middle\">" << std::max(1, level)
                 << "</text>\n";
        }
        out_ << "<text x=\"" << (left_ + kWidth - kRight) / 2 << "\" y=\"" << height_ - 6
             << "\" text-anchor=\"middle\">level</text>\n";
    }

    // Level 1 falls on `left_` and the last level on kWidth - kRight.
    double X(double level) const { return left_ + (level - 1) / (kLevels - 1) * (kWidth - left_ - kRight); }
    // SVG's y grows downwards, so the share of the range is subtracted from the bottom edge: on a
    // 0 to 100 chart of default height, 25 gives 320 - 0.25 * 280 = 250. Values outside the range
    // are drawn on its edge. `low_` must be below `high_`, or the division fails.
    double Y(double v) const {
        const double t = (std::clamp(v, low_, high_) - low_) / (high_ - low_);
        return height_ - kBottom - t * (height_ - kTop - kBottom);
    }

    // Points are joined in the order given, so callers pass them by rising level.
    void Line(const std::vector<std::pair<double, double>>& points, const std::string& colour,
              double width = 1.5) {
        out_ << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << width
             << "\" points=\"";
        for (auto [level, v] : points) out_ << X(level) << "," << Y(v) << " ";
        out_ << "\"/>\n";
    }
    void Dots(const std::vector<std::pair<double, double>>& points, const std::string& colour,
              double r = 1.8) {
        for (auto [level, v] : points)
            out_ << "<circle cx=\"" << X(level) << "\" cy=\"" << Y(v) << "\" r=\"" << r << "\" fill=\""
                 << colour << "\" fill-opacity=\"0.7\"/>\n";
    }
    // Laid out from the right edge leftwards, walking the entries backwards so that they still
    // read in the given order. Widths are estimated at 7 pixels a byte plus 30 for the swatch and
    // gaps: "target" takes 72.
    void Legend(const std::vector<std::pair<std::string, std::string>>& entries) {
        double x = kWidth - kRight - 10;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const double w = 7.0 * it->first.size() + 30;
            x -= w;
            out_ << "<rect x=\"" << x << "\" y=\"12\" width=\"14\" height=\"10\" fill=\"" << it->second
                 << "\"/>\n<text x=\"" << x + 18 << "\" y=\"21\">" << it->first << "</text>\n";
        }
    }
    void Raw(const std::string& svg) { out_ << svg; }
    // Appends the closing tag, so call it once, after the last series.
    std::string Finish() {
        out_ << "</svg>\n";
        return out_.str();
    }

  private:
    // Whole numbers and values from 100 up get no decimals, others two: 25 gives "25", 0.3 gives
    // "0.30".
    static std::string Label(double v) {
        char text[32];
        std::snprintf(text, sizeof text, std::abs(v) >= 100 || v == std::floor(v) ? "%.0f" : "%.2f", v);
        return text;
    }

    double low_, high_, height_, left_;
    std::ostringstream out_;
};

// The pointers lead into `t.records`, so the table must outlive them and its records must not move
// meanwhile.
std::vector<const LevelRecord*> MapRecords(const CalibrationTable& t) {
    std::vector<const LevelRecord*> out;
    for (const LevelRecord& r : t.records)
        if (r.level <= kLevels) out.push_back(&r);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->level < b->level; });
    return out;
}

// A level with no player seeds counts as 0 % instead of dividing by zero; 27 wins in 40 seeds give
// 67.5.
double PlayerRate(const LevelRecord& r) { return r.playerSeeds ? 100.0 * r.playerWins / r.playerSeeds : 0; }

std::string WinRateChart(const CalibrationTable& t) {
    Chart c("Player model's win rate per level against the designed curve", 0, 100, "%");
    std::vector<std::pair<double, double>> curve, band, rates;
    for (int level = 1; level <= kLevels; ++level)
        curve.emplace_back(level, 100 * hexpop::content::TargetWinRate(level));
    for (const LevelRecord* r : MapRecords(t)) rates.emplace_back(r->level, PlayerRate(*r));
    // SVG paints in document order, so the curve drawn second stays visible over the dots.
    c.Dots(rates, "#d9534f");
    c.Line(curve, "#1f5fa8", 1.0);
    c.Legend({{"designed curve", "#1f5fa8"}, {"player model (calibration seeds)", "#d9534f"}});
    return c.Finish();
}

std::string CurveChart() {
    Chart c("The designed curve: the player model's target win rate per level", 0, 100, "%");
    std::vector<std::pair<double, double>> curve, hard;
    for (int level = 1; level <= kLevels; ++level) {
        curve.emplace_back(level, 100 * hexpop::content::TargetWinRate(level));
        if (hexpop::content::IsHardLevel(level))
            hard.emplace_back(level, 100 * hexpop::content::TargetWinRate(level));
    }
    c.Line(curve, "#1f5fa8", 0.8);
    c.Dots(hard, "#d9534f", 1.6);
    // The floor is a fixed 25 here and in the legend, not read from the curve; change them
    // together.
    c.Line({{1, 25}, {kLevels, 25}}, "#999999", 1.0);
    c.Legend({{"target", "#1f5fa8"}, {"hard levels", "#d9534f"}, {"floor 25 %", "#999999"}});
    return c.Finish();
}

std::string MovesChart(const CalibrationTable& t) {
    Chart c("Moves used ÷ move limit (median over the wins)", 0, 1.2, "");
    std::vector<std::pair<double, double>> player, bot;
    for (const LevelRecord* r : MapRecords(t)) {
        // Without a move limit there is no ratio to draw, and the division would be by zero.
        if (r->moveLimit <= 0) continue;
        // The cast keeps the fraction: 18 moves of 25 give 0.72. Ratios above 1.2 show at the top
        // edge.
        player.emplace_back(r->level, static_cast<double>(r->playerMedianMoves) / r->moveLimit);
        bot.emplace_back(r->level, static_cast<double>(r->medianMoves) / r->moveLimit);
    }
    c.Dots(bot, "#999999", 1.4);
    c.Dots(player, "#d9534f");
    c.Line({{1, 0.6}, {kLevels, 0.6}}, "#5cb85c", 1.0);
    c.Line({{1, 0.9}, {kLevels, 0.9}}, "#5cb85c", 1.0);
    c.Legend({{"player model", "#d9534f"}, {"expert bot", "#999999"}, {"0.6-0.9", "#5cb85c"}});
    return c.Finish();
}

std::string StarsChart(const CalibrationTable& t) {
    // Starting at 1000 keeps the axis from collapsing to zero height on an empty table. The top is
    // rounded up to the next 10000, so 43200 gives 50000. Only the third star is scanned, so a
    // larger first or second threshold could be drawn on the top edge.
    int most = 1000;
    for (const LevelRecord* r : MapRecords(t)) most = std::max(most, r->stars[2]);
    const double top = std::ceil(most / 10000.0) * 10000;
    Chart c("Star thresholds per level (points)", 0, top, "");
    std::vector<std::pair<double, double>> s1, s2, s3;
    for (const LevelRecord* r : MapRecords(t)) {
        s1.emplace_back(r->level, r->stars[0]);
        s2.emplace_back(r->level, r->stars[1]);
        s3.emplace_back(r->level, r->stars[2]);
    }
    c.Dots(s3, "#f0ad4e", 1.4);
    c.Dots(s2, "#5bc0de", 1.4);
    c.Dots(s1, "#777777", 1.4);
    c.Legend({{"star 1 (any win)", "#777777"},
              {"star 2 (median win)", "#5bc0de"},
              {"star 3 (90th percentile)", "#f0ad4e"}});
    return c.Finish();
}

std::string KindsChart(const CalibrationTable& t) {
    using hexpop::content::Feature;
    const int kinds = hexpop::content::kFeatureCount;
    // The height grows with the number of kinds, 18 pixels a row. Rows are placed by hand below,
    // so the chart's value range plays no part in them.
    const double rowHeight = 18, height = kTop + kBottom + rowHeight * kinds;
    constexpr double kNames = 150;
    Chart c("Special kinds along the map: introduced (diamond), then used (ticks)", 0, kinds, "", height,
            kNames, false);
    std::ostringstream svg;
    for (int k = 0; k < kinds; ++k) {
        const Feature f = static_cast<Feature>(k);
        const std::string name = hexpop::content::FeatureName(f);  // as the table's kinds column names it
        // The middle of the row: 49 for the first kind, 67 for the second.
        const double y = kTop + rowHeight * (k + 0.5);
        svg << "<text x=\"" << kNames - 6 << "\" y=\"" << y + 4 << "\" text-anchor=\"end\">" << name
            << "</text>\n";
        for (const LevelRecord* r : MapRecords(t)) {
            // Separators on both sides make the search match whole names only: "a, b" becomes ",
            // a, b,", where ", b," is found, while a name that is merely part of a longer one is
            // not.
            const std::string kindsText = ", " + r->kinds + ",";
            if (kindsText.find(", " + name + ",") == std::string::npos) continue;
            svg << "<line x1=\"" << c.X(r->level) << "\" x2=\"" << c.X(r->level) << "\" y1=\"" << y - 5
                << "\" y2=\"" << y + 5 << "\" stroke=\"#8a8a8a\" stroke-width=\"0.8\"/>\n";
        }
        const double x = c.X(hexpop::content::IntroductionLevel(f));
        // Starts at the top corner and runs clockwise; added after the ticks, so it covers any at
        // the same level.
        svg << "<path d=\"M" << x << "," << y - 7 << " l6,7 l-6,7 l-6,-7 z\" fill=\"#d9534f\"/>\n";
    }
    c.Raw(svg.str());
    return c.Finish();
}

bool Write(const fs::path& path, const std::string& text) {
    // Binary mode keeps line ends the same on every platform. If the file cannot be opened, the
    // insertion does nothing and the result is false.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

bool WriteCharts(const CalibrationTable& table, const fs::path& folder) {
    std::error_code ec;
    // The error code is not checked: if the folder cannot be made, the writes into it fail and
    // turn the result false.
    fs::create_directories(folder, ec);
    const std::pair<const char*, std::string> charts[] = {{"difficulty-curve", CurveChart()},
                                                          {"difficulty-win-rate", WinRateChart(table)},
                                                          {"difficulty-moves", MovesChart(table)},
                                                          {"difficulty-stars", StarsChart(table)},
                                                          {"difficulty-kinds", KindsChart(table)}};
    // A missing converter is no failure, as the SVGs alone are then the output. Once it is found,
    // a failed conversion does make the result false.
    const bool png = std::system("command -v rsvg-convert >/dev/null 2>&1") == 0;
    bool ok = true;
    for (const auto& [name, svg] : charts) {
        const fs::path svgPath = folder / (std::string(name) + ".svg");
        // The write stands before `&& ok` so that an earlier failure does not skip it; the
        // conversion below does the same.
        ok = Write(svgPath, svg) && ok;
        if (!png) continue;
        const std::string command = "rsvg-convert -o '" + (folder / (std::string(name) + ".png")).string() +
                                    "' '" + svgPath.string() + "'";
        ok = std::system(command.c_str()) == 0 && ok;
    }
    return ok;
}

std::string MeasuresTable(const CalibrationTable& table) {
    struct Stage {
        std::vector<double> ratios;
        int levels = 0, nearCurve = 0, botProved = 0;
    };
    // Stages of a hundred, the tutorial run (1-30) apart.
    auto stageOf = [](int level) {
        // Integer division gives each hundred its first level as key: 101 and 200 both give 101,
        // and 201 gives 201. The map then keeps the rows in level order.
        return level <= 30 ? 0 : level <= 100 ? 31 : (level - 1) / 100 * 100 + 1;
    };
    std::map<int, Stage> stages;
    int all = 0, allNear = 0, allProved = 0;
    for (const LevelRecord* r : MapRecords(table)) {
        Stage& s = stages[stageOf(r->level)];
        ++s.levels, ++all;
        // Levels the player model never won have no median over wins, so they stay out of the
        // ratios but still count as levels.
        if (r->moveLimit > 0 && r->playerWins > 0)
            s.ratios.push_back(static_cast<double>(r->playerMedianMoves) / r->moveLimit);
        // The tiny slack lets a gap of exactly 10 points count despite floating-point rounding.
        const bool near = std::abs(PlayerRate(*r) - r->targetPercent) <= 10.0 + 1e-9;
        s.nearCurve += near, allNear += near;
        // The tutorial levels need a win on every seed and at least one seed; later levels need a
        // single win. So 19 of 20 fails at level 30 but passes at 31.
        const bool proved = r->level <= 30 ? r->wins == r->seeds && r->seeds > 0 : r->wins > 0;
        s.botProved += proved, allProved += proved;
    }
    std::ostringstream out;
    out << "| levels | median moves used ÷ limit (player model) | within ±10 points of the curve | expert "
           "bot "
           "proof |\n|---|---:|---:|---:|\n";
    char line[200];
    for (auto& [key, s] : stages) {
        std::sort(s.ratios.begin(), s.ratios.end());
        // With an even count this takes the upper of the two middle values: 0.5, 0.6, 0.7, 0.8
        // give 0.7. A stage without ratios shows 0.00.
        const double median = s.ratios.empty() ? 0 : s.ratios[s.ratios.size() / 2];
        // Key 0 prints as 1–30, 31 as 31–100 and 101 as 101–200; the last stage is cut at the
        // final map level.
        const int first = std::max(1, key), last = key == 0    ? 30
                                                   : key == 31 ? 100
                                                               : std::min(kLevels, key + 99);
        std::snprintf(line, sizeof line, "| %d–%d | %.2f | %d/%d | %d/%d |\n", first, last, median,
                      s.nearCurve, s.levels, s.botProved, s.levels);
        out << line;
    }
    std::snprintf(line, sizeof line, "| all | | %d/%d (%.1f %%) | %d/%d |\n", allNear, all,
                  all ? 100.0 * allNear / all : 0.0, allProved, all);
    out << line;
    // A level the table does not hold is left out of these closing lines.
    for (int level : {1, 10})
        if (const LevelRecord* r = table.Find(level))
            out << "\nLevel " << level << ": the expert bot's median moves " << r->medianMoves << " (limit "
                << r->moveLimit << ").";
    out << "\n";
    return out.str();
}

}  // namespace levelgen
