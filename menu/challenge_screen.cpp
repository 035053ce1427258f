/*
 * Builds and runs the challenge screen, from counting stars to paying out the chest. Build makes
 * the parts and wires the buttons; Start then sums the stars of the day's steps into totalStar and
 * launches one flying star for each that the stored count lacks. The star that brings the running
 * count to the cloud or chest limit sets off the matching change as it lands. Opening the chest
 * plays an animation whose completion pays the reward and, after a pause, returns to the main
 * scene. UpdateUI redraws the resting state from the stored count, so an interrupted sequence
 * needs no resuming.
 */
#include "menu/challenge_screen.h"

#include <algorithm>
#include <string>

#include "art/challenge_art.h"
#include "art/live_reward_art.h"
#include "art/map_art.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "menu/challenge_scene_data.h"
#include "menu/level_btn.h"
#include "menu/menu_scene_data.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace ChallengeSceneData;

std::string Count(int count, int of) { return std::to_string(count) + "/" + std::to_string(of); }

/// Canvas units of `t`'s centre (the screen's root spans the canvas, so these are its local units).
engine::Vec3 CanvasPoint(engine::Transform& t) {
    // The centre of the rectangle is used rather than the transform's position, so the result does
    // not depend on the part's pivot.
    if (auto* rt = t.gameObject().GetComponent<engine::RectTransform>()) {
        const engine::Vec2 c = rt->canvasRect().center();
        return {c.x, c.y, 0};
    }
    return t.position();
}
}  // namespace

void ChallengeMode::OnEnable() {
    UpdateUI();
    // The turn has no end, so rays_ guards against starting a second one on top of it. OnDisable
    // empties rays_, which lets the next activation start it again.
    if (m_chestReadySfx && !rays_)
        rays_ = engine::DORotate(m_chestReadySfx->transform(), -360, kRaysTurnSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Incremental);
}

void ChallengeMode::OnDisable() {
    // A flight cut short by leaving the screen has counted its stars already (StarFly stores
    // them first): the next visit shows where they were going.
    for (engine::TweenRef& t : tweens_) t.Kill();
    tweens_.clear();
    // A copy is normally destroyed when its shrink tween completes. Those tweens have just been
    // killed, so the copies still alive are removed here.
    for (engine::Ref<engine::GameObject>& star : flying_)
        if (star) engine::Destroy(star.get());
    flying_.clear();
    rays_.Kill();
    rays_ = {};
}

void ChallengeMode::Start() { Init(); }

// Works from the stored count, not from totalStar, and also undoes what the animations leave
// behind: MoveCloud pushes the clouds off to the side and OpenLock shrinks the lock to nothing.
void ChallengeMode::UpdateUI() {
    const int counted = MainModel::player.challengeTotalStars;
    const ChallengeDay::Stage stage = ChallengeDay::StageOf(counted);
    using enum ChallengeDay::Stage;
    ui::Show(m_iconCloud, stage == Cloud);
    ui::Show(m_iconCloudCount, stage == Cloud);
    // m_iconClouds and cloudHome_ are filled in step by BuildCloud, so the same index means the
    // same cloud in both.
    for (std::size_t i = 0; i < m_iconClouds.size() && i < cloudHome_.size(); ++i)
        if (stage == Cloud) m_iconClouds[i]->set_localPosition(cloudHome_[i]);
    // The lock's parent also holds the chest's star count, so switching the parent shows or hides
    // the two together.
    engine::GameObject* lockDisplay = nullptr;
    if (m_chestLock && m_chestLock->transform().parent())
        lockDisplay = &m_chestLock->transform().parent()->gameObject();
    ui::Show(lockDisplay, stage == Lock);
    if (m_chestLock) m_chestLock->transform().set_localScale({1, 1, 1});
    ui::Show(m_chestReadySfx, stage == Ready);
    ShowCounts(counted);
}

