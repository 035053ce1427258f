/*
 * Shows the daily reward calendar and pays a day in one of three ways: plainly, doubled for a
 * video, or the next day early for a video. OnEnable loads the saved state, and LayOut turns it
 * into tile marks and a choice of buttons. The three ways meet in Claim, which writes the day,
 * pays it, saves and closes the popup. HasReward decides which buttons show and is tested again at
 * each claim tap and when a video's reward arrives. Days count from 0 in the code and from 1 on
 * screen.
 */
#include "popups/popup_daily_reward.h"

#include <string>

#include "art/live_reward_art.h"
#include "art/reward_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/clock.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/settings_store.h"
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

constexpr Vec2 kPanelSize{960, 1400};
// Days 1-6 in two rows of three, day 7 across the panel below them.
constexpr Vec2 kTileSize{270, 300}, kWideTileSize{850, 250};
// Tiles are 270 wide, so a step of 290 leaves gaps of 20. The first row spans y 195 to 495, the
// second -125 to 175 and the wide tile -400 to -150, which leaves 20 and 25 between the rows.
constexpr float kTileGap = 290, kRow1 = 345, kRow2 = 25, kRow3 = -275;
constexpr Vec2 kDayLabelSize{250, 60};
constexpr Vec2 kIconSize{150, 150}, kBoosterSize{110, 110};
constexpr Vec2 kTickSize{72, 72};
constexpr Vec2 kButtonSize{380, 130}, kNextDaySize{640, 130};
constexpr float kButtonsY = -535;
constexpr Color kTileColor = Color::Bytes(235, 225, 250, 255);
constexpr Color kTodayColor = Color::Bytes(255, 236, 170, 255);
constexpr Color kVeilColor = Color::Bytes(235, 225, 250, 150);
constexpr Vec2 kMarkSize{72, 72};
constexpr Color kGlowTint = Color::Bytes(255, 190, 60, 170);

// The last day is tested first, since the column formula would put it at the left of the second
// row. Day index 4 gives 4 % 3 - 1 = 0, the middle column, at y = 25.
Vec2 TileAt(int day) {
    if (day == DailyReward::kDays - 1) return {0, kRow3};
    return {static_cast<float>(day % 3 - 1) * kTileGap, day < 3 ? kRow1 : kRow2};
}

// A reward index without a table row still yields an image, just without a sprite, so callers need
// no check.
engine::Image* Picture(const std::string& name, engine::Transform* parent, int rewardIndex, Vec2 size,
                       Vec2 at) {
    const RewardRow* row = RewardFor(rewardIndex);
    engine::Image* image =
        ui::MakeImage(name, parent, size, at, Color::White(), row ? RewardPicture(*row) : nullptr);
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

/// A day tile: "day", "reward" (with "glow", the pictures and the caption), "claimed" and
/// "hide-reward", as the layout expects them.
engine::GameObject* BuildTile(engine::Transform* parent, int day) {
    const bool wide = day == DailyReward::kDays - 1;
    const Vec2 size = wide ? kWideTileSize : kTileSize;
    engine::Image* tile =
        ui::MakePanel("day-" + std::to_string(day + 1), parent, size, TileAt(day), kTileColor);
    engine::Transform* t = &tile->transform();
    engine::Transform* reward = &ui::Node("reward", t, size)->transform();
    engine::Image* glow = ui::MakeImage("glow", reward, {size.y * 1.1f, size.y * 1.1f},
                                        {wide ? -250.f : 0, -10}, kGlowTint, art::Rewards().rays);
    glow->raycastTarget = false;
    // Ratio 1 means the tiles show the plain amounts, also when the player goes on to claim
    // double.
    const std::vector<DailyReward::Payout> pays = DailyReward::RewardsOf(day, 1);
    if (wide) {
        // The coin heap on the left, the four boosters beside it.
        Picture("icon-0", reward, pays[0].rewardIndex, {170, 170}, {-250, 0});
        // The boosters start at x = -80 and step by 115: -80, 35, 150 and 265 for four of them.
        for (std::size_t i = 1; i < pays.size(); ++i)
            Picture("icon-" + std::to_string(i), reward, pays[i].rewardIndex, kBoosterSize,
                    {-80 + static_cast<float>(i - 1) * 115, 15});
        // Only the coin amount comes from the list. "+1 EACH" is fixed text, so it holds only
        // while each booster of that day pays a single charge.
        ui::MakeText("amount", reward, "+" + ui::CoinToString(pays[0].amount) + "  +1 EACH", {560, 60},
                     {90, -80}, 44, true, kInkColor);
    } else {
        // The first payout is read unchecked, so each day needs at least one, and it is captioned
        // as the coins. A second payout moves the heap 35 to the left to make room; a third would
        // not be drawn on these tiles.
        Picture("icon-0", reward, pays[0].rewardIndex, kIconSize, {pays.size() > 1 ? -35.f : 0, -5});
        if (pays.size() > 1) Picture("icon-1", reward, pays[1].rewardIndex, kBoosterSize, {60, -25});
        std::string caption = "+" + ui::CoinToString(pays[0].amount);
        if (pays.size() > 1) caption += " +1";
        ui::MakeText("amount", reward, caption, {250, 56}, {0, -110}, 44, true, kInkColor);
    }
    ui::MakeText("day", t, "DAY " + std::to_string(day + 1), kDayLabelSize,
                 {wide ? -300.f : 0, size.y / 2 - 38}, 42, true, Color::White(), kOutlineColor);
    // A day not yet reached: its reward shows through a veil, marked with a question card.
    const Vec2 veilSize{size.x - 16, size.y - 76};
    // The veil leaves the day label readable: on a tile 300 high it is 224 high around y = -30, so
    // its top edge is at 82, exactly where the label (60 high around 112) begins.
    engine::Image* cover = ui::MakePanel("hide-reward", t, veilSize, {0, -30}, kVeilColor);
    cover->raycastTarget = false;
    engine::Image* mark =
        ui::MakeImage("mark", &cover->transform(), kMarkSize, {veilSize.x / 2 - 46, veilSize.y / 2 - 40},
                      Color::White(), art::LiveRewards().cover);
    mark->raycastTarget = false;
    // Glow, veil and tick are all built visible; LayOut picks the ones that apply to the day.
    engine::Image* tick = ui::MakeImage("claimed", t, kTickSize, {size.x / 2 - 44, size.y / 2 - 110},
                                        Color::White(), art::LiveRewards().tick);
    tick->raycastTarget = false;
    return &tile->gameObject();
}

// The path must match the names given in BuildTile. A missing tile or child is skipped without
// notice, so a renamed node would simply stop changing.
void ShowChild(engine::GameObject* tile, const char* path, bool shown) {
    if (!tile) return;
    if (engine::GameObject* child = tile->FindChild(path)) child->SetActive(shown);
}
}  // namespace

