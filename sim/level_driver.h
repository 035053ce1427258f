#pragma once
// LevelDriver: plays the running level scene from outside, as a player would — it holds the
// pointer at a point for one frame and releases it, presses buttons by touching their centre,
// and waits. It tells when the player can act, when a shot has resolved (with what it popped and
// dropped) and how the attempt ended. The simulator and the level generator drive levels with it.
//
// The pointer comes in through a function so this library needs no backend: the caller passes
// the headless backend's SetPointer.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "sim/bot.h"

namespace engine {
class Button;
class Engine;
class GameObject;
}  // namespace engine

namespace hexpop::sim {

/// Sets the pointer for the next frames (screen pixels, origin bottom left).
using PointerFn = std::function<void(engine::Vec2 screen, bool pressed)>;

/// One resolved shot. Shots may overlap — the next one can be fired while the last one's
/// hanging bubbles still fall — and each still gets its own report, told apart by the launcher's
/// shot count.
struct ShotReport {
    int shot = 0;
    int movesLeft = 0;  ///< as the shot's resolution ended
    int score = 0;      ///< the attempt's score after this shot (not the shots fired after it)
    int popped = 0;     ///< bubbles popped, an ordinary bullet that popped with its group included
    int fell = 0;
    int combo = 0;  ///< combo bar value once its animation after the shot has ended
    int drop = 0;   ///< drop bar value once the shot's falling bubbles have reached it
    /// The board as the shot left it: when its bars settled, or when the next shot was fired.
    std::vector<std::string> board;
    /// The shots-script commands that made the shot since the last one, the firing one last.
    std::vector<std::string> commands;
};

/// What aim-only saw: the landing cell the launcher predicts and the cells a loaded booster hits.
struct AimPreview {
    std::optional<std::pair<int, int>> landing;  ///< column, row (none: no valid aim there)
    std::vector<std::pair<int, int>> range;
};

enum class Halt {
    Ready,          ///< the player can aim, swap or choose a booster
    ContinueOffer,  ///< the continue offer is open
    Panel,          ///< the booster purchase panel, the coins offer over it or the pause panel is open
    Ended,          ///< the result screen is up, or the level did not load
    Stalled,        ///< nothing of the above within the time allowed
};

/// The panels a script can answer.
enum class PanelButton { Close, Buy, Music, Sound };

enum class LevelEnd { None, Win, Lose, LoadFailed };

class LevelDriver {
  public:
    LevelDriver(engine::Engine& engine, PointerFn pointer);
    ~LevelDriver();
    LevelDriver(const LevelDriver&) = delete;
    LevelDriver& operator=(const LevelDriver&) = delete;

    /// Runs frames until the player can act, the continue offer or a panel opens or the level
    /// ended. A tutorial hint that waits for a tap is tapped away on the way, as a player would.
    Halt RunUntilInput(float maxSeconds = 120.f);
    bool ReadyForInput() const;
    bool ContinueOfferOpen() const;
    /// The booster purchase panel, the coins offer over it, or the pause panel is open.
    bool PanelOpen() const;
    LevelEnd End() const;
    /// The level loader's message after LoadFailed.
    std::string LoadError() const;

    // ---- what a player does ----
    // Every action is logged as the shots-script command that repeats it; the log goes with the
    // next shot's report.

    /// Holds the pointer at world point `point` for one frame, then releases it there. True when
    /// a shot was fired and no earlier shot ended meanwhile (the bot's count of its moves has
    /// always read it so); LastAimFired() tells whether a shot was fired at all.
    bool AimAt(engine::Vec2 point);
    /// AimAt the centre of cell (column, row), logged as "cell C R"; false off the grid.
    bool AimAtCell(int column, int row);
    bool LastAimFired() const { return lastAimFired_; }
    /// Aims along `direction` from the launch point, at a point on screen that no UI covers.
    bool AimAlong(engine::Vec2 direction);
    /// Presses at `point` for a frame, reads what the launcher predicts, and lets go outside the
    /// aiming fan, so nothing is fired. With `hold` the pointer stays pressed (the aim guide stays
    /// on screen) until the next action lets go.
    AimPreview ShowAim(engine::Vec2 point, bool hold = false);
    /// aim-only's pointer is still pressed.
    bool holding() const { return held_.has_value(); }
    /// World centre of cell (column, row), or nothing off the grid.
    std::optional<engine::Vec2> CellPoint(int column, int row) const;
    bool Swap();
    /// Taps away the tutorial hint on screen when it waits for a tap (levels 1 and 4 need none:
    /// the first aim ends theirs). True when one was dismissed.
    bool DismissHint();
    /// Presses the button of `booster`.
    bool PressBooster(Booster booster);
    /// Presses the booster panel's cancel button.
    bool Cancel();
    /// Presses the HUD's pause button.
    bool Pause();
    /// Presses a button of the open panel (Close: the top one of the coins offer, the purchase
    /// panel and the pause panel).
    bool PressPanel(PanelButton button);
    void Wait(float seconds);
    /// Answers the open continue offer: `buy` takes it (free, or for coins), otherwise declines.
    /// The first-ever offer has no close button; declining then takes the free offer, the only
    /// way on. When the coins do not suffice the offer stays open and is declined.
    bool AnswerContinue(bool buy);
    /// Touches the centre of `button` for a frame and lets go; waits (up to 2 s) until it can be
    /// pressed. True when it could be pressed.
    bool Click(engine::Button* button);
    /// The bot's view of what the player may do now.
    std::vector<BoosterOption> Boosters() const;
    bool CanSwap() const;

