// The tutorial's views: the mask with its round hole, the hint's line in a panel, the glove that
// points at the hole, the world hand the launcher's aim follows; and the builder of it all.

#include <algorithm>

#include "art/tutorial_art.h"
#include "art/ui_sprites.h"
#include "launcher/shooter.h"
#include "level/tutorial.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/tutorial_popup.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;

constexpr int kTutorialCanvasOrder = kPopupCanvasOrder + 5;  ///< over the in-level popups
constexpr float kReach = 4000;                               ///< the mask reaches past any letterbox
constexpr Color kMaskColor = Color::Bytes(8, 6, 24, 255);
constexpr Color kRingColor = Color::Bytes(255, 214, 64, 230);
constexpr Vec2 kPanelSize{920, 230};
constexpr Vec2 kAimThroughPanelSize{920, 170};  ///< no "Tap to continue" line under the text
constexpr Vec2 kTextSize{860, 150}, kTextAt{0, 22};
constexpr Vec2 kContinueSize{860, 44}, kContinueAt{0, -82};
constexpr float kPanelOverHole = 300;  ///< the panel's centre above the hole's top
constexpr float kPanelFreeY = 120;     ///< without a hole (levels 1 and 4): above the hand's reach
constexpr float kPanelMaxY = 800;
constexpr Vec2 kPointerSize{112, 140};
constexpr float kPointerOverHole = 80, kPointerBob = 30, kPointerBobSeconds = 0.5f;
// The world hand (world units): where it starts and how the aim hand sweeps.
constexpr engine::Vec3 kAimHandAt{-3, -1.5f, 0}, kBounceHandAt{4.6f, -1.5f, 0};
constexpr float kAimSweepX = 3, kAimSweepSeconds = 1.6f;
constexpr int kHandSortingOrder = 500;
constexpr float kHandPixelsPerUnit = 100;

// No piece takes raycasts, so a tap on the mask reaches the full-screen blocker, or the board when
// the blocker is off.
engine::Image* Piece(const std::string& name, engine::Transform* parent, const engine::SpritePtr& sprite) {
    engine::Image* image = ui::MakeImage(name, parent, {0, 0}, {0, 0}, kMaskColor, sprite);
    image->raycastTarget = false;
    return image;
}

// Sizes are clamped at zero: a hole reaching beyond kReach would otherwise give a strip a negative
// size.
void Put(engine::Image* image, Vec2 centre, Vec2 size) {
    if (!image) return;
    auto* rt = image->gameObject().GetComponent<engine::RectTransform>();
    rt->sizeDelta = {std::max(0.f, size.x), std::max(0.f, size.y)};
    rt->set_anchoredPosition(centre);
}

MaskCutout BuildCutout(engine::Transform* parent) {
    MaskCutout m;
    engine::RectTransform* root = ui::FullNode("mask", parent);
    m.root = &root->gameObject();
    engine::Transform* t = &root->transform();
    m.top = Piece("top", t, nullptr);
    m.bottom = Piece("bottom", t, nullptr);
    m.left = Piece("left", t, nullptr);
    m.right = Piece("right", t, nullptr);
    m.edge = Piece("cutout", t, art::Tutorial().hole);
    m.ring = Piece("ring", t, art::Tutorial().ring);
    m.ring->color = kRingColor;
    m.Cover();
    return m;
}

HintView BuildView(const std::string& name, engine::Transform* canvas) {
    HintView v;
    engine::RectTransform* root = ui::FullNode(name, canvas);
    v.m_popup = &root->gameObject();
    // A transparent image over the whole screen gives the button its face; OpenView switches its
    // raycasts to suit the hint.
    v.m_blocker = root->gameObject().AddComponent<engine::Image>();
    v.m_blocker->color = Color::Clear();
    v.m_button = root->gameObject().AddComponent<engine::Button>();
    v.m_button->pressedScale = 1;  // the whole screen is the button: it must not shrink
    v.m_maskCutout = BuildCutout(&root->transform());
    engine::Image* panel =
        ui::MakePanel("panel", &root->transform(), kPanelSize, {0, kPanelFreeY}, kPanelColor);
    panel->raycastTarget = false;
    v.m_panel = panel->gameObject().GetComponent<engine::RectTransform>();
    v.m_text = ui::MakeText("text", &panel->transform(), "", kTextSize, kTextAt, 46, true, kInkColor);
    v.m_text->wrap = true;
    v.m_text->raycastTarget = false;
    // OpenView finds this line by the name "continue" and hides it on hints the player aims
    // through.
    engine::Text* more = ui::MakeText("continue", &panel->transform(), "Tap to continue", kContinueSize,
                                      kContinueAt, 32, false, Color::Bytes(140, 120, 170, 255));
    more->raycastTarget = false;
    engine::Image* pointer = ui::MakeImage("pointer", &root->transform(), kPointerSize, {0, 0},
                                           Color::White(), art::Tutorial().hand);
    pointer->raycastTarget = false;
    pointer->transform().set_localRotation(180);  // the glove points down at the hole
    v.m_pointer = pointer->gameObject().GetComponent<engine::RectTransform>();
    v.m_popup->SetActive(false);
    return v;
}

