#include "hubs/hub_state.h"

#include <vector>

namespace hexpop {

namespace {
// A function-local list: hub state in other files registers during static initialisation, in an
// order between files that the language does not fix.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void hub_state::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAllHubState() {
    for (auto& reset : Resets()) reset();
}

}  // namespace hexpop
