/*
 * Sets up a level and judges it after a shot. Awake attaches the hub handlers, then chooses the
 * level and fills the HUD; from there on events drive the code. A ball-count event makes
 * UpdateLevelState recount the grid into remainBall and levelHeight, a height event scrolls the
 * board by the change in levelHeight, and a finished shot has CheckLevelResult read remainBall.
 * The count therefore has to run before the other two, or they act on the previous board.
 */
#include "level/game_scene.h"

#include <algorithm>

#include "board/assets_controller.h"
#include "board/ball_object.h"
#include "board/ball_type.h"
#include "board/hex_grid_layout.h"
#include "board/morph_object.h"
#include "board/switch_black_hole.h"
#include "hubs/game_controller.h"
#include "hubs/level_session.h"
#include "hubs/main_controller.h"
#include "hubs/scene_index.h"
#include "level/level_scene.h"
#include "level/level_scene_data.h"
#include "model/booster_flags.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/ingame_popup_manager.h"
#include "services/ads_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace LevelSceneData;

constexpr int kTargetFrameRate = 60;
constexpr int kFunctionPanelLevel = 2;  ///< the lower panel shows above this level
constexpr int kPauseButtonLevel = 6;    ///< the pause button shows above this level
constexpr int kItemTutorialShots = 6;

/// Colour indices a remaining bubble's kind gives the launcher's pool.
void AddPoolColors(int kind) {
    // A plain kind gives its one colour. From 29 up a colour family is not enough: the kind falls
    // through and adds colours only if it is a duo.
    if (int c = ColorFamilyIndex(kind); c >= 0 && kind < 29) {  // normal, plus and minus only
        MainModel::UpdateRemainPoolColor(c);
        return;
    }
    if (kind < kFirstDuo || kind > kLastDuo) return;
    // The duos with green give the other colour first, then green; the others in table order.
    static constexpr std::array<DuoColors, 15> kPoolOrder{{{0, 5},
                                                           {1, 5},
                                                           {4, 5},
                                                           {2, 5},
                                                           {3, 5},
                                                           {0, 1},
                                                           {4, 1},
                                                           {2, 1},
                                                           {3, 1},
                                                           {4, 0},
                                                           {4, 2},
                                                           {4, 3},
                                                           {2, 0},
                                                           {2, 3},
                                                           {3, 0}}};
    // Row order must follow the numbering of the duo kinds: kFirstDuo reads row 0 and adds 0 then
    // 5, kFirstDuo + 6 reads {4, 1} and adds 4 then 1. A duo kind needs its own row here.
    const DuoColors d = kPoolOrder[static_cast<std::size_t>(kind - kFirstDuo)];
    MainModel::UpdateRemainPoolColor(d.first);
    MainModel::UpdateRemainPoolColor(d.second);
}

// Decides what must go before the level is won. The kinds listed still fill their row for the
// board height, but add neither to remainBall nor to the colour pool, so a board with only wood or
// metal left counts as cleared.
bool CountsAsBubble(const BallObject& b) {
    return !(b.m_isWood || b.m_isBubbleSoap || b.m_isMetal || b.m_isFrozen || b.m_isBlackHole ||
             b.m_isSwitchBlackHole || b.m_isKey || b.m_isCloudFloating);
}

// For a morph the MorphObject supplies the sprite; one without that component falls back to its
// renderer. The result can be null, so the caller tests it.
engine::SpritePtr ColourSprite(BallObject& b) {
    if (b.m_isMorph)
        if (auto* morph = b.gameObject().GetComponent<MorphObject>()) return morph->GetMorphBall();
    return b.m_spriteRenderer ? b.m_spriteRenderer->sprite : nullptr;
}
}  // namespace

// --- setup ---

void GameScene::Awake() {
    Subscribe();
    LevelLoadedSetup();
}

