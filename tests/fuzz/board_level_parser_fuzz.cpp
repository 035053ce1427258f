// Fuzzes the level text parser: any input either parses into a level whose rows all hold the
// column count of valid kinds, or yields an error naming a line inside the text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/level_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool withPrevious = size > 0 && (data[0] & 1);
    auto result = hexpop::ParseLevelText(
        text, "fuzz", withPrevious ? std::optional<hexpop::GridSize>({11, 100}) : std::nullopt);
    if (result.ok()) {
        const hexpop::LevelData& level = result.level();
        if (level.columns < 1 || level.columns > hexpop::kMaxLevelColumns) std::abort();
        if (level.rowCount < hexpop::kMinGridRows || static_cast<int>(level.rows.size()) > level.rowCount)
            std::abort();
        if (static_cast<int>(level.definedBulletColor.size()) > level.moveLimit) std::abort();
        for (std::size_t y = 0; y < level.rows.size(); ++y) {
            const auto& row = level.rows[y];
            if (static_cast<int>(row.size()) != level.columns) std::abort();
            if (y % 2 == 1 && row.back() != -1) std::abort();
            for (int v : row)
                if (v < -1 || v > 67) std::abort();
        }
    } else {
        int lines = 1;
        for (char c : text) lines += c == '\n';
        const int line = result.error().line;
        if (line < 0 || line > lines || result.error().what.empty()) std::abort();
    }
    hexpop::ReadHardLevelFlag(text);
    return 0;
}
