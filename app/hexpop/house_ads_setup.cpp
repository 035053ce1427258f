/*
 * Turns the ad options into settings, builds what the house ads display, and plugs the ad services
 * into the engine. Content comes from two places: a list of upcoming bubble kinds and boosters,
 * and the parsed board of a level a little past the player's top one. HouseAdContentNow joins both
 * with fixed tips; the installed services receive it as a callback, while the preview calls it
 * directly. The order of its lists matters, since the preview picks from their front and back.
 */
#include "app/hexpop/house_ads_setup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "art/ball_sprites.h"
#include "art/ui_sprites.h"
#include "backends/house_ads/house_ad_layer.h"
#include "backends/house_ads/house_ads.h"
#include "board/level_parser.h"
#include "hubs/booster.h"
#include "menu/loader.h"
#include "model/main_model.h"
#include "platform/ad_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"

namespace hexpop {

namespace {

using houseads::HouseShowcase;

// Caps the look ahead: with top level 1113 the sum is 1118, so level 1115 is shown instead.
constexpr int kLastLevel = 1115;
constexpr int kLookAhead = 5;  // the board shown is this many levels past the top one
constexpr std::size_t kBoardRows = 12;

bool ToNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be a number, so "0.5s" fails because parsing stops at the "s".
    // from_chars also accepts "inf" and "nan"; a NaN would slip through the callers' range checks,
    // as both of their comparisons are false for it, hence isfinite.
    return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(out);
}

/// The picture of a bubble kind as stored in level files (null: empty or unknown).
engine::SpritePtr KindPicture(int kind) {
    const art::BallSprites& b = art::Balls();
    // Tests the half-open range from first to first + count, so in(12, 4) takes 12 to 15. The
    // ranges and the switch below do not overlap and together cover 0 to 67. Each subtraction
    // turns the kind into an index within its block: kind 31 becomes paint[2].
    auto in = [kind](int first, int count) { return kind >= first && kind < first + count; };
    if (in(0, 6)) return b.plain[static_cast<std::size_t>(kind)];
    if (in(12, 4)) return b.captive[static_cast<std::size_t>(kind - 12)];
    if (in(16, 6)) return b.plus[static_cast<std::size_t>(kind - 16)];
    if (in(22, 6)) return b.minus[static_cast<std::size_t>(kind - 22)];
    if (in(29, 6)) return b.paint[static_cast<std::size_t>(kind - 29)];
    if (in(36, 6)) return b.ghost[static_cast<std::size_t>(kind - 36)];
    // Kinds 42 to 47 share the pictures of 36 to 41: 44 and 38 both give ghost[2].
    if (in(42, 6)) return b.ghost[static_cast<std::size_t>(kind - 42)];
    if (in(53, 15)) return b.duo[static_cast<std::size_t>(kind - 53)];
    switch (kind) {
        case 6:
            return b.metal;
        case 7:
            return b.blackHole;
        case 8:
            return b.ice;
        case 9:
            return b.morphInner;
        case 10:
            return b.key;
        case 11:
            return b.morph;
        case 28:
            return b.soap;
        case 35:
            // The wood indices run against the kind numbers: 35 is wood[2], 51 is wood[1] and 52
            // is wood[0].
            return b.wood[2];
        case 48:
            return b.cloud;
        case 49:
            return b.switchOn;
        case 50:
            return b.switchOff;
        case 51:
            return b.wood[1];
        case 52:
            return b.wood[0];
        default:
            return nullptr;
    }
}

/// What arrives further along the map: the bubble kinds the level tutorial brings and the boosters.
struct Arrival {
    int level;
    HouseShowcase showcase;
};
std::vector<Arrival> Arrivals() {
    const art::BallSprites& b = art::Balls();
    std::vector<Arrival> list{
        {7,
         {"COMING UP",
          "Metal bubbles",
          "They arrive at level 7: nothing pops them, so shoot around them",
          b.metal,
          {}}},
        {15,
         {"COMING UP",
          "Ice bubbles",
          "They arrive at level 15: pop a neighbour to crack the ice",
          b.ice,
          {}}},
        {69,
         {"COMING UP",
          "Black holes",
          "They arrive at level 69 and swallow whatever you fire at them",
          b.blackHole,
          {}}},
    };
    for (const BoosterRow& row : kBoosters) {
        const std::string name(row.name);
        std::string title = name;
        // Lowercases all but the first letter, so a name must not be empty: begin() + 1 would pass
        // the end. The unsigned char parameter keeps negative char values away from tolower, where
        // they are undefined.
        std::transform(title.begin() + 1, title.end(), title.begin() + 1,
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Looked up by the name as the table spells it, not by the lowercased title. A booster
        // without an icon still gets its entry, with a null picture.
        auto icon = b.boosterIcon.find(name);
        list.push_back(
            {row.unlockLevel,
             {"NEW BOOSTER",
              "The " + title + " booster",
              std::string(row.description) + " Yours from level " + std::to_string(row.unlockLevel) + ".",
              icon == b.boosterIcon.end() ? nullptr : icon->second,
              {}}});
    }
    // HouseAdContentNow stops at the first entry above the top level, which is the nearest one
    // only because of this sort. Entries with equal levels may come in either order.
    std::sort(list.begin(), list.end(), [](const Arrival& a, const Arrival& b) { return a.level < b.level; });
    return list;
}

/// A later level's board, or nothing when its file does not read.
std::optional<HouseShowcase> LaterBoard(int level) {
    auto text = engine::Resources::LoadText("Levels/level-" + std::to_string(level));
    if (!text) return std::nullopt;
    const LevelParseResult parsed = ParseLevelText(*text, "level-" + std::to_string(level));
    if (!parsed.ok()) return std::nullopt;
    const LevelData& data = parsed.level();
    HouseShowcase s{"A LOOK AHEAD",
                    "Level " + std::to_string(level),
                    "Can you clear it in " + std::to_string(data.moveLimit) + " moves?",
                    nullptr,
                    {}};
    int bubbles = 0;
    for (const auto& row : data.rows) {
        if (s.board.size() >= kBoardRows) break;
        std::vector<engine::SpritePtr> cells;
        for (int kind : row) {
            // Null pictures are kept as cells so that later bubbles stay in their columns; only
            // real pictures count as bubbles.
            cells.push_back(KindPicture(kind));
            bubbles += cells.back() != nullptr;
        }
        s.board.push_back(std::move(cells));
    }
    // Drops empty rows at the bottom only; those above or between bubbles stay, because they hold
    // the rows below in place. A row with no cells counts as empty too.
    while (!s.board.empty() &&
           std::all_of(s.board.back().begin(), s.board.back().end(), [](const auto& c) { return !c; }))
        s.board.pop_back();
    if (bubbles == 0) return std::nullopt;
    return s;
}

}  // namespace

// main registers its command-line options from this list, so a name added here also needs a branch
// in ParseAdOption, or any value given for it is refused as unknown.
const std::vector<AdOptionHelp>& AdOptionHelps() {
    static const std::vector<AdOptionHelp> helps{
        {"--ad-fill", "share of ad loads that fill, 0 to 1 (default 1)"},
        {"--ad-latency", "seconds every ad load takes (default 0.5)"},
        {"--ad-failure", "none | never-loads | fails-to-show | crashes | never-opens"},
        {"--ad-video-seconds", "a rewarded video's countdown (default 15)"},
    };
    return helps;
}

bool IsAdOption(const std::string& option) {
    const auto& helps = AdOptionHelps();
    return std::any_of(helps.begin(), helps.end(), [&](const AdOptionHelp& h) { return option == h.name; });
}

// A setting is written only after its value has passed the checks, so a refused value leaves `o`
// as it was.
std::string ParseAdOption(const std::string& option, const std::string& value, AdOptions& o) {
    double number = 0;
    if (option == "--ad-failure") {
        auto failure = houseads::ParseHouseAdFailure(value);
        if (!failure)
            return "--ad-failure takes none, never-loads, fails-to-show, crashes or never-opens, not '" +
                   value + "'";
        o.settings.failure = *failure;
    } else if (option == "--ad-fill") {
        if (!ToNumber(value, number) || number < 0 || number > 1)
            return "--ad-fill needs a share from 0 to 1, not '" + value + "'";
        o.settings.fillRate = number;
    } else if (option == "--ad-latency") {
        if (!ToNumber(value, number) || number < 0 || number > 600)
            return "--ad-latency needs seconds from 0 to 600, not '" + value + "'";
        o.settings.loadSeconds = static_cast<float>(number);
    } else if (option == "--ad-video-seconds") {
        if (!ToNumber(value, number) || number < 0.5 || number > 600)
            return "--ad-video-seconds needs seconds from 0.5 to 600, not '" + value + "'";
        o.settings.videoSeconds = static_cast<float>(number);
    } else {
        return "unknown ad option '" + option + "'";
    }
    return {};
}

const char* AdOptionsUsage() {
    // Built once and kept static, so the returned pointer stays valid after the call.
    static const std::string text = [] {
        std::string lines;
        for (const AdOptionHelp& h : AdOptionHelps()) {
            std::string name = std::string("  ") + h.name + " X";
            // Pads to 23 characters, but always by at least one space. "  --ad-video-seconds X"
            // has 22 characters and just fits; a longer name would push its help text to the
            // right.
            name.resize(std::max<std::size_t>(name.size() + 1, 23), ' ');
            lines += name + h.help + "\n";
        }
        // --no-ads takes no value, so it is not in AdOptionHelps and gets its line here.
        return lines + "  --no-ads             no ad network at all\n";
    }();
    return text.c_str();
}

houseads::HouseAdContent HouseAdContentNow() {
    houseads::HouseAdContent c;
    const int top = std::max(1, MainModel::GetTopLevel());
    const engine::SpritePtr star = art::Ui().starLit;
    c.tips = {
        {"Bounce a shot off the side walls to reach bubbles hidden behind others.", star},
        {"Bubbles that no longer hang from the top fall away and score a bonus.", star},
        {"Moves left at the end of a level are worth 500 points each.", star},
        {"Space swaps your two next bubbles: plan the shot after this one.", star},
    };
    // The comparison is strict: at top level 7 the metal bubbles are already met and are passed
    // over. Past the last arrival nothing is added and the fixed tips stand alone.
    for (const Arrival& a : Arrivals())
        if (a.level > top) {
            c.showcases.push_back(a.showcase);
            // Goes in front of the fixed tips, where PreviewHouseAd takes its tip from.
            c.tips.insert(c.tips.begin(),
                          {"Coming up at level " + std::to_string(a.level) + ": " + a.showcase.headline + ".",
                           a.showcase.picture});
            break;
        }
    // Added after the arrival, so the board is the last showcase, and the only one when no arrival
    // is left.
    if (auto board = LaterBoard(std::min(kLastLevel, top + kLookAhead)))
        c.showcases.push_back(std::move(*board));
    return c;
}

void InstallHouseAds(const AdOptions& options) {
    if (!options.enabled) {
        RemoveHouseAds();
        return;
    }
    // Both services get the function itself rather than its result, so the content need not be
    // fixed at the moment of installing.
    engine::AdServices::SetMediation(houseads::MakeHouseMediation(options.settings, HouseAdContentNow));
    engine::AdServices::SetAppOpen(houseads::MakeHouseAppOpen(options.settings, HouseAdContentNow));
}

bool PreviewHouseAd(const std::string& kind, const AdOptions& options) {
    const houseads::HouseAdContent content = HouseAdContentNow();
    houseads::HouseAdShow show;
    if (!content.tips.empty()) {
        show.tip = content.tips.front().line;
        show.tipPicture = content.tips.front().picture;
    }
    if (kind == "video") {
        show.kind = houseads::HouseAdKind::RewardedVideo;
        show.rewardAfter = options.settings.videoSeconds;
        // The front is the next arrival, or the later board once all arrivals are behind the
        // player. Without any showcase the ad keeps its default one.
        if (!content.showcases.empty()) show.showcase = content.showcases.front();
    } else if (kind == "board") {  // the video's other showcase: a later level's board
        show.kind = houseads::HouseAdKind::RewardedVideo;
        show.rewardAfter = options.settings.videoSeconds;
        if (!content.showcases.empty()) show.showcase = content.showcases.back();
    } else if (kind == "interstitial") {
        show.kind = houseads::HouseAdKind::Interstitial;
        show.closableAfter = options.settings.interstitialSeconds;
    } else if (kind == "app-open") {
        show.kind = houseads::HouseAdKind::AppOpen;
        show.closableAfter = options.settings.appOpenSeconds;
    } else {
        return false;
    }
    engine::Overlays::Show(std::make_shared<houseads::HouseAdLayer>(std::move(show)));
    return true;
}

void StartAdsWithoutLoadingScene() { engine::GameObject::Create("Loader")->AddComponent<Loader>(); }

// Also runs when nothing was installed: InstallHouseAds calls it for disabled ads, and main calls
// it at exit even after the test scene.
void RemoveHouseAds() {
    engine::AdServices::SetMediation(nullptr);
    engine::AdServices::SetAppOpen(nullptr);
}

}  // namespace hexpop
