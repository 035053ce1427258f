#pragma once
// A slot roll: a strip of items shown one at a time in a window, stepping through them in order
// (wrapping round) at a fixed pace, that stops on the item chosen beforehand once it has gone
// round at least twice, and in any case after three rounds. The choice is made by the caller
// before the roll starts; the roll only shows it.

#include <functional>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace engine {
class GameObject;
}

namespace hexpop {

struct SlotRoll {
    /// How many steps a roll of `count` items from item 0 makes before it rests on `target`: the
    /// first step count of at least 2·count that lands there, at most 3·count (a target that is
    /// not an item never comes up).
    static int StepsToStop(int count, int target);

    /// Shows only item `shown` (null items are skipped).
    static void Show(const std::vector<engine::Ref<engine::GameObject>>& items, int shown);

    /// The roll: starts on item 0, steps every `stepSeconds`, calls `tick` after each step and
    /// ends resting on the item it stopped on. Start it on the component that shows the strip.
    static engine::Routine Roll(std::vector<engine::Ref<engine::GameObject>> items, int target,
                                float stepSeconds, std::function<void(int shown)> tick = {});
};

}  // namespace hexpop
