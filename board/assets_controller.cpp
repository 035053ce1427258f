/*
 * Holds the one catalogue of sprites and bubble templates and answers lookups in it by id, name or
 * sprite. The getters forward to three linear searches that return the first match, or null when
 * there is none; GetSpecialBallSprite falls back to a default record instead. ConfigLoader runs
 * the life cycle: Load empties the catalogue, fills in the sprites and then builds the templates
 * on the same object. Returned pointers point into the catalogue itself, so they must not be kept
 * across a Load or Reset.
 */
#include "board/assets_controller.h"

#include <cctype>

#include "board/ball_templates.h"
#include "hubs/hub_state.h"

namespace hexpop {

namespace {

/// Catalogue names are upper case; a lookup takes any case.
std::string ToUpper(std::string_view s) {
    std::string out(s);
    // toupper is undefined for negative values other than EOF, and a plain char can be negative,
    // hence the cast through unsigned char.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

template <typename Record>
const Record* ById(const std::vector<Record>& items, int id) {
    for (const auto& r : items)
        if (r.id == id) return &r;
    return nullptr;
}
template <typename Record>
const Record* ByName(const std::vector<Record>& items, std::string_view name) {
    const std::string upper = ToUpper(name);
    // Only the query is converted, so a record whose stored name has a lower-case letter is never
    // found.
    for (const auto& r : items)
        if (r.name == upper) return &r;
    return nullptr;
}
template <typename Record>
const Record* BySprite(const std::vector<Record>& items, const engine::SpritePtr& sprite) {
    // A null sprite is not rejected: it matches the first record that has no picture. GetBallIndex
    // tests for null before it comes here.
    for (const auto& r : items)
        if (r.sprite == sprite) return &r;
    return nullptr;
}

}  // namespace

// clang-format off
const BallDetail* AssetsController::GetBallSprite(int id) const { return ById(ballSprites, id); }
const BallDetail* AssetsController::GetBallSprite(std::string_view n) const { return ByName(ballSprites, n); }
const BallDetail* AssetsController::GetBallSprite(const engine::SpritePtr& s) const { return BySprite(ballSprites, s); }
const BallDetail* AssetsController::GetBallPlusObjSprite(int id) const { return ById(ballAddObjSprites, id); }
const BallDetail* AssetsController::GetBallPlusObjSprite(std::string_view n) const { return ByName(ballAddObjSprites, n); }
const BallDetail* AssetsController::GetBallPlusObjSprite(const engine::SpritePtr& s) const { return BySprite(ballAddObjSprites, s); }
const BallDetail* AssetsController::GetBallMinusObjSprite(int id) const { return ById(ballMinusObjSprites, id); }
const BallDetail* AssetsController::GetBallMinusObjSprite(std::string_view n) const { return ByName(ballMinusObjSprites, n); }
const BallDetail* AssetsController::GetBallMinusObjSprite(const engine::SpritePtr& s) const { return BySprite(ballMinusObjSprites, s); }
const BallDetail* AssetsController::GetBallGhostObjSprite(int id) const { return ById(ballGhostObjSprites, id); }
const BallDetail* AssetsController::GetBallGhostObjSprite(std::string_view n) const { return ByName(ballGhostObjSprites, n); }
const BallDetail* AssetsController::GetBallGhostObjSprite(const engine::SpritePtr& s) const { return BySprite(ballGhostObjSprites, s); }
const BallDetail* AssetsController::GetBallPaintObjSprite(int id) const { return ById(ballPaintObjSprites, id); }
const LevelDetail* AssetsController::GetLevelSprite(int id) const { return ById(levelSprites, id); }
const LevelDetail* AssetsController::GetLevelSprite(std::string_view n) const { return ByName(levelSprites, n); }
const LevelDetail* AssetsController::GetLevelSprite(const engine::SpritePtr& s) const { return BySprite(levelSprites, s); }
const BallObjectDetail* AssetsController::GetBallObjects(int id) const { return ById(ballObjects, id); }
const BallObjectDetail* AssetsController::GetBallObjects(std::string_view n) const { return ByName(ballObjects, n); }
const BallDetail* AssetsController::GetDuoBallSprite(int id) const { return ById(duoBallSprites, id); }
// clang-format on

const BallDetail* AssetsController::GetSpecialBallSprite(int id) const {
    const BallDetail* r = ById(specialBallSprites, id);
    // The fallback is a member of the catalogue, so there is a record to return even before
    // anything is loaded.
    return r ? r : &normalBallSprites;
}
const BallDetail* AssetsController::GetSpecialBallSprite(std::string_view name) const {
    const BallDetail* r = ByName(specialBallSprites, name);
    return r ? r : &normalBallSprites;
}
const BallDetail* AssetsController::GetSpecialBallSprite(const engine::SpritePtr& sprite) const {
    const BallDetail* r = BySprite(specialBallSprites, sprite);
    return r ? r : &normalBallSprites;
}

int AssetsController::GetBallIndex(const engine::SpritePtr& sprite) const {
    if (!sprite) return -1;
    // The limit of six keeps this to the plain colours: metal, at position 6, gives −1. The size
    // test covers a catalogue that is still empty.
    for (std::size_t i = 0; i < ballSprites.size() && i < 6; ++i)
        if (ballSprites[i].sprite == sprite) return ballSprites[i].id;
    // Plus, minus and ghost sprites give their colour index, so RED_PLUS returns 3 just as RED
    // does, while a two-colour sprite gives its own kind id. Paint sprites are not searched.
    for (const auto* list : {&ballAddObjSprites, &ballMinusObjSprites, &ballGhostObjSprites, &duoBallSprites})
        if (const BallDetail* r = BySprite(*list, sprite)) return r->id;
    return -1;
}

std::vector<std::string> AssetsController::GetPraiseArray() const {
    return {"awesome!",  "nice!",     "cool!",   "amazing!",   "good!",     "great!",
            "skillful!", "sterling!", "superb!", "brilliant!", "fabulous!", "perfect!"};
}

namespace {
// Hub state: ResetAllHubState empties it too.
AssetsController& Instance() {
    static HubState<AssetsController> instance;
    return instance;
}
}  // namespace

AssetsController& ConfigLoader::assets() { return Instance(); }

void ConfigLoader::Load() {
    // Must come first, because the filling step appends to some lists.
    Reset();
    FillSpritesFromArt(Instance());
    BuildBallTemplates(Instance());
}

void ConfigLoader::Reset() { Instance() = AssetsController{}; }

}  // namespace hexpop
