#include "sim/level_driver.h"

#include <algorithm>
#include <cmath>

#include "board/ball_object.h"
#include "board/hex_grid_layout.h"
#include "hubs/game_controller.h"
#include "hubs/level_session.h"
#include "launcher/aim_geometry.h"
#include "launcher/shooter.h"
#include "level/game_scene.h"
#include "level/level_scene.h"
#include "level/tutorial.h"
#include "model/booster_flags.h"
#include "model/main_model.h"
#include "platform/engine/camera.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_events.h"
#include "popups/ingame_popup_ads_coin.h"
#include "popups/ingame_popup_manager.h"
#include "popups/popup_moves_coin.h"
#include "sim/board_view.h"

namespace hexpop::sim {

namespace {

constexpr float kFrame = 1.f / 60.f;
/// Distances from the launch point tried for an aim point, farthest first.
constexpr float kAimReach[] = {6.f, 4.5f, 3.f, 2.f, 1.2f};
/// How long a button may take to become pressable (popups scale in, the free offer pops in late).
constexpr float kButtonPatience = 2.f;
/// Keeps aim points this far inside the camera's view.
constexpr float kViewMargin = 0.2f;
/// A player takes this long to read a tutorial hint before tapping it away.
constexpr float kHintReading = 0.4f;

int Frames(float seconds) { return std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-4f))); }

Shooter* CurrentShooter() { return CurrentLevelScene().shooter.get(); }

bool IsUnder(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

bool Pressable(engine::Button* button) {
    if (!button || !button->interactable || !button->gameObject().activeInHierarchy()) return false;
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    engine::Rect r = rect->canvasRect();
    return r.width > 1 && r.height > 1;
}

engine::Vec2 CanvasToScreen(engine::Vec2 canvas) {
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    return {(canvas.x + engine::kCanvasWidth / 2) * w / engine::kCanvasWidth,
            (canvas.y + engine::kCanvasHeight / 2) * h / engine::kCanvasHeight};
}

PopupMovesCoin* ContinueOffer() {
    IngamePopupManager* host = CurrentLevelScene().popups.get();
    if (!host) return nullptr;
    auto it = host->popups.find(PopupType::MovesCoin);
    return it == host->popups.end() || !it->second ? nullptr : it->second->GetComponent<PopupMovesCoin>();
}

/// The coin offer that opens over the continue offer when the player cannot pay, or null.
IngamePopupAdsCoin* CoinOffer() {
    IngamePopupManager* host = CurrentLevelScene().popups.get();
    if (!host || !host->IsOpen(PopupType::CoinAds)) return nullptr;
    auto it = host->popups.find(PopupType::CoinAds);
    return it == host->popups.end() || !it->second ? nullptr : it->second->GetComponent<IngamePopupAdsCoin>();
}

}  // namespace

LevelDriver::LevelDriver(engine::Engine& engine, PointerFn pointer)
    : engine_(engine), pointer_(std::move(pointer)) {
    hub_ +=
        GameController::onShootFinishedEvent.Subscribe([this](int movesLeft) { OnShotFinished(movesLeft); });
}

LevelDriver::~LevelDriver() = default;

void LevelDriver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_.RunFrame();
        ++frames_;
    }
}

void LevelDriver::Wait(float seconds) { RunFrames(Frames(seconds)); }

LevelEnd LevelDriver::End() const {
    switch (LevelSession::phase()) {
        case LevelSession::Phase::Won:
            return LevelEnd::Win;
        case LevelSession::Phase::Lost:
            return LevelEnd::Lose;
        case LevelSession::Phase::LoadFailed:
            return LevelEnd::LoadFailed;
        default:
            return LevelEnd::None;
    }
}

std::string LevelDriver::LoadError() const { return LevelSession::loadError(); }

