#pragma once
// Runs one task per level in worker processes (the game's state is process-wide, so levels are
// played in processes, not threads). Each task returns one line of text; the parent collects the
// lines and reports progress as they arrive.

#include <functional>
#include <string>
#include <vector>

namespace levelgen {

/// Runs `task` for every entry of `levels` in `jobs` processes; `onDone(index, line)` runs in
/// the parent for each finished entry. False when a worker died before finishing its share.
bool RunInWorkers(const std::vector<int>& levels, int jobs, const std::function<std::string(int)>& task,
                  const std::function<void(std::size_t, const std::string&)>& onDone);

}  // namespace levelgen
