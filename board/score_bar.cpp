// The score bar's scene objects: bar, two star markers, three stars, the flying star and the score.
// Its final look comes with the HUD; the layout numbers live here.

#include "art/ball_sprites.h"
#include "art/ui_sprites.h"
#include "board/score_calculator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

namespace hexpop {

namespace {
constexpr engine::Vec2 kBarSize{420, 28};
constexpr engine::Vec2 kBarPosition{0, -120};  // below the top of the HUD panel
constexpr float kStarSize = 56;

// Anchors and pivot all sit at one half, so pos is the offset from the parent's centre to the
// object's own centre.
engine::RectTransform* Rect(engine::GameObject* g, engine::Vec2 size, engine::Vec2 pos) {
    auto* r = g->AddComponent<engine::RectTransform>();
    r->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
    return r;
}

engine::Image* ImageOn(engine::GameObject* g, const engine::SpritePtr& sprite, engine::Color color) {
    auto* image = g->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

// Makes an upright tick, 6 wide and 28 + 10 = 38 high. Its slider gets no fill rect; SetMaxScore
// in ScoreCalculator sets its value and pivot later.
engine::Slider* Marker(engine::Transform& bar, const char* name, const engine::SpritePtr& pill) {
    auto* g = engine::GameObject::Create(name, &bar);
    Rect(g, {6, kBarSize.y + 10}, {});
    ImageOn(g, pill, {1, 1, 1, 1});
    return g->AddComponent<engine::Slider>();
}
}  // namespace

// Builds the objects in code and wires them into the ScoreCalculator it returns. Creation order
// matters, because later siblings draw over earlier ones: rim before trough, fill before markers,
// markers before stars.
ScoreCalculator* BuildScoreBar(engine::Transform& parent) {
    const art::UiSprites& ui = art::Ui();
    // A light rim behind a dark trough, so the empty bar reads on the dark top bar.
    auto* rim = engine::GameObject::Create("score-bar-rim", &parent);
    // At 428 by 36 around the same centre, the rim shows 4 units on each side of the bar.
    Rect(rim, kBarSize + engine::Vec2{8, 8}, kBarPosition);
    ImageOn(rim, ui.pill, {0.75f, 0.7f, 1, 0.85f});
    auto* root = engine::GameObject::Create("score-bar", &parent);
    Rect(root, kBarSize, kBarPosition);
    ImageOn(root, ui.pill, {0.06f, 0.04f, 0.14f, 1});
    auto* fill = engine::GameObject::Create("fill", &root->transform());
    auto* fillRect = fill->AddComponent<engine::RectTransform>();
    fillRect->Stretch();
    ImageOn(fill, ui.pill, {1, 0.8f, 0.2f, 1});
    auto* bar = root->AddComponent<engine::Slider>();
    bar->fillRect = fillRect;

    auto* calc = root->AddComponent<ScoreCalculator>();
    calc->scoreProgress = bar;
    calc->starProgress1 = Marker(root->transform(), "star-mark-1", ui.pill);
    calc->starProgress2 = Marker(root->transform(), "star-mark-2", ui.pill);
    for (int i = 0; i < 3; ++i) {
        auto* star = engine::GameObject::Create("star-" + std::to_string(i + 1), &root->transform());
        // Star centres lie at 25, 62.5 and 100 percent of the bar's width: x = −105, 52.5 and 210.
        // They do not follow the level's thresholds; only the markers do.
        Rect(star, {kStarSize, kStarSize},
             {-kBarSize.x / 2 + kBarSize.x * (0.25f + 0.375f * i), kStarSize * 0.8f});
        ImageOn(star, ui.starEmpty, engine::Color::White());
        calc->stars[i] = star;
        auto* sfx = engine::GameObject::Create("star-sfx", &star->transform());
        Rect(sfx, {kStarSize * 1.6f, kStarSize * 1.6f}, {});
        ImageOn(sfx, art::Balls().glow, {1, 0.9f, 0.4f, 0.8f});
        // Hidden until MoveStar lands the flying star on this slot.
        sfx->SetActive(false);
        calc->starsSfx[i] = sfx;
    }
    // Serves only as a template: MoveStar copies it under each earned star and activates the copy,
    // so this object stays inactive.
    auto* fly = engine::GameObject::Create("star-fly", &root->transform());
    Rect(fly, {kStarSize, kStarSize}, {-kBarSize.x, -200});
    ImageOn(fly, ui.starLit, engine::Color::White());
    // MoveStar looks this child up by its name, so renaming it here would lose the flash.
    auto* trail = engine::GameObject::Create("Star_fx", &fly->transform());
    Rect(trail, {kStarSize, kStarSize}, {});
    ImageOn(trail, art::Balls().glow, {1, 0.9f, 0.4f, 0.8f});
    trail->SetActive(false);
    fly->SetActive(false);
    calc->tmpStars = fly;
    // MoveStar takes element 0 as the sprite for an earned star, so the order is fixed.
    calc->m_spriteStars = {ui.starLit, ui.starEmpty};

    auto* text = engine::GameObject::Create("score-text", &root->transform());
    // The text's top edge is at −50 + 30 = −20 and the bar's lower edge at −14, leaving a gap of
    // 6.
    Rect(text, {kBarSize.x, 60}, {0, -50});
    calc->txt_score = text->AddComponent<engine::Text>();
    calc->txt_score->fontSize = 40;
    calc->txt_score->bold = true;
    return calc;
}

}  // namespace hexpop
