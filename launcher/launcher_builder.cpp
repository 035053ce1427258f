/*
 * Assembles the launcher at the bottom of the level: a world-space tree under one root and a UI
 * tree on a canvas, with one Shooter wired to both. BuildLauncher creates the root and a disabled
 * Shooter, the helpers build objects and store pointers to them in its public fields, and enabling
 * the Shooter comes last. World pieces take absolute positions from launcher_scene_data.h, while
 * UI pieces are placed from their parent's centre. The swap button and the bars are also returned
 * in LauncherParts, so the Shooter and the caller share the same components.
 */
#include "launcher/launcher_builder.h"

#include "art/ball_sprites.h"
#include "art/ui_sprites.h"

#include "launcher/launcher_scene_data.h"
#include "launcher/shooter.h"
#include "platform/engine/game_object.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

namespace hexpop {

namespace {
using namespace launcher_scene;

// The position is absolute and is applied after parenting, so the parent's own position is not
// added to it. Under the root at (0, -7.2), the next-bullet slot at (-1.7, -7.9) ends up with a
// local offset of (-1.7, -0.7).
engine::GameObject* WorldObject(const char* name, engine::Transform& parent, engine::Vec3 world) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    go->transform().set_position(world);
    return go;
}

// The position counts from the parent's centre, because anchors and pivot are all set to the
// middle. Set takes the size before the position, the reverse of the parameters here; both are
// Vec2, so a mix-up would still compile.
engine::RectTransform* UiObject(const char* name, engine::Transform& parent, engine::Vec2 at,
                                engine::Vec2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
    return rt;
}

/// A charge bar with the icon of the booster it earns at its left end, so the player knows what
/// filling it gives.
engine::Slider* Bar(const char* name, engine::Transform& parent, engine::Vec2 at, engine::Color fill,
                    const char* booster) {
    engine::RectTransform* rt = UiObject(name, parent, at, kBarSize);
    auto* back = rt->gameObject().AddComponent<engine::Image>();
    back->sprite = art::Ui().pill;
    back->color = {0.6f, 0.55f, 0.9f, 0.35f};  // a light trough: the empty bar still reads on the dark panel
    back->raycastTarget = false;
    // The zeros are placeholders: Stretch then fits the fill to the trough.
    engine::RectTransform* fillRect = UiObject("fill", rt->transform(), {0, 0}, {0, 0});
    fillRect->Stretch();
    auto* image = fillRect->gameObject().AddComponent<engine::Image>();
    image->sprite = art::Ui().pill;
    image->color = fill;
    image->raycastTarget = false;
    // No range is set here; Shooter::Start gives the bars their maxima, 20 for the bomb and 7 for
    // the beam, and resets both to 0.
    auto* slider = rt->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = fillRect;
    const auto& icons = art::Balls().boosterIcon;
    // A booster with no entry in the icon table gets a bar without an icon object rather than an
    // empty image.
    if (auto it = icons.find(booster); it != icons.end()) {
        // With a bar 260 wide, the icon's centre lies at x -130, right on the left edge. At 76
        // units square it reaches 38 past that edge and 25 above and below the 26-unit bar.
        engine::RectTransform* iconRect =
            UiObject("icon", rt->transform(), {-kBarSize.x / 2, 0}, {kBarIconSize, kBarIconSize});
        auto* icon = iconRect->gameObject().AddComponent<engine::Image>();
        icon->sprite = it->second;
        icon->raycastTarget = false;
    }
    return slider;
}

// Creates the segments and one dot template, all inactive. Shooter::Start later copies the
// template kDotCount times under shootingLine, so both fields must be set before it runs; with
// either one null it makes no dots.
void BuildAimLine(Shooter& s, engine::Transform& root) {
    engine::GameObject* line = engine::GameObject::Create("shooting-line", &root);
    s.shootingLine = &line->transform();
    const auto& balls = art::Balls();
    auto look = balls.aimDot.find("NORMAL");
    // Without a NORMAL look the segments are still created, with a null sprite.
    engine::SpritePtr dotSprite = look != balls.aimDot.end() ? look->second : nullptr;
    // Segment ends are round markers: a disc in the bullet colour with a white core.
    const engine::SpritePtr& marker = art::Ui().circle;
    for (int i = 0; i < kAimSegments; ++i) {
        engine::GameObject* segment =
            engine::GameObject::Create("aim-line-" + std::to_string(i), &line->transform());
        auto* r = segment->AddComponent<engine::LineRenderer>();
        r->startWidth = r->endWidth = kAimLineWidth;
        r->sprite = dotSprite;
        r->textureRepeat = kAimLineWidth * 2;
        r->sortingOrder = kAimLineOrder;
        segment->SetActive(false);
        // Stored in creation order, so the fifth segment, the one with a length limit, is index 4.
        s.aimLines.push_back(r);
    }
    engine::GameObject* dot = engine::GameObject::Create("dot", &line->transform());
    // Scales multiply down the tree: the disc gets 0.3 * 2 = 0.6 and the core half of that, 0.3,
    // so a ring of the disc stays visible. Orders 31 and 32 put both above the segments at 30.
    dot->transform().set_localScale({kDotScale * 2, kDotScale * 2, 1});
    auto* outer = dot->AddComponent<engine::SpriteRenderer>();
    outer->sprite = marker;
    outer->sortingOrder = kAimLineOrder + 1;
    engine::GameObject* inner = engine::GameObject::Create("inner", &dot->transform());
    inner->transform().set_localScale({0.5f, 0.5f, 1});
    auto* core = inner->AddComponent<engine::SpriteRenderer>();
    core->sprite = marker;
    core->sortingOrder = kAimLineOrder + 2;
    dot->SetActive(false);
    s.dot = dot;
}

// Decoration goes on the layer that raycasts ignore, so it cannot take a hit meant for something
// else.
engine::SpriteRenderer* Decor(const char* name, engine::Transform& parent, engine::Vec3 world,
                              const engine::SpritePtr& sprite, float scale, engine::Color tint, int order) {
    engine::GameObject* go = WorldObject(name, parent, world);
    go->set_layer(engine::kIgnoreRaycastLayer);
    go->transform().set_localScale({scale, scale, 1});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->color = tint;
    r->sortingOrder = order;
    return r;
}

// The cannon base under the loaded bullet, with a seat for the next bullet on its left and the
// moves badge on its right, so the three read as one launcher.
void BuildBase(engine::Transform& t) {
    const art::UiSprites& ui = art::Ui();
    // The offset lines the sprite's seat up with the bullet: 0.16 * 1.25 = 0.2, so the centre goes
    // to y -7.4 and the seat to -7.2, the launch point. The offset derives from kBaseScale, so
    // rescaling keeps them aligned.
    Decor("launcher-base", t, kLaunchPoint + kBaseOffset, ui.launcher, kBaseScale, engine::Color::White(),
          kBaseSortingOrder);
    // On the 0.64-unit disc the seat is 0.8 units across and the rim 0.92, a band of 0.06 all
    // round. The badge uses the same pair of scales.
    Decor("next-seat-rim", t, kNextBulletSlot, ui.circle, kSeatScale * 1.15f, kBadgeRim,
          kBaseSortingOrder + 1);
    Decor("next-seat", t, kNextBulletSlot, ui.circle, kSeatScale, kSeatColor, kBaseSortingOrder + 1);
    Decor("moves-badge-rim", t, kMovesText, ui.circle, kSeatScale * 1.15f, kBadgeRim, kBaseSortingOrder + 1);
    Decor("moves-badge", t, kMovesText, ui.circle, kSeatScale, kBadgeColor, kBaseSortingOrder + 1);
}

void BuildUi(Shooter& s, LauncherParts& parts, engine::Transform* canvasLink) {
    engine::Transform* canvas = canvasLink;
    if (!canvas) {
        // No parent is passed, so this canvas is not under the launcher root and does not follow
        // it.
        engine::GameObject* c = engine::GameObject::Create("launcher-canvas");
        c->AddComponent<engine::RectTransform>();
        c->AddComponent<engine::Canvas>();
        canvas = &c->transform();
    }
    engine::RectTransform* ui = UiObject("launcher-ui", *canvas, {0, 0}, {0, 0});
    ui->Stretch();
    parts.ui = &ui->gameObject();

    // The button has to cover the next bullet. At 100 canvas units per world unit, the slot at
    // (-1.7, -7.9) matches (-170, -790), so changing one constant means changing the other.
    engine::RectTransform* swap =
        UiObject("swap-button", ui->transform(), kSwapButtonCanvas, kSwapButtonSize);
    auto* hit = swap->gameObject().AddComponent<engine::Image>();
    hit->color = engine::Color::Clear();  // the next bullet shows through; the image only takes taps
    auto* button = swap->gameObject().AddComponent<engine::Button>();
    // The handler captures a weak reference and tests it, so a click that arrives after the
    // Shooter is gone does nothing.
    engine::Ref<Shooter> self(&s);
    s.swapClick = button->onClick.Subscribe([self] {
        if (self) self->SwapBullet();
    });
    s.m_swapBtn = button;
    parts.swapButton = button;

    s.m_bombProgress = parts.bombBar =
        Bar("bomb-bar", ui->transform(), kBombBarCanvas, {1, 0.45f, 0.1f, 1}, "BOMB");
    s.m_beamProgress = parts.beamBar =
        Bar("beam-bar", ui->transform(), kBeamBarCanvas, {0.3f, 0.8f, 1, 1}, "BEAM");

    // The Shooter gets the inner text, not this holder, so moving or scaling the text's own object
    // leaves the holder in place.
    engine::RectTransform* combo = UiObject("combo-label", ui->transform(), kComboLabelCanvas, {400, 160});
    engine::GameObject* comboText = engine::GameObject::Create("text", &combo->transform());
    comboText->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                          {400, 160}, {0, 0});
    auto* text = comboText->AddComponent<engine::Text>();
    text->bold = true;
    text->fontSize = 64;
    text->outlineColor = {0.3f, 0.1f, 0.4f, 1};
    text->outlineWidth = 4;
    s.m_comboCount = text;
}
}  // namespace

