/*
 * Draws one map level from its record, sends flying stars into their slots and asks for the level
 * when tapped. Awake connects the node to the map's star event and to its own button, and
 * OnDestroy drops both links. SetActive can run again whenever the node is given another level; it
 * sets m_index, which OnStar and Onclick later use to tell which level the node stands for.
 * StarAnim lights the star only when the flight is over.
 */
#include "menu/level_button.h"

#include <algorithm>
#include <string>

#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "menu/map_controller.h"
#include "menu/map_scene_data.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr int kLevelsPerPicture = 24;
}

void LevelButton::Awake() {
    // Without a map at this moment the node gets no star subscription, and nothing here tries
    // again later.
    if (MapController* map = MapController::Instance()) {
        engine::Ref<LevelButton> self(this);
        stars_ = map->starEvent.Subscribe([self](int level, int star, engine::Transform* copy) {
            if (self) self->OnStar(level, star, copy);
        });
    }
    if (button) {
        engine::Ref<LevelButton> self(this);
        click_ = button->onClick.Subscribe([self] {
            if (self) self->Onclick();
        });
    }
}

void LevelButton::OnDestroy() {
    stars_.Reset();
    click_.Reset();
}

void LevelButton::SetActive(int index, bool interact, bool isGift, bool isGiftDrop, bool isHard,
                            int activeStarsCount, bool isPassed) {
    m_index = index;
    // The next level is capped: once the top level reaches MAX_LEVEL, the last level itself gets
    // the glow.
    const int next = std::min(MainModel::GetTopLevel() + 1, GameConstant::MAX_LEVEL);
    ShowGlow(index == next);
    if (numberText) {
        numberText->text = std::to_string(index);
        numberText->fontSize =
            index >= 1000 ? MapSceneData::kLongNumberFontSize : MapSceneData::kNumberFontSize;
    }

    const engine::SpritePtr& earned = art::Ui().starLit;
    const engine::SpritePtr& empty = art::Ui().starEmpty;
    const std::array<engine::Image*, 3> starImages{LeftStar, MiddleStar, RightStar};
    for (int i = 0; i < 3; ++i) {
        engine::Image* star = starImages[static_cast<std::size_t>(i)];
        if (!star) continue;
        star->sprite = activeStarsCount > i ? earned : empty;
        star->gameObject().SetActive(isPassed);
        ui::Show(StarSfx[static_cast<std::size_t>(i)], false);
    }

    // A passed level stays tappable even when interact is off; only a level with both flags off is
    // locked below.
    Interactable = interact || isPassed;
    if (button) button->interactable = Interactable;
    m_interact = interact;  // the page then picks the map's active button among its bound nodes

    const bool locked = !isPassed && !interact;
    ui::Show(Lock, locked);
    ui::Show(HardLevel, isHard);
    ui::Show(GiftLevel, isGift);
    ui::Show(GiftDropLevel, isGiftDrop);
    if (m_icon && !m_sprites.empty()) {
        const int count = static_cast<int>(m_sprites.size());
        // Levels 1 to 24 use picture 0 and 25 to 48 picture 1. Level 49 gives 48 / 24 = 2, which
        // with two pictures wraps to 0. The max keeps an index below 1 from producing a negative
        // subscript.
        m_icon->sprite =
            m_sprites[static_cast<std::size_t>(((std::max(index, 1) - 1) / kLevelsPerPicture) % count)];
        m_icon->color = locked ? MapSceneData::kLockedTint : engine::Color::White();
    }
}

void LevelButton::ShowGlow(bool shown) {
    // SetActive calls this on each binding, so an unchanged state returns early and a running turn
    // is not started again.
    if (!m_glow || m_glow->activeSelf() == shown) return;
    m_glow->SetActive(shown);
    engine::Transform& rays = m_glow->transform();
    engine::DOKill(rays);
    if (!shown) return;
    // A turn by one ray, then a rest: rays that never stop would redraw the map every frame. The
    // rays repeat every step, so the loop's restart looks the same as the pose it left.
    using namespace MapSceneData;
    auto turn = engine::DOTween::Sequence();
    turn.SetTarget(m_glow);
    turn.Append(engine::DORotate(rays, rays.localRotation() - kGlowStepDegrees, kGlowStepSeconds)
                    .SetEase(engine::Ease::InOutSine));
    turn.AppendInterval(kGlowRestSeconds);
    turn.SetLoops(-1, engine::LoopType::Restart);
}

void LevelButton::Show(bool active) {
    if (!m_group) return;
    m_group->alpha = active ? 1.f : 0.f;
    // An invisible node must not take taps either.
    m_group->blocksRaycasts = active;
}

void LevelButton::OnStar(int levelIndex, int starIndex, engine::Transform* starObj) {
    // The event counts levels from 0 and m_index from 1, so the value 11 is meant for the node of
    // level 12.
    if (m_index != levelIndex + 1 || !starObj) return;
    switch (starIndex) {
        case 0:
            return StarAnim(LeftStar, 0, *starObj);
        case 1:
            return StarAnim(MiddleStar, 1, *starObj);
        case 2:
            return StarAnim(RightStar, 2, *starObj);
        default:
            return;
    }
}

void LevelButton::StarAnim(engine::Image* target, int starIndex, engine::Transform& starObj) {
    if (!target) return;
    using namespace MapSceneData;
    // The node may be gone when the star lands, so the callback holds references it can test
    // instead of raw pointers.
    engine::Ref<engine::Image> star(target);
    engine::Ref<engine::GameObject> burst(StarSfx[static_cast<std::size_t>(starIndex)]);
    // Three tweens side by side; each ends with the copy (destroyed by the map a little later).
    engine::DOMove(starObj, target->transform().position(), kStarFlight).SetEase(engine::Ease::Linear);
    engine::DORotate(starObj, starObj.rotation() + 360, kStarFlight).SetEase(engine::Ease::Linear);
    engine::DOScale(starObj, 0.f, kStarFlight).SetEase(engine::Ease::OutCirc).OnComplete([star, burst] {
        if (star) star->sprite = art::Ui().starLit;
        if (burst) burst->SetActive(true);
    });
}

void LevelButton::Onclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainModel::SaveMapLevel(m_index);
    ShowGlow(false);
    MainController::LoadGameScene(m_index);
}

// These pointers refer to parts of the node's own tree, so a clone has to be aimed at its own
// parts; a new pointer field of that kind needs a line here as well. m_sprites holds shared art,
// not scene objects, and is not remapped.
void LevelButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(m_group);
    map.Remap(m_glow);
    map.Remap(m_icon);
    map.Remap(LeftStar);
    map.Remap(MiddleStar);
    map.Remap(RightStar);
    for (engine::GameObject*& burst : StarSfx) map.Remap(burst);
    map.Remap(Lock);
    map.Remap(HardLevel);
    map.Remap(GiftLevel);
    map.Remap(GiftDropLevel);
    map.Remap(button);
    map.Remap(numberText);
}

}  // namespace hexpop