void GameScene::Subscribe() {
    engine::Ref<GameScene> self(this);
    // Wraps a method so that it takes whatever arguments its event sends and does nothing once the
    // scene object is gone.
    auto bind = [self](auto method) {
        return [self, method](auto... args) {
            if (self) (self.get()->*method)(args...);
        };
    };
    hub_ += GameController::getBallCountEvent.Subscribe(bind(&GameScene::UpdateLevelState));
    hub_ += GameController::updateLevelHeightEvent.Subscribe(bind(&GameScene::OnLevelHeightChange));
    hub_ += GameController::onShootFinishedEvent.Subscribe(bind(&GameScene::CheckLevelResult));
    hub_ += GameController::onRescueGirlEvent.Subscribe(bind(&GameScene::OnRescueTracking));
    hub_ += GameController::onChangeBulletType.Subscribe(bind(&GameScene::ChangeBulletType));
    hub_ += GameController::onGetMovesLeftEvent.Subscribe(bind(&GameScene::OnCheckMovesLeft));
    // Moves added by a continue or a plus bubble show at once, not after the next shot.
    hub_ += GameController::onGenerateMovesEvent.Subscribe(bind(&GameScene::UpdateMovesText));
    hub_ += GameController::onQuestProgressEvent.Subscribe(bind(&GameScene::OnQuestTraking));
    hub_ += GameController::onLevelGiftDropEvent.Subscribe(bind(&GameScene::OnGiftDrop));
    hub_ += GameController::onLevelReadyEvent.Subscribe(bind(&GameScene::ShowReadyPopup));
    hub_ += GameController::specialBulletReadyEvent.Subscribe(bind(&GameScene::DisplaySpecialBulletReady));
    hub_ += GameController::updateSpecialBulletPoolEvent.Subscribe(bind(&GameScene::OnUpdateSpecialBullet));
    hub_ += GameController::onBoostedSpecialBulletEvent.Subscribe(bind(&GameScene::OnBoostedSpecialBullet));
    hub_ += GameController::updateTreasureKeyEvent.Subscribe(bind(&GameScene::OnUpdateTreasureKey));
    hub_ += GameController::onLevelLoadFailedEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnLevelLoadFailed(message);
    });
    hub_ += GameController::onLevelSetupCompleteEvent.Subscribe(
        [](int) { LevelSession::SetPhase(LevelSession::Phase::Intro); });
}

void GameScene::LevelLoadedSetup() {
    engine::Application::set_targetFrameRate(kTargetFrameRate);
    LevelSession::Begin();
    if (m_spriteTreasureKeys.empty()) m_spriteTreasureKeys = ConfigLoader::assets().GetTreasureKeySprite();
    // Kept before the board first scrolls: OnLevelHeightChange brings the board back to this y
    // when its height is under the limit.
    if (boardTop) startPos = boardTop->position();
    rescueCollected.clear();
    GameController::Init();
    if (m_btnGiftDropAds) {
        // The button stays hidden until the ready banner ends or the gift drops, and takes no taps
        // until OnGiftDrop enables it.
        m_btnGiftDropAds->interactable = false;
        m_btnGiftDropAds->gameObject().SetActive(false);
    }
    if (m_btnAddMovesAds) m_btnAddMovesAds->transform().set_localScale({0, 0, 1});
    const LevelRequest* request = CurrentLevelRequest();
    if (!request && MainModel::GetMapLevel() < 1) MainModel::SaveMapLevel(1, false);
    topLevel = MainModel::GetTopLevel();
    currentLevel = LevelToPlay(request);
    if (MainModel::attempt.levelResult) MainModel::attempt.levelResult->mapLevel = currentLevel;
    // A challenge step is named by its place in the day's set, as the menu and the result name it.
    const int shown = MainModel::attempt.isChallengeLevel
                          ? MainModel::GetChallengeLevelIndex(currentLevel) + 1
                          : currentLevel;
    // An index of 2 in the day's set reads "LEVEL 3"; an index of -1 makes `shown` 0, and the
    // plain level number is used.
    if (m_levelLabel) m_levelLabel->text = "LEVEL " + std::to_string(shown > 0 ? shown : currentLevel);
    ui::Show(m_functionPanel, currentLevel > kFunctionPanelLevel);
    if (m_btnPause) m_btnPause->gameObject().SetActive(currentLevel > kPauseButtonLevel);
    // Started from the menu the level-start popup has queued the gift already (and marked it given).
    QueueLevelGift(currentLevel);
    // Locks and unlimited boosters are worked out from currentLevel, so this has to follow the
    // choice of level.
    OnUpdateSpecialBullet();
    SetUpQuest();
    // The pending boosters fly in when the intro ends (CameraMovement::OpenGate).
}