bool LevelDriver::ReadyForInput() const {
    Shooter* shooter = CurrentShooter();
    const GameScene* scene = CurrentLevelScene().gameScene.get();
    const bool over = (MainModel::attempt.levelResult && MainModel::attempt.levelResult->isComplete) ||
                      !scene || scene->levelWon || scene->levelFailing;
    if (!shooter || over || LevelSession::phase() != LevelSession::Phase::Playing ||
        MainModel::attempt.startLevel || MainModel::attempt.isShooting || MainModel::attempt.showingPopup ||
        MainModel::attempt.bulletPool <= 0 || !shooter->bullet || shooter->m_reloadMove ||
        IngamePopupManager::AnyOpen())
        return false;
    // A player waits until the front bullets show colours still on the board (they are recoloured
    // with a short animation when their colour leaves it).
    const auto& remain = MainModel::attempt.remainPoolColor;
    for (std::size_t i = 0; i < 2 && i < shooter->bulletPoolObject.size() && !remain.empty(); ++i)
        if (std::find(remain.begin(), remain.end(), Shooter::ColorIndexOf(shooter->bulletPoolObject[i])) ==
            remain.end())
            return false;
    return true;
}

bool LevelDriver::ContinueOfferOpen() const {
    IngamePopupManager* host = CurrentLevelScene().popups.get();
    const GameScene* scene = CurrentLevelScene().gameScene.get();
    // Once answered it is closing: moves were added, or the level is failing.
    return host && host->IsOpen(PopupType::MovesCoin) && MainModel::attempt.bulletPool <= 0 && scene &&
           !scene->levelFailing;
}

Halt LevelDriver::RunUntilInput(float maxSeconds) {
    const int limit = Frames(maxSeconds);
    for (int i = 0;; ++i) {
        if (End() != LevelEnd::None) return Halt::Ended;
        if (ContinueOfferOpen()) return Halt::ContinueOffer;
        if (ReadyForInput()) return Halt::Ready;
        if (i >= limit) return Halt::Stalled;
        if (DismissHint()) continue;
        RunFrames(1);
    }
}

engine::Vec2 LevelDriver::ToScreen(engine::Vec2 world) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return world;
    engine::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

bool LevelDriver::AimAt(engine::Vec2 point) {
    const int shotsBefore = shots_;
    const bool wasShooting = MainModel::attempt.isShooting;
    // Remember the board as it is: the report tells what left it.
    before_.clear();
    firedBullet_ = {};
    if (Shooter* shooter = CurrentShooter(); shooter && MainModel::attempt.bulletType == 0)
        firedBullet_ = shooter->bullet;
    for (const TileRow& row : HexGridLayout::CurrentGrid())
        for (const TilePtr& tile : row)
            if (const BallObject* b = LiveBall(tile))
                before_.emplace_back(const_cast<engine::GameObject*>(&b->gameObject()));
    const engine::Vec2 screen = ToScreen(point);
    pointer_(screen, true);
    RunFrames(1);
    pointer_(screen, false);
    RunFrames(1);
    const bool fired = !wasShooting && MainModel::attempt.isShooting && shots_ == shotsBefore;
    if (fired) shotInFlight_ = true;
    return fired;
}

bool LevelDriver::AimAlong(engine::Vec2 direction) {
    Shooter* shooter = CurrentShooter();
    engine::Camera* cam = engine::Camera::main();
    if (!shooter || !cam) return false;
    const engine::Vec2 launch = shooter->spawnPos.xy();
    const engine::Vec2 fanOrigin = shooter->spawnerLimit ? shooter->spawnerLimit->position().xy() : launch;
    const engine::Vec2 centre = cam->transform().position().xy();
    const float halfH = cam->orthographicSize - kViewMargin,
                halfW = cam->orthographicSize * cam->aspect() - kViewMargin;
    const engine::Vec2 d = direction.Normalized();
    for (float reach : kAimReach) {
        const engine::Vec2 p = launch + d * reach;
        if (std::abs(p.x - centre.x) > halfW || std::abs(p.y - centre.y) > halfH) continue;
        if (!InAimFan(fanOrigin, p)) continue;
        if (engine::UiEvents::Get().Raycast(ToScreen(p))) continue;  // a press there belongs to the UI
        return AimAt(p);
    }
    return false;
}

