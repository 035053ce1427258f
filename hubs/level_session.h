#pragma once
// LevelSession: where the current level attempt stands, for tools and tests that drive the level
// scene from outside (the simulator, scene tests). The level scene writes it; nothing in the game
// reads it back.

#include <string>

#include "hubs/hub_state.h"

namespace hexpop {

class LevelSession {
  public:
    enum class Phase {
        Loading,     ///< the scene is being built, the board not placed yet
        Intro,       ///< the camera intro runs
        Playing,     ///< the player may aim (unless a popup or a shot holds play)
        Won,         ///< the win panel of the result screen is up
        Lost,        ///< the lose panel of the result screen is up
        LoadFailed,  ///< the level file did not load; loadError() says why
    };

    static Phase phase() { return s_state.phase; }
    static bool ended() {
        const Phase p = s_state.phase;
        return p == Phase::Won || p == Phase::Lost || p == Phase::LoadFailed;
    }
    /// The loader's message after LoadFailed (file, line and fault).
    static const std::string& loadError() { return s_state.loadError; }

    // Written by the level scene.
    static void Begin() { s_state = State{}; }
    static void SetPhase(Phase phase) { s_state.phase = phase; }
    static void FailLoad(std::string message) {
        s_state.phase = Phase::LoadFailed;
        s_state.loadError = std::move(message);
    }

  private:
    struct State {
        Phase phase = Phase::Loading;
        std::string loadError;
    };
    static HubState<State> s_state;
};

// Out of the class: the struct's member initializers are not usable inside it.
inline HubState<LevelSession::State> LevelSession::s_state;

}  // namespace hexpop
