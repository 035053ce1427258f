// The bullet queue: one bubble per move left. Building it from the level's defined colours and
// the colours still on the board, growing and shrinking it with the moves (one "+N"/"-N" label
// per burst of changes), loading the next bullet, swapping the two front bullets, recolouring
// bullets whose colour left the board, and the swap hint arrow.

#include <algorithm>

#include "board/assets_controller.h"
#include "board/ball_object.h"
#include "hubs/game_controller.h"
#include "launcher/launcher_scene_data.h"
#include "launcher/shooter.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_tweens.h"
#include "services/board_sound.h"
#include "services/tracking_manager.h"

namespace hexpop {

namespace {
// Depth added per queue index, so entry 10 lies 0.001 behind the counter's own z: enough to order
// overlapping bubbles without visibly moving them.
constexpr float kQueueDepthStep = 0.0001f;
// Scale entry 1 is created with. resetBulletState later tweens it to ballSize - kNextBulletShrink
// instead.
constexpr float kNextBulletScale = 0.8f;
constexpr float kNextBulletShrink = 0.3f;  ///< the next bullet shows at ballSize − this
constexpr float kLabelWait = 0.5f;
constexpr float kReloadDelay = 0.5f;
// Used past the end of the level's defined colours. Unless the remaining colours contain it,
// GenerateBulletPool replaces it with a random draw from them.
constexpr int kDefaultBulletColor = 9;  ///< random colour
constexpr int kSwapTrackedLevels = 5;
constexpr int kSwapCountedLevel = 2;
constexpr int kSwapCountedTimes = 3;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Picks a random element. `colours` must not be empty; both callers return early when no colours
// remain.
int Draw(const std::vector<int>& colours) {
    return colours[engine::Random::Range(0, static_cast<int>(colours.size()))];
}
}  // namespace

// Yields -1 when the entry is gone or carries no BallObject, so callers need no null check of
// their own.
int Shooter::ColorIndexOf(const engine::Ref<engine::GameObject>& entry) {
    BallObject* b = BallObject::Of(entry.get());
    return b ? b->colorIndex : -1;
}

// Builds the bubble for queue position `index` but does not enqueue it; the caller does. Only the
// first two entries are visible: 0 waits at the launch point, 1 at the counter at reduced size,
// and later ones have scale 0 until they move up. Returns null when the template is missing.
engine::GameObject* Shooter::MakeQueueBubble(int index, int colour) {
    const BallObjectDetail* normal = ConfigLoader::assets().GetBallObjects(0);
    if (!normal || !normal->go) {
        engine::Debug::LogError("Shooter: the ordinary bubble template is missing; no bullet made");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*normal->go, bulletCounter);
    go->set_layer(engine::kIgnoreRaycastLayer);
    go->set_name("bullet");
    auto* ball = go->GetComponent<BallObject>();
    if (ball) {
        ball->m_isBullet = true;
        ball->ColorGenerator(colour);
        ball->OnTrailActive(true);
    }
    // Later entries sit behind (larger z is farther away).
    engine::Vec3 slot = bulletCounter ? bulletCounter->position() : engine::Vec3{};
    go->transform().set_position({slot.x, slot.y, slot.z + kQueueDepthStep * index});
    if (index == 0) {
        go->transform().set_position(spawnPos);
    } else {
        const float s = index == 1 ? kNextBulletScale : 0.f;
        go->transform().set_localScale({s, s, 1});
    }
    return go;
}

// `addedMoves` is the index to start filling from, which is the current queue length, not the
// number of moves gained. With 10 entries and bulletPool 13, a call with 10 creates entries 10, 11
// and 12. Zero destroys the whole queue and rebuilds it. With no remaining colours nothing is
// touched, so the queue can stay shorter than bulletPool.
void Shooter::GenerateBulletPool(int addedMoves) {
    const std::vector<int> remainColor = MainModel::attempt.remainPoolColor;
    if (remainColor.empty()) return;
    if (addedMoves == 0) {
        for (auto& entry : bulletPoolObject)
            if (entry) engine::Destroy(entry.get());
        bulletPoolObject.clear();
    }
    const auto& defined = MainModel::attempt.definedBulletColor;
    for (int i = addedMoves; i < MainModel::attempt.bulletPool; ++i) {
        int colour = i < static_cast<int>(defined.size()) ? defined[i] : kDefaultBulletColor;
        // A defined colour that has already left the board is replaced too, so each bullet starts
        // with a colour that is still in play.
        if (!Contains(remainColor, colour)) colour = Draw(remainColor);
        rand = colour;
        engine::GameObject* go = MakeQueueBubble(i, colour);
        if (!go) return;
        if (i == 0) {
            bullet = go;
            if (auto* ball = go->GetComponent<BallObject>()) bulletColor = ball->color;
        }
        bulletPoolObject.emplace_back(go);
    }
}

// Brings the queue's length in line with bulletPool after the moves changed. Growth appends at the
// back and shrinking removes from the back, so the loaded bullet and the next one survive as long
// as at least two moves remain.
void Shooter::UpdateBulletPool() {
    const int n = static_cast<int>(bulletPoolObject.size());
    const int pool = MainModel::attempt.bulletPool;
    if (n < pool) {
        // The first fill of an empty queue is not a gain of moves, so it shows no label.
        if (n > 0) {
            ++MainModel::attempt.tempBulletCount;
            StartRoutine(CalTotalPoolBallChangeTxt("+", launcher_scene::kPlusColor));
        }
        // With no shot resolving, a loaded booster is discarded here, because ChangeBulletPhase
        // puts the ordinary bullet back after its delay. During a resolving shot the booster
        // object is left alone.
        if (resolvingShots_ == 0) {
            if (engine::GameObject* booster = boosterObject_.get()) engine::Destroy(booster);
            boosterObject_ = {};
        }
        GenerateBulletPool(n);
        StartRoutine(ChangeBulletPhase(kReloadDelay));
    } else if (n > pool) {
        // Moves were taken (a minus bubble popped): the queue follows. This is play, not a fault.
        engine::Debug::Log("Shooter: " + std::to_string(n - std::max(pool, 0)) +
                           " moves taken; the queue drops its last bullets");
        ++MainModel::attempt.tempBulletCount;
        StartRoutine(CalTotalPoolBallChangeTxt("-", launcher_scene::kMinusColor));
        // Clamping at zero keeps pop_back off an empty queue: 3 entries and a pool of -1 remove
        // three, not four.
        for (int i = n; i > std::max(pool, 0); --i) {
            if (engine::GameObject* last = bulletPoolObject.back().get()) engine::Destroy(last);
            bulletPoolObject.pop_back();
        }
        GameController::GetMovesLeft();
    } else if (n == 0) {
        GenerateBulletPool(0);
    }
    if (m_textAmmo) m_textAmmo->text = std::to_string(MainModel::attempt.bulletPool);
}

// Delayed reload after moves were added. The check on resolvingShots_ comes after the wait, so a
// shot fired during the delay also cancels the reload.
engine::Routine Shooter::ChangeBulletPhase(float delay) {
    co_await engine::WaitForSeconds(delay);
    // While a shot resolves the level flow loads the next bullet when the board has settled;
    // loading it now would let the player fire into a board that is still changing.
    if (resolvingShots_ > 0) co_return;
    ToNextBullet(0);
}

// Shows one label for a burst of changes. Each routine notes the count, waits half a second and
// quits if the count has moved on, leaving the latest one to draw. The sign is taken by value
// because the coroutine outlives the caller's argument.
engine::Routine Shooter::CalTotalPoolBallChangeTxt(std::string plusOrMinus, engine::Color txtColor) {
    const int remembered = MainModel::attempt.tempBulletCount;
    co_await engine::WaitForSeconds(kLabelWait);
    if (MainModel::attempt.tempBulletCount != remembered || !m_textAmmo) co_return;
    engine::GameObject* label = engine::Instantiate(m_textAmmo->gameObject(), &transform());
    label->set_name("Canon_total_turn_update");
    label->transform().set_position(m_textAmmo->transform().position());
    auto* text = label->GetComponent<engine::TextMesh>();
    // The label shows two moves per counted change: a count of 3 reads "+6".
    text->text = plusOrMinus + std::to_string(2 * MainModel::attempt.tempBulletCount);
    engine::DOColor(*text, txtColor, 0.1f);
    label->SetActive(true);
    label->transform().set_localScale({0, 0, 1});
    movesLabel_ = label;
    auto seq = engine::DOTween::Sequence();
    seq.Append(engine::DOScale(label->transform(), {1.5f, 1.5f, 1}, 0.5f));
    seq.Join(engine::DOLocalMoveY(label->transform(), 3, 0.5f));
    seq.Append(engine::DOFade(*text, 0, 0.5f));
    // The closure holds a Ref rather than the raw pointer, since the label may be destroyed before
    // the sequence ends.
    engine::Ref<engine::GameObject> ref(label);
    seq.SetTarget(label).OnComplete([ref] {
        if (ref) engine::Destroy(ref.get());
        // The count restarts only once the label has faded, about a second after it appeared.
        MainModel::attempt.tempBulletCount = 0;
    });
}

// Loads the front of the queue without removing anything; a spent bullet must already be gone.
// After a booster, the ordinary bullet hidden by Generate is shown again and the state resets
// after `delay`. Otherwise the bullet jumps into place and `delay` is not used. An empty queue
// gets only the ordinary aim look back, and the shooting state stays as it is.
void Shooter::ToNextBullet(float delay) {
    changeAimLineDisplay(std::nullopt);
    if (bulletPoolObject.empty()) return;
    bullet = bulletPoolObject.front();
    if (BallObject* b = BallObject::Of(bullet.get())) bulletColor = b->color;
    if (MainModel::attempt.bulletType != kBulletNormal) {
        if (engine::GameObject* booster = boosterObject_.get()) engine::Destroy(booster);
        boosterObject_ = {};
        if (engine::GameObject* b = bullet.get()) b->SetActive(true);
        StartRoutine(ResetAfter(delay));
        return;
    }
    ChangeNextBullet();
}

engine::Routine Shooter::ResetAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    resetBulletState();
}

