/*
 * Turns the wheel, pays what it stops on and moves the day's bar towards its chests. A ticket tap
 * or a finished video leads to OnSpin, which draws the result first and then starts the turn;
 * SpinComplete hands that result to PaySpin. From draw to payment m_result is a debt marked by
 * m_spining, and OnDisable settles it if the popup goes away during the turn. OnUpdateSpin copies
 * the player's data to the widgets and must run before SetAnimSpinGift, which reads the chest
 * flags it fills.
 */
#include "popups/popup_lucky_spin.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/live_reward_art.h"
#include "art/reward_sprites.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "popups/reward_display.h"
#include "popups/reward_table.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kPanelSize{980, 1560};
constexpr Vec2 kWheelAt{0, 235};
// The icons sit at 220 from the centre of a wheel whose radius is 340, inside its rim.
constexpr float kWheelSize = 680, kIconRadius = 220;
constexpr Vec2 kPointerAt{0, 585}, kPointerSize{100, 134};
constexpr Vec2 kHubSize{150, 150};
constexpr Vec2 kCoinIcon{130, 130}, kBoosterIcon{110, 110}, kTicketIcon{140, 94};
constexpr Vec2 kTimerAt{0, -165}, kTimerSize{520, 72};
// The day's progress: the count, the bar and the chests standing on it at their thresholds.
constexpr float kBarY = -320, kBarLeft = -280, kBarWidth = 680;
constexpr Vec2 kBarSize{kBarWidth, 40};
constexpr Vec2 kCountAt{-390, kBarY}, kCountSize{160, 70};
constexpr Vec2 kChestSize{124, 108}, kChestGlowSize{200, 200};
constexpr float kChestY = kBarY + 62, kMarkY = kBarY - 50;
constexpr Vec2 kSpinAt{0, -600}, kSpinSize{480, 150};
constexpr Color kBarTrack = Color::Bytes(60, 40, 100, 255);
constexpr Color kBarFill = Color::Bytes(255, 190, 50, 255);
constexpr Color kBarGlow = Color::Bytes(255, 250, 200, 140);
constexpr Color kChestGlowTint = Color::Bytes(255, 210, 80, 200);
constexpr Color kOpenedTint = Color::Bytes(255, 255, 255, 140);

// Timing.
constexpr float kSpinSeconds = 6;
// The bar waits this long after the payment before it moves, then takes kBarSeconds to reach the
// new count.
constexpr float kBarDelay = 0.8f, kBarSeconds = 1.2f;
constexpr float kIdleScale = 1.08f, kIdleSeconds = 0.6f;
constexpr float kTickDegrees = 14, kTickSeconds = 0.12f;

// Places a threshold along the bar in proportion to the day's maximum. If the maximum were 10, a
// threshold of 5 would give -280 + 680 * 5 / 10 = 60, the middle of the bar. The casts keep the
// division from dropping its fraction.
float ChestX(int threshold) {
    return kBarLeft + kBarWidth * static_cast<float>(threshold) / static_cast<float>(LuckySpin::kMaxProgress);
}

Vec2 IconSize(const RewardRow& row) {
    switch (row.kind) {
        case RewardKind::Coins:
            return kCoinIcon;
        case RewardKind::Booster:
            return kBoosterIcon;
        case RewardKind::Spin:
            return kTicketIcon;
    }
    // Reached only by a kind the switch does not list; it gets the coin's size.
    return kCoinIcon;
}
}  // namespace

// --- opening and refreshing ---

void PopupLuckySpin::OnEnable() {
    // The callbacks hold a Ref and test it, so an event that outlives the popup does nothing.
    engine::Ref<PopupLuckySpin> self(this);
    hub_ += MainController::updateSpinEvent.Subscribe([self] {
        if (self) self->OnUpdateSpin();
    });
    // A finished video comes back through this event, while a ticket tap calls OnSpin directly.
    hub_ += MainController::doLuckySpinEvent.Subscribe([self] {
        if (self) self->OnSpin();
    });
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    // A video closed before its end pays nothing and shows no notice: the spin it asked for is
    // taken back the same way.
    hub_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        if (self) self->OnNoVideoAds({});
    });
    // The counts cover one opening: they are raised by the spin buttons and OnSpin, and read as
    // the popup closes.
    spinAllCount = spinFreeCount = spinAdsCount = 0;
    m_freeSpin = m_spining = watching_ = false;
    if (m_spin) m_spin->set_localRotation(0);
    lastSegment_ = 0;
    SetButtons(true);
    ui::Show(m_backButton ? &m_backButton->gameObject() : nullptr, true);
    ui::Show(glowProgress ? &glowProgress->gameObject() : nullptr, false);
    // First the flags and the bar, then the chests: SetAnimSpinGift would otherwise draw them from
    // the flags of the last opening.
    OnUpdateSpin();
    SetAnimSpinGift(MainModel::player.playerSpinProgress);
    TrackingManager::ImpressionSpin();
}

