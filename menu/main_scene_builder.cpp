// The menu scene's objects: backdrop, the top bar (stars, next level, coins), the map with the
// feature buttons over it, the challenge screen, the start-up mask, the popups, the notices and
// the fade.

#include "art/ball_sprites.h"
#include "art/menu_button_art.h"
#include "art/ui_sprites.h"
#include "menu/challenge_screen.h"
#include "menu/main_scene.h"
#include "menu/map_controller.h"
#include "menu/menu_buttons.h"
#include "menu/menu_notices.h"
#include "menu/menu_scene_data.h"
#include "menu/panel_next_obj.h"
#include "menu/screen_parts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/menu_popups.h"
#include "popups/new_feature_popup.h"
#include "popups/popup_lucky_spin.h"
#include "popups/popup_manager.h"
#include "ui/fade_transition.h"
#include "ui/save_notice.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace MenuSceneData;
using MenuButtons::FeatureStyle;

/// An icon and a figure on a dark pill: the stars and the coins of the top bar.
engine::Text* MakeCounter(const std::string& name, engine::Transform* parent, engine::Vec2 at,
                          const engine::SpritePtr& icon) {
    // The icon and the figure are children of the pill, so a counter is placed by moving the pill
    // alone. The text is what the caller keeps and rewrites; "0" stands there until then.
    engine::Image* back = ui::MakeImage(name, parent, kCounterSize, at, kBarColor, art::Ui().pill);
    back->raycastTarget = false;
    // Positions count from the pill's centre, so this puts the icon 6 units inside the left edge.
    // With a pill 200 wide and an icon 60 wide it gives -100 + 30 + 6 = -64, and the icon spans
    // -94 to -34.
    const float iconX = -kCounterSize.x / 2 + kCounterIconSize.x / 2 + 6;
    ui::MakeImage("icon", &back->transform(), kCounterIconSize, {iconX, 2}, Color::White(), icon)
        ->raycastTarget = false;
    // The text box is the pill less one icon width, moved right by half an icon so that its right
    // edge meets the pill's. With the same 200 and 60 it is 140 wide around 30, from -40 to 100.
    return ui::MakeText("text", &back->transform(), "0",
                        {kCounterSize.x - kCounterIconSize.x, kCounterSize.y}, {kCounterIconSize.x / 2, 0},
                        kCounterFontSize, true);
}

// Runs after the map and the challenge screen have been built, which makes the bar a later child
// of the same canvas. The counters and the level badge are siblings of the bar, so their positions
// are relative to the canvas and do not follow the bar if it is moved.
void BuildTopBar(MainScene& scene, engine::Transform* canvas) {
    const art::UiSprites& art = art::Ui();
    // Opaque, full width and down to the map's top edge: the map scrolls under it, never through it.
    engine::Image* bar = ui::MakeImage("top-bar", canvas, kTopBarSize, kTopBarAt, kTopBarColor);
    // Images that only decorate are taken out of pointer hit testing, so that they do not swallow
    // touches.
    bar->raycastTarget = false;
    // The offset is half of both heights, which makes the shadow's top edge touch the bar's bottom
    // edge. For a bar 160 high and a shadow of 20 it is -90, so the shadow covers -80 to -100.
    ui::MakeImage("shadow", &bar->transform(), {kTopBarSize.x, kTopBarShadow},
                  {0, -(kTopBarSize.y + kTopBarShadow) / 2}, kTopBarShadowColor)
        ->raycastTarget = false;
    scene.m_starsText = MakeCounter("stars", canvas, kStarsAt, art.starLit);
    scene.m_coinText = MakeCounter("coins", canvas, kCoinsAt, art.coin);
    engine::Image* badge = ui::MakePanel("level", canvas, kLevelBadgeSize, kLevelBadgeAt, kPanelHeaderColor);
    badge->raycastTarget = false;
    scene.m_levelText = ui::MakeText("text", &badge->transform(), "Level 1", kLevelBadgeSize, {0, 0}, 46,
                                     true, Color::White(), kOutlineColor);
}

/// Binds `button` to a MainScene handler for the scene's lifetime.
void Bind(MainScene* scene, engine::Button* button, void (MainScene::*handler)()) {
    // The click handler keeps a Ref instead of the raw pointer and tests it on each click, so a
    // click that comes after the scene object is gone does nothing.
    engine::Ref<MainScene> self(scene);
    ui::OnClick(button, [self, handler] {
        if (self) (self.get()->*handler)();
    });
}

