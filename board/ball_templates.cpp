// One bubble template per template id: sprite, collider, the bubble component of its kind, the
// score text, the pop glows and effects, the trail and the companions of each kind.

#include "board/ball_templates.h"

#include "board/assets_controller.h"
#include "board/ball_markers.h"
#include "board/ball_object.h"
#include "board/ball_type.h"
#include "board/beam_object.h"
#include "board/board_scene_data.h"
#include "board/bomb_object.h"
#include "board/duo_object.h"
#include "board/ghost_object.h"
#include "board/impact_effects.h"
#include "board/key_object.h"
#include "board/lightning_object.h"
#include "board/morph_object.h"
#include "board/moves_ball_objects.h"
#include "board/paint_object.h"
#include "board/rainbow_object.h"
#include "board/rescue_girl_object.h"
#include "board/soap_cloud_objects.h"
#include "board/wood_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/physics2d.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/skeleton.h"

namespace hexpop {

namespace {

// Builds the prototype bubbles held in the catalogue's ballObjects list, with labels, glows and a
// trail already attached as children. BuildBallTemplates calls Bubble for the shared parts, which
// also registers the result, and then adds what the kind needs: flags, another component, more
// children. Sprites are read from the catalogue during the build, so its arrays have to be filled
// first. A last pass over the finished list gives the boosters their "no colour" index. The draw
// orders of the morph disc and the paint halo are set relative to the constant below.
constexpr int kBallSortingOrder = 3;

// Parts that show from the start, such as the captive's skeleton or the paint halo, are created
// directly instead, because a child made here stays inactive until something activates it.
engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    auto* child = engine::GameObject::Create(name, &parent.transform());
    child->SetActive(false);  // effects and labels are copied out and shown when used
    return child;
}

// Size, size range and lifetime are shared defaults; the system is returned so that a caller such
// as PopGlow can override them afterwards.
engine::ParticleSystem* Glow(engine::GameObject& parent, const char* name, const engine::SpritePtr& sprite,
                             engine::Color color, int burst, float speed) {
    auto* ps = Child(parent, name)->AddComponent<engine::ParticleSystem>();
    ps->sprite = sprite;
    ps->startColor = color;
    ps->burstCount = burst;
    ps->startSpeed = speed;
    ps->startSize = 0.5f;
    ps->startSizeRange = 0.2f;
    ps->startLifetime = 0.5f;
    return ps;
}

/// A pop's burst: quicker and tighter than the other glows, with sharp sparks over it. Its count
/// of particles stays 14: they draw from the game's stream, so the count is part of every replay.
void PopGlow(engine::GameObject& parent, const char* name, const engine::SpritePtr& sprite) {
    engine::ParticleSystem* ps = Glow(parent, name, sprite, engine::Color::White(), 14, 3.4f);
    // These replace the values Glow has just set, so they have to follow the call; the burst count
    // passed above is left alone.
    ps->startSize = 0.42f;
    ps->startSizeRange = 0.12f;
    ps->startLifetime = 0.34f;
    ImpactEffects::AddPopSparks(ps->gameObject());
}

/// The captive's character: a skeleton with its four animations (lengths in seconds).
void CaptiveSkeleton(engine::GameObject& captive, const char* name) {
    auto* skeleton = engine::GameObject::Create(kCaptiveSkeletonChild, &captive.transform())
                         ->AddComponent<engine::SkeletonAnimation>();
    // The name passed in is also the template's name, CAPTIVE_1 to CAPTIVE_4, so renaming a
    // template changes which skeleton is asked for.
    skeleton->skeletonName = name;
    skeleton->AddAnimation("idle", 1.6f);
    skeleton->AddAnimation("help", 1.2f);
    skeleton->AddAnimation("thanks", 1.f);
    skeleton->AddAnimation("hit", 0.8f);
}

void Label(engine::GameObject& parent, const char* name, float size) {
    auto* text = Child(parent, name)->AddComponent<engine::TextMesh>();
    text->characterSize = size;
    text->bold = true;
    // Far above the bubble sprite at 3, the morph disc at 4 and a colour-blind symbol at 5, so
    // none of these covers the text.
    text->sortingOrder = 30;
    // A thick dark outline keeps score texts readable over bright bubbles.
    text->outlineColor = {0.12f, 0.05f, 0.2f, 1};
    text->outlineWidth = 0.06f;
}

/// The parts every bubble template has.
template <typename Ball>
Ball* Bubble(AssetsController& assets, int id, const char* name, engine::SpritePtr sprite) {
    auto* go = engine::GameObject::CreateTemplate(name);
    go->transform().set_localScale({BoardSceneData::kTileSize, BoardSceneData::kTileSize, 1});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = kBallSortingOrder;
    // The radius is in the bubble's local space: scaled by 0.9 it becomes 0.45 units, which makes
    // the collider exactly one cell wide.
    go->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
    Ball* ball = go->AddComponent<Ball>();
    Label(*go, "text-value", BoardSceneData::kScoreTextSize);
    const engine::SpritePtr& glow = assets.glowSprite;
    PopGlow(*go, "Glow", glow);
    PopGlow(*go, "Glow1", glow);
    PopGlow(*go, "Glow2", glow);
    Glow(*go, "GlowFrozen", glow, {0.6f, 0.9f, 1, 1}, 16, 2);
    Glow(*go, "GlowCloud", glow, {1, 1, 1, 0.9f}, 18, 1.5f);
    Glow(*go, "GlowRainbow", glow, {1, 0.9f, 0.4f, 1}, 16, 2.5f);
    Glow(*go, "effect_bubble", glow, {0.8f, 0.9f, 1, 0.8f}, 10, 1.2f);
    // A steady stream instead of a burst: 30 particles a second living 0.3 seconds keep about nine
    // alive at a time.
    auto* trail = Child(*go, "trail")->AddComponent<engine::ParticleSystem>();
    trail->sprite = glow;
    trail->looping = true;
    trail->burstCount = 0;
    trail->rateOverTime = 30;
    trail->startSpeed = 0.2f;
    trail->startLifetime = 0.3f;
    // Registered before the caller customises the bubble; the entry holds the pointer, so
    // components and flags added later still belong to the registered template.
    assets.ballObjects.push_back({id, name, go});
    return ball;
}

// An id without a catalogue entry gives a null sprite, so the template is still built and
// registered, just without a picture.
engine::SpritePtr Sprite(const AssetsController& a, int id) {
    const BallDetail* d = a.GetBallSprite(id);
    return d ? d->sprite : nullptr;
}
engine::SpritePtr At(const std::vector<engine::SpritePtr>& v, std::size_t i) {
    return i < v.size() ? v[i] : nullptr;
}

// Unlike Glow this emits steadily with no burst, and the caller picks the starting state: on for
// ICE and SWITCH_ON, off for SWITCH_OFF.
void Sfx(engine::GameObject& ball, const engine::SpritePtr& glow, engine::Color color, bool active) {
    auto* sfx = engine::GameObject::Create("sfx", &ball.transform());
    auto* ps = sfx->AddComponent<engine::ParticleSystem>();
    ps->sprite = glow;
    ps->startColor = color;
    ps->looping = true;
    ps->burstCount = 0;
    ps->rateOverTime = 6;
    ps->startSpeed = 0.3f;
    sfx->SetActive(active);
}

}  // namespace

