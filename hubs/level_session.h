#pragma once
// LevelSession: where the current level attempt stands, for tools and tests that drive the level
// scene from outside (the simulator, scene tests). The level scene writes it; nothing in the game
// reads it back.

#include <string>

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

    static Phase phase() { return s_phase; }
    static bool ended() { return s_phase == Phase::Won || s_phase == Phase::Lost || s_phase == Phase::LoadFailed; }
    /// The loader's message after LoadFailed (file, line and fault).
    static const std::string& loadError() { return s_loadError; }

    // Written by the level scene.
    static void Begin() {
        s_phase = Phase::Loading;
        s_loadError.clear();
    }
    static void SetPhase(Phase phase) { s_phase = phase; }
    static void FailLoad(std::string message) {
        s_phase = Phase::LoadFailed;
        s_loadError = std::move(message);
    }
    /// Back to the process-start state (test fixtures).
    static void Reset() { Begin(); }

private:
    static inline Phase s_phase = Phase::Loading;
    static inline std::string s_loadError;
};

}  // namespace hexpop
