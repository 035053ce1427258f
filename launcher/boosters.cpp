// Boosters: the buttons' handler, loading a booster in place of the bullet, and cancelling.
// The ordinary bullet stays at the front of the queue (hidden) while a booster is loaded.

#include "board/assets_controller.h"
#include "board/ball_object.h"
#include "board/ball_templates.h"
#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "launcher/shooter.h"
#include "model/booster_flags.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/slider.h"
#include "services/board_sound.h"
#include "services/booster_tracking.h"

namespace hexpop {

namespace {

/// No charge left: the offer to buy some (the in-level popup host shows it).
void OfferBooster(Booster booster) {
    MainController::OpenPopup(PopupType::SpecialMovesCoin, true);
    const BallDetail* icon = ConfigLoader::assets().GetSpecialBallSprite(booster);
    GameController::OpenBuySpecialMovesPanel(booster, icon ? icon->sprite : nullptr,
                                             std::string(Row(booster).description), Row(booster).price);
}

bool Blocked(bool lock) { return MainModel::attempt.startLevel || MainModel::attempt.isShooting || lock; }
}  // namespace

void Shooter::OnChangeTo(Booster booster) {
    if (m_lockBooster()) return;
    BoardSound::Play("common_button");
    BoosterTracking::Click(booster, currentLevel);
    if (Blocked(MainModel::attempt.boosterLock[booster])) return;
    // Choosing a rainbow or a lightning restarts the item tutorial's count of shots.
    if ((booster == Booster::Rainbow || booster == Booster::Lightning) && MainModel::attempt.movesCount > 0)
        MainModel::attempt.movesCount = 0;
    if (MainModel::player.boosterPool[booster] > 0 || HasFreeCharge(booster)) {
        BoardSound::Play(Row(booster).sound);
        Generate(booster);
        return;
    }
    OfferBooster(booster);
    BoosterTracking::Offer(booster, currentLevel);
}

void Shooter::Generate(Booster booster) {
    const BallObjectDetail* detail = ConfigLoader::assets().GetBallObjects(TemplateIdOf(booster));
    const std::string name(Name(booster));
    if (!detail || !detail->go) {
        engine::Debug::LogError("Shooter: no template for booster " + name + "; nothing loaded");
        return;
    }
    // A booster bought while another is loaded replaces it.
    if (engine::GameObject* previous = boosterObject_.get()) engine::Destroy(previous);
    changeAimLineDisplay(booster);
    engine::GameObject* go = engine::Instantiate(*detail->go, spawnPos, &transform());
    go->set_layer(engine::kIgnoreRaycastLayer);
    go->set_name("bullet-" + name);
    if (auto* ball = go->GetComponent<BallObject>()) ball->m_isBullet = true;
    boosterObject_ = go;
    if (!bulletPoolObject.empty())
        if (engine::GameObject* front = bulletPoolObject.front().get()) front->SetActive(false);
    bullet = go;
    bulletColor = engine::Color::White();
    // A full bar's charge is taken now: the bar starts over.
    if (const bool* ready = BoosterReady(booster); ready && *ready)
        if (engine::Slider* bar = ChargeBar(booster)) {
            bar->set_value(0);
            if (booster == Booster::Bomb) dropBallCount = 0;  // the bar counts from nothing again
        }
    // The aim traced for the previous bullet no longer holds.
    ClearAim();
    GameController::OnChangeBullet(BulletTypeOf(booster), go);
}

engine::Slider* Shooter::ChargeBar(Booster booster) const {
    switch (booster) {
        case Booster::Bomb:
            return m_bombProgress;
        case Booster::Beam:
            return m_beamProgress;
        default:
            return nullptr;
    }
}

void Shooter::OnSpecialBulletCancel() {
    BoardSound::Play("common_button");
    if (MainModel::attempt.isShooting) return;  // the booster is already on its way
    if (engine::GameObject* booster = boosterObject_.get()) engine::Destroy(booster);
    boosterObject_ = {};
    ToNextBullet(0);
}

}  // namespace hexpop
