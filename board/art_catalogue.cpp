// The catalogue's sprites come from the procedural art module.

#include "art/ball_sprites.h"
#include "art/treasure_art.h"
#include "art/ui_sprites.h"
#include "board/assets_controller.h"
#include "board/ball_templates.h"
#include "board/ball_type.h"
#include "hubs/booster.h"

namespace hexpop {

namespace {
// Position is the colour index 0–5, and ByColour pairs entry c with sprites[c], so a reordering
// would put names on the wrong pictures. Names must stay upper case, because lookups compare them
// exactly with an upper-cased query.
const char* const kColorNames[kColorCount] = {"BLUE", "CYAN", "PINK", "RED", "ORANGE", "GREEN"};

// Makes one record per colour, with the id equal to the colour index and no aim line: index 3 with
// suffix "_PLUS" gives id 3, RED_PLUS.
std::vector<BallDetail> ByColour(const std::array<engine::SpritePtr, 6>& sprites, const char* suffix) {
    std::vector<BallDetail> out;
    for (int c = 0; c < kColorCount; ++c)
        out.push_back({c, std::string(kColorNames[c]) + suffix, sprites[c], nullptr});
    return out;
}
}  // namespace

// Expects an emptied catalogue: the two-colour and booster lists are appended to, so a second fill
// without ConfigLoader::Reset would duplicate their records.
void FillSpritesFromArt(AssetsController& a) {
    const art::BallSprites& art = art::Balls();
    a.ballSprites = ByColour(art.plain, "");
    // Ids are not positions: 9 and 13 are skipped, so the key sits at position 9 with id 10. The
    // six colours must stay in front, as GetBallIndex reads only the first six entries.
    a.ballSprites.push_back({6, "METAL", art.metal, nullptr});
    a.ballSprites.push_back({7, "BLACK_HOLE", art.blackHole, nullptr});
    a.ballSprites.push_back({8, "ICE", art.ice, nullptr});
    a.ballSprites.push_back({10, "KEY", art.key, nullptr});
    a.ballSprites.push_back({11, "MORPH", art.morph, nullptr});
    a.ballSprites.push_back({12, "SOAP", art.soap, nullptr});
    a.ballSprites.push_back({14, "CLOUD", art.cloud, nullptr});
    a.ballAddObjSprites = ByColour(art.plus, "_PLUS");
    a.ballMinusObjSprites = ByColour(art.minus, "_MINUS");
    a.ballGhostObjSprites = ByColour(art.ghost, "_GHOST");
    a.ballPaintObjSprites = ByColour(art.paint, "_PAINT");
    for (int i = 0; i < 15; ++i)
        a.duoBallSprites.push_back(
            {kFirstDuo + i, "DUO_" + std::to_string(kFirstDuo + i), art.duo[i], nullptr});
    // A name without art gives a null sprite, and the entry is still added, so list positions keep
    // following kBoosters.
    auto find = [](const auto& map, std::string_view name) -> engine::SpritePtr {
        auto it = map.find(name);
        return it == map.end() ? nullptr : it->second;
    };
    for (const BoosterRow& row : kBoosters)
        a.specialBallSprites.push_back({static_cast<int>(Index(row.booster)), std::string(row.name),
                                        find(art.boosterIcon, row.name), find(art.aimDot, row.name)});
    a.normalBallSprites = {-1, "NORMAL", art.plain[0], find(art.aimDot, "NORMAL")};
    a.tileSprite = art.tileHighlight;
    a.starsSprite = {art::Ui().starEmpty, art::Ui().starLit};  // by stars earned: 0 empty, 1 earned
    // Filled and empty: the level's key slots show one or the other.
    a.treasureKeysSprite = {art::Ui().keyIcon, art::Treasure().keySlot};
    a.switchOnSprite = art.switchOn;
    a.switchOffSprite = art.switchOff;
    a.morphInnerSprite = art.morphInner;
    a.glowSprite = art.glow;
    a.woodSprites.assign(art.wood.begin(), art.wood.end());
    a.captiveSprites.assign(art.captive.begin(), art.captive.end());
    a.boosterBallSprites.clear();
    for (const BoosterRow& row : kBoosters) a.boosterBallSprites.push_back(find(art.boosterBall, row.name));
}

}  // namespace hexpop