std::optional<engine::Vec2> LevelDriver::CellPoint(int column, int row) const {
    const TileGrid& grid = HexGridLayout::CurrentGrid();
    if (row < 0 || row >= static_cast<int>(grid.size()) || column < 0 ||
        column >= static_cast<int>(grid[row].size()))
        return std::nullopt;
    const TilePtr& tile = grid[row][column];
    if (!tile || !tile->go()) return std::nullopt;
    return CellCentre(*tile);
}

bool LevelDriver::Click(engine::Button* button) {
    for (int i = 0, limit = Frames(kButtonPatience); !Pressable(button) && i < limit; ++i) RunFrames(1);
    if (!Pressable(button)) return false;
    engine::Ref<engine::Button> keep(button);
    const engine::Vec2 screen =
        CanvasToScreen(button->gameObject().GetComponent<engine::RectTransform>()->canvasRect().center());
    // Something drawn over the button would take the touch instead.
    engine::Graphic* top = engine::UiEvents::Get().Raycast(screen);
    if (!top || !IsUnder(&top->gameObject(), &button->gameObject())) return false;
    bool clicked = false;
    engine::Subscription watch = button->onClick.Subscribe([&clicked] { clicked = true; });
    pointer_(screen, true);
    RunFrames(1);
    pointer_(screen, false);
    RunFrames(1);
    return clicked;
}

bool LevelDriver::DismissHint() {
    Tutorial* tutorial = CurrentLevelScene().tutorial.get();
    if (!tutorial || !tutorial->WaitsForTap() || !tutorial->DismissButton()) return false;
    Wait(kHintReading);
    engine::Button* button = tutorial->DismissButton();
    return button && Click(button);
}

bool LevelDriver::Swap() {
    Shooter* shooter = CurrentShooter();
    return shooter && Click(shooter->m_swapBtn);
}

bool LevelDriver::PressBooster(Booster booster) {
    GameScene* scene = CurrentLevelScene().gameScene.get();
    if (!scene) return false;
    for (std::size_t i = 0; i < scene->specialBullets.size() && i < scene->specialBulletButtons.size(); ++i)
        if (scene->specialBullets[i].booster == booster) return Click(scene->specialBulletButtons[i]);
    return false;
}

bool LevelDriver::Cancel() {
    GameScene* scene = CurrentLevelScene().gameScene.get();
    if (!scene || !scene->m_specialBulletCancel) return false;
    return Click(scene->m_specialBulletCancel->GetComponent<engine::Button>());
}

bool LevelDriver::AnswerContinue(bool buy) {
    PopupMovesCoin* offer = ContinueOffer();
    if (!offer) return false;
    Wait(0.6f);  // the popup scales in; the free offer pops in after it
    auto shown = [](engine::Button* b) { return b && b->gameObject().activeInHierarchy(); };
    if (shown(offer->m_btnFree)) return Click(offer->m_btnFree);  // the first-ever offer: the only way on
    if (buy && shown(offer->m_btnBuy) && Click(offer->m_btnBuy)) {
        Wait(0.5f);
        if (!ContinueOfferOpen()) return true;
        // Not enough coins: the coin offer opens over it; say no to that, then to the offer.
        if (IngamePopupAdsCoin* coins = CoinOffer(); coins && coins->m_btnClose) {
            Click(coins->m_btnClose);
            Wait(0.5f);
        }
    }
    return Click(offer->m_btnClose);
}

std::vector<BoosterOption> LevelDriver::Boosters() const {
    std::vector<BoosterOption> out;
    GameScene* scene = CurrentLevelScene().gameScene.get();
    if (!scene) return out;
    for (const BoosterRow& row : kBoosters) {
        const bool free = HasFreeCharge(row.booster);
        const bool held = MainModel::player.boosterPool[row.booster] > 0 || free;
        if (MainModel::attempt.boosterLock[row.booster] || !held) continue;
        bool unlocked = false;
        for (std::size_t i = 0; i < scene->specialBullets.size() && i < scene->specialBulletButtons.size();
             ++i)
            if (scene->specialBullets[i].booster == row.booster)
                unlocked = scene->currentLevel >= scene->specialBullets[i].levelUnlock &&
                           Pressable(scene->specialBulletButtons[i]);
        if (unlocked) out.push_back({row.booster, free});
    }
    return out;
}

