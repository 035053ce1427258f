#include "hubs/hub_state.h"

#include <vector>

namespace hexpop {

namespace {
// A function-local list: hub state in other files registers during static initialisation, in an
// order between files that the language does not fix; function-local hub state registers on first use.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void hub_state::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAllHubState() {
    // By index: state first used inside a reset registers then, and the list grows under us.
    for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace hexpop
