#include "sim/level_driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "board/ball_object.h"
#include "board/hex_grid_layout.h"
#include "board/rescue_girl_object.h"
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
#include "popups/pause_panel_popup.h"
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
/// A shot's report waits this long after its end (a morph bubble takes its new colour 0.2 s
/// after it), and for its bars to hold still this many frames (an in-quint fill barely moves on
/// its first frame).
constexpr int kSettleFrames = 15, kStillFrames = 4;
/// Where aim-only lets go: level with the fan's origin, outside the fan, so nothing is fired.
constexpr engine::Vec2 kLetGoOffset{2.f, 0.f};

/// A number as the shots script reads it back to the same float.
std::string ScriptNumber(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : "0";
}
/// A player takes this long to read a tutorial hint before tapping it away.
constexpr float kHintReading = 0.4f;

// Rounds up to whole frames, at least one. The small subtraction absorbs float error: 0.5 s is 30
// frames even if the division comes out a hair above 30.
int Frames(float seconds) { return std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-4f))); }

Shooter* CurrentShooter() { return CurrentLevelScene().shooter.get(); }

// Walks up the parents, starting with `go` itself, so a label or icon inside a button counts as
// the button.
bool IsUnder(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

bool Pressable(engine::Button* button) {
    if (!button || !button->interactable || !button->gameObject().activeInHierarchy()) return false;
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    // A rectangle of one canvas unit or less on either side counts as not there yet, so Click goes
    // on waiting for it.
    engine::Rect r = rect->canvasRect();
    return r.width > 1 && r.height > 1;
}

// Canvas coordinates have their origin in the middle: x = -kCanvasWidth / 2 maps to screen x 0,
// and canvas (0, 0) to the centre of the screen.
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

engine::GameObject* HostedPopup(PopupType type) {
    IngamePopupManager* host = CurrentLevelScene().popups.get();
    if (!host) return nullptr;
    auto it = host->popups.find(type);
    return it == host->popups.end() ? nullptr : it->second;
}

int BarValue(const engine::Slider* bar) { return bar ? static_cast<int>(std::lround(bar->value())) : 0; }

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
    hub_ += GameController::onScoreUpdateEvent.Subscribe([this](int value) { OnScore(value); });
}

LevelDriver::~LevelDriver() = default;

void LevelDriver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_.RunFrame();
        ++frames_;
        AfterFrame();
        if (afterFrame) afterFrame();
    }
}

void LevelDriver::Wait(float seconds) {
    LetGo();
    Log("wait " + ScriptNumber(seconds));
    RunFrames(Frames(seconds));
}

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
    // A level can be decided while its phase still says Playing, so the result and the scene's own
    // flags are read as well.
    const bool over = (MainModel::attempt.levelResult && MainModel::attempt.levelResult->isComplete) ||
                      !scene || scene->levelWon || scene->levelFailing;
    // Each of these states means that the launcher is busy, empty or covered. AimAt tells a fired
    // shot by isShooting turning true, so it needs to start from a moment when nothing is in
    // flight.
    if (!shooter || over || LevelSession::phase() != LevelSession::Phase::Playing ||
        MainModel::attempt.startLevel || MainModel::attempt.isShooting || MainModel::attempt.showingPopup ||
        MainModel::attempt.bulletPool <= 0 || !shooter->bullet || shooter->m_reloadMove ||
        IngamePopupManager::AnyOpen())
        return false;
    // A player waits until the front bullets show colours still on the board (they are recoloured
    // with a short animation when their colour leaves it).
    const auto& remain = MainModel::attempt.remainPoolColor;
    // Looks at the two front bullets, the one loaded and the one a swap would bring. An empty
    // colour list skips the test; otherwise no bullet could pass it and the launcher would not
    // become ready.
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

bool LevelDriver::PanelOpen() const {
    IngamePopupManager* host = CurrentLevelScene().popups.get();
    if (!host || host->IsOpen(PopupType::MovesCoin)) return false;  // that one is the continue offer
    // Only a panel that has finished opening (and is not closing) takes a press where it is.
    for (PopupType type : {PopupType::CoinAds, PopupType::SpecialMovesCoin, PopupType::PauseSetting}) {
        engine::GameObject* popup = host->IsOpen(type) ? HostedPopup(type) : nullptr;
        engine::GameObject* content = popup ? popup->FindChild("content") : nullptr;
        if (content && content->transform().localScale().x == 1.f) return true;
    }
    return false;
}