    /// Shot reports not yet taken, in order. A shot is reported once its bars have settled.
    std::vector<ShotReport> TakeReports();
    /// Runs frames (up to `maxSeconds`) until every shot fired has ended and is reported.
    void Settle(float maxSeconds = 6.f);
    /// Commands carried out since the last shot was fired (they made no shot yet).
    const std::vector<std::string>& pendingCommands() const { return commands_; }
    /// Shots whose resolution ended.
    int shots() const { return shots_; }
    long frames() const { return frames_; }
    /// Moves left when the last shot resolved (before a won level turns them into points).
    int lastMovesLeft() const { return lastMovesLeft_; }
    int score() const;
    int stars() const;

    void RunFrames(int count);
    /// Called after every frame the driver runs (the simulator's event log reads the HUD there).
    std::function<void()> afterFrame;

  private:
    /// A fired shot until its report is complete.
    struct Pending {
        int serial = 0;  ///< the launcher's shot count
        ShotReport report;
        std::vector<engine::Ref<engine::GameObject>> before;  ///< board bubbles when it was fired
        engine::Ref<engine::GameObject> bullet;               ///< the ordinary bullet (none: a booster)
        bool hadBullet = false;
        bool counted = false;  ///< popped and fell are taken
        std::optional<std::vector<std::string>> board;
        std::vector<engine::Ref<engine::GameObject>> falling;
        std::optional<int> scoreAtNextShot;
        bool finished = false;
        long finishedAt = 0;
        std::optional<int> combo, drop;
    };
    void OnShotFinished(int movesLeft);
    void OnScore(int value);
    void Log(std::string command);
    void Count(Pending& p);
    /// Takes what a later action would change: the board and score before a shot, the bars before
    /// a booster is loaded.
    void Freeze(bool shot, bool bars);
    void AfterFrame();
    void LetGo();
    /// Waits until `popup` has finished scaling open.
    void WaitOpened(engine::GameObject* popup);
    bool Aim(engine::Vec2 point, std::string command);
    engine::Vec2 ToScreen(engine::Vec2 world) const;

    engine::Engine& engine_;
    PointerFn pointer_;
    engine::Subscriptions hub_;
    std::deque<Pending> pending_;
    std::vector<std::string> commands_;
    std::vector<ShotReport> reports_;
    int shots_ = 0, fired_ = 0;
    long frames_ = 0;
    int lastMovesLeft_ = 0;
    int lastSerial_ = 0;
    bool lastAimFired_ = false;
    int finishesSeen_ = 0;
    std::optional<engine::Vec2> held_;  ///< aim-only's pressed pointer (screen)
    int lastScore_ = 0;
    long lastScoreFrame_ = -1;
    float comboValue_ = -1, dropValue_ = -1;
    int comboStill_ = 0, dropStill_ = 0;
};

/// Chooses a move for the loaded launcher; `idleMoves` counts the moves since the last shot.
using MoveChooser = std::function<BotMove(const Shooter& shooter, int idleMoves)>;

/// Plays the level until it ends (or `maxShots` shots), `choose` deciding each move: answers the
/// continue offer as `buyContinue` says, closes a panel that opened, and gives up when moves keep
/// failing. `onReport` sees every shot. Returns how it ended.
LevelEnd PlayWithChooser(LevelDriver& driver, const MoveChooser& choose, bool buyContinue,
                         const std::function<void(const ShotReport&)>& onReport, int maxShots = 400);

/// Plays the level with the bot until it ends (or `maxShots` shots). `onReport` sees every shot;
/// `buyContinue` says how the continue offer is answered. Returns how it ended.
LevelEnd PlayWithBot(LevelDriver& driver, const Bot& bot, bool buyContinue,
                     const std::function<void(const ShotReport&)>& onReport, int maxShots = 400);

}  // namespace hexpop::sim
