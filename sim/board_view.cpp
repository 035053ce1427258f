#include "sim/board_view.h"

#include "board/ball_object.h"
#include "board/ball_type.h"
#include "board/wood_object.h"

namespace hexpop::sim {

namespace {
// Each `First` value belongs to colour 0 and the colour index is added to it: a plus ball of
// colour 2 gives 16 + 2 = 18.
constexpr int kPlusFirst = 16, kMinusFirst = 22, kPaintFirst = 29, kGhostFirst = 36, kGhostOffFirst = 42;
constexpr int kSwitchOn = 49, kSwitchOff = 50, kMorph = 11, kIce = 8;

bool IsPlain(int c) { return c >= 0 && c < kColorCount; }

/// The colour a bubble shows, looking through a rainbow preview mark.
int ShownColour(const BallObject& b) {
    return b.colorIndex == kNoColor && b.m_indexBeforeRainbow >= 0 ? b.m_indexBeforeRainbow : b.colorIndex;
}
}  // namespace

int CurrentBallType(const BallObject& b) {
    // Order matters: the state tests come before colour, so a frozen bubble reports ice even when
    // it has a plain colour, and reports that colour once it is no longer frozen.
    const int c = ShownColour(b);
    if (b.isMorph()) return kMorph;
    if (b.isSwitchBlackHole()) return b.isBlackHole() ? kSwitchOn : kSwitchOff;
    if (b.isFrozen()) return kIce;
    if (IsPlain(c)) {
        if (b.isPlusBall()) return kPlusFirst + c;
        if (b.isMinusBall()) return kMinusFirst + c;
        if (b.isPaint()) return kPaintFirst + c;
        if (b.isGhost()) return (b.IsPhasedOutGhost() ? kGhostOffFirst : kGhostFirst) + c;
        return c;  // plain, a thawed ice bubble, or a two-colour bubble with one colour left
    }
    return c;  // the kinds that keep their BallType value as colour index
}

std::string CellText(const BallObject& b) {
    const std::string kind = std::to_string(CurrentBallType(b));
    if (b.isMorph()) return kind + ":" + std::to_string(ShownColour(b));
    // A wood bubble breaks on the hit after its last crack.
    if (const auto* wood = dynamic_cast<const WoodObject*>(&b))
        return kind + ":" + std::to_string(wood->countBreak + 1);
    return kind;
}

const BallObject* LiveBall(const TilePtr& tile) {
    const BallObject* b = tile ? tile->GetBallObj() : nullptr;
    return b && !b->IsRemoved() ? b : nullptr;
}

std::vector<std::string> BoardRows(const TileGrid& grid) {
    std::vector<std::string> rows;
    int lowest = -1;
    for (int y = 0; y < static_cast<int>(grid.size()); ++y)
        for (const TilePtr& tile : grid[y])
            if (LiveBall(tile)) lowest = y;
    for (int y = 0; y <= lowest; ++y) {
        std::string row;
        for (const TilePtr& tile : grid[y]) {
            if (!row.empty()) row += ' ';
            const BallObject* b = LiveBall(tile);
            row += b ? CellText(*b) : "-1";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int CountedBubbles(const TileGrid& grid) {
    int count = 0;
    for (const TileRow& row : grid)
        for (const TilePtr& tile : row)
            if (const BallObject* b = LiveBall(tile); b && !b->IsObstacle()) ++count;
    return count;
}

}  // namespace hexpop::sim
