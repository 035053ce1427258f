#pragma once
// Where the scene flow goes: the loading scene's first scene and the return rule after the
// next-level button. The remote values these rules depend on are read here and nowhere else in
// the flow, so a retuned or renamed value is one edit.

namespace hexpop::SceneFlow {

/// The loading scene opens "Main" (true) or "Level" (false): the menu once the next-level
/// number, `topLevel` + 1, is past levelBackToMain.
bool StartsInMenu(int topLevel);

/// After the next-level button on a won map level, with N = stored top level + 1: back to
/// "Main" when the player holds more than 2 keys, when N is one of the levels a menu feature
/// opens on, when the bonus gift is due, or when a daily quest objective is reached.
bool ReturnToMain();

/// App-open ads may start this run (the services routine of the loading scene asks).
bool AppOpenAllowed();

/// The remote values the flow cannot live with every value of.
struct GuardedValues {
    int levelBackToMain = 0;
};
/// The guarded values as they are now.
GuardedValues Current();
/// Once remote values are applied: a value that would break the flow (a levelBackToMain below 1
/// would skip level 1 on a first launch) is put back to what it was in `before`, with a log line.
void KeepSane(const GuardedValues& before);

}  // namespace hexpop::SceneFlow