// Animates the front bullet to the launch point. m_reloadMove is raised only after the null check,
// because resetBulletState, run when the jump lands, is what lowers it; until then SwapBullet
// refuses.
void Shooter::ChangeNextBullet() {
    engine::GameObject* b = bullet.get();
    if (!b) return;
    m_reloadMove = true;
    // Tweens left from a swap or recolour would otherwise compete with the new ones for the same
    // position and scale.
    engine::DOKill(b->transform());
    engine::Ref<Shooter> self(this);
    engine::DOScale(b->transform(), ballSize, 0.2f).SetEase(engine::Ease::InQuart);
    // The reset hangs on the jump because it outlasts the scaling, 0.3 s against 0.2 s.
    engine::DOJump(b->transform(), spawnPos, 0.3f, 1, 0.3f).SetEase(engine::Ease::InSine).OnComplete([self] {
        if (self) self->resetBulletState();
    });
}

// Common end of both reload paths, where firing and swapping open again. The flags are cleared
// before the GameController calls, so whatever those trigger already sees the shooter as ready.
void Shooter::resetBulletState() {
    StartSpinArrow();
    if (bulletPoolObject.size() >= 2)
        if (engine::GameObject* next = bulletPoolObject[1].get())
            engine::DOScale(next->transform(), ballSize - kNextBulletShrink, 0.2f)
                .SetEase(engine::Ease::OutBack);
    m_reloadMove = false;
    MainModel::attempt.isShooting = false;
    GameController::OnChangeBullet(kBulletNormal, bullet.get());
    GameController::ReloadMoves();
}

