// Boosters: the four buttons' handlers, loading a booster in place of the bullet, and cancelling.
// The ordinary bullet stays at the front of the queue (hidden) while a booster is loaded.

#include "board/assets_controller.h"
#include "board/ball_object.h"
#include "board/ball_templates.h"
#include "services/board_sound.h"
#include "hubs/game_constant.h"
#include "launcher/shooter.h"
#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/slider.h"
#include "services/tracking_manager.h"

namespace hexpop {

namespace {
constexpr int kTrackedClickLevels = 5;

struct BoosterOffer {
    const char* name;
    const char* description;
    int price;
};
constexpr BoosterOffer kBomb{"BOMB", "Blast everything in a radius of 2.", GameConstant::BOMB_COST};
constexpr BoosterOffer kRainbow{"RAINBOW", "Can be match with any bubbles.", GameConstant::RAINBOW_COST};
constexpr BoosterOffer kLightning{"LIGHTNING", "Snap everything in a row.", GameConstant::LIGHTNING_COST};
constexpr BoosterOffer kBeam{"BEAM", "Blast everything in its path.", GameConstant::BEAM_COST};

/// No charge left: the offer to buy one (the in-level popup host shows it).
void OfferBooster(const BoosterOffer& offer) {
    MainController::OpenPopup(PopupType::SpecialMovesCoin, true);
    const BallDetail* icon = ConfigLoader::assets().GetSpecialBallSprite(offer.name);
    GameController::OpenBuySpecialMovesPanel(offer.name, icon ? icon->sprite : nullptr, offer.description,
                                             offer.price);
}

bool Blocked(bool lock) { return MainModel::attempt.startLevel || MainModel::attempt.isShooting || lock; }
}  // namespace

void Shooter::OnChangeToBomb() {
    if (m_lockBooster()) return;
    BoardSound::Play("common_button");
    if (currentLevel <= kTrackedClickLevels) TrackingManager::BehaviourChangeBullet(currentLevel, "BOMB");
    TrackingManager::ImpressionClickBomb();
    if (Blocked(MainModel::attempt.boosterLock[Booster::Bomb])) return;
    if (MainModel::player.boosterPool[Booster::Bomb] > 0 || MainModel::attempt.bombReady || MainModel::attempt.boosted[Booster::Bomb]) {
        BoardSound::Play("item_fire");
        GenerateBomb();
        return;
    }
    OfferBooster(kBomb);
    if (currentLevel == 3) TrackingManager::BehaviourClickBuyBombLV3();
}

void Shooter::OnChangeToRainbow() {
    if (m_lockBooster()) return;
    BoardSound::Play("common_button");
    if (currentLevel <= kTrackedClickLevels) TrackingManager::BehaviourClickOtherBullet(currentLevel);
    if (currentLevel == 20) TrackingManager::BehaviourChangeBullet(currentLevel, "RAINBOW");
    TrackingManager::ImpressionClickRainbow();
    if (Blocked(MainModel::attempt.boosterLock[Booster::Rainbow])) return;
    if (MainModel::attempt.movesCount >= 0) MainModel::attempt.movesCount = 0;
    if (MainModel::player.boosterPool[Booster::Rainbow] > 0 || MainModel::attempt.rainbowInfi || MainModel::attempt.boosted[Booster::Rainbow]) {
        BoardSound::Play("item_rainbow");
        GenerateRainbow();
        return;
    }
    OfferBooster(kRainbow);
}

void Shooter::OnChangeToLightning() {
    if (m_lockBooster()) return;
    BoardSound::Play("common_button");
    if (currentLevel <= kTrackedClickLevels) TrackingManager::BehaviourClickOtherBullet(currentLevel);
    if (currentLevel == 30) TrackingManager::BehaviourChangeBullet(currentLevel, "LIGHTNING");
    TrackingManager::ImpressionClickLightning();
    if (Blocked(MainModel::attempt.boosterLock[Booster::Lightning])) return;
    if (MainModel::attempt.movesCount > 0) MainModel::attempt.movesCount = 0;
    if (MainModel::player.boosterPool[Booster::Lightning] > 0 || MainModel::attempt.lightningInfi || MainModel::attempt.boosted[Booster::Lightning]) {
        BoardSound::Play("bubble_lightning");
        GenerateLightning();
        return;
    }
    OfferBooster(kLightning);
}

void Shooter::OnChangeToBeam() {
    if (m_lockBooster()) return;
    BoardSound::Play("common_button");
    if (currentLevel <= kTrackedClickLevels) TrackingManager::BehaviourClickOtherBullet(currentLevel);
    TrackingManager::ImpressionClickBeam();
    if (Blocked(MainModel::attempt.boosterLock[Booster::Beam])) return;
    if (MainModel::player.boosterPool[Booster::Beam] > 0 || MainModel::attempt.beamReady || MainModel::attempt.boosted[Booster::Beam]) {
        BoardSound::Play("item_firecracker");
        GenerateBeam();
        return;
    }
    OfferBooster(kBeam);
}

void Shooter::GenerateBomb() { LoadBooster(kBulletBomb, kBomb.name); }
void Shooter::GenerateRainbow() { LoadBooster(kBulletRainbow, kRainbow.name); }
void Shooter::GenerateLightning() { LoadBooster(kBulletLightning, kLightning.name); }
void Shooter::GenerateBeam() { LoadBooster(kBulletBeam, kBeam.name); }

void Shooter::LoadBooster(int type, const char* name) {
    const BallObjectDetail* detail =
        ConfigLoader::assets().GetBallObjects(kBombTemplateId - kBulletBomb + type);
    if (!detail || !detail->go) {
        engine::Debug::LogError(std::string("Shooter: no template for booster ") + name + "; nothing loaded");
        return;
    }
    // A booster bought while another is loaded replaces it.
    if (engine::GameObject* previous = boosterObject_.get()) engine::Destroy(previous);
    changeAimLineDisplay(name);
    engine::GameObject* go = engine::Instantiate(*detail->go, spawnPos, &transform());
    go->set_layer(engine::kIgnoreRaycastLayer);
    go->set_name(std::string("bullet-") + name);
    if (auto* ball = go->GetComponent<BallObject>()) ball->m_isBullet = true;
    boosterObject_ = go;
    if (!bulletPoolObject.empty())
        if (engine::GameObject* front = bulletPoolObject.front().get()) front->SetActive(false);
    bullet = go;
    bulletColor = engine::Color::White();
    if (type == kBulletBomb && MainModel::attempt.bombReady && m_bombProgress) m_bombProgress->set_value(0);
    if (type == kBulletBeam && MainModel::attempt.beamReady && m_beamProgress) m_beamProgress->set_value(0);
    // The aim traced for the previous bullet no longer holds.
    ClearAim();
    GameController::OnChangeBullet(type, go);
}

void Shooter::OnSpecialBulletCancel() {
    BoardSound::Play("common_button");
    if (MainModel::attempt.isShooting) return;  // the booster is already on its way
    if (engine::GameObject* booster = boosterObject_.get()) engine::Destroy(booster);
    boosterObject_ = {};
    ToNextBullet(0);
}

}  // namespace hexpop
