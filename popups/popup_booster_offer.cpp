/*
 * Offers a random booster for a rewarded video and leads on into the level. WatchAdsOnClick draws
 * the booster first and hands it to the reward callback, which arms it and changes to the game
 * scene; refusing the offer goes straight to that scene. A tap locks both buttons, and
 * OnNoVideoAds frees them when the video brings no reward. Build lays the panel out and registers
 * it with the host.
 */
#include "popups/popup_booster_offer.h"

#include <string>

#include "art/ball_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Vec2;
constexpr Vec2 kPanelSize{860, 900};
constexpr Vec2 kOfferAt{0, 180}, kOfferSize{760, 140};
constexpr float kIconsY = 10, kIconGap = 190;
constexpr Vec2 kIconSize{150, 150};
constexpr Vec2 kWatchAt{0, -180}, kWatchSize{520, 140};
constexpr Vec2 kVideoMarkAt{-190, 4}, kVideoMarkSize{70, 70};
constexpr Vec2 kNoThanksAt{0, -330}, kNoThanksSize{400, 100};
constexpr engine::Color kNoThanksFace = engine::Color::Bytes(150, 140, 170, 255);
constexpr float kLockedAlpha = 0.25f;  ///< a booster this level cannot win

// Up to these levels the booster is not drawn (its button is still locked there).
constexpr int kRainbowFrom = 18, kLightningFrom = 28, kBeamFrom = 8;

// The index is a position in randItems, and each limit is inclusive: rainbow is still excluded at
// level 18 and can be won from 19. Index 0 has no rule. A change in the order of randItems has to
// be matched here.
bool Excluded(int index, int level) {
    return (index == 1 && level <= kRainbowFrom) || (index == 2 && level <= kLightningFrom) ||
           (index == 3 && level <= kBeamFrom);
}
}  // namespace

// Drawing again keeps the odds equal among the boosters that are allowed: at level 10 only bomb
// and beam pass, with an even chance each.
Booster PopupBoosterOffer::DrawBooster(int level) {
    // Bomb is never excluded, so the draw ends.
    int index = engine::Random::Range(0, static_cast<int>(randItems.size()));
    while (Excluded(index, level)) index = engine::Random::Range(0, static_cast<int>(randItems.size()));
    return randItems[static_cast<std::size_t>(index)];
}

void PopupBoosterOffer::OnEnable() {
    // The last showing may have ended with the buttons locked and a video pending, so both are set
    // afresh.
    watching_ = false;
    SetButtons(true);
    const int level = MainModel::GetMapLevel();
    // The fading uses the same rule as the draw, so a faded icon is one that DrawBooster cannot
    // return for this level.
    for (std::size_t i = 0; i < m_icons.size(); ++i)
        if (m_icons[i]) m_icons[i]->color.a = Excluded(static_cast<int>(i), level) ? kLockedAlpha : 1.f;
    engine::Ref<PopupBoosterOffer> self(this);
    // Both subscriptions go into hub_, which OnDisable clears, so opening the popup again doesn't
    // stack handlers.
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    // A video closed before its end sends neither the reward nor the notice.
    hub_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        // The watching_ test ignores the closing of a video that this popup didn't ask for.
        if (self && self->watching_) self->OnNoVideoAds({});
    });
}

void PopupBoosterOffer::SetButtons(bool usable) {
    if (m_btnWatchAds) m_btnWatchAds->interactable = usable;
    if (m_btnNoThank) m_btnNoThank->interactable = usable;
}

void PopupBoosterOffer::WatchAdsOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Locked before the request, so no second tap can ask for another video or start the level
    // while this one is pending.
    SetButtons(false);
    watching_ = true;
    // The booster is fixed at the tap and copied into the callback, so the video's length has no
    // effect on the result.
    const Booster won = DrawBooster(MainModel::GetMapLevel());
    engine::Ref<PopupBoosterOffer> self(this);
    AdsManager::ShowVideoReward([self, won] {
        // Only this line needs the popup. The rest goes through static calls, so the reward is
        // still given if the popup is gone by then.
        if (self) self->watching_ = false;
        // The booster is handed over before the scene change below, because the attempt that
        // starts there is the one it is meant for.
        MainController::OnBoostedItem(won);
        if (MainModel::attempt.isChallengeLevel)
            TrackingManager::WatchAdsChallengeBooster();
        else
            TrackingManager::WatchAdsBooster();
        MainController::ChangeGameScene(MainModel::GetMapLevel());
    });
}

void PopupBoosterOffer::NoThanhkOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    SetButtons(false);
    MainController::ChangeGameScene(MainModel::GetMapLevel());
}

// Both ways a video can fail end here; the message itself isn't used.
void PopupBoosterOffer::OnNoVideoAds(const std::string&) {
    watching_ = false;
    SetButtons(true);
}

PopupBoosterOffer* PopupBoosterOffer::Build(PopupManager& host) {
    // No close button: the offer ends in the level either way.
    PopupFrame f =
        MakePopupFrame("popup-booster-offer", &host.transform(), kPanelSize, "FREE BOOSTER", false);
    auto* c = f.root->AddComponent<PopupBoosterOffer>();
    ui::MakeText("offer", f.content, "Watch a video and win\none of these boosters!", kOfferSize, kOfferAt,
                 54, true, kInkColor);
    const auto& icons = art::Balls().boosterIcon;
    // Icons are stored by their randItems index, which OnEnable relies on when it fades them.
    for (std::size_t i = 0; i < randItems.size(); ++i) {
        const std::string name(Name(randItems[i]));
        auto it = icons.find(name);
        // Centres the four icons on the panel: (i - 1.5) * 190 gives x = -285, -95, 95 and 285.
        // The 1.5 is half of the last index, so it has to change with the number of boosters.
        const float x = (static_cast<float>(i) - 1.5f) * kIconGap;
        c->m_icons[i] = ui::MakeImage("icon-" + name, f.content, kIconSize, {x, kIconsY},
                                      engine::Color::White(), it == icons.end() ? nullptr : it->second);
        c->m_icons[i]->raycastTarget = false;
    }
    c->m_btnWatchAds = ui::MakeButton("watch", f.content, "   WATCH", kWatchSize, kWatchAt, kGreenButton, 64);
    // The play mark says a video comes first.
    ui::MakeText("video", &c->m_btnWatchAds->transform(), "\u25B6", kVideoMarkSize, kVideoMarkAt, 56, true);
    c->m_btnNoThank =
        ui::MakeButton("no-thanks", f.content, "NO THANKS", kNoThanksSize, kNoThanksAt, kNoThanksFace, 46);
    engine::Ref<PopupBoosterOffer> self(c);
    ui::OnClick(c->m_btnWatchAds, [self] {
        if (self) self->WatchAdsOnClick();
    });
    ui::OnClick(c->m_btnNoThank, [self] {
        if (self) self->NoThanhkOnClick();
    });
    host.Register(PopupType::BoosterAds, f.root);
    return c;
}

}  // namespace hexpop