// Returns the distinct colour ids, not a number, in order of first appearance. Null sprites and
// ids outside 0 to 5 are dropped: sprites with ids 2, 2, 4 and 7 give {2, 4}.
std::vector<int> Shooter::CountDistinct(const std::vector<engine::SpritePtr>& sprites) {
    std::vector<engine::SpritePtr> distinct;
    for (const auto& s : sprites)
        if (s && std::find(distinct.begin(), distinct.end(), s) == distinct.end()) distinct.push_back(s);
    std::vector<int> colours;
    const AssetsController& assets = ConfigLoader::assets();
    for (const auto& s : distinct) {
        const BallDetail* d = assets.GetBallSprite(s);
        if (d && d->id >= 0 && d->id < 6 && !Contains(colours, d->id)) colours.push_back(d->id);
    }
    return colours;
}

// Recolours queued bullets whose colour is no longer on the board. Both lists are sorted so they
// compare as sets: queued {0, 2, 4} against remaining {0, 2} changes only the bullets of colour 4.
// Queued {0} against {0, 2} also differs, yet changes nothing.
void Shooter::OnReloadMoves() {
    std::vector<int> remain = MainModel::attempt.remainPoolColor;
    if (remain.empty() || bulletPoolObject.empty()) return;
    std::vector<engine::SpritePtr> sprites;
    for (auto& entry : bulletPoolObject)
        if (BallObject* b = BallObject::Of(entry.get()); b && b->m_spriteRenderer)
            sprites.push_back(b->m_spriteRenderer->sprite);
    std::vector<int> queued = CountDistinct(sprites);
    std::sort(queued.begin(), queued.end());
    std::sort(remain.begin(), remain.end());
    if (queued != remain) {
        const int count =
            std::min<int>(MainModel::attempt.bulletPool, static_cast<int>(bulletPoolObject.size()));
        for (int i = 0; i < count; ++i) {
            // Drawn before the checks, so every entry visited uses up one random number even if it
            // keeps its colour; moving this line alters the random sequence.
            const int r = Draw(remain);
            BallObject* b = BallObject::Of(bulletPoolObject[i].get());
            if (!b || Contains(remain, b->colorIndex)) continue;
            // Entries from index 2 on have scale 0, so they can change colour at once; the two
            // visible ones shrink and grow back.
            if (i >= 2)
                b->ColorGenerator(r);
            else
                AnimateQueueRecolor(i, r);
        }
    }
    lockSwap = false;
}

