// The level HUD's scene objects, laid out from LevelSceneData.

#include <string>

#include "art/ball_sprites.h"
#include "art/ui_sprites.h"
#include "board/assets_controller.h"
#include "launcher/shooter.h"
#include "level/game_scene.h"
#include "level/level_scene.h"
#include "level/level_scene_data.h"
#include "model/booster_flags.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace LevelSceneData;
using engine::Color;

// The booster's icon: the board's art when it has one, else the drawn booster icon.
engine::SpritePtr BoosterIcon(const AssetsController& assets, Booster booster) {
    // A missing detail and a detail without a sprite both fall through to the icon map below.
    if (const BallDetail* icon = assets.GetSpecialBallSprite(booster); icon && icon->sprite)
        return icon->sprite;
    const auto& icons = art::Balls().boosterIcon;
    auto it = icons.find(Name(booster));
    // A booster found in neither source gives null, which BuildBoosters passes on to MakeImage as
    // the sprite.
    return it != icons.end() ? it->second : nullptr;
}

// The pieces are siblings on one canvas and later siblings draw over earlier ones, so the bar has
// to be made before the labels that lie on it.
void BuildTopBar(GameScene& s, engine::Transform& canvas) {
    ui::MakePanel("top-bar", &canvas, kTopBarSize, kTopBarAt, kTopBarColor);
    // The level and bubble lines share their left edge.
    s.m_levelLabel = ui::MakeText("level", &canvas, "LEVEL 1", kLevelLabelSize, kLevelLabelAt, 42, true,
                                  kGold, kOutlineColor);
    // The text hugs the left edge of its box: -340 - 320 / 2 = -500, which is 40 in from the bar's
    // edge at -540. The remain line has the same x and width, so change both together.
    s.m_levelLabel->alignment = engine::TextAlign::MiddleLeft;
    s.m_levelLabel->display = true;  // the screen's heading, though smaller than most
    s.m_textRemain = ui::MakeText("remain", &canvas, "", kRemainSize, kRemainAt, 34, false);
    s.m_textRemain->alignment = engine::TextAlign::MiddleLeft;
    // Centred at x 410 and 200 wide, the block ends at 510, 30 short of the canvas edge at 540.
    // The label and the number are its children, so their positions count from the block's centre.
    engine::Image* moves =
        ui::MakePanel("moves", &canvas, kMovesBlockSize, kMovesBlockAt, Color::Bytes(255, 255, 255, 40));
    s.m_movesPos = &moves->gameObject();
    ui::MakeText("label", &moves->transform(), "MOVES", {200, 40}, {0, 42}, 34, true);
    s.m_textAmmo = ui::MakeText("text", &moves->transform(), "0", {200, 90}, {0, -15}, 66, true,
                                Color::White(), kOutlineColor);

    // Three slots at a spacing of 70 make the row 210 wide.
    engine::RectTransform* keys =
        ui::Node("treasure-keys", &canvas, {kKeySlotSpacing * kKeySlots, kKeySlotSize.y}, kKeyPanelAt);
    s.treasureKeyPanel = &keys->gameObject();
    const art::UiSprites& art = art::Ui();
    for (int i = 0; i < kKeySlots; ++i) {
        // Centres the row on its node: for three slots the offsets are (0 - 1) * 70 = -70, then 0,
        // then 70. Dividing by 2.f keeps the half step that an even slot count would need.
        const float x = (static_cast<float>(i) - (kKeySlots - 1) / 2.f) * kKeySlotSpacing;
        // Alpha 0 keeps the slot unseen while its key sprite is already in place, so showing a key
        // takes no more than a colour change.
        engine::Image* slot = ui::MakeImage("key-" + std::to_string(i), &keys->transform(), kKeySlotSize,
                                            {x, 0}, Color{1, 1, 1, 0}, art.keyIcon);
        // Appended from left to right, so the index in treasureKeys is the slot's place in the
        // row.
        s.treasureKeys.push_back(slot);
    }

    s.m_btnPause = ui::MakeButton("pause", &canvas, "II", kPauseSize, kPauseAt, kPurpleButton, 48);
    // The pause sign is a symbol, not a word: it keeps the heavy bars of the bold face.
    if (engine::Text* sign = ui::ButtonLabel(s.m_btnPause)) sign->display = false;
}

