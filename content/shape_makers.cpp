#include "content/shape_makers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/ball_type.h"

namespace hexpop::content {

namespace {

constexpr double kMid = kColumns / 2.0;
constexpr int kMetal = static_cast<int>(BallType::MetalBall);

void FillWhere(HexBoard& board, auto&& inside, int value = kPaint) {
    for (Cell c : board.AllCells())
        if (inside(c)) board.set(c, value);
}

void Wide(HexBoard& b) {
    FillWhere(b, [](Cell) { return true; });
}

/// Narrow on top, widening downwards: the top rows hold everything below (on a top seven cells
/// wide, so cutting it takes several colours).
void Pyramid(HexBoard& b) {
    const int rows = b.rows();
    FillWhere(b, [&](Cell c) {
        double half = 3.3 + c.y * (2.3 / std::max(1, rows - 1));
        return std::abs(CentreX(c) - kMid) <= half;
    });
}

void Funnel(HexBoard& b) {
    const int rows = b.rows();
    FillWhere(b, [&](Cell c) {
        double half = 5.6 - c.y * (4.4 / std::max(1, rows - 1));
        return std::abs(CentreX(c) - kMid) <= half;
    });
}

void Diamond(HexBoard& b) {
    const int rows = b.rows();
    const double middle = (rows - 1) * 0.55;
    FillWhere(b, [&](Cell c) {
        if (c.y <= 2) return std::abs(CentreX(c) - kMid) <= 3.2;  // the neck: three rows, seven wide
        double k = 1.0 - std::abs(c.y - middle) / std::max(1.0, rows - middle);
        return std::abs(CentreX(c) - kMid) <= 1.0 + 4.6 * std::max(0.0, k);
    });
}

/// Blobs on stems; the blobs keep a lane between them so each hangs on its own stem. With
/// `oneColourStems` each stem is one region (one colour) and matching it cuts the blob loose;
/// otherwise the stems are four or five wide and painted like the rest, so a drop is earned.
void Chandelier(HexBoard& b, engine::Rng& rng, bool twoBig, bool oneColourStems) {
    const int rows = b.rows();
    const int count = !twoBig && rows >= 8 && rng.Range(0, 3) == 0 ? 3 : 2;
    const double spacing = kColumns / static_cast<double>(count);
    const int stem = std::clamp(rows / 3, 2, 4);
    const double halfWidth = spacing / 2 - 0.75;
    for (int i = 0; i < count; ++i) {
        const double cx = spacing * (i + 0.5);
        const double cy = stem + (rows - stem) / 2.0 - 0.5;
        const double ry = (rows - stem) / 2.0 + 0.3;
        FillWhere(b, [&](Cell c) {
            if (c.y < stem) return false;
            double dx = (CentreX(c) - cx) / (halfWidth + 0.01), dy = (c.y - cy) / std::max(1.0, ry);
            return dx * dx + dy * dy <= 1.0;
        });
        FillWhere(
            b,
            [&](Cell c) { return c.y < stem && std::abs(CentreX(c) - cx) <= (oneColourStems ? 1.0 : 2.2); },
            oneColourStems ? kRegion + i : kPaint);
    }
}

/// A mass behind a metal wall with gaps; metal pillars at both walls hold the wall up.
void MetalWall(HexBoard& b, engine::Rng& rng) {
    const int rows = b.rows();
    const int wall = std::clamp(static_cast<int>(rows * 0.6), 3, rows - 1);
    for (int y = 0; y <= wall; ++y) {
        b.set({0, y}, kMetal);
        b.set({HexBoard::Width(y) - 1, y}, kMetal);
    }
    for (int x = 0; x < HexBoard::Width(wall); ++x) b.set({x, wall}, kMetal);
    const int gaps = rng.Range(2, 4);
    for (int g = 0; g < gaps; ++g) {
        int at = 1 + (g * (HexBoard::Width(wall) - 2)) / gaps + rng.Range(0, 2);
        b.set({at, wall}, kEmpty);
        b.set({at + 1, wall}, kEmpty);
    }
    FillWhere(b, [&](Cell c) { return c.y < wall && b.at(c) == kEmpty; });
    // Bubbles also hang under the wall, thinning towards the bottom.
    FillWhere(b, [&](Cell c) {
        return c.y > wall && c.y <= wall + 2 && b.at({c.x, wall}) == kMetal &&
               std::abs(CentreX(c) - kMid) < 4.8;
    });
}

/// A ceiling band over two side pockets beside a central curtain. Lips below the pockets leave a
/// gap at each wall: the pocket's ceiling is reached by bouncing a shot off the wall.
void Pockets(HexBoard& b, bool metalLips) {
    const int rows = b.rows();
    const int band = std::max(2, rows / 3);
    const int lip = rows - 1;
    FillWhere(b, [&](Cell c) { return c.y < band; });
    FillWhere(b, [&](Cell c) { return c.y >= band && std::abs(CentreX(c) - kMid) <= 2.1; });
    const int lipValue = metalLips ? kMetal : kPaint;
    for (int x = 1; x < HexBoard::Width(lip); ++x) {
        Cell c{x, lip};
        double d = std::abs(CentreX(c) - kMid);
        if (d > 2.1 && d < 3.7) b.set(c, lipValue);
    }
}

/// Full rows in bands of one colour: a lightning strike clears a band.
void Stripes(HexBoard& b, engine::Rng& rng) {
    int region = 0;
    for (int y = 0; y < b.rows();) {
        int height = rng.Range(1, 3);
        for (int k = 0; k < height && y < b.rows(); ++k, ++y)
            for (int x = 0; x < HexBoard::Width(y); ++x) b.set({x, y}, kRegion + region);
        ++region;
    }
}

/// Pillars hanging from a ceiling band, with open lanes between them.
void Columns(HexBoard& b) {
    FillWhere(b, [&](Cell c) {
        if (c.y < 2) return true;
        double x = CentreX(c);
        return x < 2.2 || std::abs(x - kMid) < 1.2 || x > kColumns - 2.2;
    });
}

/// A top band of one colour (region 0) above groups of the other colours. The band holds the
/// middle of the ceiling only: the groups below also hang from the painted corners, so popping
/// the band does not bring the board down.
void SwapBand(HexBoard& b) {
    const int band = std::max(2, b.rows() / 3);
    FillWhere(b, [&](Cell c) { return c.y < band; });
    FillWhere(
        b, [&](Cell c) { return c.y < band && std::abs(CentreX(c) - kMid) <= 3.2; }, kRegion);
    FillWhere(b, [&](Cell c) { return c.y >= band && std::abs(CentreX(c) - kMid) <= 4.2; });
}

/// Knocks holes into the painted cells until about `density` percent of them remain. A hole that
/// would leave other bubbles hanging on nothing is not made; structure stays.
void ApplyDensity(HexBoard& b, int density, engine::Rng& rng) {
    if (density >= 100) return;
    for (Cell c : b.FilledCells()) {
        int v = b.at(c);
        bool paint = v == kPaint || v >= kRegion;
        if (!paint || c.y == 0 || rng.Range(0, 100) < density) continue;
        HexBoard trial = b;
        trial.set(c, kEmpty);
        const int left = trial.CountFilled();
        trial.DropUnanchored();
        if (trial.CountFilled() == left) b.set(c, kEmpty);
    }
}

}  // namespace

void MakeShape(const LevelPlan& plan, engine::Rng& rng, HexBoard& board) {
    switch (plan.shape) {
        case Shape::Wide:
            Wide(board);
            break;
        case Shape::Pyramid:
            Pyramid(board);
            break;
        case Shape::Funnel:
            Funnel(board);
            break;
        case Shape::Chandelier:
            Chandelier(board, rng, plan.intent == Intent::DropCharge, plan.intent == Intent::DropCharge);
            break;
        case Shape::MetalWall:
            MetalWall(board, rng);
            break;
        case Shape::Pockets:
            Pockets(board, plan.level > 7);
            break;
        case Shape::Diamond:
            Diamond(board);
            break;
        case Shape::Stripes:
            Stripes(board, rng);
            break;
        case Shape::Columns:
            Columns(board);
            break;
        case Shape::Swap:
            SwapBand(board);
            break;
    }
    ApplyDensity(board, plan.density, rng);
    board.DropUnanchored();
}

}  // namespace hexpop::content
