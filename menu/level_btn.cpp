/*
 * Builds the node of one challenge step, fills it with that step's data and asks for its level
 * when it is tapped. MakeLevelBtn creates the objects and hands their pointers to the LevelBtn
 * component; SetUpLevelBtn then stores the numbers that OnClick reads at the moment of the tap.
 * The lock is created visible and SetUpLevelBtn leaves it as it is, so a caller has to hide it
 * first for the stars to be filled in.
 */
#include "menu/level_btn.h"

#include <string>

#include "art/map_art.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "menu/map_scene_data.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

void LevelBtn::SetUpLevelBtn(int index, int level, bool, bool isHard, int activeStarsCount, bool) {
    levelIndex = index;
    challengeLevel = level;
    // Subscribed once: a second setup just changes levelIndex and challengeLevel, and the existing
    // handler reads the new values, so repeated setups do not add handlers.
    if (button && !click_.active()) {
        engine::Ref<LevelBtn> self(this);
        click_ = button->onClick.Subscribe([self] {
            if (self) self->OnClick();
        });
    }
    ui::Show(HardLevel, isHard);
    if (numberText) numberText->text = std::to_string(index);
    // With a count of 2, stars 0 and 1 are lit and star 2 is empty; under a visible lock the
    // sprites stay untouched.
    if (Lock && !Lock->activeSelf())
        for (std::size_t i = 0; i < Stars.size(); ++i)
            if (Stars[i])
                Stars[i]->sprite =
                    static_cast<int>(i) < activeStarsCount ? art::Ui().starLit : art::Ui().starEmpty;
}

void LevelBtn::OnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Numbers start at 1, so with challengeMaxLevel 3 a tap on step 4 plays the sound and stops
    // here, before the map level is saved.
    if (levelIndex > MainModel::menu.challengeMaxLevel) return;
    MainModel::SaveMapLevel(challengeLevel);
    engine::Debug::Log("load scene : challenge index " + std::to_string(levelIndex) + " - level " +
                       std::to_string(challengeLevel));
    MainController::LoadGameScene(challengeLevel);
}

void LevelBtn::RemapReferences(const engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(numberText);
    map.Remap(Lock);
    map.Remap(HardLevel);
    for (engine::Image*& star : Stars) map.Remap(star);
}

LevelBtn* MakeLevelBtn(engine::Transform* parent, engine::Vec2 size, engine::Vec2 at) {
    using namespace MapSceneData;
    engine::RectTransform* rt = ui::Node("challenge-level", parent, size, at);
    engine::Transform* t = &rt->transform();
    auto* b = rt->gameObject().AddComponent<LevelBtn>();
    // The width alone sets the scale: a node half as wide as kNodeSize gets its number, stars and
    // lock at half size and half offset.
    const float k = size.x / kNodeSize.x;
    engine::Image* hard =
        ui::MakeImage("hard", t, kHardSize * k, {0, 0}, engine::Color::White(), art::Map().hard);
    hard->raycastTarget = false;
    b->HardLevel = &hard->gameObject();
    ui::MakeImage("icon", t, size, {0, 0}, engine::Color::White(), art::Map().node[4]);
    b->button = rt->gameObject().AddComponent<engine::Button>();
    b->numberText = ui::MakeText("number", t, "1", size, kNumberAt * k, kNumberFontSize * k, true,
                                 engine::Color::White(), kNumberOutline);
    for (std::size_t i = 0; i < b->Stars.size(); ++i) {
        b->Stars[i] = ui::MakeImage("star-" + std::to_string(i), t, kStarSize * k, kStarAt[i] * k,
                                    engine::Color::White(), art::Ui().starEmpty);
        b->Stars[i]->raycastTarget = false;
    }
    engine::Image* lock =
        ui::MakeImage("lock", t, kLockSize * k, kLockAt * k, engine::Color::White(), art::Ui().lock);
    lock->raycastTarget = false;
    b->Lock = &lock->gameObject();
    return b;
}

}  // namespace hexpop
