/*
 * Carries out parsed shot commands one by one on a running level. For each command, Player first
 * lets the game run until input is possible, answering continue offers on the way, and then turns
 * the command into a call on the LevelDriver. A command that cannot be done gives a warning and
 * play goes on, whereas a level that stalls or an offer that cannot be answered sets a fault and
 * ends play. The hooks decide the default answer, the patience and when to stop early.
 */
#include "app/hexpop-sim/shot_player.h"

#include "platform/engine/log.h"

namespace hexpop::simapp {

namespace {

using Kind = ShotCommand::Kind;

/// More answers than an attempt has offers means the offer does not take them.
constexpr int kMostAnswers = 8;

// The commands left out, such as wait, continue, close and buy, may run while a panel or an offer
// is open, since most of them are how it gets answered. A new Kind that acts on the playing field
// belongs in this list.
bool NeedsLauncher(Kind kind) {
    return kind == Kind::Aim || kind == Kind::AimOnly || kind == Kind::Cell || kind == Kind::Swap ||
           kind == Kind::Booster || kind == Kind::Cancel || kind == Kind::Pause;
}

// Lives for one PlayShots call. It keeps references to the driver and the hooks, so both must
// outlive it, and gathers the outcome in end_.
class Player {
  public:
    Player(sim::LevelDriver& driver, const ShotPlayHooks& hooks) : driver_(driver), hooks_(hooks) {}

    // An early return without a fault is normal: the level ended, a hook asked to stop, or an
    // offer was left open. The done count includes commands that only gave a warning.
    ShotPlayEnd Play(const std::vector<ShotCommand>& commands) {
        for (const ShotCommand& c : commands) {
            if (!UntilPlayerCanAct(&c)) return end_;
            Execute(c);
            ++end_.done;
            if (Finished()) return end_;
        }
        // The return value can be dropped, as a stall has already been written to end_.fault.
        if (hooks_.resolveLast && driver_.End() == sim::LevelEnd::None) UntilPlayerCanAct(nullptr);
        return end_;
    }

  private:
    // Without the hook, play is not cut short.
    bool Finished() const { return hooks_.finished && hooks_.finished(); }

    void Warn(const ShotCommand& c, const std::string& what) const {
        engine::Debug::LogWarning(hooks_.program + ": shots line " + std::to_string(c.line) + ": " + what);
    }

    /// False when play stops: the level ended, an offer nobody answers, or a fault.
    bool UntilPlayerCanAct(const ShotCommand* next) {
        // Each further pass follows one answered offer, so answers holds the number given during
        // this wait.
        for (int answers = 0;; ++answers) {
            const sim::Halt halt = driver_.RunUntilInput(hooks_.patience);
            if (hooks_.afterWait) hooks_.afterWait();
            // Checked before the halt is looked at, so a requested stop is not reported as a
            // stall.
            if (Finished()) return false;
            switch (halt) {
                case sim::Halt::Ready:
                case sim::Halt::Panel:
                    return true;
                case sim::Halt::Ended:
                    return false;
                case sim::Halt::Stalled:
                    // The cast drops the fraction: a patience of 120 reads "120 s", and 2.5 would
                    // read "2 s".
                    end_.fault = "the level stopped answering: no input possible and no result after " +
                                 std::to_string(static_cast<int>(hooks_.patience)) + " s";
                    return false;
                case sim::Halt::ContinueOffer:
                    if (next && next->kind == Kind::Continue) return true;  // the script answers it
                    // No fault here: stopping with the offer on screen is a valid end for a caller
                    // that set no answer.
                    if (!hooks_.continueAnswer) return false;
                    // The limit keeps an offer that returns after every answer from looping
                    // forever. Counting from 0, nine answers pass and a tenth offer sets the
                    // fault.
                    if (answers > kMostAnswers || !driver_.AnswerContinue(*hooks_.continueAnswer)) {
                        end_.fault = "the continue offer could not be answered";
                        return false;
                    }
                    break;
            }
        }
    }

    void Execute(const ShotCommand& c) {
        // The wait also ends when a panel opens, so reaching this point does not mean the launcher
        // is free. The command is skipped with a warning, not kept for later.
        if (NeedsLauncher(c.kind) && (driver_.PanelOpen() || driver_.ContinueOfferOpen())) {
            Warn(c, "a panel is open: answer it first (close, buy, continue)");
            return;
        }
        switch (c.kind) {
            case Kind::Aim:
                driver_.AimAt({c.x, c.y});
                if (!driver_.LastAimFired()) Warn(c, "the aim fired no shot");
                break;
            case Kind::Cell:
                // Looked up first so that a cell that does not exist gets its own warning and no
                // aim is made. The parser only rules out negative numbers, as it knows nothing of
                // the level.
                if (!driver_.CellPoint(c.column, c.row)) {
                    Warn(c, "there is no cell " + std::to_string(c.column) + "," + std::to_string(c.row));
                    break;
                }
                driver_.AimAtCell(c.column, c.row);
                if (!driver_.LastAimFired()) Warn(c, "the aim at the cell fired no shot");
                break;
            case Kind::AimOnly: {
                // The preview goes to the hook only; whether the pointer stays down afterwards is
                // up to holdAimOnly.
                const sim::AimPreview preview = driver_.ShowAim({c.x, c.y}, hooks_.holdAimOnly);
                if (hooks_.aimOnly) hooks_.aimOnly({c.x, c.y}, preview);
                break;
            }
            case Kind::Swap:
                if (!driver_.Swap()) Warn(c, "the swap button could not be pressed");
                break;
            case Kind::Booster:
                if (!driver_.PressBooster(c.booster))
                    Warn(c, "the " + std::string(Name(c.booster)) + " button could not be pressed");
                break;
            case Kind::Cancel:
                if (!driver_.Cancel()) Warn(c, "the cancel button could not be pressed");
                break;
            case Kind::Wait:
                driver_.Wait(c.seconds);
                break;
            case Kind::Continue:
                if (!driver_.ContinueOfferOpen())
                    Warn(c, "no continue offer is open");
                else if (!driver_.AnswerContinue(c.buy))
                    Warn(c, "the continue offer could not be answered");
                break;
            case Kind::Pause:
                if (!driver_.Pause()) Warn(c, "the pause button could not be pressed");
                break;
            case Kind::Close:
            case Kind::Buy:
            case Kind::Music:
            case Kind::Sound: {
                const sim::PanelButton button = c.kind == Kind::Close   ? sim::PanelButton::Close
                                                : c.kind == Kind::Buy   ? sim::PanelButton::Buy
                                                : c.kind == Kind::Music ? sim::PanelButton::Music
                                                                        : sim::PanelButton::Sound;
                if (!driver_.PressPanel(button)) Warn(c, "no open panel has that button");
                break;
            }
        }
    }

    sim::LevelDriver& driver_;
    const ShotPlayHooks& hooks_;
    ShotPlayEnd end_;
};

}  // namespace

// Each call starts with a fresh count and fault while the driver keeps its state, so a caller can
// wait with an empty list first and play the real script in a second call.
ShotPlayEnd PlayShots(sim::LevelDriver& driver, const std::vector<ShotCommand>& commands,
                      const ShotPlayHooks& hooks) {
    return Player(driver, hooks).Play(commands);
}

}  // namespace hexpop::simapp
