#pragma once
// The asset catalogue: bubble templates and sprites by kind id or name. Every lookup is a linear
// search over a small array.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_data.h"
#include "board/tile.h"
#include "hubs/booster.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"

namespace engine {
class GameObject;
}

namespace hexpop {

struct BallDetail {
    int id = 0;
    std::string name;  ///< upper case
    engine::SpritePtr sprite;
    engine::SpritePtr aimLine;  ///< the aim dots of this bullet kind
};

struct BallObjectDetail {
    int id = 0;
    std::string name;
    engine::Ref<engine::GameObject> go;  ///< the bubble template
};

struct LevelDetail {
    int id = 0;
    std::string name;
    engine::SpritePtr sprite;
};

class AssetsController {
  public:
    std::vector<BallObjectDetail> ballObjects;
    std::vector<BallDetail>
        ballSprites;  ///< 0–5 colours, 6 metal, 7 black hole, 8 ice, 10 key, 11 morph, 12 soap, 14 cloud
    std::vector<BallDetail> ballAddObjSprites;
    std::vector<BallDetail> ballMinusObjSprites;
    std::vector<BallDetail> ballGhostObjSprites;
    std::vector<BallDetail> ballPaintObjSprites;  ///< paint bubbles by colour index
    std::vector<BallDetail> specialBallSprites;   ///< boosters by name; id 0 bomb … 3 beam
    BallDetail normalBallSprites;                 ///< returned when a special lookup fails
    std::vector<BallDetail> duoBallSprites;       ///< ids 53–67
    std::vector<LevelDetail> levelSprites;
    engine::SpritePtr tileSprite;
    std::vector<engine::SpritePtr> starsSprite, treasureKeysSprite;
    // Looks the board's templates need beyond the arrays above.
    engine::SpritePtr switchOnSprite, switchOffSprite, morphInnerSprite, glowSprite;
    std::vector<engine::SpritePtr> woodSprites;         ///< by hits left: [0] split … [2] whole
    std::vector<engine::SpritePtr> captiveSprites;      ///< kinds 12–15
    std::vector<engine::SpritePtr> boosterBallSprites;  ///< the launcher's bomb, rainbow, lightning, beam

    const BallDetail* GetBallSprite(int id) const;
    const BallDetail* GetBallSprite(std::string_view name) const;
    const BallDetail* GetBallSprite(const engine::SpritePtr& sprite) const;
    const BallDetail* GetBallPlusObjSprite(int id) const;
    const BallDetail* GetBallPlusObjSprite(std::string_view name) const;
    const BallDetail* GetBallPlusObjSprite(const engine::SpritePtr& sprite) const;
    const BallDetail* GetBallMinusObjSprite(int id) const;
    const BallDetail* GetBallMinusObjSprite(std::string_view name) const;
    const BallDetail* GetBallMinusObjSprite(const engine::SpritePtr& sprite) const;
    const BallDetail* GetBallGhostObjSprite(int id) const;
    const BallDetail* GetBallGhostObjSprite(std::string_view name) const;
    const BallDetail* GetBallGhostObjSprite(const engine::SpritePtr& sprite) const;
    const BallDetail* GetBallPaintObjSprite(int id) const;
    /// Never null: a failed lookup gives normalBallSprites (the ordinary aim dots).
    const BallDetail* GetSpecialBallSprite(int id) const;
    const BallDetail* GetSpecialBallSprite(Booster booster) const {
        return GetSpecialBallSprite(static_cast<int>(Index(booster)));
    }
    const BallDetail* GetSpecialBallSprite(std::string_view name) const;
    const BallDetail* GetSpecialBallSprite(const engine::SpritePtr& sprite) const;
    const LevelDetail* GetLevelSprite(int id) const;
    const LevelDetail* GetLevelSprite(std::string_view name) const;
    const LevelDetail* GetLevelSprite(const engine::SpritePtr& sprite) const;
    const BallObjectDetail* GetBallObjects(int id) const;
    /// A template by name (a booster's is its name in the booster table).
    const BallObjectDetail* GetBallObjects(std::string_view name) const;
    const BallDetail* GetDuoBallSprite(int id) const;
    /// Id of the first record showing `sprite`: the six colours, then plus, minus, ghost and
    /// two-colour sprites; −1 when none.
    int GetBallIndex(const engine::SpritePtr& sprite) const;
    /// The 12 praise words shown after a good shot; a new array each call.
    std::vector<std::string> GetPraiseArray() const;

    const std::vector<engine::SpritePtr>& GetStarSprite() const { return starsSprite; }
    const std::vector<engine::SpritePtr>& GetTreasureKeySprite() const { return treasureKeysSprite; }
    const engine::SpritePtr& GetTileSprites() const { return tileSprite; }
};

/// Where the game reaches the catalogue.
class ConfigLoader {
  public:
    /// The process-wide catalogue (empty until Load).
    static AssetsController& assets();
    /// Fills the catalogue: sprites from the art module, then the bubble templates.
    static void Load();
    /// Empties it (before a Load; a hub reset empties it too).
    static void Reset();
};

}  // namespace hexpop