// Takes the number to show as an argument because StarFly stores the final total before the stars
// land; FlyStar passes the running count instead. Each text stops at its own limit: with limits of
// 15 and 30, a count of 18 reads 15/15 on the cloud and 18/30 on the chest.
void ChallengeMode::ShowCounts(int count) {
    const int cloud = std::min(count, ChallengeDay::kCloudStars);
    if (m_iconCloudTextStars) m_iconCloudTextStars->text = Count(cloud, ChallengeDay::kCloudStars);
    // The fill grows from its left edge, so setting the width is enough. The full width is 300 - 2
    // * 5 = 290 units, so 6 stars of 15 give 116.
    if (m_cloudFill)
        m_cloudFill->sizeDelta.x = (kCloudBarSize.x - 2 * kCloudBarInset) * static_cast<float>(cloud) /
                                   static_cast<float>(ChallengeDay::kCloudStars);
    if (m_chestTextStar)
        m_chestTextStar->text = Count(std::min(count, ChallengeDay::kChestStars), ChallengeDay::kChestStars);
}

void ChallengeMode::Init() {
    totalStar = 0;
    // The step after the highest stored one, held within the steps that exist: a stored 3 gives 4,
    // and a stored value equal to kSteps stays at kSteps.
    challengeTopLevel = std::clamp(MainModel::GetChallengeTopLevel() + 1, 1, ChallengeDay::kSteps);
    challengeLevels = ChallengeDay::EnsureSet();
    int next = -1;
    for (int i = 0; i < ChallengeDay::kSteps; ++i) {
        const int level = MainModel::GetChallengeMapLevel(i);
        const int stars = ChallengeDay::StarsOf({level});
        totalStar += stars;
        // Remembers the first step without stars, which need not be challengeTopLevel: with stars
        // on steps 1 and 3 only, the glow goes to step 2. If no step is left without stars, next
        // stays -1 and the glow is hidden.
        if (stars == 0 && next < 0) next = i;
        if (LevelBtn* step = levelBtn[static_cast<std::size_t>(i)])
            step->SetUpLevelBtn(i + 1, level, i + 1 == challengeTopLevel, false, stars,
                                i < challengeTopLevel - 1);
    }
    if (m_challengeStars) m_challengeStars->text = std::to_string(totalStar);
    ui::Show(m_nextStep, next >= 0);
    if (m_nextStep && next >= 0) {
        const engine::Vec2 at = kStepAt[static_cast<std::size_t>(next)];
        m_nextStep->transform().set_localPosition({at.x, at.y, 0});
    }
    // Started last, because StarFly compares totalStar with the stored count and needs the
    // finished sum.
    StartRoutine(StarFly());
}

engine::Routine ChallengeMode::StarFly() {
    // A damaged count (negative, or more than ten steps can hold) flies at most the day's stars.
    const int counted = std::clamp(MainModel::player.challengeTotalStars, 0, ChallengeDay::kSteps * 3);
    // With 12 stars counted and a total of 17, five stars fly and running goes from 13 to 17. A
    // negative difference flies nothing, but the stored count is still corrected below.
    const int diff = totalStar - counted;
    int running = counted;
    // Has to come before the store: it reads the stored count, so the screen starts from the old
    // numbers and the flying stars bring them up to date.
    UpdateUI();
    // Counted before anything flies: leaving the screen (or the game) mid-flight shows the stars
    // where they were going next time, and never flies them twice.
    if (diff != 0) MainModel::UpdateChallengeTotalStar(totalStar);
    co_await engine::WaitForSeconds(kFlightStartDelay);
    for (int i = 0; i < diff; ++i) {
        // running is the count as it will stand once this star has landed. The 0.6 s between
        // launches is longer than the 0.5 s shrink that ends a flight, so the counts are shown in
        // rising order.
        ++running;
        FlyStar(running);
        co_await engine::WaitForSeconds(kStarInterval);
    }
}

