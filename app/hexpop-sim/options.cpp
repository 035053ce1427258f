/*
 * Turns the command line into SimOptions, or into the text of the first fault found. ParseOptions
 * works in two passes: a loop takes the arguments from left to right and checks each value by
 * itself, then the checks after the loop refuse combinations that make no sense together. Because
 * those wait for the whole line, the order in which options are typed does not affect them.
 * House-ad options are handed to their own parser, and Usage joins its help text to the one here.
 */
#include "app/hexpop-sim/options.h"

#include <charconv>
#include <string>

namespace hexpop::simapp {

namespace {

// Accepts the text only if the number uses all of it: "12" passes, while "12x", " 12", "+12" and
// an empty string fail. std::from_chars reports a value too large for T as an error, so overflow
// is refused rather than wrapped. T also decides the sign: "-5" fits an int but fails for an
// unsigned type.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

const char* Usage() {
    // Static because the function returns a pointer into this string, which must stay valid after
    // the return. The text is put together on the first call and reused.
    static const std::string text =
        std::string(
            "hexpop-sim: plays a level headless and prints JSON lines\n"
            "  --level N            play map level N\n"
            "  --level-file PATH    play this level file (as --level N when given, else as the stored map "
            "level)\n"
            "  --seed S             seed of every random draw (default 1)\n"
            "  --data-dir DIR       the settings store's folder (default: a temporary one, removed at exit)\n"
            "  --set KEY=VALUE      store an integer setting before the run (repeatable)\n"
            "  --shots FILE         play the shots of FILE ('-' for standard input), one command a line:\n"
            "                         aim X Y | cell C R | aim-only X Y | swap | booster NAME | cancel |\n"
            "                         wait S | continue buy|decline | pause | close | buy | music | sound\n"
            "  --bot                let the bot play until the level ends\n"
            "  --player             let the player model (a person's aim and judgement) play until the level "
            "ends\n"
            "  --continue decline|buy  answer to a continue offer the script does not answer (default\n"
            "                       decline)\n"
            "  --events             also print the level hub's events, notices, popups, praise and clips\n"
            "  --geometry           print tile size, grid origin, launch point and walls, then exit\n"
            "  --effects            simulate the particle effects in full, as a window does (slower;\n"
            "                       the output is the same: unseen, they keep only their counts)\n"
            "  --assets DIR         the assets folder (default: the repository's)\n"
            "  --flow FILE          run the game from the loading scene with a flow script ('-' for "
            "standard\n"
            "                       input: tap X Y | key NAME | wait S | bot); one line per scene and popup\n"
            "  --menu               with --flow: start in the menu (the level map), skipping the loading "
            "scene\n"
            "  --analytics-url URL  with --flow: also send the events to this collector (else "
            "HEXPOP_ANALYTICS_URL)\n"
            "  --analytics-key KEY  the collector's project key (else HEXPOP_ANALYTICS_KEY)\n"
            "  --no-analytics       with --flow: record no events (a flow writes events.jsonl in the data "
            "folder)\n"
            "output, one JSON object a line (docs/simulator.md):\n"
            "  {\"shot\":n,\"moves_left\":m,\"score\":s,\"popped\":p,\"fell\":f,\"combo\":c,\"drop\":d,\n"
            "   \"board\":[rows],\"commands\":[the script commands that made the shot]}  per shot\n"
            "  {\"aim_only\":[x,y],\"landing\":[c,r]|null,\"range\":[[c,r],...]}      per aim-only\n"
            "  {\"event\":name,\"args\":[...],\"frame\":n}                             with --events\n"
            "  {\"result\":win|lose|unfinished|error,\"score\":s,\"stars\":k,\"shots\":n,\"moves_left\":m\n"
            "   [,\"message\":...][,\"commands\":[after the last shot]]}              last\n"
            "house ads (the game's own ad network; its close button sits at canvas point 450 850):\n") +
        AdOptionsUsage();
    return text.c_str();
}

// Expects the arguments without the program's name; main passes them from argv + 1.
std::variant<SimOptions, std::string> ParseOptions(const std::vector<std::string>& args) {
    SimOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. It fails only at the end of the list. What the value looks like is
        // not checked: "--data-dir --bot" stores "--bot" as the folder and leaves the bot off.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--bot") {
            o.bot = true;
        } else if (a == "--player") {
            o.player = true;
        } else if (a == "--menu") {
            o.menu = true;
        } else if (a == "--no-analytics") {
            o.noAnalytics = true;
        } else if (a == "--analytics-url" || a == "--analytics-key") {
            if (!value(v)) return a + " needs a value";
            (a == "--analytics-url" ? o.analyticsUrl : o.analyticsKey) = v;
        } else if (a == "--no-ads") {
            // Tested ahead of IsAdOption because this switch takes no value, whereas the options
            // in that branch do.
            o.ads.enabled = false;
        } else if (IsAdOption(a)) {
            if (!value(v)) return a + " needs a value";
            // The ad parser writes into o.ads and returns an empty string on success; its fault
            // text is passed on unchanged.
            if (std::string error = ParseAdOption(a, v, o.ads); !error.empty()) return error;
        } else if (a == "--geometry") {
            o.geometry = true;
        } else if (a == "--events") {
            o.events = true;
        } else if (a == "--effects") {
            o.effects = true;
        } else if (a == "--help" || a == "-h") {
            // Sets a flag and keeps parsing, so a fault elsewhere wins: "--help --bogus" returns
            // the unknown argument, not the help.
            o.help = true;
        } else if (a == "--level" || a == "--level-file" || a == "--seed" || a == "--data-dir" ||
                   a == "--set" || a == "--shots" || a == "--continue" || a == "--assets" || a == "--flow") {
            // The value is fetched once for the whole group, and the inner chain then decides
            // where it goes. A new option with a value needs its name in the condition above as
            // well as a branch below.
            if (!value(v)) return a + " needs a value";
            if (a == "--level") {
                // Levels start at 1, which leaves values below that free to mean that no level was
                // given; the --flow check further down tests o.level > 0 for this.
                if (!ParseNumber(v, o.level) || o.level < 1)
                    return "--level needs a level number of 1 or more, not '" + v + "'";
            } else if (a == "--level-file") {
                o.levelFile = v;
            } else if (a == "--seed") {
                if (!ParseNumber(v, o.seed))
                    return "--seed needs a whole number of 0 or more, not '" + v + "'";
            } else if (a == "--data-dir") {
                o.dataDir = v;
            } else if (a == "--set") {
                // Splits at the first '=', so "a=b=3" leaves "b=3" as the number and is refused.
                const auto eq = v.find('=');
                int number = 0;
                // The npos test has to come first: npos + 1 wraps to 0, so for "7" the substr
                // would return the whole text and pass as a number. An '=' at position 0 means an
                // empty key and is refused as well.
                if (eq == std::string::npos || eq == 0 || !ParseNumber(v.substr(eq + 1), number))
                    return "--set needs KEY=INTEGER, not '" + v + "'";
                // Repeated settings are kept in the order typed, duplicates of a key included.
                o.sets.emplace_back(v.substr(0, eq), number);
            } else if (a == "--shots") {
                // Stored as typed, "-" included; nothing is opened or checked for existence while
                // parsing.
                o.shots = v;
            } else if (a == "--continue") {
                if (v != "decline" && v != "buy") return "--continue takes decline or buy, not '" + v + "'";
                // When the option is repeated, the last answer stands.
                o.buyContinue = v == "buy";
            } else if (a == "--flow") {
                o.flow = v;
            } else {
                // Reached by --assets, the one name of the group not tested above. An option added
                // to the group without its own branch would end up here and overwrite the assets
                // folder.
                o.assets = v;
            }
        } else {
            return "unknown argument '" + a + "' (see --help)";
        }
    }
    // Copied after the loop so that a --seed typed after the ad options still counts.
    o.ads.settings.seed = o.seed;  // the fill draws repeat with the game's seed
    // The conflict checks run in this order and the first match is reported: --bot with --shots
    // and --player names the first pair, not the player.
    if (o.bot && !o.shots.empty()) return "--bot and --shots exclude each other";
    if (o.player && (o.bot || !o.shots.empty())) return "--player excludes --bot and --shots";
    if (o.player && !o.flow.empty()) return "--flow starts at the loading scene: it takes no --player";
    if (o.menu && o.flow.empty()) return "--menu starts a flow in the menu: it needs --flow";
    // A flow reaches its levels through the game's own scenes, so options that pick a level or
    // drive one directly are refused. --seed, --data-dir, --set and --assets remain allowed with
    // it.
    if (!o.flow.empty() &&
        (o.level > 0 || !o.levelFile.empty() || !o.shots.empty() || o.bot || o.geometry || o.events))
        return "--flow starts at the loading scene: it takes no --level, --level-file, --shots, --bot, "
               "--geometry or --events";
    return o;
}

}  // namespace hexpop::simapp
