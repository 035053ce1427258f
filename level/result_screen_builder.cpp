// The result screen's scene objects (win and lose panels) and the notice banner, laid out from
// LevelSceneData.

#include <string>

#include "art/ball_sprites.h"
#include "art/ui_sprites.h"
#include "level/game_scene_menu.h"
#include "level/level_scene.h"
#include "level/level_scene_data.h"
#include "level/win_confetti.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace LevelSceneData;
using engine::Color;

// Creates the win panel's objects and stores them in the menu. Apart from the gift bar, its
// buttons get their handlers later, in BuildResultScreen. The panel is left active here and is
// hidden through the popup around it.
void BuildWinPanel(GameSceneMenu& m, engine::Transform& content) {
    engine::RectTransform* win = ui::FullNode("win", &content);
    m.winPanel = &win->gameObject();
    const art::UiSprites& art = art::Ui();
    // Behind the stars and buttons, over the panel: the burst plays whenever the win panel shows.
    WinConfetti::Build(ui::Node("confetti", &win->transform(), {1080, 1920})->transform(), kConfettiCount);
    // Each slot stacks three images: the empty star, the glow and the lit star. The glow is made
    // before the lit star so that it shines from behind it, and at 180 * 1.5 = 270 it reaches 45
    // beyond the star on each side.
    for (std::size_t i = 0; i < kResultStarAt.size(); ++i) {
        engine::Image* back = ui::MakeImage("star-slot-" + std::to_string(i), &win->transform(),
                                            kResultStarSize, kResultStarAt[i], Color::White(), art.starEmpty);
        back->raycastTarget = false;
        engine::Image* sfx = ui::MakeImage("sfx", &back->transform(), kResultStarSize * 1.5f, {0, 0},
                                           Color::Bytes(255, 240, 150, 230), art::Balls().glow);
        sfx->raycastTarget = false;
        sfx->gameObject().SetActive(false);
        engine::Image* lit =
            ui::MakeImage("star", &back->transform(), kResultStarSize, {0, 0}, Color::White(), art.starLit);
        lit->raycastTarget = false;
        // The lit star is active but has no size, so it appears by scaling up, whereas the glow is
        // switched on.
        lit->transform().set_localScale({0, 0, 1});
        // Both lists follow kResultStarAt from left to right, so entry i of each belongs to the
        // same slot.
        m.levelStars.push_back(&lit->gameObject());
        m.levelStarsSfx.push_back(&sfx->gameObject());
    }
    ui::MakeText("score-label", &win->transform(), "SCORE", {400, 60}, kTotalScoreAt + engine::Vec2{0, 70},
                 40, true, kInkColor);
    m.txt_totalScore = ui::MakeText("total-score", &win->transform(), "", {600, 100}, kTotalScoreAt, 84, true,
                                    kGold, kOutlineColor);
    engine::Image* best = ui::MakePanel("high-score", &win->transform(), {250, 80}, kHighScoreAt, kRedButton);
    best->raycastTarget = false;
    ui::MakeText("text", &best->transform(), "NEW BEST!", {250, 80}, {0, 0}, 34, true);
    best->transform().set_localRotation(-12);
    // Hidden by scale and not by SetActive, like the lit stars.
    best->transform().set_localScale({0, 0, 1});
    m.m_highScore = &best->gameObject();

    engine::Image* bar = ui::MakeImage("gift-progress", &win->transform(), kGiftProgressSize, kGiftProgressAt,
                                       Color{0, 0, 0, 0.25f}, art.pill);
    engine::RectTransform* fill = ui::FullNode("fill", &bar->transform());
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->sprite = art.pill;
    // Slicing keeps the rounded ends in shape while the middle stretches, so the fill still looks
    // like a pill at other widths.
    fillImage->type = engine::Image::Type::Sliced;
    fillImage->sliceBorder = art::kPillBorder;
    fillImage->color = Color::Bytes(255, 170, 60, 255);
    // The fill ignores taps so that they reach the bar, which carries the button added below.
    fillImage->raycastTarget = false;
    auto* slider = bar->gameObject().AddComponent<engine::Slider>();
    // The slider sizes this rectangle to show progress. No value is set here, and the text over
    // the bar starts empty too.
    slider->fillRect = fill;
    m.m_giftProgress = slider;
    m.m_giftProgressFill = fillImage;
    m.m_giftProgressText = ui::MakeText("text", &bar->transform(), "", kGiftProgressSize, {0, 0}, 30, true);
    // Centred at 560 / 2 + 40 = 320, the picture spans 265 to 375 and so overlaps the bar's right
    // end at 280.
    ui::MakeImage("gift", &bar->transform(), {110, 110}, {kGiftProgressSize.x / 2 + 40, 6}, Color::White(),
                  art.gift)
        ->raycastTarget = false;
    auto* giftButton = bar->gameObject().AddComponent<engine::Button>();
    // The handler checks this reference at each tap, so it does nothing once the menu is gone.
    engine::Ref<GameSceneMenu> self(&m);
    ui::OnClick(giftButton, [self] {
        if (self) self->OpenGiftProgressPopup();
    });

    m.m_resultNextBtn =
        ui::MakeButton("next", &win->transform(), "NEXT", kResultButtonSize, kResultNextAt, kGreenButton, 72);
    m.m_resultReplayBtn = ui::MakeButton("replay", &win->transform(), "REPLAY", kResultSmallButtonSize,
                                         kResultReplayAt, kOrangeButton, 52);
    m.m_resultCloseBtn = ui::MakeButton("home", &win->transform(), "HOME", kResultSmallButtonSize,
                                        kResultCloseAt, kBlueButton, 52);
}