void PopupDailyReward::OnEnable() {
    engine::Ref<PopupDailyReward> self(this);
    // The doubled claim arrives through this event and not straight from the video callback, so it
    // is heard only while the popup is enabled.
    claimX2_ = MainController::dailyRewardClaimX2Event.Subscribe([self] {
        if (self) self->OnClaimX2();
    });
    Load();
}

void PopupDailyReward::OnDisable() { claimX2_.Reset(); }

void PopupDailyReward::Load() {
    // The count has to be in place before LayOut runs, because the tiles are worked out from it.
    const DailyReward::Calendar c = DailyReward::Load();
    m_count = c.count;
    m_time = DailyReward::Reanchored();
    LayOut();
}

void PopupDailyReward::LayOut() {
    // Read once and used for tiles and buttons alike, so the two cannot disagree within one pass.
    const bool waiting = HasReward();
    const DailyReward::Layout l = DailyReward::LayOut(m_count, waiting);
    // The shown day lives in memory: only a claim writes it back.
    m_count = l.today;
    // The glow flag also picks the tile's colour, so the highlighted day has both the rays and the
    // warmer panel.
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        ShowChild(m_days[i], "reward/glow", l.glow[i]);
        ShowChild(m_days[i], "claimed", l.claimed[i]);
        ShowChild(m_days[i], "hide-reward", l.covered[i]);
        if (m_days[i])
            if (auto* panel = m_days[i]->GetComponent<engine::Image>())
                panel->color = l.glow[i] ? kTodayColor : kTileColor;
    }
    // The buttons come in two sets: the two claims while a reward waits, otherwise close and next
    // day. A waiting reward therefore leaves no close button on the panel.
    ui::Show(m_btnClose ? &m_btnClose->gameObject() : nullptr, !waiting);
    ui::Show(m_btnClaim ? &m_btnClaim->gameObject() : nullptr, waiting);
    ui::Show(m_btnClaimX2 ? &m_btnClaimX2->gameObject() : nullptr, waiting);
    ui::Show(m_btnClaimNextDay ? &m_btnClaimNextDay->gameObject() : nullptr, !waiting);
}

// Pays the day held in m_count, so Claim sets that first. Each payout gets its own reward popup
// call, and tracking receives the day as the player sees it: index 0 is reported as 1.
void PopupDailyReward::ClaimReward(int ratio) {
    for (const DailyReward::Payout& p : DailyReward::RewardsOf(m_count, ratio))
        MainController::ShowRewardPopup(p.rewardIndex, p.amount);
    TrackingManager::DailyRewardClaim(m_count + 1);
}