LauncherParts BuildLauncher(const LauncherLinks& links) {
    LauncherParts parts;
    engine::GameObject* root = engine::GameObject::Create("launcher");
    // The root is placed while it has no children; moving it afterwards would carry them off their
    // world positions.
    root->transform().set_position(kLaunchPoint);
    parts.root = root;
    // The Shooter wakes once everything it points at exists.
    auto* s = root->AddComponent<Shooter>();
    s->set_enabled(false);
    parts.shooter = s;
    engine::Transform& t = root->transform();

    s->spawnBall = &WorldObject("spawn-ball", t, kLaunchPoint)->transform();
    s->spawnerLimit = &WorldObject("spawner-limit", t, kSpawnerLimit)->transform();
    s->bulletCounter = &WorldObject("bullet-counter", t, kNextBulletSlot)->transform();
    BuildAimLine(*s, t);

    BuildBase(t);
    engine::GameObject* moves = WorldObject("moves-text", t, kMovesText);
    auto* ammo = moves->AddComponent<engine::TextMesh>();
    ammo->bold = true;
    ammo->characterSize = 0.55f;
    // Order 40 keeps the number above its badge at 2 and the aim line and dots at 30 to 32; the
    // praise word at 60 lies above them all.
    ammo->sortingOrder = 40;
    ammo->outlineColor = {0.15f, 0.1f, 0.3f, 1};
    ammo->outlineWidth = 0.04f;
    s->m_textAmmo = ammo;

    engine::GameObject* arrow = WorldObject("spin-arrow", t, kNextBulletSlot + engine::Vec3{0, 0, 0.01f});
    auto* arrowRenderer = arrow->AddComponent<engine::SpriteRenderer>();
    arrowRenderer->sprite = art::Ui().circle;
    // Zero alpha keeps the disc unseen until its colour is changed.
    arrowRenderer->color = {1, 1, 1, 0};
    arrow->transform().set_localScale({1.2f, 1.2f, 1});
    s->m_spinArrow = arrowRenderer;

    // This and the two cheer points are bare markers with nothing to draw; only their positions
    // matter.
    s->m_btnBomb = WorldObject("bomb-button-target", t, kBombButtonTarget);
    s->rescueGirlCheerLeftPositiopn = &WorldObject("cheer-left", t, kCheerLeft)->transform();
    s->rescueGirlCheerRightPosition = &WorldObject("cheer-right", t, kCheerRight)->transform();

    engine::GameObject* praise = WorldObject("praise", t, kPraiseHome);
    auto* praiseText = praise->AddComponent<engine::TextMesh>();
    praiseText->bold = true;
    praiseText->display = true;
    // The HUD's outlined look: gold capitals in a thick dark outline.
    praiseText->characterSize = 0.75f;
    praiseText->sortingOrder = 60;
    // The fill colour starts at zero alpha, and no word is set here.
    praiseText->color = {1, 214 / 255.f, 64 / 255.f, 0};
    praiseText->outlineColor = {40 / 255.f, 20 / 255.f, 70 / 255.f, 1};
    praiseText->outlineWidth = 0.09f;
    s->m_comboPraise = praiseText;

    // At 30 units per second a bullet would cross the 10.8-unit width of the view in 0.36 seconds.
    s->speed = kBulletSpeed;
    // An absent link leaves its weak reference empty, so code using these three fields must allow
    // for that.
    if (links.scorePanel) s->m_scorePanel = &links.scorePanel->gameObject();
    if (links.tutorialHand) s->tutorialInput = &links.tutorialHand->gameObject();
    if (links.topBorder) s->m_topBorder = &links.topBorder->gameObject();
    BuildUi(*s, parts, links.canvas);
    // This must stay after BuildUi and the other wiring: OnEnable copies the launch point into
    // spawnPos, and Start skips null bars and a null dot without any error, so enabling earlier
    // could leave them unprepared.
    s->set_enabled(true);
    return parts;
}

}  // namespace hexpop