void PopupLuckySpin::OnDisable() {
    // Dropped first, so events raised by the payment below no longer reach this popup.
    hub_.Clear();
    // Left while the wheel turns (the scene is going): the spin drawn is still the player's.
    if (m_spining) {
        // The turn is stopped and m_spining lowered before paying, so the end of the turn cannot
        // pay the same prize again.
        turn_.Kill();
        m_spining = false;
        if (m_spin) m_spin->set_localRotation(m_result.endDegrees);
        PaySpin(false);
    }
    bar_.Kill();
    for (auto& idle : idle_) idle.Kill();
    StopSound();
    // This button belongs to the host and not to the popup; left locked by a cut-off spin, it
    // would stay dead after the popup has gone.
    if (m_userCoin) m_userCoin->interactable = true;
}

// Copies the model to the bar, the chest flags, the spin buttons and the ticket count. The bar and
// its text are left alone while bar_ runs, because writing them would cut short the slide from the
// old count to the new.
void PopupLuckySpin::OnUpdateSpin() {
    const PlayerProgress& p = MainModel::player;
    if (spinProgress && !bar_.IsActive()) {
        spinProgress->maxValue = static_cast<float>(LuckySpin::kMaxProgress);
        // Progress above the maximum is shown as the maximum: with a limit of 10, a count of 12
        // fills the bar and reads 10/10.
        spinProgress->set_value(static_cast<float>(std::min(p.playerSpinProgress, LuckySpin::kMaxProgress)));
    }
    if (m_progressText && !bar_.IsActive())
        m_progressText->text = std::to_string(std::min(p.playerSpinProgress, LuckySpin::kMaxProgress)) + "/" +
                               std::to_string(LuckySpin::kMaxProgress);
    // The saved list may be shorter than the row of chests; a chest without an entry counts as
    // unopened.
    for (std::size_t i = 0; i < spinGiftCheck.size(); ++i)
        spinGiftCheck[i] = i < p.playerSpinProgressClaimed.size() && p.playerSpinProgressClaimed[i];
    // Both spin buttons stand on the same spot, so exactly one of them is shown.
    const bool ticket = p.spinQuantity > 0;
    ui::Show(m_buttonSpin ? &m_buttonSpin->gameObject() : nullptr, ticket);
    ui::Show(m_buttonSpinAds ? &m_buttonSpinAds->gameObject() : nullptr, !ticket);
    if (m_ticketsText) m_ticketsText->text = "x" + std::to_string(std::max(p.spinQuantity, 0));
}