bool LevelDriver::CanSwap() const {
    Shooter* shooter = CurrentShooter();
    return shooter && !shooter->lockSwap && shooter->bulletPoolObject.size() >= 2 &&
           MainModel::attempt.bulletType == 0 && Pressable(shooter->m_swapBtn);
}

void LevelDriver::OnShotFinished(int movesLeft) {
    // Declining the continue offer raises the same event again: only a fired shot reports.
    if (!shotInFlight_) return;
    shotInFlight_ = false;
    ShotReport r;
    r.shot = ++shots_;
    r.movesLeft = lastMovesLeft_ = movesLeft;
    r.score = MainModel::attempt.currentScore;
    for (const engine::Ref<engine::GameObject>& ref : before_) {
        engine::GameObject* go = ref.get();
        const BallObject* b = go ? go->GetComponent<BallObject>() : nullptr;
        if (!b)
            ++r.popped;  // popped bubbles are gone at once; falling ones are still on their way
        else if (b->IsRemoved())
            ++r.fell;
    }
    before_.clear();
    // An ordinary bullet that is gone popped with its group (one that settled is on the board).
    if (firedBullet_.handle().index != 0 && !firedBullet_) ++r.popped;
    firedBullet_ = {};
    if (Shooter* shooter = CurrentShooter()) {
        if (shooter->m_beamProgress)
            r.combo = static_cast<int>(std::lround(shooter->m_beamProgress->value()));
        r.drop = std::clamp(shooter->dropBallCount, 0, 20);
    }
    r.board = BoardRows(HexGridLayout::CurrentGrid());
    reports_.push_back(std::move(r));
}

std::vector<ShotReport> LevelDriver::TakeReports() { return std::exchange(reports_, {}); }

int LevelDriver::score() const { return MainModel::attempt.currentScore; }

int LevelDriver::stars() const {
    if (End() != LevelEnd::Win || !MainModel::attempt.levelResult) return 0;
    return MainModel::attempt.levelResult->currentPlaythroughStars;
}

LevelEnd PlayWithBot(LevelDriver& driver, const Bot& bot, bool buyContinue,
                     const std::function<void(const ShotReport&)>& onReport, int maxShots) {
    int idleMoves = 0, misses = 0;
    auto flush = [&] {
        for (const ShotReport& r : driver.TakeReports())
            if (onReport) onReport(r);
    };
    while (driver.shots() < maxShots) {
        const Halt halt = driver.RunUntilInput();
        flush();
        if (halt == Halt::Ended) return driver.End();
        if (halt == Halt::Stalled) return LevelEnd::None;
        if (halt == Halt::ContinueOffer) {
            if (!driver.AnswerContinue(buyContinue)) return LevelEnd::None;
            continue;
        }
        Shooter* shooter = CurrentShooter();
        // After a few moves without a shot (swaps, boosters), shoot what is loaded.
        const bool mustShoot = idleMoves >= 3;
        BotMove move = bot.Decide(*shooter, mustShoot ? std::vector<BoosterOption>{} : driver.Boosters(),
                                  !mustShoot && driver.CanSwap());
        bool done = false;
        switch (move.kind) {
            case BotMove::Kind::Shoot:
                done = driver.AimAlong(move.aim.direction);
                break;
            case BotMove::Kind::Swap:
                done = driver.Swap();
                break;
            case BotMove::Kind::LoadBooster:
                done = driver.PressBooster(move.booster);
                break;
            case BotMove::Kind::Cancel:
                done = driver.Cancel();
                break;
            case BotMove::Kind::None:
                driver.Wait(0.25f);
                break;  // nothing to aim at yet
        }
        if (move.kind == BotMove::Kind::Shoot && done) {
            idleMoves = 0;
            misses = 0;
        } else {
            ++idleMoves;
            if (!done && ++misses > 8) return LevelEnd::None;
        }
    }
    flush();
    return driver.End();
}

}  // namespace hexpop::sim
