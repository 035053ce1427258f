/*
 * Shows the daily quest's goal and steps and pays out a finished step. InitQuest copies the stored
 * progress and draws everything from it; when the goal is reached it reports this to
 * MainController, and the completion event leads to CompleteQuest, which turns the OK button into
 * Claim. ClaimOnclick saves the payment first and then starts the Claim routine, which merely
 * animates and at its end announces the new state through MainController::UpdateQuest. If the
 * popup closes before that, refreshOwed_ makes OnDisable send the announcement instead.
 */
#include "popups/popup_quest.h"

#include <algorithm>
#include <cctype>

#include "art/ball_kinds.h"
#include "art/ball_sprites.h"
#include "art/quest_art.h"
#include "board/assets_controller.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "popups/popup_quest_items.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kPanelSize{900, 1270};
constexpr Vec2 kViewAt{0, 320}, kViewSize{820, 230};
constexpr Vec2 kObjectiveIconAt{-300, 0}, kObjectiveIconSize{170, 170};
constexpr Vec2 kScrollAt{-300, 0}, kScrollSize{230, 184};
constexpr Vec2 kIntroIconAt{-230, -55}, kIntroIconSize{96, 96};
// The rows are 200 apart and 180 high, so 20 units stay free between them; the last one ends at
// -385, above the claim button's top at -415.
constexpr std::array<float, DailyQuest::kSteps> kStepY{105, -95, -295};
constexpr Vec2 kStepSize{820, 180};
constexpr Vec2 kClaimAt{0, -480}, kClaimSize{420, 130};
constexpr Color kViewColor = Color::Bytes(255, 243, 214, 255);
constexpr Color kSpecialViewColor = Color::Bytes(232, 226, 255, 255);
constexpr float kClaimPop = 0.3f, kClaimShrink = 0.1f;
// A claim: the reward popup shows the rewards, then the step's marks change.
constexpr float kRewardsShowing = 4.8f, kMarksChanging = 1.2f;

// Names when the asset catalogue is not loaded (it names the same bubbles in capitals).
constexpr std::array<const char*, 6> kColourNames{"BLUE", "CYAN", "PINK", "RED", "ORANGE", "GREEN"};

// Turns a catalogue name into display form: "SKY_BLUE" becomes "Sky Blue". The first letter and
// those after a space are raised, the others lowered. The cast to unsigned char is needed because
// toupper and tolower are undefined for negative values.
std::string TitleCase(std::string name) {
    bool start = true;
    for (char& ch : name) {
        if (ch == '_') ch = ' ';
        ch = start ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch)))
                   : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        start = ch == ' ';
    }
    return name;
}

// Types 0 to 5 are bubble colours and two more count booster shots; any other type gives null,
// which callers must handle.
const BallDetail* CatalogueEntry(int type) {
    const AssetsController& assets = ConfigLoader::assets();
    if (type >= 0 && type < 6) return assets.GetBallSprite(type);
    if (type == kQuestBombShots) return assets.GetSpecialBallSprite(Booster::Bomb);
    if (type == kQuestBeamShots) return assets.GetSpecialBallSprite(Booster::Beam);
    return nullptr;
}

// The catalogue's sprite wins; the built-in art steps in when the entry or its sprite is absent.
// An unknown type ends with null.
engine::SpritePtr ObjectiveSprite(int type) {
    if (const BallDetail* d = CatalogueEntry(type); d && d->sprite) return d->sprite;
    const art::BallSprites& balls = art::Balls();
    if (type >= 0 && type < static_cast<int>(balls.plain.size()))
        return balls.plain[static_cast<std::size_t>(type)];
    if (type == kQuestBombShots) return balls.boosterIcon.at(art::kBoosterNames[0]);
    if (type == kQuestBeamShots) return balls.boosterIcon.at(art::kBoosterNames[3]);
    return nullptr;
}