// Returns the hand, not its root: the launcher and the sweep move the hand, while ShowHand
// switches the root on and off.
engine::GameObject* BuildHand() {
    engine::GameObject* root = engine::GameObject::Create("tutorial-hand-root");
    root->set_layer(engine::kIgnoreRaycastLayer);
    engine::GameObject* hand = engine::GameObject::Create("tutorial-hand", &root->transform());
    hand->set_layer(engine::kIgnoreRaycastLayer);
    hand->transform().set_position(kAimHandAt);
    // The fingertip is the hand's position: that is where the aim points.
    engine::GameObject* glove = engine::GameObject::Create("glove", &hand->transform());
    glove->set_layer(engine::kIgnoreRaycastLayer);
    // Pixels become world units at 100 to one, so a tip 50 pixels from the sprite's centre would
    // shift the glove down by 0.5.
    glove->transform().set_localPosition({0, -art::kHandTipFromCentre / kHandPixelsPerUnit, 0});
    auto* r = glove->AddComponent<engine::SpriteRenderer>();
    r->sprite = art::Tutorial().hand;
    r->sortingOrder = kHandSortingOrder;
    root->SetActive(false);
    return hand;
}
}  // namespace

// --- the mask ---

void MaskCutout::Place(Vec2 c, float d) {
    // Four strips surround a square gap of side d. For a centre of (100, 200) and d = 200, h is
    // 100: top spans y 300 to 4000 (centre 2150, height 3700), bottom -4000 to 100, left x -4000
    // to 0 and right 200 to 4000. Left and right are only d high, so no strip overlaps another and
    // the see-through mask has an even shade.
    const float h = d / 2;
    Put(top, {c.x, (c.y + h + kReach) / 2}, {2 * kReach, kReach - (c.y + h)});
    Put(bottom, {c.x, (c.y - h - kReach) / 2}, {2 * kReach, kReach + (c.y - h)});
    Put(left, {(c.x - h - kReach) / 2, c.y}, {kReach + (c.x - h), d});
    Put(right, {(c.x + h + kReach) / 2, c.y}, {kReach - (c.x + h), d});
    // The edge sprite fills the corners of the square gap; the ring is 6% wider, 212 for a hole of
    // 200, so it sits around the rim.
    Put(edge, c, {d, d});
    Put(ring, c, {d * 1.06f, d * 1.06f});
    ui::Show(&edge->gameObject(), true);
    ui::Show(&ring->gameObject(), true);
}

// The top strip covers everything alone and the others shrink to nothing, so Place can bring them
// back by size; only the edge and ring are switched off.
void MaskCutout::Cover() {
    Put(top, {0, 0}, {2 * kReach, 2 * kReach});
    for (engine::Image* piece : {bottom, left, right}) Put(piece, {0, 0}, {0, 0});
    ui::Show(edge ? &edge->gameObject() : nullptr, false);
    ui::Show(ring ? &ring->gameObject() : nullptr, false);
}

void MaskCutout::SetAlpha(float alpha) {
    // The ring is left out and keeps its own alpha. At alpha 0 the whole mask root goes off, which
    // is how the aim and bounce hints leave the board undimmed.
    for (engine::Image* piece : {top, bottom, left, right, edge})
        if (piece) piece->color.a = alpha;
    ui::Show(root, alpha > 0);
}

// --- the Tutorial's views ---