// Changes the colour at the moment the bubble has shrunk to nothing, so the switch itself is not
// seen, then grows it to the size its position had when the call was made.
void Shooter::AnimateQueueRecolor(int index, int colour) {
    engine::GameObject* go = bulletPoolObject[index].get();
    if (!go) return;
    engine::Ref<Shooter> self(this);
    engine::Ref<engine::GameObject> ref(go);
    const float size = index == 0 ? ballSize : ballSize - kNextBulletShrink;
    engine::DOKill(go->transform());
    engine::DOScale(go->transform(), 0.f, 0.2f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, ref, colour, size, index] {
            if (!ref) return;
            if (auto* b = ref->GetComponent<BallObject>()) b->ColorGenerator(colour);
            engine::DOScale(ref->transform(), size, 0.2f).SetEase(engine::Ease::Linear);
            // Within the 0.2 s of shrinking, a swap or a booster may have loaded something else;
            // the aim colour follows only if this bubble is still the loaded bullet.
            if (index == 0 && self && self->bullet == ref)
                if (auto* b = ref->GetComponent<BallObject>()) self->bulletColor = b->color;
        });
}

// Exchanges the two front bullets. The sound plays even when the swap is refused: with fewer than
// two bullets, a booster loaded, a shot under way, a swap lock or a reload still moving.
void Shooter::SwapBullet() {
    BoardSound::Play("bubble_switch");
    if (bulletPoolObject.size() < 2 || MainModel::attempt.bulletType != kBulletNormal ||
        MainModel::attempt.isShooting || lockSwap || m_reloadMove)
        return;
    engine::GameObject* first = bulletPoolObject[0].get();
    engine::GameObject* second = bulletPoolObject[1].get();
    if (!first || !second) return;
    StopSpinArrow();
    if (m_swapBtn) m_swapBtn->interactable = false;
    const engine::Vec3 slot = bulletCounter ? bulletCounter->position() : engine::Vec3{};
    engine::DOKill(first->transform());
    engine::DOKill(second->transform());
    // The negative jump height bends this arc the opposite way to the other bullet's, so the two
    // pass around each other.
    engine::DOJump(first->transform(), slot, -0.3f, 1, 0.3f).SetEase(engine::Ease::InQuart);
    engine::DOScale(first->transform(), ballSize - kNextBulletShrink, 0.2f).SetEase(engine::Ease::InQuart);
    engine::DOScale(second->transform(), ballSize, 0.2f).SetEase(engine::Ease::InQuart);
    engine::Ref<Shooter> self(this);
    engine::DOJump(second->transform(), spawnPos, 0.3f, 1, 0.3f)
        .SetEase(engine::Ease::InQuart)
        .OnComplete([self] {
            if (self) self->StartRoutine(self->DelaySwapBullet());
        });
    // The queue, the loaded bullet and the aim colour change at once, not when the animation
    // lands, so a shot fired meanwhile already uses the new front bullet.
    std::swap(bulletPoolObject[0], bulletPoolObject[1]);
    bullet = bulletPoolObject[0];
    if (BallObject* b = BallObject::Of(bullet.get())) bulletColor = b->color;
}