// InitQuest finds the children by the names "icon" and "goal", and skips a child it cannot find,
// so a renamed one would silently keep its placeholder.
engine::GameObject* ObjectiveGroup(const std::string& name, engine::Transform* parent, Color color) {
    engine::Image* view = ui::MakePanel(name, parent, kViewSize, {}, color);
    view->raycastTarget = false;
    engine::Image* icon =
        ui::MakeImage("icon", &view->transform(), kObjectiveIconSize, kObjectiveIconAt, Color::White());
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    ui::MakeText("goal-label", &view->transform(), "GOAL", {200, 60}, {-20, -55}, 40, true, kInkColor);
    ui::MakeText("goal", &view->transform(), "0", {260, 96}, {200, -55}, 64, true, kGold, kOutlineColor);
    return &view->gameObject();
}
}  // namespace

// Falls back from the catalogue to the names in this file: type 3 without an entry gives "RED" and
// so "Red". An unknown type is still given a usable word.
std::string PopupQuest::ObjectiveName(int type) {
    if (const BallDetail* d = CatalogueEntry(type); d && !d->name.empty()) return TitleCase(d->name);
    if (type >= 0 && type < 6) return TitleCase(kColourNames[static_cast<std::size_t>(type)]);
    if (type == kQuestBombShots) return "Bomb";
    if (type == kQuestBeamShots) return "Beam";
    return "Bubble";
}

std::string PopupQuest::IntroductionText(int type) {
    const std::string name = ObjectiveName(type);
    return DailyQuest::CountsShots(type)
               ? "Use " + name + " from any levels you clear and get a reward!"
               : "Pop all " + name + " Bubbles from any levels you clear and get a reward!";
}

// The subscriptions come before InitQuest because that call may itself report a completed step,
// and the event has to find CompleteQuest listening.
void PopupQuest::OnEnable() {
    isComplete = false;
    refreshOwed_ = false;
    engine::Ref<PopupQuest> self(this);
    hub_ += MainController::updateQuestEvent.Subscribe([self] {
        if (self) self->InitQuest();
    });
    hub_ += MainController::completeQuestEvent.Subscribe([self](int type, int oldProgress, int count) {
        if (self) self->CompleteQuest(type, oldProgress, count);
    });
    InitQuest();
}

void PopupQuest::OnDisable() {
    // Dropped before the UpdateQuest call below, so the closing popup does not react to its own
    // announcement.
    hub_.Clear();
    // Without this the next opening could still count as Claiming() and refuse clicks.
    claim_ = {};
    if (m_btnClaim) {
        engine::DOKill(m_btnClaim->transform());
        m_btnClaim->transform().set_localScale({1, 1, 1});
    }
    // Closed before its claim had finished: the step is saved, the menu's button has yet to hear.
    if (refreshOwed_) {
        refreshOwed_ = false;
        MainController::UpdateQuest();
    }
}

// While a reward waits, the close button is hidden and the main button reads Claim; otherwise that
// button simply closes the popup.
void PopupQuest::ShowClaimState() {
    if (m_btnClose) ui::Show(&m_btnClose->gameObject(), !isComplete);
    if (m_btnClaimText) m_btnClaimText->text = isComplete ? "Claim" : "OK";
    if (!m_btnClaim) return;
    m_btnClaim->interactable = true;
    // Stops an earlier pop or shrink, which would otherwise go on changing the scale set below.
    engine::DOKill(m_btnClaim->transform());
    if (isComplete) {
        m_btnClaim->transform().set_localScale({0, 0, 1});
        // The pop waits 0.3 s and takes 0.3 s, so the button has its full size 0.6 s after the
        // step is found complete.
        engine::DOScale(m_btnClaim->transform(), 1.f, kClaimPop)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(kClaimPop);
    } else {
        m_btnClaim->transform().set_localScale({1, 1, 1});
    }
}