// Works in two passes over kBoosters, glows first and buttons second, then connects the taps once
// both button lists are complete. s.shooter must be set before the call, because the tap handlers
// copy it.
void BuildBoosters(GameScene& s, engine::Transform& canvas) {
    engine::Image* panel =
        ui::MakePanel("function-panel", &canvas, kFunctionPanelSize, kFunctionPanelAt, kBarColor);
    s.m_functionPanel = &panel->gameObject();
    // The bar boosters (bomb, beam) glow when their bar is full and say so; the glows sit behind
    // their buttons.
    PerBooster<engine::GameObject*> glows;
    for (const BoosterRow& row : kBoosters) {
        if (!HasChargeBar(row.booster)) continue;
        // The place comes from the row's buttonIndex, not from its position in kBoosters. The
        // index must stay within 0 to 3, as the array has four places and the lookup does not
        // check.
        const engine::Vec2 at = kBoosterAt[static_cast<std::size_t>(row.buttonIndex)];
        // 110 + 40 = 150, so the glow shows 20 units beyond the button on every side.
        const engine::Vec2 size = kBoosterSize + engine::Vec2{40, 40};
        engine::Image* glow =
            ui::MakeImage("glow-" + std::string(row.name), &canvas, size, at, kGlowColor, art::Ui().circle);
        glow->raycastTarget = false;
        glow->gameObject().SetActive(false);
        // Entries are written just for boosters with a charge bar. The second pass reads them
        // under the same HasChargeBar test, and the two conditions must stay alike.
        glows[row.booster] = &glow->gameObject();
    }
    // Made after the glows so that the buttons cover them. The glows and the ready notices are
    // children of the canvas, not of this panel, so switching the panel off does not hide them.
    engine::RectTransform* boosters = ui::FullNode("booster-panel", &canvas);
    s.m_specialBulletsPanel = &boosters->gameObject();
    const AssetsController& assets = ConfigLoader::assets();
    for (const BoosterRow& row : kBoosters) {
        const std::string name(row.name);
        const engine::Vec2 at = kBoosterAt[static_cast<std::size_t>(row.buttonIndex)];
        engine::Button* b =
            ui::MakeButton("booster-" + name, &boosters->transform(), "", kBoosterSize, at, kBoosterFace);
        // Filled in step by step and copied into specialBullets at the end of the pass; a field
        // set after that push_back would not reach the scene.
        SpecialBullet sb;
        sb.booster = row.booster;
        sb.levelUnlock = row.unlockLevel;
        engine::RectTransform* content = ui::FullNode("content", &b->transform());
        // The group covers the icon and the three badges. The boosted fill and the lock hang on
        // the button itself, so fading the group leaves them as they are.
        sb.m_contentGroup = content->gameObject().AddComponent<engine::CanvasGroup>();
        engine::Image* iconImage = ui::MakeImage("icon", &content->transform(), kBoosterIconSize, {0, 4},
                                                 Color::White(), BoosterIcon(assets, row.booster));
        iconImage->raycastTarget = false;
        // The count, add and infinite badges share one place and size, so they would cover one
        // another if more than one were active.
        engine::Image* count =
            ui::MakeImage("moves", &content->transform(), kBadgeSize, kBadgeAt, kRedButton, art::Ui().circle);
        count->raycastTarget = false;
        sb.m_moves = &count->gameObject();
        sb.m_textMoves = ui::MakeText("text", &count->transform(), "0", kBadgeSize, {0, 0}, 32, true,
                                      Color::White(), kOutlineColor);
        engine::Image* add =
            ui::MakeImage("add", &content->transform(), kBadgeSize, kBadgeAt, kGreenButton, art::Ui().circle);
        add->raycastTarget = false;
        ui::MakeText("text", &add->transform(), "+", {52, 52}, {0, 2}, 44, true);
        sb.m_addMoves = &add->gameObject();
        engine::Image* infi = ui::MakeImage("infinite", &content->transform(), kBadgeSize, kBadgeAt,
                                            kBlueButton, art::Ui().circle);
        infi->raycastTarget = false;
        ui::MakeText("text", &infi->transform(), "\u221E", {52, 52}, {0, 2}, 40, true);
        sb.m_infiMoves = &infi->gameObject();
        // Only what DisplaySpecialBullet shows is visible.
        sb.m_infiMoves->SetActive(false);
        sb.m_addMoves->SetActive(false);
        sb.m_moves->SetActive(false);
        // A child of the button made after the content and before the lock, so it draws over the
        // icon and under the shade.
        engine::Image* boosted =
            ui::MakeImage("boosted", &b->transform(), kBoosterSize, {0, 0}, kGlowColor, art::Ui().button);
        boosted->raycastTarget = false;
        sb.m_boostedFill = &boosted->gameObject();
        boosted->gameObject().SetActive(false);
        // Locked: the icon shows dimmed through the shade, a padlock on it and the unlock level under it.
        engine::Image* lock =
            ui::MakeImage("lock", &b->transform(), kBoosterSize, {0, 0}, kLockColor, art::Ui().button);
        lock->raycastTarget = false;
        // The first icon lies under the shade, so a second, tinted copy is drawn on top of it.
        // Both come from BoosterIcon and therefore show the same art.
        ui::MakeImage("icon", &lock->transform(), kBoosterIconSize, {0, 4}, kLockedIconTint,
                      BoosterIcon(assets, row.booster))
            ->raycastTarget = false;
        ui::MakeImage("padlock", &lock->transform(), kPadlockSize, kPadlockAt, Color::White(), art::Ui().lock)
            ->raycastTarget = false;
        engine::Image* level = ui::MakeImage("level", &lock->transform(), kLockLabelSize, kLockLabelAt,
                                             kOutlineColor, art::Ui().pill);
        level->raycastTarget = false;
        ui::MakeText("text", &level->transform(), "Lv " + std::to_string(row.unlockLevel), kLockLabelSize,
                     {0, 1}, 26, true, kGold);
        // The lock is not switched off here as the badges are, so a new button looks locked until
        // something hides it.
        sb.m_lock = lock;
        // The two lists grow in step: entry i of both belongs to the same booster. The click loop
        // below and the popup and tutorial set-up in BuildLevelScene pair them by index, so never
        // add to one alone.
        s.specialBullets.push_back(sb);
        s.specialBulletButtons.push_back(b);
        if (HasChargeBar(row.booster)) {
            const bool bomb = row.booster == Booster::Bomb;
            engine::Image* face = b->gameObject().GetComponent<engine::Image>();
            // Moves the notice towards the centre so that it stays on screen. The bomb's button at
            // x -450 puts it at -370, and its 300 width then starts at -520; without the shift it
            // would start at -600, past the edge at -540. The beam mirrors this.
            const engine::Vec2 notiAt = at + kBoosterNoticeOffset + engine::Vec2{bomb ? 80.f : -80.f, 0};
            engine::Image* noti = ui::MakePanel("noti-" + name, &canvas, {300, 90}, notiAt, kOrangeButton);
            noti->raycastTarget = false;
            ui::MakeText("text", &noti->transform(), name + " READY!", {300, 90}, {0, 0}, 36, true);
            // Scaled to nothing instead of deactivated: the notice stays active and appears when
            // its scale grows.
            noti->transform().set_localScale({0, 0, 1});
            // Whatever has a charge bar and is not the bomb lands in the beam's fields, so a third
            // such booster would overwrite them and needs a branch of its own.
            if (bomb) {
                s.m_bombGlow = glows[row.booster];
                s.m_bombMat = face;
                s.m_notiBombReady = &noti->gameObject();
            } else {
                s.m_beamGlow = glows[row.booster];
                s.m_beamMat = face;
                s.m_notiBeamReady = &noti->gameObject();
            }
        }
    }
    engine::Button* cancel =
        ui::MakeButton("cancel", &canvas, "CANCEL", kCancelSize, kCancelAt, kRedButton, 36);
    s.m_specialBulletCancel = &cancel->gameObject();
    s.m_specialBulletCancel->SetActive(false);
    // The handlers hold their own copy of this reference and test it at every tap, so a tap after
    // the shooter is gone does nothing. A shooter assigned to the scene later would not reach
    // them.
    engine::Ref<Shooter> shooter = s.shooter;
    ui::OnClick(cancel, [shooter] {
        if (shooter) shooter->OnSpecialBulletCancel();
    });
    // Each handler copies its booster's value rather than the index, so it does not depend on the
    // lists after this loop.
    for (std::size_t i = 0; i < s.specialBulletButtons.size(); ++i)
        ui::OnClick(s.specialBulletButtons[i], [shooter, booster = s.specialBullets[i].booster] {
            if (shooter) shooter->OnChangeTo(booster);
        });
}