// Sends off one copy of the hidden template star, from the counter's icon to the cloud or the
// chest. The jump (0.3 s) and the shrink (0.5 s) start together, and the end of the shrink counts
// as the landing.
void ChallengeMode::FlyStar(int running) {
    if (!m_star) return;
    engine::Transform* root = &transform();
    engine::GameObject* star = engine::Instantiate(*m_star, root);
    star->SetActive(true);
    engine::Transform& t = star->transform();
    t.set_localPosition(m_starIcon ? CanvasPoint(*m_starIcon) : engine::Vec3{});
    t.set_localScale({1, 1, 1});
    SoundManager::PlaySound(GameConstant::AUDIO_GET_STAR);
    const ChallengeDay::Flight flight = ChallengeDay::FlightOf(running);
    // For any other flight the target is null: the star shrinks where it appeared, and its landing
    // is still counted.
    engine::Transform* target = flight == ChallengeDay::Flight::ToCloud   ? m_cloudTarget
                                : flight == ChallengeDay::Flight::ToChest ? m_chestTarget
                                                                          : nullptr;
    if (target)
        tweens_.push_back(engine::DOLocalJump(t, CanvasPoint(*target), kStarJumpHeight, 1, kStarJumpSeconds)
                              .SetEase(engine::Ease::InSine));
    // The callback runs later, when the screen or the copy may be gone, so it holds references it
    // can test instead of raw pointers.
    engine::Ref<ChallengeMode> self(this);
    engine::Ref<engine::GameObject> copy(star);
    // Drops the entries of stars that have already landed, so the list does not grow with each
    // flight.
    std::erase_if(flying_, [](const engine::Ref<engine::GameObject>& s) { return !s; });
    flying_.push_back(copy);
    tweens_.push_back(engine::DOScale(t, 0.f, kStarShrinkSeconds)
                          .SetEase(engine::Ease::InSine)
                          .OnComplete([self, copy, running] {
                              if (copy) engine::Destroy(copy.get());
                              if (!self) return;
                              // Equality makes each event fire for just the one star that reaches
                              // the limit. As running rises by one per star, no limit can be
                              // jumped over; if the count was already past it, UpdateUI has shown
                              // the later stage from the start.
                              if (running == ChallengeDay::kCloudStars) self->MoveCloud();
                              if (running == ChallengeDay::kChestStars) self->OpenLock();
                              self->ShowCounts(running);
                          }));
}

// Clears the sky when the cloud's last star lands: the clouds leave one by one to the right while
// the lock and the chest's count appear, as in UpdateUI's Lock stage.
void ChallengeMode::MoveCloud() {
    for (engine::Transform* cloud : m_iconClouds) {
        const float delay = engine::Random::Range(kCloudAwayDelayMin, kCloudAwayDelayMax);
        tweens_.push_back(engine::DOLocalMoveX(*cloud, kCloudAwayX, kCloudAwaySeconds)
                              .SetDelay(delay)
                              .SetEase(engine::Ease::InBack));
    }
    // The count is not among the moving clouds, so it would be left hanging in the sky if it were
    // not hidden at once.
    ui::Show(m_iconCloudCount, false);
    if (m_chestLock && m_chestLock->transform().parent()) {
        m_chestLock->transform().set_localScale({1, 1, 1});
        ui::Show(&m_chestLock->transform().parent()->gameObject(), true);
    }
    engine::Ref<ChallengeMode> self(this);
    // The group is hidden only once its clouds have left: the slowest takes 0.4 s of delay plus
    // 0.3 s of movement, within the 1 s wait. Hiding it with the count would cut the departure
    // off.
    tweens_.push_back(engine::DOTween::Sequence().AppendInterval(kCloudHideDelay).AppendCallback([self] {
        if (self) ui::Show(self->m_iconCloud, false);
    }));
}

// Shrinks the lock away, then swaps the lock and count for the rays. This ends in the same picture
// that UpdateUI draws for the Ready stage.
void ChallengeMode::OpenLock() {
    if (!m_chestLock) return;
    engine::Ref<ChallengeMode> self(this);
    tweens_.push_back(engine::DOScale(m_chestLock->transform(), 0.f, kLockOpenSeconds)
                          .SetDelay(kLockOpenDelay)
                          .SetEase(engine::Ease::InBack)
                          .OnComplete([self] {
                              if (!self || !self->m_chestLock) return;
                              if (engine::Transform* display = self->m_chestLock->transform().parent())
                                  ui::Show(&display->gameObject(), false);
                              ui::Show(self->m_chestReadySfx, true);
                          }));
}

void ChallengeMode::ChestOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Tests totalStar, which Init sets at once, so the chest responds to the stars earned even
    // while some are still in flight.
    if (!ChallengeDay::CanOpenChest(totalStar) || isClaimed) return;
    ui::Show(m_chestPopup, true);
    // Hidden while the popup is up; OnComplete shows it again when the chest has opened.
    if (m_btnBack) ui::Show(&m_btnBack->gameObject(), false);
    if (m_btnOpen) {
        m_btnOpen->interactable = true;
        ui::Show(&m_btnOpen->gameObject(), true);
    }
    if (m_chest) m_chest->SetAnimation(0, kChestIdle, true);
}

