/*
 * Puts the level together in one pass and remembers the result for later lookup. BuildLevelScene
 * creates the controller, the board and camera, the launcher, the HUD, and then the result screen,
 * popups, tutorial and notices. The order matters, because later steps take pointers made by
 * earlier ones: the HUD's handlers copy the shooter, and the popups and tutorial look up the HUD's
 * buttons. Two pieces of hub state outlive the call, the references to the last scene and an
 * optional level request, which the board reads while it is built.
 */
#include "level/level_scene.h"

#include <array>

#include "art/ui_sprites.h"
#include "board/board_scene.h"
#include "board/board_scene_data.h"
#include "board/score_calculator.h"
#include "hubs/hub_state.h"
#include "launcher/launcher_builder.h"
#include "launcher/shooter.h"
#include "level/camera_movement.h"
#include "level/game_scene.h"
#include "level/game_scene_menu.h"
#include "level/level_scene_data.h"
#include "level/tutorial.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/ingame_popup_manager.h"
#include "popups/pause_panel_popup.h"
#include "popups/popup_booster_ads.h"
#include "popups/popup_booster_purchase.h"
#include "popups/popup_frame.h"
#include "popups/popup_gift_drop.h"
#include "popups/popup_moves_ads.h"
#include "popups/popup_moves_coin.h"
#include "ui/fade_transition.h"
#include "ui/save_notice.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace LevelSceneData;
using engine::Color;

constexpr engine::Vec2 kScorePanelAt{0, 960};  ///< the score bar hangs below this point
// Under the top bar, so the moves count stays in view while an offer is open.
constexpr engine::Vec2 kCoinBadgeAt{370, 735};
// The badge's top edge is at 735 + 45 = 780, 15 below the top bar's lower edge at 880 - 85 = 795.
constexpr engine::Vec2 kCoinBadgeSize{280, 90};
constexpr Color kBackground = Color::Bytes(40, 34, 92, 255);
// The backdrop lies on the board's own plane, so depth cannot put it behind the board; this low
// order does.
constexpr int kBackdropSortingOrder = -100;

// Hub state: a reset forgets the last scene.
LevelScene& Current() {
    static HubState<LevelScene> scene;
    return scene;
}

// Hub state: a reset forgets a level asked for from outside.
struct PendingRequest {
    std::optional<LevelRequest> request;
};
// Hands out the stored optional by reference, so the setter and the reader below work on the same
// value.
std::optional<LevelRequest>& Request() {
    static HubState<PendingRequest> pending;
    return pending.request;
}

// boardTop is stored in the camera's movement component, so the board must exist before this call.
CameraMovement* BuildCamera(engine::Transform* boardTop) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->set_tag("MainCamera");
    go->transform().set_position({0, 0, kCameraZ});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = BoardSceneData::kCameraOrthographicSize;
    camera->backgroundColor = kBackground;
    auto* movement = go->AddComponent<CameraMovement>();
    movement->boardTop = boardTop;
    // The backdrop rides with the camera, one unit in front of it (on the board's plane), filling the view.
    if (const engine::SpritePtr& sprite = art::Ui().background) {
        engine::GameObject* back = engine::GameObject::Create("backdrop", &go->transform());
        back->set_layer(engine::kIgnoreRaycastLayer);
        back->transform().set_localPosition({0, 0, -kCameraZ});
        const engine::Vec2 native = sprite->worldSize();
        // The orthographic size is half the view's height, hence the doubling.
        const float h = BoardSceneData::kCameraOrthographicSize * 2;
        // Divides the wanted size by the sprite's own, so the art is stretched to a 9:16 view
        // whatever its proportions. With h = 10 the width is 5.625, and a sprite 2 units wide gets
        // an x scale of 2.8125.
        back->transform().set_localScale({h * 9 / 16 / native.x, h / native.y, 1});
        auto* r = back->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = kBackdropSortingOrder;
    }
    return movement;
}

// Needs a scene that BuildHud has already filled, because several popups are given the HUD's
// buttons.
IngamePopupManager* BuildPopups(GameScene& scene, GameSceneMenu& menu) {
    engine::GameObject* canvas = ui::MakeCanvas("popup-canvas", kPopupCanvasOrder);
    engine::GameObject* hostObject = engine::GameObject::Create("popups", &canvas->transform());
    hostObject->AddComponent<engine::RectTransform>()->Stretch();
    auto* host = hostObject->AddComponent<IngamePopupManager>();
    engine::Transform* t = &hostObject->transform();
    host->popups[PopupType::MovesCoin] = PopupMovesCoin::Build(t);
    host->popups[PopupType::MovesAds] = PopupMovesAds::Build(t, scene.m_btnAddMovesAds);
    host->popups[PopupType::SpecialMovesCoin] = PopupSpecialMovesCoin::Build(t, host->specialPopup);
    std::array<engine::Transform*, kBoosterCount> boosterButtons{};
    // Ordered by buttonIndex, the place on screen, unlike the array in BuildLevelScene, which is
    // keyed by booster. A missing button leaves its entry null.
    for (std::size_t i = 0; i < scene.specialBullets.size() && i < scene.specialBulletButtons.size(); ++i)
        if (engine::Button* b = scene.specialBulletButtons[i])
            boosterButtons[static_cast<std::size_t>(Row(scene.specialBullets[i].booster).buttonIndex)] =
                &b->transform();
    host->popups[PopupType::BoosterAds] = PopupBoosterAds::Build(t, boosterButtons);
    host->popups[PopupType::GiftDrop] = PopupGiftDrop::Build(t, scene.m_btnGiftDropAds);
    PausePanelPopup* pause = PausePanelPopup::Build(t);
    host->popups[PopupType::PauseSetting] = &pause->gameObject();
    // The same pause object is registered with the popup manager and with the menu.
    menu.pausePopup = &pause->gameObject();
    // The pause handlers hold a checked reference, so they do nothing once the menu is gone.
    engine::Ref<GameSceneMenu> m(&menu);
    pause->onRestart = [m] {
        if (m) m->Restart();
    };
    pause->onHome = [m] {
        if (m) m->LoadMainScene();
    };
    // A clear sheet over the full canvas, made after the popups above so that it lies over them.
    // Its raycastTarget is left alone, unlike that of the decorations, and it stays inactive until
    // needed.
    engine::Image* mask =
        ui::MakeImage("mask", t, {engine::kCanvasWidth, engine::kCanvasHeight}, {0, 0}, Color::Clear());
    host->popups[PopupType::Mask] = &mask->gameObject();
    mask->gameObject().SetActive(false);

    engine::Image* badge = ui::MakePanel("coin-badge", t, kCoinBadgeSize, kCoinBadgeAt, kBarColor);
    ui::MakeImage("coin", &badge->transform(), {64, 64}, {-kCoinBadgeSize.x / 2 + 50, 0}, Color::White(),
                  art::Ui().coin)
        ->raycastTarget = false;
    host->m_userCoinText = ui::MakeText("text", &badge->transform(), "0", {180, 80}, {30, 0}, 48, true);
    host->m_userCoin = &badge->gameObject();
    host->m_userCoin->SetActive(false);
    host->BuildRewardPopups(boosterButtons);
    return host;
}