// Draws each chest in one of three states: not reached (shut and still), ready (shut, glowing and
// pulsing) or opened (open and dimmed). A chest is reached when the count equals its threshold,
// not just when it passes it.
void PopupLuckySpin::SetAnimSpinGift(int count) {
    const auto& art = art::LiveRewards();
    bool allOpened = true;
    for (std::size_t i = 0; i < spinGift.size(); ++i) {
        engine::Button* chest = spinGift[i];
        if (!chest) continue;
        const bool reached = count >= LuckySpin::kChests[i];
        const bool opened = spinGiftCheck[i];
        allOpened = allOpened && reached && opened;
        auto* image = chest->gameObject().GetComponent<engine::Image>();
        image->sprite = opened ? art.chestOpen : art.chestShut;
        image->color = opened ? kOpenedTint : Color::White();
        // The old pulse is stopped and the scale put back to 1 before a new one starts; a pulse
        // cut off at 1.05 would otherwise become the resting size of the next.
        idle_[i].Kill();
        chest->transform().set_localScale({1, 1, 1});
        const bool ready = reached && !opened;
        ui::Show(spinGiftGlow[i], ready);
        if (ready && isActiveAndEnabled())
            idle_[i] = engine::DOScale(chest->transform(), kIdleScale, kIdleSeconds)
                           .SetEase(engine::Ease::InOutSine)
                           .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Every chest of the day opened: the bar rests without its glow.
    if (allOpened) ui::Show(glowProgress ? &glowProgress->gameObject() : nullptr, false);
}

// Sets both buttons, whichever is on show, because OnUpdateSpin may swap them during a turn.
void PopupLuckySpin::SetButtons(bool usable) {
    if (m_buttonSpin) m_buttonSpin->interactable = usable;
    if (m_buttonSpinAds) m_buttonSpinAds->interactable = usable;
}

// The sound object can be gone before this is called; the Ref then tests false and nothing is
// destroyed twice.
void PopupLuckySpin::StopSound() {
    if (m_soundSpin) engine::Destroy(m_soundSpin.get());
    m_soundSpin = {};
}

// --- spinning ---

void PopupLuckySpin::SpinOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The ticket is checked here but spent in OnSpin, so a tap that starts no turn costs nothing.
    if (m_spining || MainModel::player.spinQuantity < 1) return;
    // Remembers the kind of the latest spin asked for; CloseOnclick passes it on when deciding
    // about an interstitial.
    m_freeSpin = true;
    ++spinFreeCount;
    OnSpin();
}

void PopupLuckySpin::SpinAdsOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Not held back by a video still unanswered: one closed without its reward answers nothing.
    if (m_spining) return;
    m_freeSpin = false;
    // Counted when the video is asked for, not when it ends; OnNoVideoAds takes it back if the
    // video fails.
    ++spinAdsCount;
    watching_ = true;
    engine::Ref<PopupLuckySpin> self(this);
    // Copied so that the tracking call reports the number of this request, whatever happens to
    // spinAdsCount or the popup meanwhile.
    const int count = spinAdsCount;
    (m_playVideo ? m_playVideo : AdsManager::ShowVideoReward)([self, count] {
        // Lowered before the spin starts, so a notice raised during it is not mistaken for a
        // failed video and does not lower the count.
        if (self) self->watching_ = false;
        MainController::DoLuckySpin();
        TrackingManager::WatchAdsLuckySpin(count);
    });
}

// Only the first failure after a request counts: it lowers watching_, so a notice followed by the
// closed-video event takes back one spin, not two.
void PopupLuckySpin::OnNoVideoAds(const std::string&) {
    if (!watching_) return;
    watching_ = false;
    spinAdsCount = std::max(0, spinAdsCount - 1);
}

// Starts a turn for either kind of spin. The controls are locked before the result is drawn, and
// SpinComplete unlocks them again.
void PopupLuckySpin::OnSpin() {
    // A second call during a turn must not get through: it would overwrite m_result before that
    // prize is paid.
    if (m_spining || !m_spin) return;
    m_spining = true;
    ++spinAllCount;
    if (m_userCoin) m_userCoin->interactable = false;
    StopSound();
    m_soundSpin =
        engine::Ref<engine::GameObject>(SoundManager::PlaySound(GameConstant::AUDIO_SPIN_REWARD_SPINNING));
    SetButtons(false);
    ui::Show(m_backButton ? &m_backButton->gameObject() : nullptr, false);
    // Where it stops is decided now; the turn only shows it.
    m_result = LuckySpin::DrawSpin(m_spin->localRotation());
    LuckySpin::UseTicket();
    lastSegment_ = LuckySpin::SegmentAt(m_spin->localRotation());
    engine::Ref<PopupLuckySpin> self(this);
    // The end angle is absolute and was drawn from the wheel's present angle, so the turn goes on
    // from where the last one stopped. The easing starts fast and slows into the prize.
    turn_ = engine::DORotate(*m_spin, m_result.endDegrees, kSpinSeconds)
                .SetEase(engine::Ease::OutCubic)
                .OnComplete([self] {
                    if (self) self->SpinComplete();
                });
}