void BuildSideButtons(GameScene& s, engine::Transform& canvas) {
    s.m_btnAddMovesAds = ui::MakeButton("add-moves", &canvas, "", kSideButtonSize, kAddMovesAt, kGreenButton);
    // The button is made with an empty label, and this separate text carries the two lines with an
    // outline.
    ui::MakeText("text", &s.m_btnAddMovesAds->transform(), "+3\nMOVES", kSideButtonSize, {0, 4}, 32, true,
                 Color::White(), kOutlineColor);
    s.m_btnGiftDropAds =
        ui::MakeButton("gift-drop", &canvas, "", kSideButtonSize, kGiftDropAt, kPurpleButton);
    // Starts 200 above the button's centre; kGiftDropRestY puts its resting place at -40, a fall
    // of 240.
    engine::Image* gift = ui::MakeImage("gift-drop-obj", &s.m_btnGiftDropAds->transform(), {100, 100},
                                        {0, 200}, Color::White(), art::Ui().gift);
    gift->raycastTarget = false;
}

// The notices wait in two ways: ready, no-internet, win effect and load error are inactive, while
// the moves and quest notices stay active and are parked beyond the right edge.
void BuildNotices(GameScene& s, engine::Transform& canvas) {
    engine::Image* ready = ui::MakeImage("ready", &canvas, kReadySize, {0, 150},
                                         Color::Bytes(255, 120, 60, 230), art::Ui().pill);
    ready->raycastTarget = false;
    s.m_readyPopup = &ready->gameObject();
    s.m_readyText = ui::MakeText("text", &ready->transform(), "READY?", kReadySize, {0, 0}, 120, true,
                                 Color::White(), kOutlineColor);
    s.m_readyPopup->SetActive(false);

    // At x 2000 and 640 wide, its left edge is at 1680, well past the canvas edge at 540.
    engine::Image* moves =
        ui::MakePanel("noti-moves", &canvas, kMovesNoticeSize, {kMovesNoticeOffX, kMovesNoticeY}, kRedButton);
    moves->raycastTarget = false;
    ui::MakeText("text", &moves->transform(), "10 MOVES LEFT!", kMovesNoticeSize, {0, 0}, 64, true,
                 Color::White(), kOutlineColor);
    s.m_notiMovesLeft = &moves->gameObject();

    engine::Image* quest =
        ui::MakePanel("noti-quest", &canvas, kQuestNoticeSize, {kQuestNoticeOutX, kQuestNoticeY}, kBarColor);
    quest->raycastTarget = false;
    // With the pivot on the right edge, x names that edge: 1200 puts the panel at 900 to 1200, off
    // screen, and kQuestNoticeInX puts it at 250 to 550. The children fit the span from -300 to 0:
    // the icon takes -250 to -170 and the count -170 to -10.
    quest->GetComponent<engine::RectTransform>()->SetPivot({1, 0.5f});
    s.m_notiQuestProgressPanel = &quest->gameObject();
    s.m_notiQuestType = ui::MakeImage("icon", &quest->transform(), {80, 80}, {-210, 0}, Color::White());
    s.m_notiQuestCount =
        ui::MakeText("count", &quest->transform(), "+0", {160, 80}, {-90, 0}, 52, true, kGold);

    engine::Image* offline = ui::MakePanel("no-internet", &canvas, {860, 300}, {0, 0}, kPanelColor);
    ui::MakeText("text", &offline->transform(), "No internet connection.\nPlease check your network.",
                 {800, 260}, {0, 0}, 48, true, kInkColor);
    s.m_popupNoInternet = &offline->gameObject();
    s.m_popupNoInternet->SetActive(false);

    engine::Image* win =
        ui::MakeImage("effect-win", &canvas, {1080, 1920}, {0, 0}, Color::Bytes(255, 230, 120, 40));
    // The tint covers the whole canvas, so it must let taps through or it would block the HUD
    // beneath while it shows.
    win->raycastTarget = false;
    s.m_effectWin = &win->gameObject();
    s.m_effectWin->SetActive(false);

    engine::Image* error = ui::MakePanel("load-error", &canvas, kLoadErrorPanelSize, {0, 0}, kPanelColor);
    ui::MakeText("title", &error->transform(), "LEVEL NOT AVAILABLE", {800, 100}, {0, 220}, 60, true,
                 kRedButton);
    s.m_loadErrorText =
        ui::MakeText("text", &error->transform(), "", {820, 300}, {0, 20}, 36, false, kInkColor);
    // The message is set later and may be long, so it wraps within the 820 width.
    s.m_loadErrorText->wrap = true;
    engine::Button* retry =
        ui::MakeButton("retry", &error->transform(), "RETRY", {380, 130}, {0, -220}, kGreenButton, 60);
    // The retry handler keeps a checked reference instead of the raw scene, so a tap after the
    // scene is gone is ignored.
    engine::Ref<GameScene> self(&s);
    ui::OnClick(retry, [self] {
        if (self) self->RetryLoad();
    });
    s.m_loadErrorPanel = &error->gameObject();
    s.m_loadErrorPanel->SetActive(false);
}
}  // namespace

// The calls run from back to front: the notices come last so that they draw over the bars and
// buttons. Call it once per scene, since the key and booster lists are appended to and not
// cleared, and after scene.shooter is set.
void BuildHud(GameScene& scene, engine::Transform& canvas) {
    BuildTopBar(scene, canvas);
    BuildBoosters(scene, canvas);
    BuildSideButtons(scene, canvas);
    BuildNotices(scene, canvas);
}

}  // namespace hexpop
