// GameScene: the end of an attempt — the win routine with the end-of-level bonus, the obstacle
// drop and the fail routine.

#include <cmath>
#include <deque>
#include <string>

#include "board/ball_object.h"
#include "board/ball_type.h"
#include "board/board_scene_data.h"
#include "board/hex_grid_layout.h"
#include "board/key_object.h"
#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "launcher/shooter.h"
#include "level/game_scene.h"
#include "level/level_scene_data.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace LevelSceneData;

constexpr float kDropGravity = 19.6f;
constexpr float kDropLandY = -8.5f;
constexpr int kDropSortingOrder = 5;
// Sets how widely the dropped pieces fan out: the sideways step is the piece count divided by
// this, so 15 pieces step by 1 unit and 30 pieces by 2.
constexpr float kDropPerRatio = 15.f;

/// World centre of a random bonus target cell (rows 2–6, columns 0–9, as far as the grid goes).
engine::Vec3 RandomBonusTarget() {
    const HexGridLayout* board = HexGridLayout::Current();
    if (!board || board->gridLayout.empty()) return {0, 0, 0};
    const TileGrid& grid = board->gridLayout;
    // The upper row is clamped to the grid and the lower one to the upper, so a short grid still
    // gives a valid range. With rows 2–6 wanted and 4 rows present, rowMax is 3 and the draw is 2
    // or 3; with a single row it is 0. Range leaves out its upper bound, hence the + 1.
    const int rowMax = std::min<int>(kBonusRowMax, static_cast<int>(grid.size()) - 1);
    const int row = engine::Random::Range(std::min(kBonusRowMin, rowMax), rowMax + 1);
    const TileRow& cells = grid[static_cast<std::size_t>(row)];
    if (cells.empty()) return {0, 0, 0};
    const int colMax = std::min<int>(kBonusColMax, static_cast<int>(cells.size()) - 1);
    const TilePtr& tile = cells[static_cast<std::size_t>(engine::Random::Range(0, colMax + 1))];
    // A tile with a scene object gives that object's world position. Otherwise the point is
    // computed from the layout, with column 0 used when the cell itself is null.
    if (tile && tile->go()) return tile->go()->transform().position();
    const engine::Vec2 p = board->GetTileCoordinate({tile ? tile->x : 0, row});
    return {p.x, p.y, 0};
}
}  // namespace

// Closes a won attempt. BonusScore is started as a routine of its own and not awaited, so the
// quest count and the rescued indices are stored while the bonus is still running. FailCounter
// goes back to 0 here and grows in LevelFail, so between the two it counts the fails since the
// last win.
engine::Routine GameScene::LevelComplete() {
    // Set before the first wait, so the flag already stands during the pause ahead of the bonus.
    // It is the same flag that GameSceneMenu::WaitToShoot clears to let play go on.
    MainModel::attempt.isShooting = true;
    MainModel::attempt.FailCounter = 0;
    GameController::CompleteLevel();
    co_await engine::WaitForSeconds(kWinWait);
    ui::Show(m_btnAddMovesAds ? &m_btnAddMovesAds->gameObject() : nullptr, false);
    ui::Show(m_btnGiftDropAds ? &m_btnGiftDropAds->gameObject() : nullptr, false);
    if (m_functionPanel) {
        for (auto* text : m_functionPanel->GetComponentsInChildren<engine::Text>())
            engine::DOFade(*text, 0, 0.1f);
        for (auto* image : m_functionPanel->GetComponentsInChildren<engine::Image>())
            engine::DOFade(*image, 0, 0.5f);
    }
    ui::Show(m_specialBulletsPanel, false);
    OnSpecialEffectDisable(m_bombGlow, m_bombMat);
    OnSpecialEffectDisable(m_beamGlow, m_beamMat);
    StartRoutine(BonusScore());
    MainModel::UpdateQuestProgress(MainModel::player.playerQuestType, MainModel::player.playerQuestProgress,
                                   questProgressCount, false);
    for (int index : rescueCollected) MainModel::UpdateRescueGirlsCollection(index);
}

// Turns the unused bullets into points: they leave the launcher for a local queue, then fly one by
// one to random cells, where they pop, score and are destroyed. OnLevelComplete is called last,
// after the end wait, so that the final flights have time to land and add their score.
engine::Routine GameScene::BonusScore() {
    ui::Show(m_effectWin, true);
    CheckRemainObj();
    std::deque<engine::Ref<engine::GameObject>> queue;
    // The bonus takes the bullets over: the launcher no longer trims or moves them.
    if (Shooter* s = shooter.get()) {
        queue.assign(s->bulletPoolObject.begin(), s->bulletPoolObject.end());
        s->bulletPoolObject.clear();
        s->bullet = {};
    }
    // The pool count is zeroed because the queue now holds the remaining bullets; from here the
    // ammo texts are fed from the queue size.
    MainModel::attempt.bulletPool = 0;
    snapRoutine_ = StartRoutine(PlayBallSnapSound());
    while (!queue.empty()) {
        engine::Ref<engine::GameObject> entry = queue.front();
        queue.pop_front();
        engine::GameObject* go = entry.get();
        // An entry whose object is already gone is skipped without a flight, a score or a gap.
        if (!go) continue;
        engine::DOKill(go->transform());
        go->transform().set_localScale({BoardSceneData::kTileSize, BoardSceneData::kTileSize, 1});
        if (auto* ball = go->GetComponent<BallObject>()) {
            ball->ColorGenerator(engine::Random::Range(0, kColorCount));
            ball->OnTrailActive(false);
            ball->SetPopped(true);
        }
        go->SetActive(true);
        // The entry has already been popped, so the text shows what is left after this launch:
        // three bullets give 2, 1, 0.
        if (m_textAmmo) m_textAmmo->text = std::to_string(queue.size());
        if (Shooter* s = shooter.get(); s && s->m_textAmmo)
            s->m_textAmmo->text = std::to_string(queue.size());
        engine::DOMove(go->transform(), RandomBonusTarget(), kBonusFlight)
            .SetEase(engine::Ease::OutCirc)
            .OnComplete([entry] {
                // The bullet may have been destroyed during its flight, so the reference is
                // resolved again on landing; if it is gone, no score is given.
                engine::GameObject* arrived = entry.get();
                if (!arrived) return;
                if (auto* ball = arrived->GetComponent<BallObject>()) {
                    ball->StartPopSfx(0);
                    ball->ShowScoreText(GameConstant::BONUS_SCORE);
                }
                GameController::UpdateScore(GameConstant::BONUS_SCORE);
                engine::Destroy(arrived);
            });
        // This wait spaces the launches and does not wait for a landing, so several bullets can be
        // in the air together when the gap is shorter than the flight.
        co_await engine::WaitForSeconds(kBonusGap);
    }
    co_await engine::WaitForSeconds(kBonusEndWait);
    // Clearing the flag ends the sound loop. Stopping the handle also covers a sound routine still
    // in its opening one-second wait, which would otherwise set isSnapping back to true and keep
    // playing.
    isSnapping = false;
    StopRoutine(snapRoutine_);
    GameController::OnLevelComplete();
}

