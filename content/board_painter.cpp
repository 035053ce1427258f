/*
 * Paints a board in two passes over the same HexBoard. PaintColours first replaces the region and
 * paint markers with plain colours, and PlaceFeatures then swaps some of those plain cells for
 * special kinds. The order matters, because a feature only considers cells that hold a plain
 * colour. All choices draw from the caller's Rng, so adding, removing or reordering a draw changes
 * everything painted after it for the same seed. The two lookups at the end read finished kinds
 * back and use no board.
 */
#include "content/board_painter.h"

#include <algorithm>
#include <map>

#include "board/ball_type.h"
#include "content/shape_makers.h"

namespace hexpop::content {

namespace {

constexpr int K(BallType t) { return static_cast<int>(t); }

// Colours 0–5 are the plain kinds, so one number serves both as a colour index and as the cell's
// content.
bool IsPlain(int kind) { return kind >= 0 && kind <= 5; }

// Walks from the back and swaps each cell with one at or before it. Range excludes its upper
// bound, hence i + 1, which lets a cell stay in place.
void Shuffle(std::vector<Cell>& cells, engine::Rng& rng) {
    for (int i = static_cast<int>(cells.size()) - 1; i > 0; --i)
        std::swap(cells[i], cells[rng.Range(0, i + 1)]);
}

/// Grows a group of about `size` unpainted cells from `start` and gives it the colour its
/// surroundings use least, so neighbouring groups stand apart instead of merging.
void GrowGroup(HexBoard& b, Cell start, int size, const std::vector<int>& palette, engine::Rng& rng) {
    // Marks cells already claimed by this group. It must differ from kPaint, so no cell joins
    // twice, and lie outside 0–5, so the group is not counted among its own surroundings below.
    constexpr int kGrowing = kPaint + 1;
    std::vector<Cell> frontier{start}, group;
    while (!frontier.empty() && static_cast<int>(group.size()) < size) {
        // Taking a random frontier cell instead of the oldest gives the groups irregular outlines.
        int i = rng.Range(0, static_cast<int>(frontier.size()));
        Cell c = frontier[i];
        frontier.erase(frontier.begin() + i);
        // A cell reached from several group members is in the frontier more than once; after its
        // first visit it is no longer kPaint and is skipped.
        if (b.at(c) != kPaint) continue;
        b.set(c, kGrowing);
        group.push_back(c);
        for (Cell n : b.Neighbours(c))
            if (b.at(n) == kPaint) frontier.push_back(n);
    }
    // Counts contacts, not cells: a coloured cell that borders two members of the group counts
    // twice.
    std::vector<int> touching(6, 0);
    for (Cell c : group)
        for (Cell n : b.Neighbours(c))
            if (int v = b.at(n); v >= 0 && v <= 5) ++touching[v];
    // The random start settles ties, since only a strictly smaller count replaces it. With palette
    // {2, 4, 0} and counts 3, 0, 0, a start of 0 stays 0, while a start of 2 moves to 4.
    int best = palette[rng.Range(0, static_cast<int>(palette.size()))];
    for (int colour : palette)
        if (touching[colour] < touching[best]) best = colour;
    for (Cell c : group) b.set(c, best);
}

/// Plain cells matching `pick`, in a seeded order.
std::vector<Cell> Candidates(const HexBoard& b, engine::Rng& rng, auto&& pick) {
    // The list is a snapshot of the board. Placing one bubble can rule out a later candidate, so
    // the placing loops test each cell again.
    std::vector<Cell> out;
    for (Cell c : b.FilledCells())
        if (IsPlain(b.at(c)) && pick(c)) out.push_back(c);
    Shuffle(out, rng);
    return out;
}

int FilledNeighbours(const HexBoard& b, Cell c) {
    int n = 0;
    for (Cell m : b.Neighbours(c)) n += b.Filled(m);
    return n;
}

/// A cell whose neighbours are all plain colours and that does not touch the ceiling: a captive
/// there can always be dropped by popping what holds it.
bool HeldByColours(const HexBoard& b, Cell c) {
    if (c.y < 2) return false;
    int held = 0;
    for (Cell n : b.Neighbours(c)) {
        int v = b.at(n);
        // Empty neighbours are allowed; any special kind beside the cell rules it out.
        if (v != kEmpty && !IsPlain(v)) return false;
        // Only filled neighbours in a row nearer the ceiling count as holding the cell.
        held += v != kEmpty && n.y < c.y;
    }
    return held > 0;
}

// Picks among the two-colour kinds that include the cell's own colour and whose colours are both
// in the palette, so no colour foreign to the level appears. Pair k of kDuoColors is kind 53 + k.
// Without a matching pair the cell keeps its plain colour.
int DuoKind(int colour, const std::vector<int>& palette, engine::Rng& rng) {
    std::vector<int> kinds;
    for (int k = 0; k < 15; ++k) {
        auto [first, second] = kDuoColors[static_cast<std::size_t>(k)];
        bool inPalette = std::find(palette.begin(), palette.end(), first) != palette.end() &&
                         std::find(palette.begin(), palette.end(), second) != palette.end();
        if (inPalette && (first == colour || second == colour)) kinds.push_back(53 + k);
    }
    return kinds.empty() ? colour : kinds[rng.Range(0, static_cast<int>(kinds.size()))];
}

// `kindFor` receives the cell and the plain colour it held before being replaced. The calls here
// pass one board as both `b` and `out`. A count of zero or less places nothing.
void Place(const HexBoard& b, std::vector<Cell> cells, int count, auto&& kindFor, HexBoard& out) {
    for (Cell c : cells) {
        if (count <= 0) break;
        if (!IsPlain(out.at(c))) continue;  // taken by an earlier kind
        out.set(c, kindFor(c, b.at(c)));
        --count;
    }
}

void PlaceFeature(Feature f, int count, const std::vector<int>& palette, engine::Rng& rng, HexBoard& b) {
    const int rows = b.rows();
    auto any = [](Cell) { return true; };
    auto lowerHalf = [&](Cell c) { return c.y >= rows / 2; };
    auto inner = [&](Cell c) { return c.y > 0 && FilledNeighbours(b, c) >= 4; };
    switch (f) {
        case Feature::Metal: {  // pegs that deflect and shelter, never a shelf that seals a row off
            int left = count;
            // Limits pegs to rows 1, 4, 7 and so on. The loop writes directly instead of using
            // Place because each peg must see the ones set just before it.
            for (Cell c : Candidates(b, rng, [&](Cell c) { return c.y > 0 && c.y % 3 == 1; })) {
                if (left <= 0) break;
                const bool besideMetal = b.at(HexBoard::Neighbour(c, 0)) == K(BallType::MetalBall) ||
                                         b.at(HexBoard::Neighbour(c, 1)) == K(BallType::MetalBall);
                if (!IsPlain(b.at(c)) || besideMetal) continue;
                b.set(c, K(BallType::MetalBall));
                --left;
            }
            break;
        }
        case Feature::Ice:  // inside groups, where a pop next to it thaws it
            Place(
                b, Candidates(b, rng, inner), count, [](Cell, int) { return K(BallType::IceBall); }, b);
            break;
        case Feature::Plus:
            Place(
                b, Candidates(b, rng, lowerHalf), count,
                [](Cell, int c) { return K(BallType::BluePlus) + c; }, b);
            break;
        case Feature::Minus:
            Place(
                b, Candidates(b, rng, lowerHalf), std::max(1, count / 2),
                [](Cell, int c) { return K(BallType::BlueMinus) + c; }, b);
            break;
        case Feature::Wood: {  // a breakable shelf across the middle
            int shelf = std::clamp(rows / 2, 1, rows - 1);
            std::vector<Cell> cells = Candidates(b, rng, [&](Cell c) { return c.y == shelf; });
            // Sorting by column undoes the shuffle, so the shelf fills from the lowest x. The cap
            // leaves at least two plain cells in the row: 9 candidates with a count of 12 give 7
            // woods.
            std::sort(cells.begin(), cells.end(), [](Cell a, Cell c) { return a.x < c.x; });
            static constexpr int kWoods[3] = {K(BallType::Wood1), K(BallType::Wood2), K(BallType::Wood3)};
            Place(
                b, cells, std::min<int>(count, static_cast<int>(cells.size()) - 2),
                [&](Cell c, int) { return kWoods[c.x % 3]; }, b);
            break;
        }
        case Feature::Key:  // deep in the board: it pays when it falls
            Place(
                b, Candidates(b, rng, [&](Cell c) { return c.y >= 2 && inner(c); }), std::min(count, 3),
                [](Cell, int) { return K(BallType::KeyObject); }, b);
            break;
        case Feature::Soap:
            Place(
                b, Candidates(b, rng, lowerHalf), std::max(1, count / 2),
                [](Cell, int) { return K(BallType::BubbleSoap); }, b);
            break;
        case Feature::Paint:
            Place(
                b, Candidates(b, rng, any), count, [](Cell, int c) { return K(BallType::BluePaint) + c; }, b);
            break;
        case Feature::Duo:
            Place(
                b, Candidates(b, rng, any), count, [&](Cell, int c) { return DuoKind(c, palette, rng); }, b);
            break;
        case Feature::Ghost:
            Place(
                b, Candidates(b, rng, any), count,
                [&](Cell c, int colour) {
                    return (c.x % 2 == 0 ? K(BallType::BlueGhost) : K(BallType::BlueGhostOff)) + colour;
                },
                b);
            break;
        case Feature::Cloud:  // clouds hold groups up in the middle of the board
            Place(
                b, Candidates(b, rng, [&](Cell c) { return c.y >= 2 && c.y <= rows / 2 && c.y % 2 == 0; }),
                std::max(2, count / 2), [](Cell, int) { return K(BallType::Cloud); }, b);
            break;
        case Feature::BlackHole:
            Place(
                b, Candidates(b, rng, [&](Cell c) { return c.y > 1 && c.y < rows - 1; }),
                std::max(1, count / 3), [](Cell, int) { return K(BallType::BlackHole); }, b);
            break;
        case Feature::Morph:
            Place(
                b, Candidates(b, rng, any), std::max(2, count / 2),
                [](Cell, int) { return K(BallType::MorphBall); }, b);
            break;
        case Feature::Captive: {  // at the bottom of hanging groups: freed by a drop
            std::vector<Cell> cells = Candidates(b, rng, [&](Cell c) { return HeldByColours(b, c); });
            // Lowest rows come first; the stable sort keeps the shuffled order within a row.
            std::stable_sort(cells.begin(), cells.end(), [](Cell a, Cell c) { return a.y > c.y; });
            int placed = 0;
            for (Cell c : cells) {
                if (placed >= std::min(count, 4)) break;
                // Tested again because a captive placed in this loop is not a plain colour, which
                // keeps two captives from being set side by side.
                if (!HeldByColours(b, c)) continue;
                // Each captive takes the next kind after RescueGirl1, so the limit of 4 also
                // bounds the kinds used.
                b.set(c, K(BallType::RescueGirl1) + placed++);
            }
            break;
        }
        case Feature::SwitchHole:
            Place(
                b, Candidates(b, rng, [&](Cell c) { return c.y > 1; }), std::max(2, count / 3),
                [](Cell c, int) {
                    return c.x % 2 ? K(BallType::SwitchBlackHoleOn) : K(BallType::SwitchBlackHoleOff);
                },
                b);
            break;
        case Feature::Random:
            Place(
                b, Candidates(b, rng, any), count, [](Cell, int) { return K(BallType::RandomBall); }, b);
            break;
    }
}

}  // namespace

std::vector<int> ChoosePalette(int count, engine::Rng& rng) {
    std::vector<int> all{0, 1, 2, 3, 4, 5};
    for (int i = 5; i > 0; --i) std::swap(all[i], all[rng.Range(0, i + 1)]);
    // The clamp keeps the palette from being empty, which the random picks from it depend on.
    all.resize(static_cast<std::size_t>(std::clamp(count, 1, 6)));
    return all;
}

void PaintColours(HexBoard& board, const std::vector<int>& palette, int blob, engine::Rng& rng,
                  int bandColour) {
    // Regions get their colour when their first cell is met, and later cells look it up here.
    std::map<int, int> regionColour;
    int previous = -1;
    for (Cell c : board.FilledCells()) {
        int v = board.at(c);
        if (v < kRegion) continue;
        int region = v - kRegion;
        if (!regionColour.count(region)) {
            int colour;
            if (region == 0 && bandColour >= 0) {
                colour = bandColour;
            } else {
                // Redraws until the colour differs from that of the region first met just before.
                // A palette of one colour could never satisfy this, so the size test ends the
                // loop.
                do colour = palette[rng.Range(0, static_cast<int>(palette.size()))];
                while (palette.size() > 1 && colour == previous);
            }
            regionColour[region] = previous = colour;
        }
        board.set(c, regionColour[region]);
    }
    std::vector<int> groupPalette;
    for (int colour : palette)
        if (colour != bandColour) groupPalette.push_back(colour);
    // Happens when the band colour is the whole palette; GrowGroup needs at least one colour to
    // pick from.
    if (groupPalette.empty()) groupPalette = palette;
    std::vector<Cell> order = board.FilledCells();
    Shuffle(order, rng);
    for (Cell c : order) {
        if (board.at(c) != kPaint) continue;
        // Varies the size by one either way: a blob of 4 asks for 3, 4 or 5 cells. The minimum of
        // 1 ensures that the starting cell gets painted.
        int size = std::max(1, blob + rng.Range(-1, 2));
        GrowGroup(board, c, size, groupPalette, rng);
    }
}

void PlaceFeatures(const LevelPlan& plan, const std::vector<int>& palette, engine::Rng& rng,
                   HexBoard& board) {
    if (plan.features.empty()) return;
    const int n = static_cast<int>(plan.features.size());
    // Earlier features get first choice of the plain cells. With featureCells 12, three features
    // get 6, 3 and 3, and two get 6 each; PlaceFeature may still scale or cap its share.
    for (int i = 0; i < n; ++i) {
        // The main kind takes half of the cells, the others share the rest.
        int count = n == 1   ? plan.featureCells
                    : i == 0 ? plan.featureCells / 2
                             : plan.featureCells / (2 * (n - 1));
        PlaceFeature(plan.features[static_cast<std::size_t>(i)], std::max(1, count), palette, rng, board);
    }
}

bool IsObstacle(int kind) {
    switch (static_cast<BallType>(kind)) {
        case BallType::MetalBall:
        case BallType::BlackHole:
        case BallType::IceBall:
        case BallType::KeyObject:
        case BallType::BubbleSoap:
        case BallType::Wood1:
        case BallType::Wood2:
        case BallType::Wood3:
        case BallType::Cloud:
        case BallType::SwitchBlackHoleOn:
        case BallType::SwitchBlackHoleOff:
            return true;
        // A kind added to BallType counts as a bubble until it is listed above.
        default:
            return false;
    }
}

int ColourOf(int kind) {
    if (kind >= 0 && kind <= 5) return kind;
    // Two families of six lie back to back here, so the remainder gives the colour: 22 is 6 past
    // 16 and yields 0. The ranges must stay in step with BallType's numbering.
    if (kind >= 16 && kind <= 27) return (kind - 16) % 6;
    if (kind >= 29 && kind <= 34) return kind - 29;
    if (kind >= 36 && kind <= 47) return (kind - 36) % 6;
    // Two-colour kinds end up here as well, having no single colour.
    return -1;
}

}  // namespace hexpop::content
