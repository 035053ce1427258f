/*
 * Turns calibration records into a Markdown table and parses that table back. Writing goes from
 * the table to one line per record; reading finds the header, then splits each row into trimmed
 * cells and converts them by position. The two directions share the header text, the column order
 * and the seed phrase, so a change to one has to be matched in the other. The reader is strict: a
 * malformed row after the header makes the whole read return nothing.
 */
#include "content/calibration_table.h"

#include <charconv>
#include <sstream>

namespace hexpop::content {

namespace {

// The reader compares this text for exact equality, so rewording a column makes tables written
// earlier unreadable.
constexpr const char* kHeader =
    "| level | attempt | colours | rows | bubbles | limit | hard | shape | intent | kinds | bot wins | "
    "median score | "
    "median moves | target | player wins | player median moves | star 1 | star 2 | star 3 |";

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    // Starts at 1 to skip the leading bar. A cell is stored only when its closing bar arrives, so
    // text after the last bar is dropped. Blank cells are kept as "" to hold later columns in
    // place: "| 7 |  | a |" gives "7", "", "a".
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '|') {
            std::size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
            out.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return out;
}

bool Int(const std::string& s, int& out) {
    // The whole string must be consumed: "12x", "" and "+5" fail, "-5" passes.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::string WriteRecordLine(const LevelRecord& r) {
    std::ostringstream out;
    // Shape, intent and kinds are written unescaped, so they must not contain a bar or a line
    // break.
    out << "| " << r.level << " | " << r.attempt << " | " << r.colours << " | " << r.rows << " | "
        << r.bubbles << " | " << r.moveLimit << " | " << (r.hard ? "yes" : "") << " | " << r.shape << " | "
        << r.intent << " | " << r.kinds << " | " << r.wins << "/" << r.seeds << " | " << r.medianScore
        << " | " << r.medianMoves << " | " << r.targetPercent << "% | " << r.playerWins << "/"
        << r.playerSeeds << " | " << r.playerMedianMoves << " | " << r.stars[0] << " | " << r.stars[1]
        << " | " << r.stars[2] << " |";
    return out.str();
}

std::optional<LevelRecord> ReadRecordLine(const std::string& line) {
    std::vector<std::string> c = Cells(line);
    if (c.size() != 19) return std::nullopt;
    LevelRecord r;
    std::size_t slash = c[10].find('/'), playerSlash = c[14].find('/');
    // These checks come first because the substr calls below rely on both slashes and a non-empty
    // percent cell.
    if (slash == std::string::npos || playerSlash == std::string::npos || c[13].empty() ||
        c[13].back() != '%')
        return std::nullopt;
    bool ok = Int(c[0], r.level) && Int(c[1], r.attempt) && Int(c[2], r.colours) && Int(c[3], r.rows) &&
              Int(c[4], r.bubbles) && Int(c[5], r.moveLimit) && Int(c[10].substr(0, slash), r.wins) &&
              Int(c[10].substr(slash + 1), r.seeds) && Int(c[11], r.medianScore) &&
              Int(c[12], r.medianMoves) && Int(c[13].substr(0, c[13].size() - 1), r.targetPercent) &&
              Int(c[14].substr(0, playerSlash), r.playerWins) &&
              Int(c[14].substr(playerSlash + 1), r.playerSeeds) && Int(c[15], r.playerMedianMoves) &&
              Int(c[16], r.stars[0]) && Int(c[17], r.stars[1]) && Int(c[18], r.stars[2]);
    if (!ok) return std::nullopt;
    r.hard = c[6] == "yes";
    r.shape = c[7], r.intent = c[8], r.kinds = c[9];
    return r;
}

const LevelRecord* CalibrationTable::Find(int level) const {
    // Linear search, first match wins. The pointer refers into records, so adding or removing
    // records can invalidate it.
    for (const auto& r : records)
        if (r.level == level) return &r;
    return nullptr;
}

std::string WriteCalibrationTable(const CalibrationTable& t) {
    std::ostringstream out;
    out << "# Level calibration\n\n"
        << "Written by levelgen (seed " << t.seed << ", version " << t.version << "). " << t.note << "\n\n"
        << "Bubbles counts the bubbles that must go for a win (obstacles excluded). Bot wins is the number "
           "of\n"
        << "seeds the expert bot won without boosters within the limit; median score and moves are over its "
           "wins.\n"
        << "Target is the designed win rate of the player model (docs/difficulty.md); player wins and its\n"
        << "median moves are the player model's games within the limit. Star 1 is below any win, star 2 the\n"
        << "player model's median winning score, star 3 (the level's maximum) its 90th percentile.\n\n"
        << kHeader << "\n"
        << "|---:|---:|---:|---:|---:|---:|:-:|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const auto& r : t.records) out << WriteRecordLine(r) << "\n";
    return out.str();
}

std::optional<CalibrationTable> ReadCalibrationTable(const std::string& text) {
    CalibrationTable t;
    std::istringstream in(text);
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        if (auto at = line.find("(seed "); at != std::string::npos && !header) {
            // Skips the six characters of "(seed ". From "42, version 3)." it takes 42, the comma,
            // the word, then 3, stopping at the bracket.
            std::istringstream words(line.substr(at + 6));
            std::string comma, word;
            words >> t.seed >> comma >> word >> t.version;
        }
        if (line == kHeader) {
            header = true;
            continue;
        }
        // The space after the bar keeps out the "|---:" separator row.
        if (!header || line.rfind("| ", 0) != 0) continue;
        auto r = ReadRecordLine(line);
        if (!r) return std::nullopt;
        t.records.push_back(std::move(*r));
    }
    // A header with no rows still gives a valid, empty table.
    if (!header) return std::nullopt;
    return t;
}

}  // namespace hexpop::content