// Sprites are taken at the moment each template is built, so filling the arrays later does not
// change templates that already exist. Entries are appended without clearing the list: a second
// call on the same catalogue would leave two entries for each id.
void BuildBallTemplates(AssetsController& a) {
    auto* normal = Bubble<BallObject>(a, 0, "NORMAL", Sprite(a, 0));
    normal->m_isNormalBall = true;

    Bubble<BallObject>(a, 6, "METAL", Sprite(a, 6))->gameObject().AddComponent<MetalObject>();
    Bubble<BallObject>(a, 7, "BLACK_HOLE", Sprite(a, 7));
    auto* ice = Bubble<BallObject>(a, 8, "ICE", Sprite(a, 8));
    ice->gameObject().AddComponent<FrozenObject>();
    Sfx(ice->gameObject(), a.glowSprite, {0.7f, 0.9f, 1, 0.6f}, true);

    auto* key = Bubble<BallObject>(a, 10, "KEY", Sprite(a, 10));
    key->gameObject().AddComponent<KeyObject>();
    // The icon falls back to the key bubble's own sprite when the catalogue has no treasure key
    // art.
    Child(key->gameObject(), "key-icon")->AddComponent<engine::SpriteRenderer>()->sprite =
        a.treasureKeysSprite.empty() ? Sprite(a, 10) : a.treasureKeysSprite[0];
    Glow(key->gameObject(), "Key_fx", a.glowSprite, {1, 0.85f, 0.3f, 1}, 16, 2);

    auto* morph = Bubble<BallObject>(a, 11, "MORPH", Sprite(a, 11));
    morph->gameObject().AddComponent<MorphObject>();
    auto* disc = engine::GameObject::Create("morph-color", &morph->gameObject().transform());
    // Relative to the bubble, so the disc is a little over half its width and leaves a rim of the
    // morph sprite visible around it.
    disc->transform().set_localScale({0.55f, 0.55f, 1});
    auto* discRenderer = disc->AddComponent<engine::SpriteRenderer>();
    discRenderer->sprite = a.morphInnerSprite;
    discRenderer->sortingOrder = kBallSortingOrder + 1;

    for (int i = 0; i < 4; ++i) {
        static const char* const names[4] = {"CAPTIVE_1", "CAPTIVE_2", "CAPTIVE_3", "CAPTIVE_4"};
        // Ids 12 to 15 equal the four captive kinds, while the sprite list counts from 0: i = 2
        // builds id 14 from the third sprite.
        auto* captive = Bubble<BallObject>(a, 12 + i, names[i], At(a.captiveSprites, i));
        CaptiveSkeleton(captive->gameObject(), names[i]);
        captive->gameObject().AddComponent<RescueGirlObject>();
    }

    // One template serves six coloured kinds: TemplateIdForKind maps 16 to 21 here, as it maps 22
    // to 27 to MINUS and 29 to 34 to PAINT. The first sprite of the family is only the template's
    // picture.
    auto* plus = Bubble<BallPlusObject>(
        a, 16, "PLUS", a.ballAddObjSprites.empty() ? nullptr : a.ballAddObjSprites[0].sprite);
    plus->m_isPlusBall = true;
    Label(plus->gameObject(), "text-ammo", 0.6f);
    auto* minus = Bubble<BallMinusObject>(
        a, 22, "MINUS", a.ballMinusObjSprites.empty() ? nullptr : a.ballMinusObjSprites[0].sprite);
    minus->m_isMinusBall = true;
    Label(minus->gameObject(), "text-ammo", 0.6f);

    Bubble<BubbleSoapObject>(a, 28, "SOAP", Sprite(a, 12));

    auto* paint = Bubble<PaintObject>(
        a, 29, "PAINT", a.ballPaintObjSprites.empty() ? nullptr : a.ballPaintObjSprites[0].sprite);
    paint->m_isPaint = true;
    auto* glow = engine::GameObject::Create("glow-color", &paint->gameObject().transform());
    glow->transform().set_localScale({1.3f, 1.3f, 1});
    auto* glowRenderer = glow->AddComponent<engine::SpriteRenderer>();
    glowRenderer->sprite = a.glowSprite;
    glowRenderer->additive = true;
    // One step behind the bubble, so the larger additive halo shows only around its edge.
    glowRenderer->sortingOrder = kBallSortingOrder - 1;
    Glow(paint->gameObject(), "GlowPaint", a.glowSprite, engine::Color::White(), 10, 1.5f);

    // Wood1, Wood2 and Wood3 take one, two and three hits.
    const std::pair<int, int> woods[3] = {{35, 0}, {51, 1}, {52, 2}};
    // The second number serves as sprite index, hits left before the breaking one, and starting
    // index. WOOD3 has 2: it starts on the third sprite and breaks on the third hit. All three
    // sprites are copied to each template, whichever one it starts with.
    for (auto [id, hitsBeforeBreak] : woods) {
        auto* wood = Bubble<WoodObject>(a, id,
                                        id == 35   ? "WOOD1"
                                        : id == 51 ? "WOOD2"
                                                   : "WOOD3",
                                        At(a.woodSprites, hitsBeforeBreak));
        for (std::size_t i = 0; i < 3; ++i) wood->m_spritesWood[i] = At(a.woodSprites, i);
        wood->countBreak = hitsBeforeBreak;
        wood->currentIndex = hitsBeforeBreak;
        wood->color = {0.55f, 0.35f, 0.15f, 1};  // matches no play colour
        Glow(wood->gameObject(), "WoodBreak", a.glowSprite, {0.7f, 0.45f, 0.2f, 1}, 10, 2);
    }

    auto* ghost = Bubble<GhostObject>(
        a, 36, "GHOST", a.ballGhostObjSprites.empty() ? nullptr : a.ballGhostObjSprites[0].sprite);
    ghost->m_isGhost = true;
    Bubble<CloudObject>(a, 48, "CLOUD", Sprite(a, 14));

    auto* switchOn = Bubble<BallObject>(a, 49, "SWITCH_ON", a.switchOnSprite);
    // The two states are separate templates sharing the switch flag: the one that is on also
    // counts as a black hole, the one that is off as metal.
    switchOn->m_isSwitchBlackHole = switchOn->m_isBlackHole = true;
    Sfx(switchOn->gameObject(), a.glowSprite, {0.7f, 0.4f, 1, 0.6f}, true);
    auto* switchOff = Bubble<BallObject>(a, 50, "SWITCH_OFF", a.switchOffSprite);
    switchOff->m_isSwitchBlackHole = switchOff->m_isMetal = true;
    Sfx(switchOff->gameObject(), a.glowSprite, {0.7f, 0.4f, 1, 0.6f}, false);
    for (auto* s : {switchOn, switchOff}) s->color = {0, 0, 0, 1};  // metal's colour: never matches

    auto* duo = Bubble<DuoObject>(a, kFirstDuo, "DUO",
                                  a.duoBallSprites.empty() ? nullptr : a.duoBallSprites[0].sprite);
    duo->m_isDuoObject = true;

    // The launcher's boosters: bubbles that are no colour, with the component of their blast.
    auto booster = [&](Booster b) {
        // Kept in a local string so that the pointer from c_str() stays valid for the whole Bubble
        // call.
        const std::string name(Name(b));
        return Bubble<BallObject>(a, TemplateIdOf(b), name.c_str(), At(a.boosterBallSprites, Index(b)));
    };
    booster(Booster::Bomb)->gameObject().AddComponent<BombObject>();
    booster(Booster::Rainbow)->gameObject().AddComponent<RainbowObject>();
    booster(Booster::Lightning)->gameObject().AddComponent<LightningObject>();
    booster(Booster::Beam)->gameObject().AddComponent<BeamObject>();
    // Boosters have ids from 101 up, while the highest other id built here is 53, so the
    // comparison picks out just them. Index 99 lies outside the six play colours, which also keeps
    // ColorBlind::ApplySymbols from drawing a symbol on them.
    for (const BallObjectDetail& d : a.ballObjects)
        if (d.id >= kBombTemplateId)
            if (auto* b = d.go->GetComponent<BallObject>()) b->colorIndex = kNoColor;
}

}  // namespace hexpop
