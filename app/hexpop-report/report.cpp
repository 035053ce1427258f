/*
 * Feeds the event files through ParseEventLine into a LevelTally and prints the outcome. ReadFiles
 * opens the files in the order given and ReadEvents takes them line by line, so one tally carries
 * a session's current level from one file into the next. ReadSummary gathers what the tally does
 * not know: files read or missing, and bad lines with their reasons.
 */
#include "app/hexpop-report/report.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <ostream>

namespace hexpop::report {

namespace fs = std::filesystem;

namespace {
// Limits the reasons kept, so a badly damaged log does not fill memory and screen; `bad` still
// counts every one.
constexpr std::size_t kBadSamples = 10;

void Row(std::ostream& out, const std::string& label, const LevelCounts& c, bool withRate) {
    out << std::left << std::setw(10) << label << std::right << std::setw(8) << c.starts << std::setw(8)
        << c.wins << std::setw(8) << c.fails << std::setw(9) << c.retries << std::setw(10) << c.boosters
        << std::setw(8) << c.videos;
    // No starts means no rate, which also avoids a division by zero. The 8 columns and the '%'
    // fill the 9 of the "win rate" heading.
    if (withRate && c.starts > 0)
        out << std::setw(8)
            << std::lround(100.0 * static_cast<double>(c.wins) / static_cast<double>(c.starts)) << '%';
    out << '\n';
}
}  // namespace

std::vector<fs::path> InputFiles(const fs::path& events, bool rotated) {
    std::vector<fs::path> files;
    // Counts down because .3 is the oldest; another order would put boosters and videos under the
    // wrong level.
    if (rotated)
        for (int n = 3; n >= 1; --n) files.push_back(events.string() + "." + std::to_string(n));
    files.push_back(events);
    return files;
}

void ReadEvents(std::istream& in, const std::string& name, LevelTally& tally, ReadSummary& summary) {
    std::string line;
    long number = 0;
    while (std::getline(in, line)) {
        // Blank lines count here, so a sample's number matches the line in the file, but not in
        // `summary.lines`.
        ++number;
        // The files are opened as binary, so a Windows line end leaves its '\r' behind.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        ++summary.lines;
        std::string why;
        std::optional<EventLine> event = ParseEventLine(line, why);
        // `why` comes from whichever step refused the line: the parser, or the tally for a level
        // event without a usable level.
        if (event && tally.Add(*event, why)) continue;
        ++summary.bad;
        if (summary.badSamples.size() < kBadSamples)
            summary.badSamples.push_back(name + ":" + std::to_string(number) + ": " + why);
    }
}

void ReadFiles(const std::vector<fs::path>& files, LevelTally& tally, ReadSummary& summary) {
    for (const fs::path& file : files) {
        std::error_code error;
        std::ifstream in;
        // The error code keeps a missing file from throwing, and the test keeps a folder from
        // being opened as a file.
        if (fs::is_regular_file(file, error)) in.open(file, std::ios::binary);
        if (!in.is_open()) {
            summary.missing.push_back(file);
            continue;
        }
        summary.read.push_back(file);
        ReadEvents(in, file.string(), tally, summary);
    }
}

void PrintTable(std::ostream& out, const LevelTally& tally) {
    out << std::left << std::setw(10) << "level" << std::right << std::setw(8) << "starts" << std::setw(8)
        << "wins" << std::setw(8) << "fails" << std::setw(9) << "retries" << std::setw(10) << "boosters"
        << std::setw(8) << "videos" << std::setw(9) << "win rate" << '\n';
    LevelCounts total;
    for (const auto& [level, c] : tally.levels()) {
        Row(out, std::to_string(level), c, true);
        total.starts += c.starts;
        total.wins += c.wins;
        total.fails += c.fails;
        total.retries += c.retries;
        total.boosters += c.boosters;
        total.videos += c.videos;
    }
    const LevelCounts& outside = tally.outside();
    Row(out, "outside", outside, false);
    // Add puts just boosters and videos outside the levels, so the other totals need nothing from
    // there.
    total.boosters += outside.boosters;
    total.videos += outside.videos;
    Row(out, "total", total, true);
}

void PrintSummary(std::ostream& out, const LevelTally& tally, const ReadSummary& summary) {
    out << "read " << summary.read.size() << " file(s), " << summary.lines
        << " lines: " << tally.analyticsLines() << " analytics, " << tally.attributionLines()
        << " attribution (left out: the same events again), " << summary.bad << " bad (skipped)\n";
    for (const std::string& sample : summary.badSamples) out << "  " << sample << '\n';
    // With 14 bad lines, 10 are shown and this says 4 more.
    if (summary.bad > static_cast<long>(summary.badSamples.size()))
        out << "  … and " << summary.bad - static_cast<long>(summary.badSamples.size()) << " more\n";
}

}  // namespace hexpop::report