// Repeats a random clear sound, numbered 1 to 6, every 0.13 s until BonusScore clears isSnapping
// or stops the routine.
engine::Routine GameScene::PlayBallSnapSound() {
    co_await engine::WaitForSeconds(1.f);
    isSnapping = true;
    while (isSnapping) {
        SoundManager::PlaySound(std::string(GameConstant::AUDIO_BUBBLE_CLEAR) +
                                std::to_string(engine::Random::Range(1, 7)));
        co_await engine::WaitForSeconds(0.13f);
    }
}

// Drops the metal, black hole, frozen and key balls left on the board. They are gathered first,
// since the sideways step depends on their number; a ball with several of these flags is still
// listed once.
void GameScene::CheckRemainObj() {
    std::vector<BallObject*> drop;
    for (const TileRow& row : HexGridLayout::CurrentGrid())
        for (const TilePtr& tile : row) {
            BallObject* b = tile ? tile->GetBallObj() : nullptr;
            if (!b || b->IsRemoved() || b->gameObject().destroyed()) continue;
            if (b->m_isMetal || b->m_isBlackHole || b->m_isFrozen || b->m_isKey) drop.push_back(b);
        }
    if (drop.empty()) return;
    const float ratio = static_cast<float>(drop.size()) / kDropPerRatio;
    float offset = -1;
    for (BallObject* b : drop) {
        // Marked before the jump starts, so that code checking these flags no longer counts the
        // piece as part of the board while it falls.
        b->SetPopped(true);
        b->SetRemoved(true);
        if (b->m_spriteRenderer) b->m_spriteRenderer->sortingOrder = kDropSortingOrder;
        engine::Transform& t = b->transform();
        engine::DOKill(t);
        const engine::Vec3 from = t.position();
        // Landing x is the start x plus the running offset and up to 1.5 units of scatter; landing
        // y falls between -8.75 and -7.75.
        const engine::Vec3 to{from.x + offset + engine::Random::Range(-1.5f, 1.5f),
                              engine::Random::Range(-0.25f, 0.75f) + kDropLandY, 0};
        const float d = (to - from).Magnitude();
        // The jump height grows in line with the distance: the formula comes to about 0.55 * d, so
        // a 10-unit path gives roughly 5.5.
        const float power = std::sqrt(d * d * kDropGravity) * 0.5f * 0.25f;
        engine::Ref<BallObject> ref(b);
        engine::DOJump(t, to, power, 1, 0.8f).SetEase(engine::Ease::Linear).OnComplete([ref] {
            BallObject* landed = ref.get();
            if (!landed) return;
            SoundManager::PlaySound(GameConstant::AUDIO_BUBBLE_FALL);
            // Runs after the fade, or at once when there is no renderer to fade. The bonus is read
            // at that moment, and the same value goes to the score text, the key and the total.
            auto finish = [ref] {
                BallObject* ball = ref.get();
                if (!ball) return;
                const int bonus = MainModel::attempt.bonusScore;
                ball->ShowScoreText(bonus);
                if (auto* key = ball->gameObject().GetComponent<KeyObject>()) key->OnShoot(bonus);
                GameController::UpdateScore(bonus);
                engine::Destroy(&ball->gameObject());
            };
            if (landed->m_spriteRenderer)
                engine::DOFade(*landed->m_spriteRenderer, 0, 0.3f)
                    .SetEase(engine::Ease::InSine)
                    .OnComplete(finish);
            else
                finish();
        });
        offset += ratio;
        // The offset wraps to keep the fan in bounds. With 30 pieces the step is 2 and the offsets
        // run -1, 1, 3, then 5 wraps to -4, followed by -2, 0, 2 and -4 again.
        if (offset >= 4) offset = -4;
    }
}

// Closes a lost attempt: the fail is reported and counted at once, while the sound, the hiding of
// the add-moves button and the game-over call wait for kFailWait.
engine::Routine GameScene::LevelFail() {
    GameController::FailLevel();
    MainModel::attempt.FailCounter += 1;
    co_await engine::WaitForSeconds(kFailWait);
    SoundManager::PlaySound(GameConstant::AUDIO_POPUP_OUT_OF_MOVES);
    ui::Show(m_btnAddMovesAds ? &m_btnAddMovesAds->gameObject() : nullptr, false);
    GameController::OnLevelGameOver();
}

}  // namespace hexpop