void BuildNoticeBanner(GameSceneMenu& menu) {
    engine::GameObject* canvas = ui::MakeCanvas("notice-canvas", kNoticeCanvasOrder);
    // Starting at y 1050 and 120 high, the banner's lower edge is at 990, above the canvas top at
    // 960. A drop of 1100 brings it to -50, near the centre.
    engine::Image* banner =
        ui::MakePanel("notice", &canvas->transform(), kNoticeBannerSize, {0, kNoticeBannerStartY}, kBarColor);
    banner->raycastTarget = false;
    ui::MakeText("text", &banner->transform(), "", kNoticeBannerSize, {0, 0}, 40, true);
    menu.m_noVideoAds = &banner->gameObject();
    banner->gameObject().SetActive(false);
}
}  // namespace

LevelScene BuildLevelScene() {
    LevelScene built;
    // The level controller comes first: it resets the attempt before the board reads its level.
    engine::GameObject* controller = engine::GameObject::Create("GameScene");
    auto* scene = controller->AddComponent<GameScene>();
    // A null request makes the board use the stored map level.
    BoardFrame frame = CreateBoardFrame(CurrentLevelRequest());
    scene->boardTop = &frame.board->transform();
    BuildCamera(scene->boardTop);

    engine::GameObject* hud = ui::MakeCanvas("hud-canvas", kHudCanvasOrder);
    // Made before the HUD root because the launcher's links need its transform. That places it
    // behind the HUD, which is why it is moved to the last place further down.
    engine::RectTransform* scorePanel = ui::Node("score-panel", &hud->transform(), {440, 200}, kScorePanelAt);
    engine::RectTransform* hudRoot = ui::FullNode("hud", &hud->transform());
    LauncherLinks links;
    links.scorePanel = &scorePanel->transform();
    links.topBorder = frame.ceiling ? &frame.ceiling->transform() : nullptr;
    links.canvas = &hud->transform();
    // Must run before BuildHud, whose booster and cancel handlers copy scene->shooter as they are
    // made.
    LauncherParts launcher = BuildLauncher(links);
    scene->shooter = launcher.shooter;
    BuildHud(*scene, hudRoot->transform());
    // The score bar draws over the top bar.
    scorePanel->transform().SetAsLastSibling();
    BuildScoreBar(scorePanel->transform());

    engine::GameObject* result = ui::MakeCanvas("result-canvas", kResultCanvasOrder);
    auto* menu = result->AddComponent<GameSceneMenu>();
    BuildResultScreen(*menu, result->transform());
    // Waits until here because it needs both the pause button from BuildHud and the menu created
    // just above.
    ui::OnClick(scene->m_btnPause, [m = engine::Ref<GameSceneMenu>(menu)] {
        if (m) m->Pause();
    });
    IngamePopupManager* popups = BuildPopups(*scene, *menu);
    // The braces start every entry at null, so a booster without a button reaches the tutorial as
    // null.
    PerBooster<engine::Transform*> boosterButtons{};
    for (std::size_t i = 0; i < scene->specialBullets.size() && i < scene->specialBulletButtons.size(); ++i)
        if (engine::Button* b = scene->specialBulletButtons[i])
            boosterButtons[scene->specialBullets[i].booster] = &b->transform();
    Tutorial* tutorial = BuildTutorial(
        boosterButtons, launcher.swapButton ? &launcher.swapButton->transform() : nullptr, launcher.shooter);
    BuildNoticeBanner(*menu);
    SaveNotice::Build();
    menu->fade = FadeTransition::Build();

    built.gameScene = scene;
    built.menu = menu;
    built.popups = popups;
    built.shooter = launcher.shooter;
    built.tutorial = tutorial;
    // Replaces the references to the scene built before.
    Current() = built;
    return built;
}

const LevelScene& CurrentLevelScene() { return Current(); }

void SetLevelRequest(std::optional<LevelRequest> request) { Request() = std::move(request); }

// The pointer leads into the stored request, so do not keep it across a SetLevelRequest call,
// which may replace or clear the value.
const LevelRequest* CurrentLevelRequest() { return Request() ? &*Request() : nullptr; }

}  // namespace hexpop