void PopupLuckySpin::Update() {
    if (!m_spining || !m_spin || !m_arrow) return;
    // The pointer kicks each time a segment's edge passes under it.
    const float edge = m_spin->localRotation() - LuckySpin::kSegmentDegrees / 2;
    const int segment =
        LuckySpin::SegmentAt(std::floor(edge / LuckySpin::kSegmentDegrees) * LuckySpin::kSegmentDegrees);
    // The pointer kicks at most once a frame, however many borders went by since the last one.
    if (segment == lastSegment_) return;
    lastSegment_ = segment;
    m_arrow->set_localRotation(kTickDegrees);
    engine::DOLocalRotate(*m_arrow, 0, kTickSeconds).SetEase(engine::Ease::OutSine);
}

// Undoes the locks of OnSpin and then pays. m_spining falls first: if showing the reward disables
// this popup, OnDisable finds no spin left to settle.
void PopupLuckySpin::SpinComplete() {
    m_spining = false;
    // Sets the exact angle, which the next draw will start from.
    m_spin->set_localRotation(m_result.endDegrees);
    if (m_arrow) m_arrow->set_localRotation(0);
    StopSound();
    SetButtons(true);
    ui::Show(m_backButton ? &m_backButton->gameObject() : nullptr, true);
    if (m_userCoin) m_userCoin->interactable = true;
    PaySpin(true);
}

// Counts the spin and hands over its prize. With `animate` the reward popup takes the prize and
// the bar slides; without it the reward row's default amount is paid directly and nothing is
// drawn.
void PopupLuckySpin::PaySpin(bool animate) {
    // Read before AddProgress changes the count, as the start of the bar's slide. A count already
    // at the limit gives the same start and end, and the bar stays full.
    const int before = std::min(MainModel::player.playerSpinProgress, LuckySpin::kMaxProgress);
    // The spin is counted and paid (both saved) before anything shows it.
    LuckySpin::AddProgress();
    if (animate) {
        MainController::ShowRewardPopup(m_result.rewardIndex, 0);
    } else if (const RewardRow* row = RewardFor(m_result.rewardIndex)) {
        // No popup left to show it in.
        PayReward(*row, row->defaultAmount);
    }
    TrackingManager::ImpressionLuckySpinReward(m_result.rewardIndex);
    if (!animate || !spinProgress) return;
    ui::Show(glowProgress ? &glowProgress->gameObject() : nullptr, true);
    const int after = std::min(MainModel::player.playerSpinProgress, LuckySpin::kMaxProgress);
    // Put back to the old count, because a refresh during the payment may already have moved the
    // bar to the new one.
    spinProgress->set_value(static_cast<float>(before));
    engine::Ref<PopupLuckySpin> self(this);
    // The slide reads and writes the slider through its own Ref, so a slider destroyed on the way
    // is skipped.
    engine::Ref<engine::Slider> bar(spinProgress);
    bar_ = engine::DOTween::To([bar] { return bar ? bar->value() : 0.f; },
                               [bar](float v) {
                                   if (bar) bar->set_value(v);
                               },
                               static_cast<float>(after), kBarSeconds)
               .SetDelay(kBarDelay)
               .SetEase(engine::Ease::OutSine)
               .SetTarget(&gameObject())
               .OnComplete([self] {
                   if (!self) return;
                   // A chest reached by this spin lights up only now, when the bar has arrived at
                   // it.
                   self->OnUpdateSpin();
                   self->SetAnimSpinGift(MainModel::player.playerSpinProgress);
                   ui::Show(self->glowProgress ? &self->glowProgress->gameObject() : nullptr, false);
               });
}

// --- chests and closing ---

void PopupLuckySpin::SpinGiftOnClick(int maxCount) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // OpenChest has the last word on whether the chest may be opened; when it refuses, nothing is
    // shown or tracked.
    if (m_spining || !LuckySpin::OpenChest(maxCount)) return;
    // Turns the threshold into the chest's place in spinGiftGlow, so maxCount must be one of
    // LuckySpin::kChests, as bound in Build. Tracking counts the chests from 1.
    const int flag = LuckySpin::ChestFlag(maxCount);
    OnUpdateSpin();
    SetAnimSpinGift(MainModel::player.playerSpinProgress);
    MainController::OpenGiftSpin(maxCount);
    ui::Show(spinGiftGlow[static_cast<std::size_t>(flag)], false);
    TrackingManager::ImpressionLuckySpinProgress(flag + 1);
}

