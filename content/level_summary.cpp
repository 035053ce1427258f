/*
 * Builds the record of one level from the generator's result and the level file. DescribeLevel
 * takes the plan's facts from the first and the board's from the second, and KindsOnBoard scans
 * the file's rows and names what it finds through KindName.
 */
#include "content/level_summary.h"

#include <set>

namespace hexpop::content {

namespace {

/// Names of the special kinds by cell value; empty for plain colours.
const char* KindName(int v) {
    // Several cell values can share one name: 35, 51 and 52 all read "wood".
    if (v == 6) return "metal";
    if (v == 7) return "black hole";
    if (v == 8) return "ice";
    if (v == 9) return "random colour";
    if (v == 10) return "key";
    if (v == 11) return "morph";
    if (v >= 12 && v <= 15) return "captive";
    if (v >= 16 && v <= 21) return "plus";
    if (v >= 22 && v <= 27) return "minus";
    if (v == 28) return "soap";
    if (v >= 29 && v <= 34) return "paint";
    if (v == 35 || v == 51 || v == 52) return "wood";
    if (v >= 36 && v <= 47) return "ghost";
    if (v == 48) return "cloud";
    if (v == 49 || v == 50) return "switching black hole";
    if (v >= 53 && v <= 67) return "two-colour";
    return "";
}

}  // namespace

std::string KindsOnBoard(const LevelFile& file) {
    std::set<std::string> seen;
    std::string out;
    // Ascending cell values set the order of the names: with 8 and 6 on the board the result is
    // "metal, ice", wherever they lie.
    for (int v = 6; v <= 67; ++v) {
        std::string name = KindName(v);
        // A name enters seen only once a value of it is found, so a board with 51 but no 35 still
        // lists wood, and one with both lists it once.
        if (name.empty() || seen.count(name)) continue;
        bool present = false;
        for (const auto& row : file.rows)
            for (int c : row) present = present || c == v;
        if (!present) continue;
        seen.insert(name);
        out += (out.empty() ? "" : ", ") + name;
    }
    return out;
}

LevelRecord DescribeLevel(const GeneratedLevel& generated, const LevelFile& shipped, int attempt) {
    LevelRecord r;
    r.level = generated.plan.level;
    r.attempt = attempt;
    // Counts the palette the generator settled on, not the colours the plan asked for.
    r.colours = static_cast<int>(generated.palette.size());
    r.rows = static_cast<int>(shipped.rows.size());
    r.bubbles = CountedBubbles(shipped);
    r.moveLimit = shipped.moveLimit;
    r.hard = shipped.hard;
    r.shape = ShapeName(generated.plan.shape);
    r.intent = IntentName(generated.plan.intent);
    r.kinds = KindsOnBoard(shipped);
    r.stars = shipped.stars;
    return r;
}

}  // namespace hexpop::content
