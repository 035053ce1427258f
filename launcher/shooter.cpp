// Shooter lifecycle: what it takes from the scene when enabled and on its first frame, and the
// hub handlers it keeps while enabled.

#include "launcher/shooter.h"

#include "board/assets_controller.h"
#include "hubs/game_controller.h"
#include "launcher/launcher_scene_data.h"
#include "model/main_model.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/slider.h"

namespace hexpop {

// Runs on every enable, so size and launch position are read afresh each time. `ballSize` takes
// the template's x scale alone, which assumes round bubbles, and keeps its earlier value if the
// template is missing.
void Shooter::OnEnable() {
    if (const BallObjectDetail* normal = ConfigLoader::assets().GetBallObjects(0); normal && normal->go)
        ballSize = normal->go->transform().localScale().x;
    if (spawnBall) spawnPos = spawnBall->position();
    // Loaded bullets lie in the plane z = 0 whatever depth the scene object has.
    spawnPos.z = 0;
    canStartQuest = MainModel::CanStartQuest();
    SubscribeHub();
}

void Shooter::OnDisable() {
    hub_.Clear();
    isSnapping = false;
    resolvingShots_ = 0;  // its routines stop with it
}

void Shooter::Start() {
    if (m_bombProgress) {
        m_bombProgress->maxValue = launcher_scene::kBombBarMax;
        m_bombProgress->set_value(0);
    }
    if (m_beamProgress) {
        m_beamProgress->maxValue = launcher_scene::kBeamBarMax;
        m_beamProgress->set_value(0);
    }
    m_praiseTexts = ConfigLoader::assets().GetPraiseArray();
    if (dot && shootingLine && dots.empty()) {
        for (int i = 0; i < launcher_scene::kDotCount; ++i) {
            engine::GameObject* copy = engine::Instantiate(*dot, shootingLine);
            copy->set_name("dot-" + std::to_string(i));
            copy->SetActive(false);
            dots.push_back(copy);
        }
    }
    cam = engine::Camera::main();
    // The level being played (a requested one leaves the stored map level as it is); reading the
    // map level here would also overwrite the attempt's level.
    currentLevel = MainModel::attempt.currentLevel;
    StartSpinArrow();
    if (MainModel::attempt.tutorialGameplayLevel) MoveTutorialInput();
    shootCount = 0;
}

// Clearing first keeps a repeated call from handling each event twice. The handlers capture a
// plain `this`, which holds because OnDisable drops them before the Shooter goes away.
void Shooter::SubscribeHub() {
    hub_.Clear();
    hub_ += GameController::onNextBulletEvent.Subscribe([this](float delay) { ToNextBullet(delay); });
    hub_ += GameController::onGenerateMovesEvent.Subscribe([this] { UpdateBulletPool(); });
    hub_ += GameController::onRecolorMovesEvent.Subscribe([this] { OnReloadMoves(); });
    hub_ += GameController::onBoosterBuyMovesEvent.Subscribe([this](Booster booster) { Generate(booster); });
}

// True while a bullet is loading, a booster is already chosen or a shot is under way.
bool Shooter::m_lockBooster() const {
    return m_reloadMove || MainModel::attempt.bulletType != 0 || MainModel::attempt.isShooting;
}

}  // namespace hexpop
