#pragma once
// What the difficulty curve asks of one level: its size, colours, shape, special bubbles and
// move budget. The generator turns a plan and a seed into a board.

#include <string>
#include <vector>

namespace hexpop::content {

/// The board outlines the shape makers draw.
enum class Shape {
    Wide,        ///< full rows from wall to wall, holes by density
    Pyramid,     ///< hangs from a narrow top and widens downwards: popping near the top drops a lot
    Funnel,      ///< wide at the ceiling, narrowing to a point
    Chandelier,  ///< blobs hanging from the ceiling on thin stems: cutting a stem drops the blob
    MetalWall,   ///< a mass behind a metal wall with gaps, held by metal pillars at the walls
    Pockets,     ///< side pockets under ledges that only a bank shot off the wall reaches
    Diamond,     ///< a rhombus on a short neck
    Stripes,     ///< horizontal bands of one colour each, full rows
    Columns,     ///< vertical pillars with open lanes between them
    Swap,        ///< a top band of one colour over lower blobs: the swap puts the right bullet first
};

/// Special bubble kinds, each introduced on a level of its own.
enum class Feature {
    Metal,
    Ice,
    Plus,
    Wood,
    Minus,
    Key,
    Soap,
    Paint,
    Duo,
    Ghost,
    Cloud,
    BlackHole,
    Morph,
    Captive,
    SwitchHole,
    Random,
};
inline constexpr int kFeatureCount = 16;

/// Why a level exists, beyond its place on the curve.
enum class Intent {
    Plain,
    WideEasy,        ///< level 1
    SwapHelps,       ///< level 2
    DropCharge,      ///< level 3: 20 dropped bubbles charge the bomb
    BankShots,       ///< level 4
    ComboSeven,      ///< level 9: a combo of 7 is reachable
    RainbowBoard,    ///< levels 19 and 20: groups touching each other
    LightningBoard,  ///< levels 29 and 30: long full rows
    Introduction,    ///< a special kind is shown for the first time
    Relief,          ///< an easier breather after a climb
    Hard,            ///< marked HARD_LEVEL, tighter budget
};

struct LevelPlan {
    int level = 1;     ///< map level, or the challenge file number (9001–9020)
    int colours = 3;   ///< play colours 3–6
    int rows = 6;      ///< rows of the board before pruning
    int density = 90;  ///< percent of the shape's cells that get a bubble
    int blob = 5;      ///< mean size of a one-colour group
    Shape shape = Shape::Wide;
    Intent intent = Intent::Plain;
    bool hard = false;
    /// Special kinds on the board; the first is the main one.
    std::vector<Feature> features;
    /// How many cells the specials take, roughly.
    int featureCells = 0;
    /// Move budget as moves per counted bubble before calibration (0.2–0.8).
    double budget = 0.5;
    /// Slack the calibration leaves over the moves the bot needed (0.1 = 10 %).
    double slack = 0.3;
};

/// The kind's name as designers read it ("metal", "ice" …).
const char* FeatureName(Feature f);
const char* ShapeName(Shape s);
const char* IntentName(Intent i);

}  // namespace hexpop::content