void GameScene::Start() {
    AdsManager::ShowBanner();
    AdsManager::PreloadInterstitial();
}

void GameScene::Update() {
    if (!introOver_) {
        // A latch: once startLevel has fallen and the phase has left Loading, the test is not made
        // again. Until then the offline notice cannot come up or change showingPopup.
        introOver_ = !MainModel::attempt.startLevel && LevelSession::phase() != LevelSession::Phase::Loading;
        if (!introOver_) return;
    }
    if (levelWon || !m_popupNoInternet || currentLevel < RemoteConfig::values.levelShowNoInternet) return;
    const bool offline =
        engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
    // Only a change of connectivity touches showingPopup, and coming back online leaves it set
    // while a popup is open, so an open offer keeps holding the aim.
    if (offline == m_popupNoInternet->activeSelf()) return;
    m_popupNoInternet->SetActive(offline);
    if (offline)
        MainModel::attempt.showingPopup = true;
    else if (!IngamePopupManager::AnyOpen())
        MainModel::attempt.showingPopup = false;
}

void GameScene::OnDestroy() { hub_.Clear(); }

// --- level-state refresh ---

void GameScene::UpdateLevelState() {
    // Everything is rebuilt from the grid in one pass instead of adjusting the old numbers, so it
    // does not matter how a ball left. A ball marked removed or already destroyed counts as an
    // empty tile.
    levelHeight = 0;
    std::vector<engine::SpritePtr> distinct;
    int count = 0;
    const TileGrid& grid = HexGridLayout::CurrentGrid();
    ToggleSwitchBlackHoles(grid);
    for (std::size_t row = 0; row < grid.size(); ++row) {
        bool occupied = false;
        for (const TilePtr& tile : grid[row]) {
            BallObject* b = tile ? tile->GetBallObj() : nullptr;
            if (!b || b->IsRemoved() || b->gameObject().destroyed()) continue;
            occupied = true;
            if (!CountsAsBubble(*b)) continue;
            ++count;
            engine::SpritePtr sprite = ColourSprite(*b);
            if (sprite && std::find(distinct.begin(), distinct.end(), sprite) == distinct.end())
                distinct.push_back(sprite);
        }
        // The height is the last occupied row plus one, so gaps before it do not lower it: balls
        // in rows 0 and 6 alone give 7, an empty grid 0.
        if (occupied) levelHeight = static_cast<int>(row) + 1;
    }
    remainBall = count;
    if (m_textRemain) m_textRemain->text = "Bubbles " + std::to_string(remainBall);
    // Only reports the cleared board; levelWon is left to CheckLevelResult, which runs when the
    // shot finishes.
    if (remainBall == 0) GameController::CompleteLevel();
    CountDistinct(distinct);
    GameController::GenerateMoves();
    UpdateMovesText();
}

void GameScene::CountDistinct(const std::vector<engine::SpritePtr>& sprites) {
    // Emptied first, so a colour whose last bubble has gone drops out of the pool.
    MainModel::ResetRemainPoolColor();
    const AssetsController& assets = ConfigLoader::assets();
    for (const engine::SpritePtr& sprite : sprites) AddPoolColors(assets.GetBallIndex(sprite));
}

