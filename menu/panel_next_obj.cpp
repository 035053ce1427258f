#include "menu/panel_next_obj.h"

#include <string>

#include "art/ball_sprites.h"
#include "art/menu_button_art.h"
#include "art/ui_sprites.h"
#include "menu/menu_scene_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace MenuSceneData;

/// The kinds the level tutorial introduces, with their levels; the last one is still a secret.
struct Introduced {
    int level;
    engine::SpritePtr picture;
};
// Must stay in ascending level order, because Refresh stops at the first kind not yet passed. The
// kNotAnnounced entry closes the list, so there is still something to show after the last real
// kind.
std::vector<Introduced> IntroducedKinds() {
    const art::BallSprites& balls = art::Balls();
    return {{7, balls.metal},
            {15, balls.ice},
            {69, balls.blackHole},
            {TutorialItem::kNotAnnounced, art::MenuButtons().mystery}};
}
}  // namespace

void PanelNextObj::Refresh(int topLevel) {
    // With topLevel 7, next is 8: the kind of level 7 is hidden, the one of level 15 is shown and
    // the search ends. With topLevel 6, next is 7, and level 7 is still shown because only levels
    // below next count as passed.
    const int next = topLevel + 1;
    int last = TutorialItem::kNotAnnounced;
    for (const TutorialItem& item : m_newObjs) {
        last = item.m_tutorialLevel;
        if (item.m_tutorialLevel < next) {
            ui::Show(item.m_item, false);
            continue;
        }
        ui::Show(item.m_item, true);
        break;
    }
    shownLevel_ = last;
    if (m_levelIndex)
        m_levelIndex->text =
            last == TutorialItem::kNotAnnounced ? std::string("Level ???") : "Level " + std::to_string(last);
    // The caption and the lock are each optional; without a lock only the animation is skipped.
    if (!m_lock) return;
    engine::Transform& lock = m_lock->transform();
    // Stops an earlier shrink and restores full size first, so every Refresh starts from a closed
    // lock, even after one that had shrunk it away.
    engine::DOTween::Kill(&m_lock->gameObject());
    lock.set_localScale({1, 1, 1});
    // For the kind of level 15 the lock opens once next reaches 14, that is from topLevel 13 on;
    // at topLevel 12 it stays.
    if (next >= last - 1)
        engine::DOScale(lock, 0.f, kLockShrinkSeconds)
            .SetDelay(kLockShrinkDelay)
            .SetEase(engine::Ease::InBack);
}

PanelNextObj* PanelNextObj::Build(engine::Transform* parent) {
    engine::Image* panel = ui::MakePanel("panel-next-obj", parent, kNextObjSize, kNextObjAt, kBarColor);
    panel->raycastTarget = false;
    auto* c = panel->gameObject().AddComponent<PanelNextObj>();
    c->m_panel = &panel->gameObject();
    engine::Transform* root = &panel->transform();
    ui::MakeText("title", root, "NEW", kNextObjTextSize, kNextObjTitleAt, kNextObjFontSize, true, kGold);
    for (const Introduced& kind : IntroducedKinds()) {
        engine::Image* picture = ui::MakeImage("item-" + std::to_string(kind.level), root, kNextObjItemSize,
                                               kNextObjItemAt, Color::White(), kind.picture);
        picture->raycastTarget = false;
        picture->gameObject().SetActive(false);
        c->m_newObjs.push_back({kind.level, &picture->gameObject()});
    }
    c->m_lock = ui::MakeImage("lock", root, kNextObjLockSize, kNextObjLockAt, Color::White(), art::Ui().lock);
    c->m_lock->raycastTarget = false;
    c->m_levelIndex = ui::MakeText("level", root, "Level ???", kNextObjTextSize, kNextObjLevelAt,
                                   kNextObjFontSize, true, Color::White(), kOutlineColor);
    return c;
}

}  // namespace hexpop