// The player may fire during the swap animation, so the button stays disabled until that shot is
// over. Swaps are tracked up to level 5; on level 2 the first three are also reported by number,
// and the first once more when tutorialGameplayLevel is not set.
engine::Routine Shooter::DelaySwapBullet() {
    co_await engine::WaitWhile([] { return MainModel::attempt.isShooting; });
    if (m_swapBtn) m_swapBtn->interactable = true;
    if (currentLevel <= kSwapTrackedLevels) TrackingManager::BehaviourSwitchBubbles(currentLevel);
    if (currentLevel == kSwapCountedLevel) {
        ++LV2SwitchCount;
        if (LV2SwitchCount <= kSwapCountedTimes) TrackingManager::BehaviourSwitchBubblesLV2(LV2SwitchCount);
        if (LV2SwitchCount == 1 && !MainModel::attempt.tutorialGameplayLevel)
            TrackingManager::BehaviourLV2SwitchFirst();
    }
}

// Blinks the swap hint endlessly, one cycle taking 0.5 + 2 + 0.5 + 2 = 5 seconds. The previous
// sequence is killed first, or two would drive the same alpha.
void Shooter::StartSpinArrow() {
    if (!m_spinArrow) return;
    spinSequence_.Kill();
    auto seq = engine::DOTween::Sequence();
    seq.AppendInterval(0.5f);
    seq.Append(engine::DOFade(*m_spinArrow, 1, 2));
    seq.AppendInterval(0.5f);
    seq.Append(engine::DOFade(*m_spinArrow, 0, 2));
    seq.SetLoops(-1, engine::LoopType::Restart);
    if (MainModel::attempt.startLevel) seq.SetDelay(1.5f);
    seq.SetTarget(&m_spinArrow->gameObject());
    spinSequence_ = seq;
}

void Shooter::StopSpinArrow() {
    if (!m_spinArrow) return;
    spinSequence_.Kill();
    // Kept in spinSequence_ so that the next StartSpinArrow can cut this fade short.
    spinSequence_ = engine::DOFade(*m_spinArrow, 0, 2).SetDelay(0.5f);
}

}  // namespace hexpop
