// levelgen: writes the game's level files (map levels 1–1115 and challenge files 9001–9020) from
// a seed and a generator version, checks every file with the game's parser, and prints a summary.
//
//   levelgen [--out assets/Levels] [--seed S] [--version V] [--levels 1-1115] [--no-challenge]
//   levelgen --preview 12 --out level-12.png [--assets assets]
//
// The same seed and version always give byte-identical files.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/levelgen/preview.h"
#include "app/levelgen/progress_bar.h"
#include "board/level_parser.h"
#include "content/calibration_table.h"
#include "content/difficulty_curve.h"
#include "content/level_generator.h"
#include "content/level_summary.h"

namespace {

using namespace hexpop::content;
namespace fs = std::filesystem;

struct Options {
    fs::path out;
    fs::path assets = "assets";
    std::uint64_t seed = kDefaultSeed;
    int version = kGeneratorVersion;
    std::string levels = "1-1115";
    bool noChallenge = false;
    int preview = 0;
    fs::path table;
};

bool ParseRange(const std::string& text, int& first, int& last) {
    std::size_t dash = text.find('-');
    try {
        first = std::stoi(text.substr(0, dash));
        last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1));
    } catch (...) {
        return false;
    }
    return first >= 1 && last >= first && last <= kMapLevels;
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

/// One line per hundred levels and one for the challenge pool.
void PrintSummary(const std::vector<LevelRecord>& records, double seconds) {
    struct Group {
        int count = 0, hard = 0;
        double colours = 0, rows = 0, bubbles = 0, limit = 0;
        int minLevel = 1 << 30, maxLevel = 0;
        std::map<std::string, int> kinds;
    };
    std::map<int, Group> groups;
    for (const auto& r : records) {
        Group& g = groups[r.level >= kFirstChallengeLevel ? 99 : (r.level - 1) / 100];
        ++g.count;
        g.hard += r.hard;
        g.colours += r.colours, g.rows += r.rows, g.bubbles += r.bubbles, g.limit += r.moveLimit;
        g.minLevel = std::min(g.minLevel, r.level), g.maxLevel = std::max(g.maxLevel, r.level);
        std::string k = r.kinds;
        for (std::size_t at = 0; !k.empty();) {
            std::size_t comma = k.find(", ", at);
            std::string name = k.substr(at, comma - at);
            if (!name.empty()) ++g.kinds[name];
            if (comma == std::string::npos) break;
            at = comma + 2;
        }
    }
    std::printf("\n%-11s %6s %7s %5s %7s %6s %4s  %s\n", "levels", "count", "colours", "rows", "bubbles", "limit",
                "hard", "special kinds (levels using them)");
    for (auto& [key, g] : groups) {
        std::string kinds;
        for (auto& [name, n] : g.kinds) kinds += (kinds.empty() ? "" : ", ") + name + " " + std::to_string(n);
        std::string range = std::to_string(g.minLevel) + "-" + std::to_string(g.maxLevel);
        std::printf("%-11s %6d %7.1f %5.1f %7.1f %6.1f %4d  %s\n", range.c_str(), g.count, g.colours / g.count,
                    g.rows / g.count, g.bubbles / g.count, g.limit / g.count, g.hard, kinds.c_str());
    }
    std::printf("%zu levels in %.1f s\n", records.size(), seconds);
}

int Generate(const Options& o) {
    if (o.version != kGeneratorVersion) {
        std::fprintf(stderr, "levelgen: this build makes version %d only (asked for %d)\n", kGeneratorVersion,
                     o.version);
        return 2;
    }
    int first = 0, last = 0;
    if (!ParseRange(o.levels, first, last)) {
        std::fprintf(stderr, "levelgen: --levels wants A-B within 1-%d, got \"%s\"\n", kMapLevels, o.levels.c_str());
        return 2;
    }
    const fs::path outDir = o.out.empty() ? o.assets / "Levels" : o.out;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    std::vector<int> levels;
    for (int l = first; l <= last; ++l) levels.push_back(l);
    if (!o.noChallenge)
        for (int i = 0; i < kChallengeLevels; ++i) levels.push_back(kFirstChallengeLevel + i);

    const auto start = std::chrono::steady_clock::now();
    levelgen::ProgressBar bar("levelgen", static_cast<int>(levels.size()));
    CalibrationTable table;
    table.seed = o.seed;
    table.version = o.version;
    table.note = "Thresholds and limits are the generator's estimate: the bot has not played these levels.";
    int failures = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        GeneratorKey key{o.seed, o.version, levels[i], 0};
        GeneratedLevel g = GenerateLevel(key);
        LevelFile file = FinishLevel(g, g.file.moveLimit, g.file.stars);
        const std::string name = "level-" + std::to_string(levels[i]);
        const std::string text = WriteLevelText(file);
        auto parsed = hexpop::ParseLevelText(text, name);
        if (!parsed.ok()) {
            std::fprintf(stderr, "\nlevelgen: %s does not parse: %s\n", name.c_str(), parsed.error().Message().c_str());
            ++failures;
        } else if (!WriteFile(outDir / (name + ".txt"), text)) {
            std::fprintf(stderr, "\nlevelgen: cannot write %s\n", (outDir / (name + ".txt")).string().c_str());
            ++failures;
        }
        table.records.push_back(DescribeLevel(g, file, 0));
        bar.Update(static_cast<int>(i + 1), name);
    }
    bar.Finish();
    const fs::path tablePath = o.table.empty() ? o.assets / "level-calibration.md" : o.table;
    if (!WriteFile(tablePath, WriteCalibrationTable(table))) {
        std::fprintf(stderr, "levelgen: cannot write %s\n", tablePath.string().c_str());
        ++failures;
    }
    PrintSummary(table.records,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"levelgen: generates, checks and previews Hexpop's level files"};
    app.add_option("--out", o.out, "Folder of the level files (default <assets>/Levels); with --preview the PNG");
    app.add_option("--assets", o.assets, "The game's assets folder (levels and the calibration table)");
    app.add_option("--seed", o.seed, "Generator seed");
    app.add_option("--version", o.version, "Generator version");
    app.add_option("--levels", o.levels, "Map levels to write, A-B");
    app.add_flag("--no-challenge", o.noChallenge, "Leave out the challenge files 9001-9020");
    app.add_option("--table", o.table, "Designers' table to write (default <assets>/level-calibration.md)");
    app.add_option("--preview", o.preview, "Render level N to the PNG given with --out")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    if (o.preview > 0) {
        if (o.out.empty()) {
            std::fprintf(stderr, "levelgen: --preview needs --out FILE.png\n");
            return 2;
        }
        return levelgen::RenderPreview(o.preview, o.assets, o.out) ? 0 : 1;
    }
    return Generate(o);
}