void BuildFeatureButtons(MainScene& s, engine::Transform* panel) {
    const art::MenuButtonSprites& icons = art::MenuButtons();
    const art::BallSprites& balls = art::Balls();
    // The first flag goes with a badge and the second with a countdown; the third value is a size,
    // set just for the bottom pair. A part read from the result of Make below has to be asked for
    // here.
    const FeatureStyle plain{}, badged{true, false, {}}, timed{false, true, {}};
    const FeatureStyle bottom{false, false, kBottomButtonSize};

    auto daily = MenuButtons::Make("btn-daily", panel, kDailyAt, art::Ui().gift, "Daily", badged);
    s.m_btnDaily = daily.button;
    s.m_dailyBadge = daily.badge;
    // The one button with both a badge and a countdown. OnUpdateSpin shows the countdown while no
    // spin is left and hides it once there is one.
    auto spin =
        MenuButtons::Make("btn-lucky-spin", panel, kLuckySpinAt, icons.wheel, "Spin", {true, true, {}});
    s.m_btnLuckySpin = spin.button;
    s.m_luckySpinBadge = spin.badge;
    s.m_luckySpinTime = spin.countdown;
    auto piggy = MenuButtons::Make("btn-piggy", panel, kPiggyAt, icons.piggy, "Piggy", badged);
    s.m_btnPiggy = piggy.button;
    s.m_piggyBadge = piggy.badge;
    auto rescue = MenuButtons::Make("btn-rescue", panel, kRescueAt, balls.captive[1], "Friends", badged);
    s.m_btnRescue = rescue.button;
    s.m_rescueBadge = rescue.badge;

    // The first plain ball is a starting picture; OnUpdateQuest replaces it with the sprite for
    // the current quest.
    auto quest = MenuButtons::Make("btn-quest", panel, kQuestAt, balls.plain[0], "Quest", timed);
    s.m_btnQuest = quest.button;
    s.m_questIcon = quest.icon;
    s.m_questCountdown = quest.countdown;
    // The quest's count stands where the other buttons have their name.
    s.m_questCount = quest.label;
    auto challenge =
        MenuButtons::Make("btn-challenge", panel, kChallengeAt, icons.trophy, "Challenge", timed);
    s.m_btnChallenge = challenge.button;
    s.m_challengeTimeText = challenge.countdown;
    auto coins = MenuButtons::Make("btn-coin-ads", panel, kCoinAdsAt, icons.videoCoin, "Free", plain);
    s.m_btnCoinAds = coins.button;

    auto settings = MenuButtons::Make("btn-settings", panel, kSettingsAt, icons.gear, "", bottom);
    s.m_btnSetting = settings.button;
    auto rating = MenuButtons::Make("btn-rating", panel, kRatingAt, icons.heart, "", bottom);
    s.m_btnRating = rating.button;

    // Bind takes the button pointers by value, so the fields must have been filled above before
    // these calls. A new button needs its field, its Make call and its line here.
    Bind(&s, s.m_btnDaily, &MainScene::DailyRewardOnClick);
    Bind(&s, s.m_btnLuckySpin, &MainScene::LuckySpinOnclick);
    Bind(&s, s.m_btnPiggy, &MainScene::PiggyOnClick);
    Bind(&s, s.m_btnRescue, &MainScene::RescueGirlsOnclick);
    Bind(&s, s.m_btnQuest, &MainScene::QuestOnClick);
    Bind(&s, s.m_btnChallenge, &MainScene::ChallengeOnClick);
    Bind(&s, s.m_btnCoinAds, &MainScene::CoinRewardOnClick);
    Bind(&s, s.m_btnSetting, &MainScene::SettingOnClick);
    Bind(&s, s.m_btnRating, &MainScene::RatingOnClick);
}

void BuildPlayButton(MainScene& s, engine::Transform* panel) {
    s.m_playButton = ui::MakeButton("play", panel, "PLAY", kPlaySize, kPlayAt, kGreenButton, kPlayFontSize);
    // Moves the button's own label to its place beside the second text, which names the level.
    // Without a label the step is skipped and the button still works.
    if (engine::Text* label = ui::ButtonLabel(s.m_playButton))
        label->gameObject().GetComponent<engine::RectTransform>()->set_anchoredPosition(kPlayLabelAt);
    s.m_playLevelText = ui::MakeText("level", &s.m_playButton->transform(), "Level 1", kPlayLevelSize,
                                     kPlayLevelAt, kPlayLevelFontSize, true, Color::White(), kOutlineColor);
    Bind(&s, s.m_playButton, &MainScene::PlayOnClick);
}