// Starts the opening and leaves the payment to OnComplete, which runs when the animation ends.
// isClaimed is set before the animation starts, so a second press during it cannot lead to a
// second payment.
void ChallengeMode::OpenChest() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (isClaimed || !ChallengeDay::CanOpenChest(totalStar) || !m_chest) return;
    isClaimed = true;
    if (m_btnOpen) {
        m_btnOpen->interactable = false;
        ui::Show(&m_btnOpen->gameObject(), false);  // the chest is opening: nothing left to press
    }
    engine::TrackEntryPtr open = m_chest->SetAnimation(0, kChestOpen, false);
    if (!open) return;
    engine::Ref<ChallengeMode> self(this);
    open->onComplete = [self](engine::TrackEntry& entry) {
        if (self) self->OnComplete(entry);
    };
    // The skeleton's stand-in draws nothing: the lid lifts with a shake half way through.
    engine::Ref<engine::Image> picture(m_chestPicture);
    // Runs beside the animation at 1.1 / 2 = 0.55 s. It is kept in tweens_ so that OnDisable can
    // stop it.
    tweens_.push_back(
        engine::DOTween::Sequence().AppendInterval(kChestOpenSeconds / 2).AppendCallback([picture] {
            if (!picture) return;
            picture->sprite = art::LiveRewards().chestOpen;
            engine::DOPunchScale(picture->transform(), {0.15f, 0.15f, 0}, 0.4f);
            SoundManager::PlaySound(GameConstant::AUDIO_REWARD_GET);
        }));
}

// Closes the popup and settles the reward. The reward is drawn once and that same value is logged,
// paid and used to choose the delay, so the three cannot disagree.
void ChallengeMode::OnComplete(engine::TrackEntry& entry) {
    if (entry.animationName != kChestOpen) return;
    totalStar = 0;
    if (m_btnBack) ui::Show(&m_btnBack->gameObject(), true);
    ui::Show(m_chestPopup, false);
    ui::Show(m_chestReadySfx, false);
    const ChallengeDay::ChestReward reward =
        ChallengeDay::DrawChestReward([](int min, int max) { return engine::Random::Range(min, max); });
    engine::Debug::Log("ChallengeMode: the chest pays " + std::to_string(reward.coins) + " coins" +
                       (reward.boosterAmount > 0 ? " and " + std::to_string(reward.boosterAmount) +
                                                       " of reward " + std::to_string(reward.boosterIndex)
                                                 : std::string()));
    ChallengeDay::PayChest(reward);
    MainController::UpdateChallengeAttemp(0, false);  // the menu hides the challenge button now
    // A boosterAmount of 0 means coins alone and a wait of 2.4 s; with a booster the screen stays
    // for 4.4 s.
    StartRoutine(DelayChangeScene(reward.boosterAmount > 0 ? kBackAfterBooster : kBackAfterCoins));
}

engine::Routine ChallengeMode::DelayChangeScene(float delay) {
    co_await engine::WaitForSeconds(delay);
    MainController::UpdateChallengeAttemp(0, true);
    MainController::BackToMainScene(true);
}

// --- building ---

namespace {
using engine::Color;

// Makes an image that ignores presses. Clouds, lock and rays overlap the chest button, so as
// raycast targets they could take the presses meant for it.
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 at,
                       const engine::SpritePtr& sprite, Color color = Color::White()) {
    engine::Image* image = ui::MakeImage(name, parent, size, at, color, sprite);
    image->raycastTarget = false;
    return image;
}

// Lengths come from kStepAt: each row is 400 - (-400) = 800 units long and the bend is 110 -
// (-130) = 240 high. The rows are drawn centred on x 0, so the steps must stay symmetric about it
// and keep the first row at indices 0 to 4.
void BuildTrail(engine::Transform* steps) {
    // A path through the steps: the two rows and the bend between them.
    for (float y : {kStepAt[0].y, kStepAt[5].y})
        Picture("trail", steps, {kStepAt[4].x - kStepAt[0].x, kTrailWidth}, {0, y}, nullptr, kTrailColor);
    Picture("trail-bend", steps, {kTrailWidth, kStepAt[0].y - kStepAt[5].y}, {kStepAt[4].x, 0}, nullptr,
            kTrailColor);
}

