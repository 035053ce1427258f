/*
 * Works out the length of a roll in advance, then steps through the items until it is used up.
 */
#include "popups/slot_roll.h"

#include "platform/engine/game_object.h"

namespace hexpop {

int SlotRoll::StepsToStop(int count, int target) {
    if (count <= 0) return 0;
    // With 5 items and target 3 it tries 10 to 14 and returns 13; target 7 never matches and gives
    // 15, which rests on item 0.
    for (int steps = 2 * count; steps < 3 * count; ++steps)
        if (steps % count == target) return steps;
    return 3 * count;
}

void SlotRoll::Show(const std::vector<engine::Ref<engine::GameObject>>& items, int shown) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (engine::GameObject* item = items[i].get()) item->SetActive(static_cast<int>(i) == shown);
}

engine::Routine SlotRoll::Roll(std::vector<engine::Ref<engine::GameObject>> items, int target,
                               float stepSeconds, std::function<void(int shown)> tick) {
    const int count = static_cast<int>(items.size());
    Show(items, 0);
    // An empty strip gives 0 steps, so the loop's modulo never divides by zero.
    const int steps = StepsToStop(count, target);
    for (int step = 1; step <= steps; ++step) {
        co_await engine::WaitForSeconds(stepSeconds);
        Show(items, step % count);
        if (tick) tick(step % count);
    }
}

}  // namespace hexpop