void Tutorial::OpenView(HintView& view, std::string_view text, Vec2 centre, float diameter, float alpha,
                        bool blocks) {
    if (view.m_text) view.m_text->text = std::string(text);
    MaskCutout& mask = view.m_maskCutout;
    if (diameter > 0)
        mask.Place(centre, diameter);
    else
        mask.Cover();
    mask.SetAlpha(alpha);
    // A hint the player aims through takes no taps: the board below gets them.
    if (view.m_blocker) view.m_blocker->raycastTarget = blocks;
    if (view.m_button) view.m_button->interactable = blocks;
    if (view.m_panel) {
        // A hole of 200 centred at y -500 puts the panel at -500 + 100 + 300 = -100. One centred
        // at y 600 would give 1000, which the cap brings down to 800.
        const float y = diameter > 0 ? centre.y + diameter / 2 + kPanelOverHole : kPanelFreeY;
        view.m_panel->set_anchoredPosition({0, std::min(y, kPanelMaxY)});
        view.m_panel->sizeDelta = blocks ? kPanelSize : kAimThroughPanelSize;
        if (engine::GameObject* more = view.m_panel->gameObject().FindChild("continue"))
            more->SetActive(blocks);
        if (view.m_text)
            view.m_text->GetComponent<engine::RectTransform>()->set_anchoredPosition(blocks ? kTextAt
                                                                                            : Vec2{0, 0});
    }
    // The old bob is stopped first, or it would keep moving its pointer away from the position set
    // below. Both views share this one tween.
    pointerBob_.Kill();
    if (view.m_pointer) {
        const bool point = diameter > 0;
        view.m_pointer->gameObject().SetActive(point);
        if (point) {
            // The pointer's centre starts 80 above the hole's top; half its height is 70, so 10
            // units stay free at the lowest point of the bob.
            const float y = centre.y + diameter / 2 + kPointerOverHole;
            view.m_pointer->set_anchoredPosition({centre.x, y});
            pointerBob_ =
                engine::DOLocalMoveY(view.m_pointer->transform(), y + kPointerBob, kPointerBobSeconds)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    ui::Show(view.m_popup, true);
}

// Begin must have set shown_ before the hand is shown, since the hint's target decides where the
// hand starts. The sweep is stopped on hiding and on showing alike.
void Tutorial::ShowHand(bool show) {
    handSweep_.Kill();
    engine::Transform* parent = tutorialInput ? tutorialInput->transform().parent() : nullptr;
    if (!parent) return;
    parent->gameObject().SetActive(show);
    if (!show || !shown_) return;
    const bool aim = shown_->target == HintTarget::AimHand;
    const engine::Vec3 at = aim ? kAimHandAt : kBounceHandAt;
    engine::Transform& hand = tutorialInput->transform();
    // x returns to the start because an earlier sweep may have left it anywhere between -3 and 3;
    // y is kept because the launcher drives it.
    hand.set_position({at.x, hand.position().y, at.z});
    // The launcher moves the hand up and down; the aim hand also sweeps from side to side.
    if (aim)
        handSweep_ = engine::DOMoveX(hand, kAimSweepX, kAimSweepSeconds)
                         .SetEase(engine::Ease::InOutSine)
                         .SetLoops(-1, engine::LoopType::Yoyo);
}

// Clears the screen but leaves shown_, opened_ and holdsLaunch_ alone: Resume calls this first and
// Finish then still needs shown_ to store the hint as seen. It may be called with nothing up.
void Tutorial::HideViews() {
    pointerBob_.Kill();
    swapPulse_.Kill();
    ui::Show(tutorialMask.m_popup, false);
    ui::Show(tutorialGameplay.m_popup, false);
    ui::Show(swapMask, false);
    if (tutorialPopup) tutorialPopup->Hide();
    ShowHand(false);
}

// --- building ---

Tutorial* BuildTutorial(const PerBooster<engine::Transform*>& boosterButtons, engine::Transform* swapButton,
                        Shooter* shooter) {
    engine::GameObject* canvas = ui::MakeCanvas("tutorial-canvas", kTutorialCanvasOrder);
    engine::Transform* t = &canvas->transform();
    // TutorialLevelGameplay sizes this ring to the swap button and moves it there before showing
    // it.
    engine::Image* swapMask =
        ui::MakeImage("swap-mask", t, {170, 170}, {0, 0}, kRingColor, art::Tutorial().ring);
    swapMask->raycastTarget = false;
    swapMask->gameObject().SetActive(false);
    HintView gameplay = BuildView("tutorial-gameplay", t);
    HintView mask = BuildView("tutorial-mask", t);
    TutorialPopup* popup = TutorialPopup::Build(&ui::FullNode("tutorial-popups", t)->transform());

    // The fields are filled only after AddComponent, so Awake and OnEnable must not count on them.
    auto* c = canvas->AddComponent<Tutorial>();
    c->tutorialGameplay = gameplay;
    c->tutorialMask = mask;
    c->tutorialPopup = popup;
    c->boosterPos = boosterButtons;
    c->swapPos = swapButton;
    c->swapMask = &swapMask->gameObject();
    c->tutorialInput = BuildHand();
    c->shooter = shooter;
    // The launcher gets the very hand that ShowHand places and sweeps, so its aim follows what the
    // player sees.
    if (shooter) shooter->tutorialInput = c->tutorialInput;
    // The callbacks hold a Ref and test it, so a tap or a close after the Tutorial is gone does
    // nothing.
    engine::Ref<Tutorial> self(c);
    popup->onClose = [self] {
        if (self) self->Resume();
    };
    // This button resumes play and clears the gameplay flag; the mask's button may first load the
    // new booster and go on to its picture.
    ui::OnClick(gameplay.m_button, [self] {
        if (self) self->TutorialGameplayOnClick();
    });
    ui::OnClick(mask.m_button, [self] {
        if (self) self->TutorialNewItemOnClick();
    });
    return c;
}

}  // namespace hexpop