// Fills the same content area as the win panel, so just one of the two should be active at a time.
void BuildLosePanel(GameSceneMenu& m, engine::Transform& content) {
    engine::RectTransform* lose = ui::FullNode("lose", &content);
    m.losePanel = &lose->gameObject();
    ui::MakeText("failed", &lose->transform(), "LEVEL FAILED", {760, 120}, {0, 220}, 84, true, kRedButton,
                 kOutlineColor);
    ui::MakeText("hint", &lose->transform(), "Out of moves!\nTry again?", {700, 200}, {0, 40}, 56, true,
                 kInkColor);
    // Takes the place NEXT has on the win panel, so the main button does not move between the two
    // results.
    m.m_loseReplayBtn = ui::MakeButton("retry", &lose->transform(), "TRY AGAIN", kResultButtonSize,
                                       kResultNextAt, kGreenButton, 56);
    // Stands alone in its row, so it is centred at x 0, at the same height as the win panel's
    // REPLAY and HOME.
    m.m_loseCloseBtn = ui::MakeButton("home", &lose->transform(), "HOME", kResultSmallButtonSize, {0, -430},
                                      kBlueButton, 52);
    // Leaves the win panel as the one that is active when the popup first opens, unless the menu
    // switches them.
    m.losePanel->SetActive(false);
}
}  // namespace

// Both panels must be built before the handlers are bound, because the OnClick calls at the end
// use the buttons those steps store in the menu.
void BuildResultScreen(GameSceneMenu& m, engine::Transform& canvas) {
    engine::RectTransform* root = ui::FullNode("result", &canvas);
    m.resultPopup = &root->gameObject();
    // The dim colour sits on the root, which spans the canvas, while the panels sit in the content
    // node, so the content can move or scale without the dimming.
    root->gameObject().AddComponent<engine::Image>()->color = kDimColor;
    engine::RectTransform* content = ui::Node("content", &root->transform(), kResultPanelSize);
    ui::MakePanel("panel", &content->transform(), kResultPanelSize, {0, 0}, kPanelColor);
    // 860 - 40 = 820 wide, which leaves 20 at each side. Its top is at 470 + 75 = 545, 5 below the
    // panel's top at 550.
    ui::MakePanel("header", &content->transform(), {kResultPanelSize.x - 40, 150}, {0, kResultTitleAt.y},
                  kPanelHeaderColor);
    m.txt_mapLevel = ui::MakeText("title", &content->transform(), "LEVEL", {700, 140}, kResultTitleAt, 80,
                                  true, Color::White(), kOutlineColor);
    BuildWinPanel(m, content->transform());
    BuildLosePanel(m, content->transform());
    engine::Ref<GameSceneMenu> self(&m);
    // Turns a menu method into a tap handler. The returned lambda holds its own copies of the
    // reference and the method pointer, so it still works after this function returns, and it
    // skips the call when the menu is gone.
    auto bind = [self](void (GameSceneMenu::*method)()) {
        return [self, method] {
            if (self) (self.get()->*method)();
        };
    };
    ui::OnClick(m.m_resultNextBtn, bind(&GameSceneMenu::NextLevel));
    ui::OnClick(m.m_resultReplayBtn, bind(&GameSceneMenu::Restart));
    ui::OnClick(m.m_resultCloseBtn, bind(&GameSceneMenu::LoadMainScene));
    ui::OnClick(m.m_loseReplayBtn, bind(&GameSceneMenu::Restart));
    ui::OnClick(m.m_loseCloseBtn, bind(&GameSceneMenu::LoadMainScene));
    // Comes last and hides the whole screen, including the win panel, which is still active inside
    // it.
    m.resultPopup->SetActive(false);
}

}  // namespace hexpop