// The shared end of all three claims. `stamp` tells whether the claim time moves to now; without
// it the earlier time stays, both in the store and in m_time.
void PopupDailyReward::Claim(int day, int ratio, bool stamp) {
    m_count = day;
    // Read once, so the written time and the one kept in memory are the same.
    const double now = GameClock::Now();
    // The claim is written first and committed by the reward's own save: one transaction, so a
    // kill can neither pay a day twice nor mark it claimed unpaid.
    DailyReward::WriteClaim(day, stamp ? &now : nullptr);
    if (stamp) m_time = now;
    ClaimReward(ratio);
    engine::PlayerPrefs::Save();
    // Must follow ClaimReward: LayOut may replace m_count, and the payout and its tracking still
    // need the claimed day.
    LayOut();
    MainController::ClosePopup(PopupType::DailyReward, false);
}

void PopupDailyReward::ClaimOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Catches a tap that arrives when the day has already been claimed, such as the second of a
    // quick double tap.
    if (!HasReward()) return;
    Claim(m_count, 1, true);
}

// Pays nothing itself. The video's reward only raises the event that OnClaimX2 answers, and
// m_playVideo, when set, takes the place of the ad service.
void PopupDailyReward::ClaimX2Onclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (!HasReward()) return;
    (m_playVideo ? m_playVideo : AdsManager::ShowVideoReward)([] { MainController::DailyRewardClaimX2(); });
}

void PopupDailyReward::OnClaimX2() {
    // A second grant of the same video, or one arriving after the day was claimed, pays nothing.
    if (!HasReward()) return;
    Claim(m_count, 2, true);
    // Reached only after a real claim, so a repeated grant isn't counted. The claim itself has
    // already been tracked by ClaimReward.
    TrackingManager::WatchAdsDailyRewardClaimX2();
}

void PopupDailyReward::ClaimNextDayOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (HasReward()) return;  // today's day comes first
    engine::Ref<PopupDailyReward> self(this);
    (m_playVideo ? m_playVideo : AdsManager::ShowVideoReward)([self] {
        // The conditions are tested again because time passes during the video: the popup may have
        // closed, or a reward may have become due, and that one has to be claimed first.
        if (!self || !self->isActiveAndEnabled() || self->HasReward()) return;
        // The claim time stays: the next plain claim still waits for a new calendar day.
        self->Claim(DailyReward::NextDay(self->m_count), 1, false);
    });
}

void PopupDailyReward::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::DailyReward, false);
}

PopupDailyReward* PopupDailyReward::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-daily-reward", &host.transform(), kPanelSize, "DAILY REWARD");
    auto* c = f.root->AddComponent<PopupDailyReward>();
    for (int day = 0; day < DailyReward::kDays; ++day)
        c->m_days[static_cast<std::size_t>(day)] = BuildTile(f.content, day);
    c->m_btnClaim =
        ui::MakeButton("claim", f.content, "CLAIM", kButtonSize, {-205, kButtonsY}, kGreenButton, 60);
    c->m_btnClaimX2 = ui::MakeButton("claim-x2", f.content, "   CLAIM x2", kButtonSize, {205, kButtonsY},
                                     kOrangeButton, 50);
    // The play mark says a video comes first.
    ui::MakeText("video", &c->m_btnClaimX2->transform(), "\u25B6", {70, 70}, {-150, 4}, 48, true);
    // Shares its row with the two claim buttons and would overlap them, which works because LayOut
    // never shows both sets together.
    c->m_btnClaimNextDay = ui::MakeButton("claim-next-day", f.content, "    TOMORROW'S NOW", kNextDaySize,
                                          {0, kButtonsY}, kBlueButton, 46);
    ui::MakeText("video", &c->m_btnClaimNextDay->transform(), "\u25B6", {70, 70}, {-262, 4}, 44, true);
    c->m_btnClose = f.close;
    // Moved to the end of its siblings so that it is drawn above them and takes the tap where they
    // overlap.
    f.close->transform().SetAsLastSibling();

    engine::Ref<PopupDailyReward> self(c);
    // Ties a button to a member function through a Ref that is tested at each click, so the
    // handlers don't depend on the popup still being there.
    auto bind = [self](engine::Button* button, void (PopupDailyReward::*handler)()) {
        ui::OnClick(button, [self, handler] {
            if (self) ((*self).*handler)();
        });
    };
    bind(c->m_btnClaim, &PopupDailyReward::ClaimOnclick);
    bind(c->m_btnClaimX2, &PopupDailyReward::ClaimX2Onclick);
    bind(c->m_btnClaimNextDay, &PopupDailyReward::ClaimNextDayOnClick);
    bind(c->m_btnClose, &PopupDailyReward::CloseOnclick);
    host.Register(PopupType::DailyReward, f.root);
    return c;
}

}  // namespace hexpop
