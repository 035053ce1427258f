// levelgen: writes the game's level files (map levels 1–1115 and challenge files 9001–9020) from
// a seed and a generator version, checks every file with the game's parser, and prints a summary.
//
//   levelgen [--calibrate] [--seeds 5] [--player-seeds 150] [--charts docs] [--jobs N]
//            [--out assets/Levels] [--seed S] [--version V] [--levels 1-1115] [--no-challenge]
//   levelgen --validate [--seeds 5] [--player-seeds 300] [--player-first-seed 1001] [--jobs N]
//                                                  checks every shipped file and lets both players play it
//   levelgen --preview 12 --out level-12.png [--assets assets]
//   levelgen --charts docs                         the calibration charts and measures of the table
//
// The same seed and version always give byte-identical files: without --calibrate the limits and
// stars are the generator's estimate; with it, the player model's games set them and the expert
// bot proves each level (the designers' table records which).

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/levelgen/bot_runner.h"
#include "app/levelgen/charts.h"
#include "app/levelgen/preview.h"
#include "app/levelgen/progress_bar.h"
#include "app/levelgen/worker_pool.h"
#include "board/level_parser.h"
#include "content/calibration.h"
#include "content/calibration_table.h"
#include "content/difficulty_curve.h"
#include "content/level_generator.h"
#include "content/level_summary.h"
#include "platform/asset_dir.h"
#include "platform/engine/log.h"

namespace {

using namespace hexpop::content;
namespace fs = std::filesystem;

/// Fresh seeds for the validation: twice the calibration's games, so the measured share of wins
/// scatters by under three points (the binomial spread of 300 games at 60 %).
constexpr int kValidationPlayerSeeds = 300;

// Empty paths and a zero jobs or playerSeeds mean that the option was not given. Once the command
// line is read, main fills in assets and playerSeeds. Empty out and table stay empty until the
// chosen mode picks its default under assets, so code that uses them has to test for empty first.
struct Options {
    fs::path out;
    fs::path assets;  ///< empty: the installed or the repository's (FindAssetFolder)
    std::uint64_t seed = kDefaultSeed;
    int version = kGeneratorVersion;
    std::string levels = "1-1115";
    bool noChallenge = false;
    int preview = 0;
    fs::path table;
    bool calibrate = false;
    bool validate = false;
    int seeds = 5;
    int playerSeeds = 0;  ///< 0: the calibration's default, kValidationPlayerSeeds with --validate
    std::uint64_t playerFirstSeed =
        1001;         ///< --validate: the player model's seeds, apart from the calibration's
    fs::path charts;  ///< --charts DIR: the designers' pictures of the table
    int jobs = 0;
};

// sysconf gives -1 when it cannot tell the number of cores; the lower bound turns that into one
// worker.
int Jobs(const Options& o) {
    if (o.jobs > 0) return o.jobs;
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    return static_cast<int>(std::max(1L, cores));
}

// Challenge files follow the map levels, so the list rises throughout. Generate uses positions in
// this list to match results to levels.
std::vector<int> LevelList(int first, int last, bool challenge) {
    std::vector<int> levels;
    for (int l = first; l <= last; ++l) levels.push_back(l);
    if (challenge)
        for (int i = 0; i < kChallengeLevels; ++i) levels.push_back(kFirstChallengeLevel + i);
    return levels;
}

// A file that cannot be opened gives an empty string rather than an error, so callers find out
// when the text fails to parse. Binary mode keeps the bytes exactly as stored, which the byte
// comparison in Validate depends on.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Accepts "A-B" or a single number: "12" gives 12 to 12. "5-" and "-5" leave an empty half, which
// stoi refuses by throwing. On false, first and last may already have been changed.
bool ParseRange(const std::string& text, int& first, int& last) {
    std::size_t dash = text.find('-');
    try {
        first = std::stoi(text.substr(0, dash));
        last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1));
    } catch (...) {
        // Covers both text that is not a number and a number too large for int.
        return false;
    }
    return first >= 1 && last >= first && last <= kMapLevels;
}