// The map and the panel share one parent, so both can be shown or hidden by switching that one
// object. The map is created first and the panel after it, which puts the buttons over the map.
void BuildMainContent(MainScene& s, engine::Transform* root) {
    engine::RectTransform* content = ui::FullNode("main-content", root);
    s.m_mainContent = &content->gameObject();
    s.m_map = BuildLevelMap(&content->transform(), kMapSize, kMapAt);
    engine::RectTransform* panel = ui::FullNode("ui-panel", &content->transform());
    s.m_uiPanel = &panel->gameObject();
    // One group on the panel lets a fade act on all the buttons in it together, instead of on each
    // image and text.
    s.m_uiGroup = s.m_uiPanel->AddComponent<engine::CanvasGroup>();
    BuildFeatureButtons(s, &panel->transform());
    s.m_panelNextObj = PanelNextObj::Build(&panel->transform());
    BuildPlayButton(s, &panel->transform());
}

void BuildChallengeContent(MainScene& s, engine::Transform* root) {
    engine::RectTransform* content = ui::FullNode("challenge-content", root);
    s.m_challengeContent = &content->gameObject();
    engine::Transform* t = &content->transform();
    ui::MakeText("title", t, "DAILY CHALLENGE", kChallengeTitleSize, kChallengeTitleAt, 70, true, kGold,
                 kOutlineColor)
        ->outlineWidth = 6;
    s.m_btnCloseChallenge =
        ui::MakeButton("close", t, "X", kChallengeCloseSize, kChallengeCloseAt, kRedButton, 64);
    s.m_challengeSteps = &ui::Node("steps", t, kChallengeStepsSize, kChallengeStepsAt)->gameObject();
    Bind(&s, s.m_btnCloseChallenge, &MainScene::CloseChallengeOnClick);
    // The steps node and the close button are handed over here, so both must exist before this
    // call.
    ChallengeMode::Build(t, &s.m_challengeSteps->transform(), s.m_btnCloseChallenge);
    // Switched off once its children are built, so the menu starts with the map showing and not
    // with both screens on top of each other.
    s.m_challengeContent->SetActive(false);
}
}  // namespace

MainScene* BuildMenuScene() {
    MenuParts::MakeClearCamera();
    MenuParts::MakeBackdrop();
    engine::GameObject* canvas = ui::MakeCanvas("menu-canvas", kMenuCanvasOrder);
    // The component's pointers are still null here; the calls below fill them in. Code in
    // MainScene that uses them must not run before this function has returned.
    auto* scene = canvas->AddComponent<MainScene>();
    engine::Transform* root = &canvas->transform();
    // The order of these calls is the order of the children under the canvas, and later children
    // lie over earlier ones: map and buttons, challenge screen, top bar, then the mask.
    BuildMainContent(*scene, root);
    BuildChallengeContent(*scene, root);
    BuildTopBar(*scene, root);
    // Over the buttons until the start-up popups have been asked for.
    engine::Image* mask = ui::MakeImage("start-up-mask", root, {engine::kCanvasWidth, engine::kCanvasHeight},
                                        {0, 0}, Color::Clear());
    // The mask is clear yet stops touches, because unlike the bar's images it stays a raycast
    // target. StartUpRoutine needs this pointer to hide it again; as long as it is shown, the
    // buttons cannot be pressed.
    scene->m_startUpMask = &mask->gameObject();

    // Popups and notices get canvases of their own with their own sorting constants, so their
    // place over the menu does not depend on the order of the menu's children. The popups are
    // built after the buttons because the links below use button pointers.
    engine::GameObject* popups = ui::MakeCanvas("popup-canvas", kPopupCanvasOrder);
    scene->m_popups = BuildMenuPopups(&popups->transform());
    // The piggy bank's introduction flies its icon onto the piggy button and then shows it.
    if (engine::GameObject* notice = scene->m_popups->PopupObject(PopupType::NewFeature))
        if (auto* newFeature = notice->GetComponent<NewFeaturePopup>())
            newFeature->SetPiggyTarget(&scene->m_btnPiggy->transform());
    // The wheel makes the menu's wheel button usable again when it closes, and shows the
    // free-spin countdown the menu runs.
    if (engine::GameObject* wheel = scene->m_popups->PopupObject(PopupType::LuckySpin))
        if (auto* luckySpin = wheel->GetComponent<PopupLuckySpin>()) {
            // The link goes both ways: the popup receives the menu's button, and the menu receives
            // the popup's timer text. OnUpdateSpin then writes the same countdown to both texts.
            // If the popup is not found, the timer pointer stays null, which ShowText accepts.
            luckySpin->m_buttonSpinIcon = scene->m_btnLuckySpin;
            scene->m_luckySpinPopupTime = luckySpin->m_timerText;
        }
    engine::GameObject* notices = ui::MakeCanvas("notice-canvas", kNoticeCanvasOrder);
    scene->m_noVideoNotice = SlidingNotice::Build(&notices->transform());
    scene->m_popupNoInternet = BuildNoInternetPopup(&notices->transform());
    SaveNotice::Build();
    scene->fade = FadeTransition::Build();
    return scene;
}

}  // namespace hexpop
