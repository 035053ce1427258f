#pragma once
// Reading events.jsonl (and its rotated files) into a LevelTally, and printing the table.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/hexpop-report/level_tally.h"

namespace hexpop::report {

struct ReadSummary {
    long lines = 0;                       ///< non-blank lines read
    long bad = 0;                         ///< lines skipped as unreadable
    std::vector<std::string> badSamples;  ///< "file:line: why" of the first few bad lines
    std::vector<std::filesystem::path> read, missing;
};

/// `events`, preceded with `rotated` by its rotated files .3, .2 and .1: oldest first, so each
/// session's events come in the order they were written.
std::vector<std::filesystem::path> InputFiles(const std::filesystem::path& events, bool rotated);

/// Counts every line of `in` (`name` for the bad-line samples). Blank lines are ignored.
void ReadEvents(std::istream& in, const std::string& name, LevelTally& tally, ReadSummary& summary);
/// Reads each file that exists, in order; the others are listed as missing.
void ReadFiles(const std::vector<std::filesystem::path>& files, LevelTally& tally, ReadSummary& summary);

/// One row per level seen, then the boosters and videos outside map levels, then the totals.
void PrintTable(std::ostream& out, const LevelTally& tally);
/// What was read and what was skipped.
void PrintSummary(std::ostream& out, const LevelTally& tally, const ReadSummary& summary);

}  // namespace hexpop::report