/// The map levels of --levels, then the challenge files unless --no-challenge; nothing (with a
/// message) when --levels is not a range of map levels.
std::optional<std::vector<int>> ChosenLevels(const Options& o) {
    int first = 0, last = 0;
    if (!ParseRange(o.levels, first, last)) {
        std::fprintf(stderr, "levelgen: --levels wants A-B within 1-%d, got \"%s\"\n", kMapLevels,
                     o.levels.c_str());
        return std::nullopt;
    }
    return LevelList(first, last, !o.noChallenge);
}

// A path that cannot be opened leaves the stream in a failed state, so a missing folder is
// reported as false here. Binary mode keeps the line ends as they are in the text.
bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

/// One line per hundred levels and one for the challenge pool.
void PrintSummary(const std::vector<LevelRecord>& records, double seconds) {
    // The doubles hold sums while the records are read and are divided by count only when printed.
    // The start values of minLevel and maxLevel lie outside the real levels, so the first record
    // replaces both.
    struct Group {
        int count = 0, hard = 0;
        double colours = 0, rows = 0, bubbles = 0, limit = 0;
        int minLevel = 1 << 30, maxLevel = 0;
        std::map<std::string, int> kinds;
    };
    std::map<int, Group> groups;
    for (const auto& r : records) {
        // Level 100 falls in group 0, level 101 in group 1 and level 1115 in group 11. Key 99 puts
        // the challenge pool after all of these, as the map prints in key order.
        Group& g = groups[r.level >= kFirstChallengeLevel ? 99 : (r.level - 1) / 100];
        ++g.count;
        g.hard += r.hard;
        g.colours += r.colours, g.rows += r.rows, g.bubbles += r.bubbles, g.limit += r.moveLimit;
        g.minLevel = std::min(g.minLevel, r.level), g.maxLevel = std::max(g.maxLevel, r.level);
        std::string k = r.kinds;
        // Cuts the list at each ", ". For "a, b" the first pass takes "a" and moves on to position
        // 3; the second finds no comma, takes the rest and leaves through the break. An empty list
        // never enters the loop.
        for (std::size_t at = 0; !k.empty();) {
            std::size_t comma = k.find(", ", at);
            std::string name = k.substr(at, comma - at);
            if (!name.empty()) ++g.kinds[name];
            if (comma == std::string::npos) break;
            at = comma + 2;
        }
    }
    std::printf("\n%-11s %6s %7s %5s %7s %6s %4s  %s\n", "levels", "count", "colours", "rows", "bubbles",
                "limit", "hard", "special kinds (levels using them)");
    // A group exists only once a record has been put in it, so count is at least 1 and the
    // averages never divide by zero.
    for (auto& [key, g] : groups) {
        std::string kinds;
        for (auto& [name, n] : g.kinds) kinds += (kinds.empty() ? "" : ", ") + name + " " + std::to_string(n);
        std::string range = std::to_string(g.minLevel) + "-" + std::to_string(g.maxLevel);
        std::printf("%-11s %6d %7.1f %5.1f %7.1f %6.1f %4d  %s\n", range.c_str(), g.count,
                    g.colours / g.count, g.rows / g.count, g.bubbles / g.count, g.limit / g.count, g.hard,
                    kinds.c_str());
    }
    std::printf("%zu levels in %.1f s\n", records.size(), seconds);
}