// Can run again at any time, as it rebuilds the view from the stored progress. The goals and
// rewards are filled in before the rows are laid out from them.
void PopupQuest::InitQuest() {
    const PlayerProgress& p = MainModel::player;
    m_currentQuestType = p.playerQuestType;
    m_questProgress = p.playerQuestProgress;
    m_questProgressCount = p.playerQuestObjectiveProgress;
    ShowClaimState();
    // Progress counts claimed steps, so with three steps a value of 3 means that all are done. The
    // return also keeps 3 from being used as an index into the goals below.
    if (m_questProgress > DailyQuest::kSteps - 1) {
        // All claimed: every step shows done.
        for (PopupQuestItems* item : m_questItems)
            if (item)
                item->Layout(PopupQuestItems::Mark::Claimed,
                             objectiveGoals[static_cast<std::size_t>(item->m_questType)],
                             objectiveGoals[static_cast<std::size_t>(item->m_questType)],
                             rewards[static_cast<std::size_t>(item->m_questType)]);
        return;
    }

    objectiveSprite = ObjectiveSprite(m_currentQuestType);
    objectiveName = ObjectiveName(m_currentQuestType);
    const bool special = DailyQuest::CountsShots(m_currentQuestType);
    for (int s = 0; s < DailyQuest::kSteps; ++s) {
        objectiveGoals[static_cast<std::size_t>(s)] = DailyQuest::Goal(m_currentQuestType, s);
        rewards[static_cast<std::size_t>(s)] = DailyQuest::Rewards(s);
    }
    const int goal = objectiveGoals[static_cast<std::size_t>(m_questProgress)];
    ui::Show(m_normalObjective, !special);
    ui::Show(m_specialObjective, special);
    if (engine::GameObject* group = special ? m_specialObjective : m_normalObjective) {
        if (engine::GameObject* icon = group->FindChild("icon"))
            icon->GetComponent<engine::Image>()->sprite = objectiveSprite;
        if (engine::GameObject* text = group->FindChild("goal"))
            text->GetComponent<engine::Text>()->text = std::to_string(goal);
    }
    if (m_questObjectiveText) m_questObjectiveText->text = "Lucky " + objectiveName;

    // The introduction and the goal panel occupy the same place, so showing one hides the other.
    if (p.questStartUp) {
        ui::Show(m_questObjectiveGO, false);
        ui::Show(m_questRewardGO, true);
        if (m_questRewardText) m_questRewardText->text = IntroductionText(m_currentQuestType);
        if (engine::GameObject* icon = m_questRewardGO ? m_questRewardGO->FindChild("icon") : nullptr)
            icon->GetComponent<engine::Image>()->sprite = objectiveSprite;
        MainModel::ResetDailyQuestPopup(false);
    } else {
        ui::Show(m_questObjectiveGO, true);
        ui::Show(m_questRewardGO, false);
    }

    for (PopupQuestItems* item : m_questItems) {
        if (!item) continue;
        // Despite its name, m_questType is used here as the row's step index, not as the kind of
        // bubble.
        const int s = item->m_questType;
        const int g = objectiveGoals[static_cast<std::size_t>(s)];
        // Steps before the current one show a full bar, later ones an empty bar. The current count
        // is clamped: 60 bubbles for a goal of 50 show as 50 of 50.
        if (s < m_questProgress)
            item->Layout(PopupQuestItems::Mark::Claimed, g, g, rewards[static_cast<std::size_t>(s)]);
        else if (s == m_questProgress)
            item->Layout(PopupQuestItems::Mark::Current, std::clamp(m_questProgressCount, 0, g), g,
                         rewards[static_cast<std::size_t>(s)]);
        else
            item->Layout(PopupQuestItems::Mark::Locked, 0, g, rewards[static_cast<std::size_t>(s)]);
    }

    // Compares the unclamped count, so a goal that was overshot is complete too. The isComplete
    // test avoids reporting the same step again on a redraw.
    if (m_questProgressCount >= goal && !isComplete)
        MainController::CompleteQuest(m_currentQuestType, m_questProgress, m_questProgressCount);
}

// The arguments are not needed, since InitQuest reads the same values from the player's progress.
// During a claim the event is ignored, so the button stays out of the animation.
void PopupQuest::CompleteQuest(int, int, int) {
    if (isComplete || Claiming()) return;
    isComplete = true;
    ShowClaimState();
}

// One button with two uses: it closes the popup when nothing is ready and claims otherwise. Clicks
// during a running claim end after the sound, so a step is not claimed twice.
void PopupQuest::ClaimOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (Claiming()) return;
    if (!isComplete) {
        MainController::ClosePopup(PopupType::Quest, false);
        return;
    }
    isComplete = false;
    // Paid and the next step saved in one go, before anything animates.
    const int step = DailyQuest::Claim();
    // A negative result means that no step was claimed, so the view is drawn again and no
    // animation starts.
    if (step < 0) {
        InitQuest();
        return;
    }
    // Set before the routine starts, so closing at any point of the animation still leads to the
    // update.
    refreshOwed_ = true;
    claim_ = StartRoutine(Claim(step));
}