void PopupLuckySpin::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (m_spining) return;  // the back button is hidden while the wheel turns
    if (m_buttonSpinIcon) m_buttonSpinIcon->interactable = true;
    turn_.Kill();
    StopSound();
    MainController::ClosePopup(PopupType::LuckySpin, true);
    MenuState& menu = MainModel::menu;
    // The counts are still those of this visit, since closing does not reset them. A visit without
    // a spin brings neither an interstitial nor a tracking call.
    if (spinAllCount > 0) {
        if (LuckySpin::InterstitialOnClose(spinAllCount, m_freeSpin, spinFreeCount, menu.onSpinStartUp))
            AdsManager::ShowInterstitial("BACK_SPIN_FREE");
        TrackingManager::ImpressionLuckySpin(spinAllCount);
    }
    // Lowered only after the interstitial decision above has read it.
    menu.onSpinStartUp = false;
    if (menu.challengeStartUp && MainModel::CanShowChallenge()) MainController::ScheduleShowChallengeBtn();
}

// A turn and a sound left from before are ended first, so the popup opens on a quiet wheel.
void PopupLuckySpin::OpenOnclick() {
    turn_.Kill();
    StopSound();
    MainController::OpenPopup(PopupType::LuckySpin, true);
}

// --- layout ---

PopupLuckySpin* PopupLuckySpin::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-lucky-spin", &host.transform(), kPanelSize, "LUCKY SPIN");
    auto* c = f.root->AddComponent<PopupLuckySpin>();
    const auto& art = art::LiveRewards();

    // The wheel, its segment pictures turning with it, the hub and the pointer.
    engine::Image* wheel =
        ui::MakeImage("wheel", f.content, {kWheelSize, kWheelSize}, kWheelAt, Color::White(), art.wheel);
    wheel->raycastTarget = false;
    c->m_spin = &wheel->transform();
    // Each entry of kWheel must have a reward row, because the row is used without a test.
    for (int k = 0; k < LuckySpin::kSegments; ++k) {
        const int reward = LuckySpin::kWheel[static_cast<std::size_t>(k)];
        const RewardRow& row = *RewardFor(reward);
        // Segment 0 is at the top, under the pointer, and the others follow anticlockwise. If a
        // segment were 45 degrees, k = 2 would give 90 degrees and the place (-220, 0), the left
        // side. The icon is turned by the same angle, so its top points outwards.
        const float a = static_cast<float>(k) * LuckySpin::kSegmentDegrees * std::numbers::pi_v<float> / 180;
        engine::Image* icon = ui::MakeImage(std::to_string(reward), c->m_spin, IconSize(row),
                                            {-std::sin(a) * kIconRadius, std::cos(a) * kIconRadius},
                                            Color::White(), RewardPicture(row));
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        icon->transform().set_localRotation(static_cast<float>(k) * LuckySpin::kSegmentDegrees);
        c->m_rewards.push_back(&icon->gameObject());
    }
    ui::MakeImage("hub", f.content, kHubSize, kWheelAt, Color::White(), art.hub)->raycastTarget = false;
    engine::Image* pointer =
        ui::MakeImage("pointer", f.content, kPointerSize, kPointerAt, Color::White(), art.pointer);
    pointer->raycastTarget = false;
    c->m_arrow = &pointer->transform();

    // The free-spin countdown on a pill of its own (the menu shows and hides the pill).
    engine::Image* timer = ui::MakeImage("timer", f.content, kTimerSize, kTimerAt, kBarTrack, art::Ui().pill);
    timer->type = engine::Image::Type::Sliced;
    timer->sliceBorder = art::kPillBorder;
    timer->raycastTarget = false;
    ui::MakeText("label", &timer->transform(), "FREE SPIN IN", {300, 60}, {-95, 0}, 36, true, Color::White());
    c->m_timerText =
        ui::MakeText("time", &timer->transform(), "06:00:00", {200, 60}, {150, 0}, 40, true, kGold);
    timer->gameObject().SetActive(false);

    // The day's progress.
    c->m_progressText = ui::MakeText("count", f.content, "0/10", kCountSize, kCountAt, 48, true, kInkColor);
    engine::Image* track = ui::MakeImage("progress", f.content, kBarSize, {kBarLeft + kBarWidth / 2, kBarY},
                                         kBarTrack, art::Ui().pill);
    track->type = engine::Image::Type::Sliced;
    track->sliceBorder = art::kPillBorder;
    track->raycastTarget = false;
    engine::RectTransform* area = ui::FullNode("fill-area", &track->transform());
    // On a stretched node this leaves a border of 4 units on each side, so the track stays visible
    // around a full bar.
    area->sizeDelta = {-8, -8};
    engine::RectTransform* fill = ui::FullNode("fill", &area->transform());
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->sprite = art::Ui().pill;
    fillImage->type = engine::Image::Type::Sliced;
    fillImage->sliceBorder = art::kPillBorder;
    fillImage->color = kBarFill;
    fillImage->raycastTarget = false;
    c->glowProgress = ui::MakeImage("glow", &fill->transform(), {0, 0}, {0, 0}, kBarGlow, art::Ui().pill);
    // Anchored to the corners of the fill with no size of its own, the glow grows along with the
    // filled part.
    c->glowProgress->gameObject().GetComponent<engine::RectTransform>()->anchorMin = {0, 0};
    c->glowProgress->gameObject().GetComponent<engine::RectTransform>()->anchorMax = {1, 1};
    c->glowProgress->type = engine::Image::Type::Sliced;
    c->glowProgress->sliceBorder = art::kPillBorder;
    c->glowProgress->raycastTarget = false;
    c->spinProgress = track->gameObject().AddComponent<engine::Slider>();
    c->spinProgress->fillRect = fill;
    c->spinProgress->maxValue = static_cast<float>(LuckySpin::kMaxProgress);

    engine::Ref<PopupLuckySpin> self(c);
    // The glow is made before its chest so that it lies behind it. Each handler keeps its own copy
    // of the threshold, which is how SpinGiftOnClick knows the chest.
    for (std::size_t i = 0; i < LuckySpin::kChests.size(); ++i) {
        const int threshold = LuckySpin::kChests[i];
        const float x = ChestX(threshold);
        engine::Image* glow = ui::MakeImage("chest-glow-" + std::to_string(i + 1), f.content, kChestGlowSize,
                                            {x, kChestY}, kChestGlowTint, art::Rewards().rays);
        glow->raycastTarget = false;
        c->spinGiftGlow[i] = &glow->gameObject();
        engine::Image* chest = ui::MakeImage("chest-" + std::to_string(i + 1), f.content, kChestSize,
                                             {x, kChestY}, Color::White(), art.chestShut);
        auto* button = chest->gameObject().AddComponent<engine::Button>();
        c->spinGift[i] = button;
        ui::OnClick(button, [self, threshold] {
            if (self) self->SpinGiftOnClick(threshold);
        });
        ui::MakeText("mark-" + std::to_string(i + 1), f.content, std::to_string(threshold), {100, 50},
                     {x, kMarkY}, 40, true, kInkColor);
    }

    // The spin buttons: with a ticket, or for a video.
    c->m_buttonSpin = ui::MakeButton("spin", f.content, "SPIN", kSpinSize, kSpinAt, kGreenButton, 72);
    c->m_ticketsText = ui::MakeText("tickets", &c->m_buttonSpin->transform(), "x1", {120, 60}, {170, 0}, 44,
                                    true, Color::White(), kOutlineColor);
    c->m_buttonSpinAds =
        ui::MakeButton("spin-ads", f.content, "   SPIN", kSpinSize, kSpinAt, kOrangeButton, 72);
    ui::MakeText("video", &c->m_buttonSpinAds->transform(), "\u25B6", {80, 80}, {-130, 4}, 60, true);
    c->m_backButton = f.close;
    // Borrowed from the host to be locked while the wheel turns.
    c->m_userCoin = host.m_userCoinBtn;
    f.close->transform().SetAsLastSibling();

    ui::OnClick(c->m_buttonSpin, [self] {
        if (self) self->SpinOnclick();
    });
    ui::OnClick(c->m_buttonSpinAds, [self] {
        if (self) self->SpinAdsOnclick();
    });
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    host.Register(PopupType::LuckySpin, f.root);
    return c;
}

}  // namespace hexpop