void GameScene::OnLevelHeightChange() {
    MainModel::attempt.isShooting = true;
    const int previous = MainModel::attempt.levelHeight;
    // With a limit of 11, a drop from 14 rows to 12 moves the board by -2 row heights from where
    // it is; a drop to 9 sends it back to startPos. A board at the limit comes here even with its
    // height unchanged, for a move of 0 rows. Any other unchanged height goes straight to the next
    // bullet.
    if (levelHeight == MainModel::attempt.levelLimit || levelHeight != previous) {
        if (boardTop) {
            const float target =
                levelHeight < MainModel::attempt.levelLimit
                    ? startPos.y
                    : boardTop->position().y + static_cast<float>(levelHeight - previous) * kRowHeight;
            if (MainModel::attempt.startLevel) {
                engine::Vec3 p = boardTop->position();
                boardTop->set_position({p.x, target, p.z});
            } else {
                // Ends an unfinished scroll without running its OnComplete, so a replaced scroll
                // does not ask for a bullet of its own.
                engine::DOKill(*boardTop);
                boardMove_ =
                    engine::DOMoveY(*boardTop, target, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([] {
                        GameController::ToNextBullet(0.75f);
                    });
                engine::TweenRef move = boardMove_;
                engine::DOTween::To([move] { return move.timeScale(); },
                                    [move](float v) mutable { move.set_timeScale(v); }, 0.5f, 0.4f)
                    .SetTarget(&boardTop->gameObject());
            }
        }
        // Just one call carries the flow on: OnLevelSetup while the level starts, the scroll's
        // OnComplete in play, or ToNextBullet here when there is no board to scroll.
        if (MainModel::attempt.startLevel)
            GameController::OnLevelSetup(levelHeight);
        else if (!boardTop)
            GameController::ToNextBullet(0.75f);
    } else {
        GameController::ToNextBullet(0.85f);
    }
    MainModel::attempt.levelHeight = levelHeight;
}

// --- result check ---

void GameScene::CheckLevelResult(int bulletPool) {
    if (levelWon || levelFailing || LevelSession::ended()) return;
    // Tested before the pool, so clearing the board with the last shot is a win.
    if (remainBall == 0) {
        if (m_btnPause) m_btnPause->interactable = false;
        levelWon = true;
        StartRoutine(LevelComplete());
        return;
    }
    if (bulletPool > 0) {
        // Counted from 0, the sixth finished shot with moves left raises the item tutorial and the
        // count starts over. A negative movesCount switches the counting off.
        if (MainModel::attempt.movesCount >= 0 && ++MainModel::attempt.movesCount == kItemTutorialShots) {
            GameController::OnTutorialItemLevel();
            MainModel::attempt.movesCount = 0;
        }
        return;
    }
    MainModel::UpdateFailRetry(1);
    // The pool is empty with bubbles left. While FailRetryCounter is at most 4 the player gets the
    // popup and levelFailing stays false, so a later shot can be judged again; from 5 on the level
    // fails.
    if (MainModel::attempt.FailRetryCounter <= 4) {
        MainController::OpenPopup(PopupType::MovesCoin, true);
        return;
    }
    if (m_btnPause) m_btnPause->interactable = false;
    levelFailing = true;
    StartRoutine(LevelFail());
}

void GameScene::OnRescueTracking(int index) {
    const auto& owned = MainModel::player.playerRescueGirls;
    if (std::find(owned.begin(), owned.end(), index) == owned.end()) rescueCollected.push_back(index);
}

void GameScene::OnLevelLoadFailed(const std::string& message) {
    engine::Debug::LogError("Level " + std::to_string(currentLevel) + " did not load: " + message);
    LevelSession::FailLoad(message);
    MainModel::attempt.isShooting = true;
    MainModel::attempt.showingPopup = true;
    if (m_loadErrorText) m_loadErrorText->text = message;
    ui::Show(m_loadErrorPanel, true);
}

void GameScene::RetryLoad() { engine::SceneManager::LoadScene(SceneIndex::Level); }

void GameScene::UpdateMovesText() {
    if (m_textAmmo) m_textAmmo->text = std::to_string(std::max(0, MainModel::attempt.bulletPool));
}

}  // namespace hexpop