// Lasts 4.8 + 1.2 = 6 s in all. Nothing is paid here, so cutting it short costs the player no
// reward. The close button stays hidden meanwhile, because ShowClaimState is not called when the
// claim begins.
engine::Routine PopupQuest::Claim(int step) {
    if (m_btnClaim) {
        m_btnClaim->interactable = false;
        engine::DOScale(m_btnClaim->transform(), 0.f, kClaimShrink).SetEase(engine::Ease::OutBack);
    }
    co_await engine::WaitForSeconds(kRewardsShowing);
    if (PopupQuestItems* item = m_questItems[static_cast<std::size_t>(step)]) item->PopClaimed();
    // The last step has no successor to unlock, and this test keeps the index within the array.
    if (step + 1 < DailyQuest::kSteps)
        if (PopupQuestItems* next = m_questItems[static_cast<std::size_t>(step + 1)]) next->Unlock();
    co_await engine::WaitForSeconds(kMarksChanging);
    refreshOwed_ = false;
    // Cleared ahead of the update: if the next step is already complete, CompleteQuest would turn
    // its event away while Claiming() still holds.
    claim_ = {};
    MainController::UpdateQuest();
    if (m_btnClaim) engine::DOScale(m_btnClaim->transform(), 1.f, kClaimShrink);
    // Passes the stored progress, which the claim has already moved on, and not the index of the
    // step just claimed.
    TrackingManager::QuestClaim(MainModel::player.playerQuestProgress);
}

void PopupQuest::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::Quest, false);
}

// --- layout ---

PopupQuest* PopupQuest::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-quest", &host.transform(), kPanelSize, "DAILY QUEST");
    auto* c = f.root->AddComponent<PopupQuest>();
    c->m_btnClose = f.close;

    engine::RectTransform* objective = ui::Node("objective", f.content, kViewSize, kViewAt);
    c->m_questObjectiveGO = &objective->gameObject();
    c->m_normalObjective = ObjectiveGroup("normal", &objective->transform(), kViewColor);
    c->m_specialObjective = ObjectiveGroup("special", &objective->transform(), kSpecialViewColor);
    c->m_questObjectiveText =
        ui::MakeText("title", &objective->transform(), "Lucky", {560, 90}, {100, 45}, 64, true, kInkColor);

    engine::Image* intro = ui::MakePanel("introduction", f.content, kViewSize, kViewAt, kViewColor);
    intro->raycastTarget = false;
    ui::MakeImage("scroll", &intro->transform(), kScrollSize, kScrollAt, Color::White(), art::Quest().scroll)
        ->raycastTarget = false;
    engine::Image* introIcon =
        ui::MakeImage("icon", &intro->transform(), kIntroIconSize, kIntroIconAt, Color::White());
    introIcon->raycastTarget = false;
    introIcon->preserveAspect = true;
    c->m_questRewardGO = &intro->gameObject();
    c->m_questRewardText =
        ui::MakeText("text", &intro->transform(), "", {560, 210}, {100, 0}, 42, true, kInkColor);
    c->m_questRewardText->wrap = true;
    c->m_questRewardGO->SetActive(false);

    // The step index passed in ties each row to its goal and reward in InitQuest.
    for (int s = 0; s < DailyQuest::kSteps; ++s)
        c->m_questItems[static_cast<std::size_t>(s)] =
            PopupQuestItems::Build(f.content, s, kStepSize, {0, kStepY[static_cast<std::size_t>(s)]});

    c->m_btnClaim = ui::MakeButton("claim", f.content, "OK", kClaimSize, kClaimAt, kGreenButton, 64);
    c->m_btnClaimText = ui::ButtonLabel(c->m_btnClaim);
    // Moved to the end so that the panels and rows built above do not cover it.
    f.close->transform().SetAsLastSibling();

    engine::Ref<PopupQuest> self(c);
    ui::OnClick(c->m_btnClaim, [self] {
        if (self) self->ClaimOnclick();
    });
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    host.Register(PopupType::Quest, f.root);
    return c;
}

}  // namespace hexpop