void BuildCounter(ChallengeMode& m, engine::Transform* root) {
    engine::Image* pill =
        Picture("stars", root, kStarCounterSize, kStarCounterAt, art::Ui().pill, Palette::kBarColor);
    engine::Transform* t = &pill->transform();
    // The icon is 96 - 8 = 88 units square and sits 6 units in from the pill's left edge, at x
    // -130 + 44 + 6 = -80. The text takes the remaining width, shifted right by half an icon.
    const float icon = kStarCounterSize.y - 8;
    engine::Image* star =
        Picture("icon", t, {icon, icon}, {-kStarCounterSize.x / 2 + icon / 2 + 6, 2}, art::Ui().starLit);
    // FlyStar launches its copies from this icon.
    m.m_starIcon = &star->transform();
    m.m_challengeStars = ui::MakeText("text", t, "0", {kStarCounterSize.x - icon - 10, kStarCounterSize.y},
                                      {icon / 2, 0}, 56, true);
}

void BuildChest(ChallengeMode& m, engine::Transform* root) {
    Picture("sky", root, kSkySize, kSkyAt, art::Challenge().sky);
    engine::Image* rays =
        Picture("chest-ready", root, kRaysSize, kChestAt, art::Challenge().rays, Palette::kGold);
    m.m_chestReadySfx = &rays->gameObject();
    // Made with MakeImage and not Picture, because the button on it has to receive presses. It
    // comes after the rays so that it is drawn over them.
    engine::Image* chest =
        ui::MakeImage("chest", root, kChestSize, kChestAt, Color::White(), art::LiveRewards().chestShut);
    m.m_btnChest = chest->gameObject().AddComponent<engine::Button>();
    m.m_chestTarget = &chest->transform();
    engine::Ref<ChallengeMode> self(&m);
    ui::OnClick(m.m_btnChest, [self] {
        if (self) self->ChestOnClick();
    });
    // Groups the lock and the count under one node. UpdateUI, MoveCloud and OpenLock reach this
    // node as the lock's parent, so the lock must stay its direct child.
    engine::RectTransform* display = ui::Node("lock-display", root, kChestSize, kChestAt);
    m.m_chestLock = &Picture("lock", &display->transform(), kLockSize, kLockAt, art::Ui().lock)->gameObject();
    engine::Image* pill = Picture("count", &display->transform(), kChestTextSize, kChestTextAt,
                                  art::Ui().pill, Palette::kBarColor);
    m.m_chestTextStar = ui::MakeText("text", &pill->transform(), "0/30", kChestTextSize, {0, 0}, 48, true);
}

void BuildCloud(ChallengeMode& m, engine::Transform* root, std::vector<engine::Vec3>& home) {
    engine::RectTransform* cloud = ui::Node("cloud", root, kSkySize, kCloudAt);
    m.m_iconCloud = &cloud->gameObject();
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        engine::Image* puff = Picture("cloud-" + std::to_string(i), &cloud->transform(), kClouds[i].size,
                                      kClouds[i].at, art::Challenge().cloud);
        m.m_iconClouds.push_back(&puff->transform());
        // Remembers where the cloud rests, so that UpdateUI can bring it back after MoveCloud.
        home.push_back(puff->transform().localPosition());
    }
    // The middle cloud is drawn last, over its neighbours, and carries the count.
    m.m_iconClouds.front()->SetAsLastSibling();
    m.m_cloudTarget = m.m_iconClouds.front();
    // Created after the middle cloud has been moved to the end, so the count lands above it in the
    // drawing order.
    engine::RectTransform* count = ui::Node("text-count", &cloud->transform(), kCloudTextSize, kCloudTextAt);
    m.m_iconCloudCount = &count->gameObject();
    m.m_iconCloudTextStars = ui::MakeText("text", &count->transform(), "0/15", kCloudTextSize, {0, 0},
                                          kCloudFontSize, true, kCloudTextColor);
    engine::Image* track =
        Picture("bar", &count->transform(), kCloudBarSize, kCloudBarAt, art::Ui().pill, kCloudBarTrack);
    const engine::Vec2 inner{kCloudBarSize.x - 2 * kCloudBarInset, kCloudBarSize.y - 2 * kCloudBarInset};
    engine::Image* fill = Picture("fill", &track->transform(), inner, {}, art::Ui().pill, kCloudBarFill);
    m.m_cloudFill = fill->gameObject().GetComponent<engine::RectTransform>();
    // The pivot is on the left edge and the bar starts with no width at x -145, half of the 290
    // inside the track. ShowCounts then only widens it, and it grows to the right.
    m.m_cloudFill->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, inner.y}, {-inner.x / 2, 0});
}