// Returns 2 when the arguments are refused, before anything is written, 1 when a level or an
// output file failed, and 0 otherwise. A failed level does not stop the run: the others are still
// made and the table is still written.
int Generate(const Options& o) {
    if (o.version != kGeneratorVersion) {
        std::fprintf(stderr, "levelgen: this build makes version %d only (asked for %d)\n", kGeneratorVersion,
                     o.version);
        return 2;
    }
    const std::optional<std::vector<int>> chosen = ChosenLevels(o);
    if (!chosen) return 2;
    const fs::path outDir = o.out.empty() ? o.assets / "Levels" : o.out;
    std::error_code ec;
    // The error code is deliberately left unread: if the folder could not be made, each level's
    // write fails and is reported under its own name.
    fs::create_directories(outDir, ec);
    const std::vector<int>& levels = *chosen;

    const auto start = std::chrono::steady_clock::now();
    levelgen::ProgressBar bar(o.calibrate ? "calibrating" : "generating", static_cast<int>(levels.size()));
    CalibrationTable table;
    table.seed = o.seed;
    table.version = o.version;
    // This text is also part of the table's identity. Further down, lines of an older table are
    // kept only if its note is equal, so another number of games, or a change of wording here,
    // makes a partial run drop the lines of the other levels.
    table.note =
        o.calibrate
            ? "Limits and thresholds come from the player model (" + std::to_string(o.playerSeeds) +
                  " games a level under a generous limit and as many on other seeds under the chosen one) "
                  "and the expert bot proves each level (" +
                  std::to_string(o.seeds) + " seeds); no boosters, no continues."
            : "Thresholds and limits are the generator's estimate: the bot has not played these levels.";
    CalibrationSettings settings;
    settings.seeds = o.seeds;
    settings.playerSeeds = o.playerSeeds;
    // Each task writes its level file and returns its table line ("!" first when it failed).
    auto task = [&](int level) -> std::string {
        // The key alone determines the generated level, which is what lets Validate rebuild the
        // same bytes later from the table's seed and version.
        const GeneratorKey key{o.seed, o.version, level, 0};
        std::string text;
        LevelRecord record;
        bool accepted = true;
        if (o.calibrate) {
            CalibratedLevel c = CalibrateLevel(key, levelgen::PlayText, settings);
            text = c.text, record = c.record, accepted = c.accepted;
        } else {
            GeneratedLevel g = GenerateLevel(key);
            // Without games to go by, the generator's own limit and stars are passed straight back
            // in.
            LevelFile file = FinishLevel(g, g.file.moveLimit, g.file.stars);
            text = WriteLevelText(file);
            record = DescribeLevel(g, file, 0);
        }
        const std::string name = "level-" + std::to_string(level);
        // Parsing comes before writing, so a text that the game could not load never replaces a
        // level file already there.
        auto parsed = hexpop::ParseLevelText(text, name);
        if (!parsed.ok()) return "!" + name + " does not parse: " + parsed.error().Message();
        if (!WriteFile(outDir / (name + ".txt"), text))
            return "!cannot write " + (outDir / (name + ".txt")).string();
        // A leading "?" marks a level whose calibration was not accepted. Unlike with "!", its
        // file has been written and its record follows the mark.
        return (accepted ? "" : "?") + WriteRecordLine(record);
    };
    // One slot per entry of levels, so the records end up in level order whatever order the
    // results arrive in. A slot stays empty when its level failed.
    std::vector<std::optional<LevelRecord>> records(levels.size());
    int failures = 0;
    std::vector<std::string> problems;
    // Takes apart the line that task returned. "!" gives a problem and no record, "?" gives a
    // problem and a record, and a line without a mark is just the record. Results travel as text
    // so that worker processes and the plain loop below can share this code.
    auto collect = [&](std::size_t index, const std::string& line) {
        std::string body = line;
        if (!body.empty() && body[0] == '!') {
            problems.push_back(body.substr(1));
            ++failures;
        } else {
            if (!body.empty() && body[0] == '?') {
                problems.push_back("level " + std::to_string(levels[index]) +
                                   ": the expert bot did not win it within any limit tried");
                ++failures;
                // The mark has to go before the line is read as a record.
                body.erase(0, 1);
            }
            records[index] = ReadRecordLine(body);
        }
        bar.Update(static_cast<int>(
                       std::count_if(records.begin(), records.end(), [](auto& r) { return r.has_value(); })) +
                       static_cast<int>(problems.size()),
                   "level " + std::to_string(levels[index]));
    };
    // Calibrating plays many games per level and is spread over worker processes; plain generation
    // runs here, one level after another. Both feed the same collect.
    if (o.calibrate) {
        if (!levelgen::RunInWorkers(levels, Jobs(o), task, collect))
            problems.push_back("a worker process failed");
    } else {
        for (std::size_t i = 0; i < levels.size(); ++i) collect(i, task(levels[i]));
    }
    bar.Finish();
    for (auto& p : problems) std::fprintf(stderr, "levelgen: %s\n", p.c_str());
    // Levels without a record get no line in the table.
    for (auto& r : records)
        if (r) table.records.push_back(*r);
    // The old table is read from the same path that is written below, so the reading has to come
    // first.
    const fs::path tablePath = o.table.empty() ? o.assets / "level-calibration.md" : o.table;
    // A part of the levels made again: the table keeps the other levels' lines when it was written
    // for the same seed and version (and the same kind of run).
    if (auto old = ReadCalibrationTable(ReadFile(tablePath));
        old && old->seed == table.seed && old->version == table.version && old->note == table.note) {
        // The test is against the levels asked for, not those that succeeded: a level that failed
        // in this run loses its old line instead of keeping one that may no longer match its file.
        for (const LevelRecord& r : old->records)
            if (std::find(levels.begin(), levels.end(), r.level) == levels.end()) table.records.push_back(r);
        // The kept lines were appended after the new ones. With --levels 5-6 the records start 5,
        // 6, 1, 2, so they need sorting before they are written.
        std::sort(table.records.begin(), table.records.end(),
                  [](const LevelRecord& a, const LevelRecord& b) { return a.level < b.level; });
    }
    if (!WriteFile(tablePath, WriteCalibrationTable(table))) {
        std::fprintf(stderr, "levelgen: cannot write %s\n", tablePath.string().c_str());
        ++failures;
    }
    // Covers the merged table, so lines kept from an earlier run are counted in the groups too.
    PrintSummary(table.records,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (o.calibrate) std::printf("\n%s", levelgen::MeasuresTable(table).c_str());
    if (!o.charts.empty() && !levelgen::WriteCharts(table, o.charts)) {
        std::fprintf(stderr, "levelgen: cannot write the charts in %s\n", o.charts.string().c_str());
        ++failures;
    }
    // Both are tested because neither covers the other: a failed worker process adds a problem
    // without raising failures, while a table or chart that cannot be written raises failures
    // only.
    return failures || problems.size() ? 1 : 0;
}

/// The charts and the measures of the table as it stands, without generating anything.
int Charts(const Options& o) {
    const fs::path tablePath = o.table.empty() ? o.assets / "level-calibration.md" : o.table;
    auto table = ReadCalibrationTable(ReadFile(tablePath));
    if (!table) {
        std::fprintf(stderr, "levelgen: %s is missing or is not a calibration table\n",
                     tablePath.string().c_str());
        return 2;
    }
    // Printed before the charts are drawn, so the measures appear even when the folder cannot be
    // written.
    std::printf("%s", levelgen::MeasuresTable(*table).c_str());
    if (levelgen::WriteCharts(*table, o.charts)) return 0;
    std::fprintf(stderr, "levelgen: cannot write the charts in %s\n", o.charts.string().c_str());
    return 1;
}

/// What the validation found for one level, as a tab-separated line.
struct Verdict {
    // These stay 0 when a check of the file fails before any game is played. Validate reads
    // playerSeeds == 0 as "the player model did not play this level".
    int level = 0, wins = 0, seeds = 0, required = 0, medianScore = 0, medianShots = 0;
    int playerWins = 0, playerSeeds = 0;  ///< the player model on seeds the calibration never saw
    std::string problem;                  ///< empty when the file, the table and the bot agree
};

// The order of the fields has to match the numbers array in ReadVerdict. The problem comes last
// because it is free text.
std::string VerdictLine(const Verdict& v) {
    return std::to_string(v.level) + "\t" + std::to_string(v.wins) + "\t" + std::to_string(v.seeds) + "\t" +
           std::to_string(v.required) + "\t" + std::to_string(v.medianScore) + "\t" +
           std::to_string(v.medianShots) + "\t" + std::to_string(v.playerWins) + "\t" +
           std::to_string(v.playerSeeds) + "\t" + v.problem;
}

Verdict ReadVerdict(const std::string& line) {
    Verdict v;
    std::istringstream in(line);
    std::string field;
    // Pointers in the order VerdictLine writes the fields; a new number has to be added at the
    // same place in both.
    int* numbers[] = {&v.level,       &v.wins,        &v.seeds,      &v.required,
                      &v.medianScore, &v.medianShots, &v.playerWins, &v.playerSeeds};
    for (int* n : numbers) {
        std::getline(in, field, '\t');
        *n = std::atoi(field.c_str());
    }
    // Reads to the end of the line rather than to the next tab, so a tab inside the message is
    // kept.
    std::getline(in, v.problem);
    return v;
}

// Writes no files. Returns 2 when the table or the range is unusable, 1 when a level has a problem
// or a verdict did not come back, and 0 otherwise.
int Validate(const Options& o) {
    const auto start = std::chrono::steady_clock::now();
    const fs::path tablePath = o.table.empty() ? o.assets / "level-calibration.md" : o.table;
    auto table = ReadCalibrationTable(ReadFile(tablePath));
    if (!table) {
        std::fprintf(stderr, "levelgen: %s is missing or is not a calibration table\n",
                     tablePath.string().c_str());
        return 2;
    }
    const std::optional<std::vector<int>> chosen = ChosenLevels(o);
    if (!chosen) return 2;
    const fs::path levelsDir = o.assets / "Levels";
    const std::vector<int>& levels = *chosen;
    // The cheap checks of file and table come first and the first one that fails ends the task, so
    // no games are played on a level already known to be wrong. In those returns the comma stores
    // the problem before VerdictLine reads it.
    auto task = [&](int level) -> std::string {
        Verdict v;
        v.level = level;
        const std::string name = "level-" + std::to_string(level);
        const std::string text = ReadFile(levelsDir / (name + ".txt"));
        auto parsed = hexpop::ParseLevelText(text, name);
        // Null when the table has no line for the level; it is tested below before its first use.
        const LevelRecord* record = table->Find(level);
        if (!parsed.ok()) return v.problem = parsed.error().Message(), VerdictLine(v);
        if (!record) return v.problem = "no line in the table", VerdictLine(v);
        const hexpop::LevelData& data = parsed.level();
        if (data.moveLimit != record->moveLimit || data.stars != record->stars ||
            data.hardLevel != record->hard)
            return v.problem = "the file and its table line disagree", VerdictLine(v);
        // One entry per move is required exactly, so a longer list is refused as well as a shorter
        // one.
        if (static_cast<int>(data.definedBulletColor.size()) != data.moveLimit)
            return v.problem = "DEFINED_BULLET is shorter than the move limit", VerdictLine(v);
        // Equal neighbours are refused too, so each star needs a higher score than the one before.
        if (!(data.stars[0] < data.stars[1] && data.stars[1] < data.stars[2]))
            return v.problem = "the star thresholds do not rise", VerdictLine(v);
        // Generates the level again from the table's seed and version and this record, then
        // compares the whole text. A file edited by hand fails here even if it parses and its
        // limit and stars agree with the table.
        if (RebuildLevel({table->seed, table->version, level, 0}, *record) != text)
            return v.problem = "regenerating it does not give the same bytes", VerdictLine(v);
        std::vector<int> scores, shots;
        // The expert bot plays seeds 1 to N. Lost games are skipped, so the medians below describe
        // won games only.
        for (int i = 0; i < o.seeds; ++i) {
            hexpop::content::BotRun run =
                levelgen::PlayShipped(o.assets, level, static_cast<std::uint64_t>(i + 1));
            if (!run.won) continue;
            scores.push_back(run.score);
            shots.push_back(run.shots);
        }
        // Sorted separately, so the median score and the median shots may come from different
        // games. With an even number of wins the upper middle value is taken: of 4 scores, the
        // third.
        std::sort(scores.begin(), scores.end());
        std::sort(shots.begin(), shots.end());
        v.wins = static_cast<int>(scores.size());
        v.seeds = o.seeds;
        v.required = RequiredWins(level, data.hardLevel, o.seeds);
        v.medianScore = scores.empty() ? 0 : scores[scores.size() / 2];
        v.medianShots = shots.empty() ? 0 : shots[shots.size() / 2];
        // Does not return, so the player model's games are still played and its figures include
        // this level.
        if (v.wins < v.required) v.problem = "the bot won too few games";
        // With the defaults this plays seeds 1001 to 1300. Each won game adds 1.
        for (int i = 0; i < o.playerSeeds; ++i)
            v.playerWins +=
                levelgen::PlayShipped(o.assets, level, o.playerFirstSeed + static_cast<std::uint64_t>(i),
                                      hexpop::content::Player::Model)
                    .won;
        v.playerSeeds = o.playerSeeds;
        return VerdictLine(v);
    };
    std::vector<Verdict> verdicts;
    levelgen::ProgressBar bar("validating", static_cast<int>(levels.size()));
    // The index is not needed because each verdict carries its own level number.
    const bool ok = levelgen::RunInWorkers(levels, Jobs(o), task, [&](std::size_t, const std::string& line) {
        verdicts.push_back(ReadVerdict(line));
        bar.Update(static_cast<int>(verdicts.size()), "level " + std::to_string(verdicts.back().level));
    });
    bar.Finish();
    // Verdicts are stored as they arrive; sorting puts the messages below in level order.
    std::sort(verdicts.begin(), verdicts.end(), [](auto& a, auto& b) { return a.level < b.level; });

    // Figures by group: wins over games played, levels that met their requirement, median score.
    struct Group {
        int levels = 0, met = 0, wins = 0, games = 0;
        std::vector<int> medians;
    };
    // The digit at the start of each key sets the printing order and is cut off, with its space,
    // by substr(2).
    std::map<std::string, Group> groups;
    int bad = 0;
    for (const Verdict& v : verdicts) {
        const bool hard = hexpop::content::IsHardLevel(v.level);
        // The first match wins: a hard level up to 30 counts with levels 1-30, and the hard group
        // holds only those above.
        std::string key = v.level >= kFirstChallengeLevel ? "4 challenge 9001-9020"
                          : v.level <= 30                 ? "1 levels 1-30"
                          : hard                          ? "3 hard levels"
                                                          : "2 other levels 31-1115";
        Group& g = groups[key];
        ++g.levels;
        g.met += v.problem.empty();
        g.wins += v.wins, g.games += v.seeds;
        // A level without a win has no median score, and its 0 would pull the group's figure down.
        if (v.wins) g.medians.push_back(v.medianScore);
        if (!v.problem.empty()) {
            ++bad;
            std::fprintf(stderr, "levelgen: level %d: %s (bot %d/%d, needs %d)\n", v.level, v.problem.c_str(),
                         v.wins, v.seeds, v.required);
        }
    }
    std::printf("\n%-24s %7s %7s %13s %13s\n", "group", "levels", "passed", "bot wins", "median score");
    for (auto& [key, g] : groups) {
        std::sort(g.medians.begin(), g.medians.end());
        std::string wins = std::to_string(g.wins) + "/" + std::to_string(g.games);
        std::printf("%-24s %7d %7d %13s %13d\n", key.substr(2).c_str(), g.levels, g.met, wins.c_str(),
                    g.medians.empty() ? 0 : g.medians[g.medians.size() / 2]);
    }
    // The player model on seeds the calibration never saw, against the curve, per stage.
    if (o.playerSeeds > 0) {
        std::map<int, std::pair<int, int>> stages;  // near the curve, levels
        for (const Verdict& v : verdicts) {
            // Leaves out the challenge files, which are not compared with the curve, and levels
            // whose file checks failed before the model played. The second test also prevents a
            // division by zero.
            if (v.level > kMapLevels || v.playerSeeds == 0) continue;
            auto& [near, count] = stages[(v.level - 1) / 100];
            // In percent: 171 wins of 300 give 57, which is near a target of 65 because they
            // differ by 8.
            const double rate = 100.0 * v.playerWins / v.playerSeeds;
            const double target = 100 * hexpop::content::TargetWinRate(v.level);
            // The tiny allowance keeps a difference of exactly ten points inside the limit despite
            // floating-point rounding.
            const bool isNear = std::abs(rate - target) <= 10.0 + 1e-9;
            // Only reported: a level away from the curve does not count as bad and leaves the exit
            // code alone.
            if (!isNear)
                std::fprintf(stderr,
                             "levelgen: level %d: the player model won %.0f %% against the curve's %.0f %%\n",
                             v.level, rate, target);
            near += isNear;
            ++count;
        }
        int near = 0, count = 0;
        std::printf("\nplayer model, seeds %llu-%llu, win rate within 10 points of the curve:\n",
                    static_cast<unsigned long long>(o.playerFirstSeed),
                    static_cast<unsigned long long>(o.playerFirstSeed + o.playerSeeds - 1));
        for (auto& [stage, nc] : stages) {
            // The last stage is cut at the end of the map, so it prints as 1101-1115 and not
            // 1101-1200.
            std::printf("  %4d-%-4d %3d/%d\n", stage * 100 + 1, std::min(kMapLevels, stage * 100 + 100),
                        nc.first, nc.second);
            near += nc.first, count += nc.second;
        }
        std::printf("  all       %d/%d (%.1f %%)\n", near, count, count ? 100.0 * near / count : 0.0);
    }
    std::printf("%zu files validated in %.1f s: %d with problems\n", verdicts.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), bad);
    // The sizes are compared as well, so a level whose verdict never arrived fails the run even if
    // no other problem was found.
    return ok && bad == 0 && verdicts.size() == levels.size() ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"levelgen: generates, checks and previews Hexpop's level files"};
    app.add_option("--out", o.out,
                   "Folder of the level files (default <assets>/Levels); with --preview the PNG");
    app.add_option(
        "--assets", o.assets,
        "The game's assets folder (levels and the calibration table; default: the installed or the "
        "repository's)");
    app.add_option("--seed", o.seed, "Generator seed");
    app.add_option("--version", o.version, "Generator version");
    app.add_option("--levels", o.levels, "Map levels to write (or with --validate to check), A-B");
    app.add_flag("--no-challenge", o.noChallenge,
                 "Leave out the challenge files 9001-9020 (writing or checking)");
    app.add_option("--table", o.table, "Designers' table to write (default <assets>/level-calibration.md)");
    app.add_flag("--calibrate", o.calibrate,
                 "Let the bot play every level and set limits and stars from its games");
    app.add_flag("--validate", o.validate,
                 "Check the shipped files and the table, and let the bot play every level");
    app.add_option("--seeds", o.seeds, "Expert bot games per level (seeds 1..N)")->check(CLI::Range(1, 50));
    app.add_option("--player-seeds", o.playerSeeds,
                   "Player model games per level (default 150 calibrating, seeds 1..N; 300 validating)")
        ->check(CLI::Range(1, 1000));
    app.add_option("--jobs", o.jobs, "Worker processes (default: one per core)")->check(CLI::Range(1, 256));
    app.add_option(
        "--player-first-seed", o.playerFirstSeed,
        "With --validate: the player model's first seed (default 1001, apart from the calibration's)");
    app.add_option("--charts", o.charts,
                   "Write the calibration charts (SVG, PNG when rsvg-convert is installed) to this folder; "
                   "alone, from the table as it stands");
    app.add_option("--preview", o.preview, "Render level N to the PNG given with --out")
        ->check(CLI::PositiveNumber);
    // Returns from main by itself on a bad option or --help, so the code below sees only values
    // that passed the range checks.
    CLI11_PARSE(app, argc, argv);
    // The option accepts 1 to 1000, so 0 can only mean it was not given. The default depends on
    // the mode and has to be set before Generate, which uses the number in the table's note.
    if (o.playerSeeds == 0)
        o.playerSeeds = o.validate ? kValidationPlayerSeeds : CalibrationSettings{}.playerSeeds;
    // Resolved before a mode is chosen because each of them reads from this folder. If the search
    // finds nothing, a warning is logged and "assets" under the working directory is tried.
    if (o.assets.empty()) {
        const engine::AssetSearch search = engine::FindAssetFolder({}, engine::ExecutablePath());
        if (search.found.empty())
            engine::Debug::LogWarning("levelgen: " + engine::DescribeMissingAssets(search));
        o.assets = search.found.empty() ? fs::path("assets") : search.found;
    }

    // Takes precedence over the other modes. Here --out names the PNG file, not a folder of
    // levels, and has no default.
    if (o.preview > 0) {
        if (o.out.empty()) {
            std::fprintf(stderr, "levelgen: --preview needs --out FILE.png\n");
            return 2;
        }
        return levelgen::RenderPreview(o.preview, o.assets, o.out) ? 0 : 1;
    }
    // With --calibrate the charts wait for Generate, which draws them from the new table.
    if (!o.charts.empty() && !o.calibrate && !o.validate) return Charts(o);
    // When both are given, --validate wins over --calibrate and no level is written.
    return o.validate ? Validate(o) : Generate(o);
}
