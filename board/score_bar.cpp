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
// Inside the level's top bar (canvas y 795–965, the panel's origin at 960): stars over the bar,
// the score under it, all above the bar's lower edge.
constexpr engine::Vec2 kBarSize{400, 32};
constexpr engine::Vec2 kBarPosition{0, -88};
constexpr float kStarSize = 54;
constexpr float kStarRise = 40;             // star centres above the bar's
constexpr float kScoreDrop = -47;           // the score's centre below the bar's
constexpr engine::Vec2 kFlyStart{0, -520};  // the flying star rises from the board under the bar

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

/// The pill with its round ends kept whole (a plain stretch squashes them into a lens).
engine::Image* PillOn(engine::GameObject* g, engine::Color color) {
    engine::Image* image = ImageOn(g, art::Ui().pill, color);
    image->type = engine::Image::Type::Sliced;
    image->sliceBorder = art::kPillBorder;
    return image;
}

engine::Slider* Marker(engine::Transform& bar, const char* name, const engine::SpritePtr& pill) {
    auto* g = engine::GameObject::Create(name, &bar);
    Rect(g, {6, kBarSize.y + 8}, {});
    ImageOn(g, pill, {1, 1, 1, 0.9f});
    return g->AddComponent<engine::Slider>();
}
}  // namespace

ScoreCalculator* BuildScoreBar(engine::Transform& parent) {
    const art::UiSprites& ui = art::Ui();
    // A light rim behind a dark trough, so the empty bar reads on the dark top bar.
    auto* rim = engine::GameObject::Create("score-bar-rim", &parent);
    Rect(rim, kBarSize + engine::Vec2{8, 8}, kBarPosition);
    PillOn(rim, {0.75f, 0.7f, 1, 0.85f});
    auto* root = engine::GameObject::Create("score-bar", &parent);
    Rect(root, kBarSize, kBarPosition);
    PillOn(root, {0.06f, 0.04f, 0.14f, 1});
    auto* fill = engine::GameObject::Create("fill", &root->transform());
    auto* fillRect = fill->AddComponent<engine::RectTransform>();
    fillRect->Stretch();
    PillOn(fill, {1, 0.8f, 0.2f, 1});
    auto* bar = root->AddComponent<engine::Slider>();
    bar->fillRect = fillRect;

    auto* calc = root->AddComponent<ScoreCalculator>();
    calc->scoreProgress = bar;
    calc->starProgress1 = Marker(root->transform(), "star-mark-1", ui.pill);
    calc->starProgress2 = Marker(root->transform(), "star-mark-2", ui.pill);
    for (int i = 0; i < 3; ++i) {
        auto* star = engine::GameObject::Create("star-" + std::to_string(i + 1), &root->transform());
        // Over the bar at the default fractions until SetMaxScore puts each over its tick.
        Rect(star, {kStarSize, kStarSize}, {-kBarSize.x / 2 + kBarSize.x * (0.1f + 0.45f * i), kStarRise});
        ImageOn(star, ui.starEmpty, engine::Color::White());
        calc->stars[i] = star;
        auto* sfx = engine::GameObject::Create("star-sfx", &star->transform());
        Rect(sfx, {kStarSize * 1.6f, kStarSize * 1.6f}, {});
        ImageOn(sfx, art::Balls().glow, {1, 0.9f, 0.4f, 0.8f});
        sfx->SetActive(false);
        calc->starsSfx[i] = sfx;
    }
    auto* fly = engine::GameObject::Create("star-fly", &root->transform());
    Rect(fly, {kStarSize, kStarSize}, kFlyStart);
    ImageOn(fly, ui.starLit, engine::Color::White());
    auto* trail = engine::GameObject::Create("Star_fx", &fly->transform());
    Rect(trail, {kStarSize, kStarSize}, {});
    ImageOn(trail, art::Balls().glow, {1, 0.9f, 0.4f, 0.8f});
    trail->SetActive(false);
    fly->SetActive(false);
    calc->tmpStars = fly;
    calc->m_spriteStars = {ui.starLit, ui.starEmpty};

    auto* text = engine::GameObject::Create("score-text", &root->transform());
    Rect(text, {kBarSize.x, 44}, {0, kScoreDrop});
    calc->txt_score = text->AddComponent<engine::Text>();
    calc->txt_score->fontSize = 36;
    calc->txt_score->bold = true;
    calc->txt_score->outlineColor = {40 / 255.f, 20 / 255.f, 70 / 255.f, 1};
    calc->txt_score->outlineWidth = 3;
    return calc;
}

}  // namespace hexpop
