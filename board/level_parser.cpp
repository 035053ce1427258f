#include "board/level_parser.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "board/ball_type.h"
#include "platform/engine/utf8.h"

namespace hexpop {

std::string LevelError::Message() const {
    std::string out = file;
    if (line > 0) out += ", line " + std::to_string(line);
    return out + ": " + what;
}

namespace {

// Counting '\r' as blank lets files with Windows line ends parse; '\n' is absent because lines are
// already split there.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

/// A decimal int with an optional sign, surrounding blanks allowed; nothing else.
std::optional<int> ParseInt(std::string_view piece) {
    piece = Trim(piece);
    // from_chars does not accept a leading plus sign, so it is taken off first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end check turns down "12a", where only part of the piece was read; the error code covers
    // numbers too large for an int.
    if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

/// Quotes a bad piece for an error, cut short so a damaged file cannot flood the log.
/// Control characters show as '?', and bytes that are not UTF-8 as U+FFFD; the cut never splits a
/// character.
std::string Quote(std::string_view piece) {
    std::string out = "\"";
    for (char c : engine::Utf8::Repaired(engine::Utf8::Prefix(piece, 24)))
        out += (static_cast<unsigned char>(c) < 32) ? '?' : c;
    if (piece.size() > 24) out += "...";
    return out + "\"";
}

class Parser {
  public:
    Parser(std::string_view fileName, std::optional<GridSize> previous) : file_(fileName), size_(previous) {}

    LevelParseResult Run(std::string_view text) {
        // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of line 1.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        int lineNo = 0;
        while (!text.empty() || lineNo == 0) {
            std::size_t nl = text.find('\n');
            std::string_view line = text.substr(0, nl);
            text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
            ++lineNo;
            if (!ParseLine(line, lineNo)) return {std::move(*error_)};
            if (nl == std::string_view::npos) break;
        }
        if (!Finish()) return {std::move(*error_)};
        return {std::move(level_)};
    }

  private:
    // Returns false so that checks can end with "return Fail(...)". Run reads error_ without
    // testing it, so a parsing step must not return false by another way.
    bool Fail(int line, std::string what) {
        error_ = LevelError{std::string(file_), line, std::move(what)};
        return false;
    }

    /// The numbers after a keyword, split at `sep`, empty pieces dropped.
    bool Numbers(std::string_view rest, char sep, int line, const char* keyword, std::vector<int>& out) {
        out.clear();
        rest = Trim(rest);
        while (!rest.empty()) {
            std::size_t at = rest.find(sep);
            std::string_view piece = rest.substr(0, at);
            rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
            // "5//40" and "5/ /40" both give 5 and 40, so callers must check the count and not
            // rely on a field's position when one is blank.
            if (Trim(piece).empty()) continue;
            auto v = ParseInt(piece);
            if (!v)
                return Fail(line,
                            std::string(keyword) + ": " + Quote(Trim(piece)) + " is not a whole number");
            out.push_back(*v);
        }
        return true;
    }

    static bool StartsWith(std::string_view s, std::string_view prefix) {
        return s.substr(0, prefix.size()) == prefix;
    }

    bool ParseLine(std::string_view line, int lineNo) {
        if (Trim(line).empty()) return true;  // empty lines are dropped
        std::vector<int> n;
        if (StartsWith(line, "SIZE ")) {
            if (!Numbers(line.substr(5), '/', lineNo, "SIZE", n)) return false;
            if (n.size() < 2) return Fail(lineNo, "SIZE needs columns/rows");
            if (n[0] < 1 || n[0] > kMaxLevelColumns)
                return Fail(lineNo, "SIZE: " + std::to_string(n[0]) + " columns is outside 1.." +
                                        std::to_string(kMaxLevelColumns));
            if (n[1] < 0 || n[1] > kMaxLevelRows)
                return Fail(lineNo, "SIZE: " + std::to_string(n[1]) + " rows is outside 0.." +
                                        std::to_string(kMaxLevelRows));
            size_ = GridSize{n[0], std::max(n[1], kMinGridRows)};
        } else if (StartsWith(line, "LIMIT ")) {
            if (!Numbers(line.substr(6), '/', lineNo, "LIMIT", n)) return false;
            if (n.size() < 2) return Fail(lineNo, "LIMIT needs two numbers");
            if (n[1] < 0 || n[1] > kMaxMoveLimit)
                return Fail(lineNo, "LIMIT: " + std::to_string(n[1]) + " moves is outside 0.." +
                                        std::to_string(kMaxMoveLimit));
            level_.moveLimit = n[1];
            hasLimit_ = true;
            limitLine_ = lineNo;
        } else if (StartsWith(line, "HARD_LEVEL ")) {
            // The board ignores it; only the first field matters to the level map.
            std::string_view rest = Trim(line.substr(11));
            level_.hardLevel = Trim(rest.substr(0, rest.find('/'))) == "1";
        } else if (StartsWith(line, "DEFINED_BULLET ")) {
            if (!hasLimit_) return Fail(lineNo, "DEFINED_BULLET comes before any LIMIT line");
            if (!Numbers(line.substr(15), '-', lineNo, "DEFINED_BULLET", n)) return false;
            // Exactly the move limit is read; a shorter list is drawn at random by the launcher.
            if (static_cast<int>(n.size()) > level_.moveLimit) n.resize(level_.moveLimit);
            level_.definedBulletColor = n;
            bulletLine_ = lineNo;
        } else if (StartsWith(line, "STARS ")) {
            if (!Numbers(line.substr(6), '/', lineNo, "STARS", n)) return false;
            if (n.size() < 3) return Fail(lineNo, "STARS needs three thresholds");
            level_.stars = {n[0], n[1], n[2]};
        } else {
            return GridRow(line, lineNo);
        }
        return true;
    }

    bool GridRow(std::string_view line, int lineNo) {
        if (static_cast<int>(level_.rows.size()) >= kMaxLevelRows)
            return Fail(lineNo, "more than " + std::to_string(kMaxLevelRows) + " grid rows");
        std::vector<int> row;
        std::string_view rest = line;
        while (true) {
            while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
            if (rest.empty()) break;
            std::size_t at = 0;
            while (at < rest.size() && !IsSpace(rest[at])) ++at;
            std::string_view piece = rest.substr(0, at);
            rest.remove_prefix(at);
            auto v = ParseInt(piece);
            if (!v) return Fail(lineNo, Quote(piece) + " is not a whole number");
            if (!IsValidBallType(*v))
                return Fail(lineNo, std::to_string(*v) + " is not a bubble kind (-1..67)");
            if (row.size() > static_cast<std::size_t>(kMaxLevelColumns))
                return Fail(lineNo,
                            "grid row is longer than " + std::to_string(kMaxLevelColumns) + " values");
            row.push_back(*v);
        }
        rows_.push_back(std::move(row));
        // Kept in step with rows_, so Finish can name the line of a row it turns down.
        rowLines_.push_back(lineNo);
        return true;
    }

    /// Checks that need the whole file: SIZE may stand after the rows.
    bool Finish() {
        if (!size_) return Fail(0, "no SIZE line");
        if (!hasLimit_) return Fail(0, "no LIMIT line");
        if (rows_.empty()) return Fail(0, "no grid rows");
        // A level that can never end would hold the player forever: no move to make, nothing to
        // clear, or bubbles down to the grid's last row with no row below for a shot to land in.
        if (level_.moveLimit == 0)
            return Fail(limitLine_, "LIMIT gives no moves; a level needs at least one");
        const int columns = size_->x;
        if (static_cast<int>(rows_.size()) > size_->y)
            return Fail(
                rowLines_[size_->y],
                std::to_string(rows_.size()) + " grid rows, but the grid holds " + std::to_string(size_->y));
        for (std::size_t y = 0; y < rows_.size(); ++y) {
            auto& row = rows_[y];
            if (static_cast<int>(row.size()) != columns)
                return Fail(rowLines_[y], "grid row has " + std::to_string(row.size()) +
                                              " values, expected " + std::to_string(columns));
            // Odd rows sit half a cell to the right: their last cell is always empty.
            if (y % 2 == 1) row.back() = -1;
            level_.emptyCells += static_cast<int>(std::count(row.begin(), row.end(), -1));
        }
        // A file of nothing but empty cells for the whole grid becomes a random board (the board's
        // safeguard); one that lists fewer rows and no bubble has nothing to clear.
        const bool anyBubble = std::any_of(rows_.begin(), rows_.end(), [](const std::vector<int>& row) {
            return std::any_of(row.begin(), row.end(), [](int v) { return v != -1; });
        });
        if (!anyBubble && level_.emptyCells < columns * size_->y)
            return Fail(0, "the grid holds no bubble to clear");
        if (static_cast<int>(rows_.size()) == size_->y) {
            const std::vector<int>& last = rows_.back();
            const std::size_t usable = last.size() - ((rows_.size() - 1) % 2 == 1 ? 1 : 0);
            if (std::none_of(last.begin(), last.begin() + static_cast<std::ptrdiff_t>(usable),
                             [](int v) { return v == -1; }))
                return Fail(rowLines_.back(), "bubbles fill the grid's last row (" +
                                                  std::to_string(size_->y) +
                                                  ") and there is no row below it for a shot to land in");
        }
        // A later LIMIT line may lower the limit below a list read earlier.
        const int listed = static_cast<int>(level_.definedBulletColor.size());
        if (listed > level_.moveLimit) level_.definedBulletColor.resize(level_.moveLimit);
        // A short list plays (the launcher draws the missing bullets from the board's colours, as
        // it does for moves added in play), but a designer who wrote one likely miscounted.
        if (bulletLine_ > 0 && listed < level_.moveLimit)
            level_.warnings.push_back(LevelError{std::string(file_), bulletLine_,
                                                 "DEFINED_BULLET lists " + std::to_string(listed) +
                                                     " colours for " + std::to_string(level_.moveLimit) +
                                                     " moves; moves " + std::to_string(listed + 1) + " to " +
                                                     std::to_string(level_.moveLimit) + " get random colours"}
                                          .Message());
        level_.columns = columns;
        level_.rowCount = size_->y;
        level_.rows = std::move(rows_);
        return true;
    }

    std::string_view file_;
    std::optional<GridSize> size_;
    bool hasLimit_ = false;
    int limitLine_ = 0;
    int bulletLine_ = 0;
    LevelData level_;
    std::vector<std::vector<int>> rows_;
    std::vector<int> rowLines_;
    std::optional<LevelError> error_;
};

}  // namespace

LevelParseResult ParseLevelText(std::string_view text, std::string_view fileName,
                                std::optional<GridSize> previousSize) {
    return Parser(fileName, previousSize).Run(text);
}

// Looks at no other line, so it gives an answer even for text the full parser would reject. The
// first matching line decides; without one the level is not hard.
bool ReadHardLevelFlag(std::string_view text) {
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.substr(0, 11) == "HARD_LEVEL ") {
            std::string_view rest = Trim(line.substr(11));
            return Trim(rest.substr(0, rest.find('/'))) == "1";
        }
    }
    return false;
}

}  // namespace hexpop
