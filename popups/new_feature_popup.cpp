/*
 * Presents a newly available feature: its icon waits on the panel, flies to the menu button,
 * shrinks to that button's size and fades while the real button is revealed. A request from the
 * event subscribed in OnEnable reaches ShowNewFeature, which runs the whole sequence in Present.
 * Present leaves the icon moved, scaled and transparent and the mask faded, so Restore resets them
 * on opening, on closing and once in Build. Both branches of Present wait kSeconds in total before
 * asking for the close.
 */
#include "popups/new_feature_popup.h"

#include <string>
#include <string_view>

#include "art/reward_sprites.h"
#include "hubs/main_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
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
using namespace Palette;
using engine::Vec2;
constexpr Vec2 kPanelSize{820, 760};
constexpr Vec2 kIconSize{150, 150}, kIconAt{0, 40};
constexpr float kIconStartScale = 2.f;  ///< it shrinks to the button's size as it lands
constexpr Vec2 kCaptionAt{0, -230}, kCaptionSize{740, 160};
// PiggyTarget finds the button by this exact object name when no target was set, so renaming that
// object breaks the flight.
constexpr const char* kPiggyName = "piggy";

// The first three add up to 2.1 s of the 2.7 s in kSeconds. The fade then ends at 2.4 s, which
// leaves 0.3 s before the close; longer steps need a longer kSeconds.
constexpr float kBeforeFlight = 1.f, kFlight = 0.8f, kSettle = 0.3f, kFade = 0.3f;

/// The first object named `name` under `t`, shown or hidden (the button waits hidden for the icon).
engine::Transform* FindDeep(engine::Transform& t, std::string_view name) {
    // Depth first, with the object itself tested before its children; null when nothing matches.
    if (t.gameObject().name() == name) return &t;
    for (int i = 0; i < t.childCount(); ++i)
        if (engine::Transform* found = FindDeep(*t.GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

void NewFeaturePopup::OnEnable() {
    Restore();
    engine::Ref<NewFeaturePopup> self(this);
    feature_ = MainController::onShowNewFeature.Subscribe([self](int index) {
        if (self) self->ShowNewFeature(index);
    });
}

void NewFeaturePopup::OnDisable() {
    // Dropped first, so no new request can start while the notice is being put back.
    feature_.Reset();
    Restore();
}

void NewFeaturePopup::Restore() {
    if (m_mask) {
        // Killed before the alpha is set, as a fade still running would overwrite the value on its
        // next step.
        engine::DOKill(m_mask->transform());  // its fade
        m_mask->color.a = kDimColor.a;
    }
    for (engine::GameObject* feature : m_features) {
        if (!feature) continue;
        feature->SetActive(false);
        if (engine::GameObject* icon = feature->FindChild("icon")) {
            engine::DOKill(icon->transform());  // its flight and fade
            icon->transform().set_localPosition({kIconAt.x, kIconAt.y, 0});
            icon->transform().set_localScale({kIconStartScale, kIconStartScale, 1});
            if (auto* image = icon->GetComponent<engine::Image>()) image->color.a = 1;
        }
    }
}

void NewFeaturePopup::ShowNewFeature(int index) { StartRoutine(Present(index)); }

engine::Transform* NewFeaturePopup::PiggyTarget() {
    // A target set by the menu wins. One found by name is not stored, so the search is made afresh
    // for each notice.
    if (m_piggyPos) return m_piggyPos;
    for (engine::GameObject* root : engine::Engine::Current().SceneRoots())
        if (engine::Transform* found = FindDeep(root->transform(), kPiggyName)) return found;
    return nullptr;
}

engine::Routine NewFeaturePopup::Present(int index) {
    // An index outside the array, or an empty slot, gives null. The sequence then only waits and
    // closes, so the popup cannot stay open over a bad request.
    engine::GameObject* feature = index >= 0 && index < static_cast<int>(m_features.size())
                                      ? m_features[static_cast<std::size_t>(index)]
                                      : nullptr;
    if (!feature) engine::Debug::Log("NewFeaturePopup: no notice for feature " + std::to_string(index));
    engine::GameObject* icon = feature ? feature->FindChild("icon") : nullptr;
    engine::Transform* target = index == kPiggy ? PiggyTarget() : nullptr;
    if (feature) feature->SetActive(true);
    if (icon && target) {
        // The button's own picture, when it has one, so the icon lands as the button.
        auto* mine = icon->GetComponent<engine::Image>();
        const engine::Image* theirs = target->gameObject().GetComponent<engine::Image>();
        // A child named "icon" is preferred to the button's own image, which may be just its
        // background. If neither has a sprite, the icon keeps the picture it has.
        if (engine::GameObject* child = target->gameObject().FindChild("icon"))
            if (auto* childImage = child->GetComponent<engine::Image>()) theirs = childImage;
        if (mine && theirs && theirs->sprite) mine->sprite = theirs->sprite;
    }
    co_await engine::WaitForSeconds(kBeforeFlight);
    if (icon && target) {
        // The button is shown only 1.1 s later, after the flight and the settling, and may have
        // been destroyed by then.
        engine::Ref<engine::GameObject> button(&target->gameObject());
        engine::DOMove(icon->transform(), target->position(), kFlight).SetEase(engine::Ease::OutBack);
        co_await engine::WaitForSeconds(kFlight);
        engine::DOScale(icon->transform(), 1.f, kSettle).SetEase(engine::Ease::Linear);
        co_await engine::WaitForSeconds(kSettle);
        // Shown before the fade starts, so the real button is already in place as the icon on top
        // of it disappears.
        if (button) button->SetActive(true);
        if (auto* image = icon->GetComponent<engine::Image>())
            engine::DOFade(*image, 0.f, kFade).SetEase(engine::Ease::Linear);
        if (m_mask) engine::DOFade(*m_mask, 0.f, kFade).SetEase(engine::Ease::Linear);
        // 2.7 - 1.0 - 0.8 - 0.3 leaves 0.6 s, enough for the 0.3 s fade.
        co_await engine::WaitForSeconds(kSeconds - kBeforeFlight - kFlight - kSettle);
    } else {
        if (index == kPiggy) engine::Debug::LogWarning("NewFeaturePopup: no piggy button to fly to");
        co_await engine::WaitForSeconds(kSeconds - kBeforeFlight);
    }
    MainController::ClosePopup(PopupType::NewFeature, false);
}

NewFeaturePopup* NewFeaturePopup::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-new-feature", &host.transform(), kPanelSize, "NEW FEATURE!", false);
    auto* c = f.root->AddComponent<NewFeaturePopup>();
    // The frame's root carries the dim image, so fading the mask leaves the panel's own images
    // alone.
    c->m_mask = f.root->GetComponent<engine::Image>();
    engine::RectTransform* piggy = ui::Node("feature-piggy", f.content, kPanelSize);
    ui::MakeText("caption", &piggy->transform(), "PIGGY BANK\nStars fill it with coins!", kCaptionSize,
                 kCaptionAt, 54, true, kInkColor);
    // A heap of coins until the piggy button lends its own picture.
    engine::Image* icon = ui::MakeImage("icon", &piggy->transform(), kIconSize, kIconAt,
                                        engine::Color::White(), art::Rewards().coinPile[1]);
    // The icon crosses the screen and must not take taps on its way.
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    c->m_features[kPiggy] = &piggy->gameObject();
    // Gives the icon its starting place and double scale, and hides the feature until it is asked
    // for.
    c->Restore();
    host.Register(PopupType::NewFeature, f.root);
    return c;
}

}  // namespace hexpop