Halt LevelDriver::RunUntilInput(float maxSeconds) {
    const int limit = Frames(maxSeconds);
    for (int i = 0;; ++i) {
        if (End() != LevelEnd::None) return Halt::Ended;
        if (ContinueOfferOpen()) return Halt::ContinueOffer;
        if (PanelOpen()) return Halt::Panel;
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
    return Aim(point, "aim " + ScriptNumber(point.x) + " " + ScriptNumber(point.y));
}

bool LevelDriver::AimAtCell(int column, int row) {
    Log("cell " + std::to_string(column) + " " + std::to_string(row));
    const std::optional<engine::Vec2> p = CellPoint(column, row);
    lastAimFired_ = false;
    return p && Aim(*p, {});
}

bool LevelDriver::Aim(engine::Vec2 point, std::string command) {
    LetGo();
    if (!command.empty()) Log(std::move(command));
    Shooter* shooter = CurrentShooter();
    const bool wasShooting = MainModel::attempt.isShooting;
    const int countBefore = shooter ? shooter->shootCount : 0;
    const int finishesBefore = finishesSeen_;
    // Remember the board as it is: the report tells what left it.
    Pending next;
    if (shooter && MainModel::attempt.bulletType == 0) {
        next.bullet = shooter->bullet;
        next.hadBullet = next.bullet.handle().index != 0;
    }
    for (const TileRow& row : HexGridLayout::CurrentGrid())
        for (const TilePtr& tile : row)
            if (const BallObject* b = LiveBall(tile))
                next.before.emplace_back(const_cast<engine::GameObject*>(&b->gameObject()));
    // A shot still resolving has done all it does to the board by the time the next one can go.
    Freeze(true, false);
    const engine::Vec2 screen = ToScreen(point);
    pointer_(screen, true);
    RunFrames(1);
    pointer_(screen, false);
    RunFrames(1);
    shooter = CurrentShooter();
    lastAimFired_ = shooter && shooter->shootCount > countBefore;
    if (lastAimFired_) {
        next.serial = shooter->shootCount;
        next.report.shot = ++fired_;
        next.report.commands = std::exchange(commands_, {});
        pending_.push_back(std::move(next));
    }
    return !wasShooting && MainModel::attempt.isShooting && finishesSeen_ == finishesBefore;
}

AimPreview LevelDriver::ShowAim(engine::Vec2 point, bool hold) {
    LetGo();
    Log("aim-only " + ScriptNumber(point.x) + " " + ScriptNumber(point.y));
    const engine::Vec2 screen = ToScreen(point);
    pointer_(screen, true);
    RunFrames(1);
    AimPreview preview;
    if (Shooter* shooter = CurrentShooter(); shooter && !shooter->rays.empty()) {
        if (shooter->predictPos)
            preview.landing = std::make_pair(shooter->predictPos->x, shooter->predictPos->y);
        // Only a booster has a range (an ordinary bullet's preview is its landing cell).
        if (MainModel::attempt.bulletType != 0)
            for (const TilePtr& tile : shooter->finalBurstRange)
                if (tile) preview.range.emplace_back(tile->x, tile->y);
    }
    held_ = screen;
    if (!hold) LetGo();
    return preview;
}

void LevelDriver::LetGo() {
    if (!held_) return;
    held_.reset();
    Shooter* shooter = CurrentShooter();
    engine::Vec2 away = shooter ? shooter->spawnPos.xy() : engine::Vec2{};
    if (shooter && shooter->spawnerLimit) away = shooter->spawnerLimit->position().xy();
    const engine::Vec2 screen = ToScreen(away + kLetGoOffset);
    pointer_(screen, true);  // still held: the aim clears outside the fan
    RunFrames(1);
    pointer_(screen, false);
    RunFrames(1);
}

bool LevelDriver::AimAlong(engine::Vec2 direction) {
    Shooter* shooter = CurrentShooter();
    engine::Camera* cam = engine::Camera::main();
    if (!shooter || !cam) return false;
    // Two origins are in play: the aim direction starts at the spawn point, while the fan is
    // measured from spawnerLimit when there is one. A point can thus lie on the wanted line and
    // still fall outside the fan.
    const engine::Vec2 launch = shooter->spawnPos.xy();
    const engine::Vec2 fanOrigin = shooter->spawnerLimit ? shooter->spawnerLimit->position().xy() : launch;
    const engine::Vec2 centre = cam->transform().position().xy();
    const float halfH = cam->orthographicSize - kViewMargin,
                halfW = cam->orthographicSize * cam->aspect() - kViewMargin;
    const engine::Vec2 d = direction.Normalized();
    // Points along one line give the same direction, so a nearer one will do when the farther one
    // is out of view, outside the fan or over a UI element. The first that fits is pressed and its
    // result is final; if none fits, nothing is pressed.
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
    // The column is checked against its own row, since rows can differ in length. Note the order:
    // the arguments are column then row, the grid is indexed row first.
    if (row < 0 || row >= static_cast<int>(grid.size()) || column < 0 ||
        column >= static_cast<int>(grid[row].size()))
        return std::nullopt;
    const TilePtr& tile = grid[row][column];
    if (!tile || !tile->go()) return std::nullopt;
    return CellCentre(*tile);
}

bool LevelDriver::Click(engine::Button* button) {
    LetGo();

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
    // Not a script command: a replay's driver taps the same hint away by itself.
    LetGo();
    RunFrames(Frames(kHintReading));
    engine::Button* button = tutorial->DismissButton();
    return button && Click(button);
}

bool LevelDriver::Swap() {
    Log("swap");
    Shooter* shooter = CurrentShooter();
    return shooter && Click(shooter->m_swapBtn);
}

bool LevelDriver::PressBooster(Booster booster) {
    Log("booster " + std::string(Name(booster)));
    Freeze(false, true);  // loading a full bar's booster empties the bar
    GameScene* scene = CurrentLevelScene().gameScene.get();
    if (!scene) return false;
    for (std::size_t i = 0; i < scene->specialBullets.size() && i < scene->specialBulletButtons.size(); ++i)
        if (scene->specialBullets[i].booster == booster) return Click(scene->specialBulletButtons[i]);
    return false;
}

bool LevelDriver::Cancel() {
    Log("cancel");
    GameScene* scene = CurrentLevelScene().gameScene.get();
    if (!scene || !scene->m_specialBulletCancel) return false;
    return Click(scene->m_specialBulletCancel->GetComponent<engine::Button>());
}

bool LevelDriver::Pause() {
    Log("pause");
    GameScene* scene = CurrentLevelScene().gameScene.get();
    return scene && Click(scene->m_btnPause);
}

void LevelDriver::WaitOpened(engine::GameObject* popup) {
    engine::GameObject* content = popup ? popup->FindChild("content") : nullptr;
    // The opening scale ends exactly at 1 (it overshoots on the way).
    for (int i = 0, limit = Frames(kButtonPatience); content && i < limit; ++i) {
        if (content->transform().localScale().x == 1.f) return;
        RunFrames(1);
    }
}

bool LevelDriver::PressPanel(PanelButton button) {
    static constexpr const char* kNames[] = {"close", "buy", "music", "sound"};
    Log(kNames[static_cast<int>(button)]);
    IngamePopupManager* host = CurrentLevelScene().popups.get();
    if (!host) return false;
    auto* pause = HostedPopup(PopupType::PauseSetting);
    PausePanelPopup* panel = pause ? pause->GetComponent<PausePanelPopup>() : nullptr;
    const bool pauseOpen = host->IsOpen(PopupType::PauseSetting) && panel;
    const bool purchaseOpen = host->IsOpen(PopupType::SpecialMovesCoin);
    // A button that still grows with its panel moves between the press and the release.
    for (PopupType type : {PopupType::CoinAds, PopupType::SpecialMovesCoin, PopupType::PauseSetting})
        if (host->IsOpen(type)) WaitOpened(HostedPopup(type));

    switch (button) {
        case PanelButton::Buy:
            Freeze(false, true);
            return purchaseOpen && Click(host->specialPopup.m_btnBuy);
        case PanelButton::Music:
            return pauseOpen && Click(panel->m_music);
        case PanelButton::Sound:
            return pauseOpen && Click(panel->m_sound);
        case PanelButton::Close:
            break;
    }
    // The top panel: the coins offer opens over the purchase panel when the coins fall short.
    if (IngamePopupAdsCoin* coins = CoinOffer(); coins && coins->m_btnClose && !ContinueOfferOpen())
        return Click(coins->m_btnClose);
    if (purchaseOpen)
        if (engine::GameObject* popup = HostedPopup(PopupType::SpecialMovesCoin))
            if (engine::GameObject* close = popup->FindChild("content/close"))
                return Click(close->GetComponent<engine::Button>());
    return pauseOpen && Click(panel->m_close);
}

bool LevelDriver::AnswerContinue(bool buy) {
    Log(buy ? "continue buy" : "continue decline");
    PopupMovesCoin* offer = ContinueOffer();
    if (!offer) return false;
    RunFrames(Frames(0.6f));  // the popup scales in; the free offer pops in after it
    auto shown = [](engine::Button* b) { return b && b->gameObject().activeInHierarchy(); };
    if (shown(offer->m_btnFree)) return Click(offer->m_btnFree);  // the first-ever offer: the only way on
    if (buy && shown(offer->m_btnBuy) && Click(offer->m_btnBuy)) {
        RunFrames(Frames(0.5f));
        if (!ContinueOfferOpen()) return true;
        // Not enough coins: the coin offer opens over it; say no to that, then to the offer.
        if (IngamePopupAdsCoin* coins = CoinOffer(); coins && coins->m_btnClose) {
            Click(coins->m_btnClose);
            RunFrames(Frames(0.5f));
        }
    }
    return Click(offer->m_btnClose);
}

std::vector<BoosterOption> LevelDriver::Boosters() const {
    std::vector<BoosterOption> out;
    GameScene* scene = CurrentLevelScene().gameScene.get();
    if (!scene) return out;
    for (const BoosterRow& row : kBoosters) {
        // A free charge counts as holding the booster even when the pool is at 0; a locked booster
        // is left out either way.
        const bool free = HasFreeCharge(row.booster);
        const bool held = MainModel::player.boosterPool[row.booster] > 0 || free;
        if (MainModel::attempt.boosterLock[row.booster] || !held) continue;
        bool unlocked = false;
        // The booster must also have a slot in this scene, be unlocked at the current level and
        // have a button that can be pressed right now. There is no waiting here, so the list
        // describes this very frame.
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
    // The button is tested up front because Swap would otherwise spend Click's whole wait on one
    // that cannot be pressed.
    return shooter && !shooter->lockSwap && shooter->bulletPoolObject.size() >= 2 &&
           MainModel::attempt.bulletType == 0 && Pressable(shooter->m_swapBtn);
}

void LevelDriver::Log(std::string command) { commands_.push_back(std::move(command)); }

void LevelDriver::OnScore(int value) {
    lastScore_ = value;
    lastScoreFrame_ = frames_;
}

void LevelDriver::Count(Pending& p) {
    if (p.counted) return;
    p.counted = true;
    ShotReport& r = p.report;
    for (const engine::Ref<engine::GameObject>& ref : p.before) {
        engine::GameObject* go = ref.get();
        const BallObject* b = go ? go->GetComponent<BallObject>() : nullptr;
        if (!b) {
            ++r.popped;  // popped bubbles are gone at once; falling ones are still on their way
        } else if (b->IsRemoved()) {
            ++r.fell;
            // A freed captive stays where it cheers; the others end on the drop bar or fade out.
            if (!go->GetComponent<RescueGirlObject>()) p.falling.push_back(ref);
        }
    }
    p.before.clear();
    // An ordinary bullet that is gone popped with its group (one that settled is on the board).
    if (p.hadBullet && !p.bullet) ++r.popped;
}

void LevelDriver::Freeze(bool shot, bool bars) {
    Shooter* shooter = CurrentShooter();
    for (Pending& p : pending_) {
        if (shot && !p.board) {
            Count(p);
            p.board = BoardRows(HexGridLayout::CurrentGrid());
            if (!p.finished) p.scoreAtNextShot = MainModel::attempt.currentScore;
        }
        // A shot's combo step has ended long before the next action; its bubbles may still fly
        // into the drop bar, which only loading its booster empties.
        if (!p.combo && (shot || bars)) p.combo = shooter ? BarValue(shooter->m_beamProgress) : 0;
        if (!p.drop && bars) p.drop = shooter ? BarValue(shooter->m_bombProgress) : 0;
    }
}

void LevelDriver::OnShotFinished(int movesLeft) {
    // Declining the continue offer raises the same event again: only a fired shot reports.
    Shooter* shooter = CurrentShooter();
    const int serial = shooter ? shooter->finishedShot : 0;
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [serial](const Pending& p) { return p.serial == serial && !p.finished; });
    if (it == pending_.end()) return;
    ++finishesSeen_;
    ++shots_;
    Pending& p = *it;
    p.finished = true;
    p.finishedAt = frames_;
    p.report.movesLeft = movesLeft;
    if (serial > lastSerial_) {
        lastSerial_ = serial;
        lastMovesLeft_ = movesLeft;
    }
    // Fired over: the score when the next shot went, and this shot's drop bonus, raised just now.
    p.report.score = p.scoreAtNextShot ? *p.scoreAtNextShot + (lastScoreFrame_ == frames_ ? lastScore_ : 0)
                                       : MainModel::attempt.currentScore;
    // Popped and fell are counted now: falling bubbles are gone once they land.
    Count(p);
}

void LevelDriver::AfterFrame() {
    Shooter* shooter = CurrentShooter();
    const float combo = shooter && shooter->m_beamProgress ? shooter->m_beamProgress->value() : 0;
    const float drop = shooter && shooter->m_bombProgress ? shooter->m_bombProgress->value() : 0;
    comboStill_ = combo == comboValue_ ? comboStill_ + 1 : 0;
    dropStill_ = drop == dropValue_ ? dropStill_ + 1 : 0;
    comboValue_ = combo;
    dropValue_ = drop;
    // Reports go out in shot order, each once its shot ended and its bars settled.
    while (!pending_.empty()) {
        Pending& p = pending_.front();
        if (!p.finished) break;
        const long since = frames_ - p.finishedAt;
        const bool landed = std::none_of(p.falling.begin(), p.falling.end(),
                                         [](const engine::Ref<engine::GameObject>& r) { return bool(r); });
        const bool settled =
            since >= kSettleFrames && landed && comboStill_ >= kStillFrames && dropStill_ >= kStillFrames;
        if (!settled && since < Frames(6.f)) break;
        ShotReport& r = p.report;
        r.board = p.board ? std::move(*p.board) : BoardRows(HexGridLayout::CurrentGrid());
        r.combo = p.combo ? *p.combo : static_cast<int>(std::lround(combo));
        r.drop = p.drop ? *p.drop : static_cast<int>(std::lround(drop));
        reports_.push_back(std::move(r));
        pending_.pop_front();
    }
}

void LevelDriver::Settle(float maxSeconds) {
    LetGo();
    for (int i = 0, limit = Frames(maxSeconds); i < limit; ++i) {
        // A shot still resolving counts too: the launcher is ready again before its bubbles land.
        if (pending_.empty()) break;
        RunFrames(1);
    }
}

// Hands over the queue and leaves it empty, so a report is delivered once.
std::vector<ShotReport> LevelDriver::TakeReports() { return std::exchange(reports_, {}); }

int LevelDriver::score() const { return MainModel::attempt.currentScore; }

int LevelDriver::stars() const {
    // Stars exist for a won level; before that, or after a loss, the answer is 0.
    if (End() != LevelEnd::Win || !MainModel::attempt.levelResult) return 0;
    return MainModel::attempt.levelResult->currentPlaythroughStars;
}

LevelEnd PlayWithChooser(LevelDriver& driver, const MoveChooser& choose, bool buyContinue,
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
        if (halt == Halt::Panel) {  // a player of the simulator opens none; one that opened anyway is closed
            if (!driver.PressPanel(PanelButton::Close)) return LevelEnd::None;
            continue;
        }
        const Shooter* shooter = CurrentShooter();
        if (!shooter) return LevelEnd::None;
        const BotMove move = choose(*shooter, idleMoves);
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

LevelEnd PlayWithBot(LevelDriver& driver, const Bot& bot, bool buyContinue,
                     const std::function<void(const ShotReport&)>& onReport, int maxShots) {
    auto choose = [&](const Shooter& shooter, int idleMoves) {
        // After a few moves without a shot (swaps, boosters), shoot what is loaded.
        const bool mustShoot = idleMoves >= 3;
        return bot.Decide(shooter, mustShoot ? std::vector<BoosterOption>{} : driver.Boosters(),
                          !mustShoot && driver.CanSwap());
    };
    return PlayWithChooser(driver, choose, buyContinue, onReport, maxShots);
}

}  // namespace hexpop::sim
