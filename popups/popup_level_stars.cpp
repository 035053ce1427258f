/*
 * Builds the three-star stage and resets it at each opening, leaving the stars' motion to whoever
 * reaches the popup through Current(). Build makes the slots, bursts and stars and records the
 * popup in s_live; OnEnable shrinks the stars to nothing and hides the bursts. A burst needs no
 * driver: activating its object starts the flare, and the end of the fade deactivates it, ready
 * for the next time.
 */
#include "popups/popup_level_stars.h"

#include <string>

#include "art/map_art.h"
#include "art/ui_sprites.h"
#include "hubs/hub_state.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using engine::Color;
using engine::Vec2;

constexpr Vec2 kPanelSize{860, 560};
// Star places in the stars' own units (drawn kStarScale larger): the middle one raised.
constexpr Vec2 kStarSize{96, 96};
// Scaled by 2.5, the side stars stand 250 from the middle one and each star is 240 wide, so
// neighbours keep 10 apart sideways; the middle one rises 45 above them.
constexpr std::array<Vec2, 3> kStarAt{Vec2{-100, -8}, Vec2{0, 10}, Vec2{100, -8}};
constexpr Vec2 kStarsAt{0, -50};
constexpr Vec2 kBurstSize{190, 190};
constexpr Color kSlotColor = Color::Bytes(255, 255, 255, 200);
constexpr Color kBurstColor = Color::Bytes(255, 230, 120, 255);

struct Live {
    engine::Ref<PopupLevelStars> popup;
};
HubState<Live> s_live;
}  // namespace

// --- the burst ---

void StarBurst::OnEnable() {
    engine::Transform& t = transform();
    // Tweens of an earlier showing must go first, or they would keep writing the scale and the
    // alpha against the new ones.
    engine::DOKill(t);
    t.set_localScale({0.3f, 0.3f, 1});
    engine::DOScale(t, 1.4f, kSeconds).SetEase(engine::Ease::OutCubic);
    auto* image = GetComponent<engine::Image>();
    if (!image) return;
    // The last fade left the alpha at 0; without this the second flare would be invisible.
    image->color.a = 1;
    engine::Ref<engine::GameObject> self(&gameObject());
    engine::DOFade(*image, 0, kSeconds).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

engine::GameObject* MakeStarBurst(engine::Transform* parent, Vec2 size, Vec2 at) {
    engine::Image* image = ui::MakeImage("burst", parent, size, at, kBurstColor, art::Map().burst);
    image->raycastTarget = false;
    image->gameObject().SetActive(false);  // it flares each time it is shown, not as it is made
    image->gameObject().AddComponent<StarBurst>();
    return &image->gameObject();
}

// --- the popup ---

PopupLevelStars* PopupLevelStars::Current() { return s_live.popup.get(); }

void PopupLevelStars::SetLevel(int level) {
    if (m_title) m_title->text = "LEVEL " + std::to_string(level);
}

void PopupLevelStars::OnEnable() {
    if (m_panel && m_panel->parent()) m_panel->parent()->gameObject().SetActive(true);
    for (engine::Transform* star : stars) {
        if (!star) continue;
        // A pop still running from the last opening would pull the star back up from the zero
        // scale set next.
        engine::DOKill(*star);
        star->set_localScale({0, 0, 1});
        star->gameObject().SetActive(true);
    }
    for (engine::GameObject* burst : starSfx) ui::Show(burst, false);
}

void PopupLevelStars::OnDestroy() {
    // Cleared only if it still names this popup, since a newer one may have been built before this
    // one is destroyed.
    if (s_live.popup.get() == this) s_live.popup = {};
}

PopupLevelStars* PopupLevelStars::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-level-stars", &host.transform(), kPanelSize, "LEVEL", false);
    auto* c = f.root->AddComponent<PopupLevelStars>();
    c->m_title = f.title;
    engine::RectTransform* panel = ui::Node("stars", f.content, kStarSize * 3, kStarsAt);
    panel->transform().set_localScale({kStarScale, kStarScale, 1});
    c->m_panel = &panel->transform();
    const art::UiSprites& ui = art::Ui();
    // The order of making is the order of drawing: the burst lies over the empty slot and under
    // the lit star. The burst's size is divided by kStarScale because the panel's scale enlarges
    // it again: 190 becomes 76 and is seen as 190.
    for (std::size_t i = 0; i < 3; ++i) {
        ui::MakeImage("slot-" + std::to_string(i), c->m_panel, kStarSize, kStarAt[i], kSlotColor,
                      ui.starEmpty)
            ->raycastTarget = false;
        c->starSfx[i] = MakeStarBurst(c->m_panel, kBurstSize / kStarScale, kStarAt[i]);
        engine::Image* star = ui::MakeImage("star-" + std::to_string(i), c->m_panel, kStarSize, kStarAt[i],
                                            Color::White(), ui.starLit);
        star->raycastTarget = false;
        c->stars[i] = &star->transform();
    }
    // Only the map's star sequence fills it: held in the queue behind another popup until the
    // sequence is over, it would open empty, with nothing to close it.
    host.Register(PopupType::LevelStars, f.root,
                  [](const std::any&) { return MainModel::attempt.passLevel; });
    s_live.popup = c;
    return c;
}

}  // namespace hexpop
