/*
 * Offers extra moves for a rewarded video, with one component serving both the HUD button that
 * opens the popup and the popup's own watch and close buttons. Asking for the video hides the HUD
 * button and disables the watch button. A reward adds the moves and closes the popup, while a
 * notice heard with the popup enabled brings both buttons back.
 */
#include "popups/popup_moves_ads.h"

#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
constexpr engine::Vec2 kPanelSize{820, 720};
constexpr engine::Vec2 kWatchAt{0, -170}, kWatchSize{460, 140};
}  // namespace

void PopupMovesAds::OnEnable() {
    engine::Ref<PopupMovesAds> self(this);
    notice_ = MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
}

void PopupMovesAds::BtnAddMovesOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // While startLevel is set, the tap does nothing beyond its click sound: no flag changes and no
    // popup is requested.
    if (MainModel::attempt.startLevel) return;
    MainModel::attempt.showingPopup = true;
    MainModel::attempt.levelAdsAddMove = true;
    MainController::OpenPopup(PopupType::MovesAds, true);
}

void PopupMovesAds::OnWatchAdsAddMovesOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (AdsAddMovesBtn) AdsAddMovesBtn->gameObject().SetActive(false);
    if (WatchAdsBtn) WatchAdsBtn->interactable = false;
    // The callback captures nothing and works through static calls, so it does not depend on this
    // component still existing when the reward comes.
    AdsManager::ShowVideoReward([] {
        MainController::AddMovesAds(GameConstant::MOVES_AMOUNT_ADS);
        if (MainModel::attempt.isChallengeLevel)
            TrackingManager::WatchAdsChallenge3Moves();
        else
            TrackingManager::WatchAds3Moves();
        MainController::ClosePopup(PopupType::MovesAds, true);
    });
}

void PopupMovesAds::OnNoVideoAds(const std::string&) {
    if (AdsAddMovesBtn) AdsAddMovesBtn->gameObject().SetActive(true);
    if (WatchAdsBtn) WatchAdsBtn->interactable = true;
}

void PopupMovesAds::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::MovesAds, true);
}

engine::GameObject* PopupMovesAds::Build(engine::Transform* canvas, engine::Button* hudButton) {
    PopupFrame f = MakePopupFrame("popup-moves-ads", canvas, kPanelSize, "More Moves");
    auto* c = f.root->AddComponent<PopupMovesAds>();
    c->AdsAddMovesBtn = hudButton;
    c->m_btnClose = f.close;
    // The 3 is plain text and does not follow MOVES_AMOUNT_ADS, so the two have to be changed
    // together.
    ui::MakeText("description", f.content, "Watch a video\nto get 3 more moves!", {700, 240}, {0, 60}, 52,
                 true, kInkColor);
    c->WatchAdsBtn = ui::MakeButton("watch", f.content, "WATCH", kWatchSize, kWatchAt, kGreenButton, 64);
    engine::Ref<PopupMovesAds> self(c);
    ui::OnClick(c->WatchAdsBtn, [self] {
        if (self) self->OnWatchAdsAddMovesOnClick();
    });
    ui::OnClick(c->m_btnClose, [self] {
        if (self) self->CloseOnclick();
    });
    // This button lives outside the popup and is tapped while the popup is hidden, so the handler
    // tests that the component exists, not that it is active.
    ui::OnClick(hudButton, [self] {
        if (self) self->BtnAddMovesOnClick();
    });
    return f.root;
}

}  // namespace hexpop