void BuildChestPopup(ChallengeMode& m, engine::Transform* root) {
    // Twice the canvas in each direction, so the dim still reaches the edges on screens of other
    // proportions. It does not go through Picture, which would turn off its raycast target.
    engine::Image* dim = ui::MakeImage(
        "chest-popup", root, {engine::kCanvasWidth * 2, engine::kCanvasHeight * 2}, {0, 0}, kDimColor);
    engine::Transform* t = &dim->transform();
    m.m_chestPopup = &dim->gameObject();
    ui::MakeText("title", t, "DAILY CHEST", kPopupTitleSize, kPopupTitleAt, 96, true, Palette::kGold,
                 Palette::kOutlineColor)
        ->outlineWidth = 6;
    Picture("rays", t, kPopupChestSize * 1.5f, kPopupChestAt, art::Challenge().rays, Palette::kGold);
    engine::Image* chest = Picture("chest", t, kPopupChestSize, kPopupChestAt, art::LiveRewards().chestShut);
    m.m_chestPicture = chest;
    // The skeleton supplies the timing and the completion event, while the picture on the same
    // object is what the player sees. OpenChest relies on the animation names registered here.
    m.m_chest = chest->gameObject().AddComponent<engine::SkeletonAnimation>();
    m.m_chest->skeletonName = "chest";
    m.m_chest->AddAnimation(ChallengeMode::kChestIdle, kChestIdleSeconds);
    m.m_chest->AddAnimation(ChallengeMode::kChestOpen, kChestOpenSeconds);
    m.m_btnOpen = ui::MakeButton("open", t, "OPEN", kOpenSize, kOpenAt, Palette::kGreenButton, 64);
    engine::Ref<ChallengeMode> self(&m);
    ui::OnClick(m.m_btnOpen, [self] {
        if (self) self->OpenChest();
    });
    m.m_chestPopup->SetActive(false);
}
}  // namespace

// Puts the component on content, which also becomes the parent of the flying copies. Under steps,
// the trail and the glow are made before the buttons so that they lie beneath them.
ChallengeMode* ChallengeMode::Build(engine::Transform* content, engine::Transform* steps,
                                    engine::Button* back) {
    auto* m = content->gameObject().AddComponent<ChallengeMode>();
    m->m_btnBack = back;
    BuildCounter(*m, content);
    BuildTrail(steps);
    m->m_nextStep = &Picture("next-step", steps, kNextStepGlowSize, {}, art::Map().glow, kNextStepGlowColor)
                         ->gameObject();
    m->m_nextStep->SetActive(false);
    // Button i sits at kStepAt[i], so levelBtn must not be longer than that table. Init fills in
    // the level and stars later.
    for (std::size_t i = 0; i < m->levelBtn.size(); ++i) {
        LevelBtn* step = MakeLevelBtn(steps, kStepSize, kStepAt[i]);
        if (step->Lock) step->Lock->SetActive(false);  // every step can be played, in any order
        m->levelBtn[i] = step;
    }
    BuildChest(*m, content);
    BuildCloud(*m, content, m->cloudHome_);
    ui::MakeText("hint-text", content, "15 stars clear the clouds, 30 open the chest", kHintSize, kHintAt,
                 kHintFontSize, true, Color::White(), Palette::kOutlineColor);
    engine::Image* star = Picture("flying-star", content, kFlyingStarSize, {0, 0}, art::Ui().starLit);
    // Serves only as the template for FlyStar and stays inactive, which is why each copy has to be
    // activated.
    m->m_star = &star->gameObject();
    m->m_star->SetActive(false);
    // A canvas of its own just above the menu's: its dim covers the top bar too, as the popups'
    // dims on the popup canvas do (the top bar is built after this content, over it).
    BuildChestPopup(*m,
                    &ui::MakeCanvas("chest-popup-canvas", MenuSceneData::kMenuCanvasOrder + 1)->transform());
    return m;
}

}  // namespace hexpop
