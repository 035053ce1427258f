#pragma once
// LevelDriver: plays the running level scene from outside, as a player would — it holds the
// pointer at a point for one frame and releases it, presses buttons by touching their centre,
// and waits. It tells when the player can act, when a shot has resolved (with what it popped and
// dropped) and how the attempt ended. The simulator and the level generator drive levels with it.
//
// The pointer comes in through a function so this library needs no backend: the caller passes
// the headless backend's SetPointer.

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

/// One resolved shot.
struct ShotReport {
    int shot = 0;
    int movesLeft = 0;
    int score = 0;
    int popped = 0;  ///< bubbles popped, an ordinary bullet that popped with its group included
    int fell = 0;
    int combo = 0;  ///< combo bar value after the shot
    int drop = 0;   ///< where the drop bar is heading after the shot
    std::vector<std::string> board;
};

enum class Halt {
    Ready,          ///< the player can aim, swap or choose a booster
    ContinueOffer,  ///< the continue offer is open
    Ended,          ///< the result screen is up, or the level did not load
    Stalled,        ///< nothing of the above within the time allowed
};

enum class LevelEnd { None, Win, Lose, LoadFailed };

class LevelDriver {
  public:
    LevelDriver(engine::Engine& engine, PointerFn pointer);
    ~LevelDriver();
    LevelDriver(const LevelDriver&) = delete;
    LevelDriver& operator=(const LevelDriver&) = delete;

    /// Runs frames until the player can act, the continue offer opens or the level ended. A
    /// tutorial hint that waits for a tap is tapped away on the way, as a player would.
    Halt RunUntilInput(float maxSeconds = 120.f);
    bool ReadyForInput() const;
    bool ContinueOfferOpen() const;
    LevelEnd End() const;
    /// The level loader's message after LoadFailed.
    std::string LoadError() const;

    // ---- what a player does ----
    /// Holds the pointer at world point `point` for one frame, then releases it there. True when
    /// a shot was fired.
    bool AimAt(engine::Vec2 point);
    /// Aims along `direction` from the launch point, at a point on screen that no UI covers.
    bool AimAlong(engine::Vec2 direction);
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

    /// Shot reports not yet taken, in order.
    std::vector<ShotReport> TakeReports();
    int shots() const { return shots_; }
    long frames() const { return frames_; }
    /// Moves left when the last shot resolved (before a won level turns them into points).
    int lastMovesLeft() const { return lastMovesLeft_; }
    int score() const;
    int stars() const;

    void RunFrames(int count);

  private:
    void OnShotFinished(int movesLeft);
    engine::Vec2 ToScreen(engine::Vec2 world) const;

    engine::Engine& engine_;
    PointerFn pointer_;
    engine::Subscriptions hub_;
    bool shotInFlight_ = false;
    std::vector<engine::Ref<engine::GameObject>> before_;  ///< board bubbles when the shot was fired
    engine::Ref<engine::GameObject> firedBullet_;          ///< the ordinary bullet fired (none for boosters)
    std::vector<ShotReport> reports_;
    int shots_ = 0;
    long frames_ = 0;
    int lastMovesLeft_ = 0;
};

/// Plays the level with the bot until it ends (or `maxShots` shots). `onReport` sees every shot;
/// `buyContinue` says how the continue offer is answered. Returns how it ended.
LevelEnd PlayWithBot(LevelDriver& driver, const Bot& bot, bool buyContinue,
                     const std::function<void(const ShotReport&)>& onReport, int maxShots = 400);

}  // namespace hexpop::sim
