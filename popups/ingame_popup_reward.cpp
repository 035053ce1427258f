/*
 * Pays each reward the moment its request arrives and plays the pictures afterwards, one at a
 * time. The subscription made in OnEnable leads to DisplayGiftPopup, which pays, queues the reward
 * and starts ShowPending unless a pass is already running. That pass takes entries from the front,
 * awaits ShowCoins or ShowBooster for each, and asks for the popup to close once the queue is
 * empty. The model is therefore ahead of the screen, and both show routines subtract what still
 * waits in m_dictCurentRewards to find the figure to display.
 */
#include "popups/ingame_popup_reward.h"

#include <algorithm>
#include <string>

#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "popups/reward_display.h"
#include "services/sound_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;

// A card in the middle of the screen; the HUD stays in view around it.
constexpr Vec2 kCardSize{760, 720};
constexpr Vec2 kDisplaySize{700, 480}, kDisplayAt{0, 0};
constexpr Vec2 kCoinIconSize{300, 300}, kBoosterIconSize{240, 240};
constexpr Vec2 kLabelAt{0, -200}, kLabelSize{700, 110};
constexpr Vec2 kScatterAt{0, 20}, kScatterSize{560, 220};
constexpr float kFlyingCoinScale = 0.55f;

constexpr float kPopIn = 0.25f, kBeforeCoins = 0.3f, kAfterLastCoin = 2.f;
// The hold counts from take-off, not from landing: 1.0 s against a flight of 0.8 s leaves 0.2 s on
// the card after the icon has landed.
constexpr float kIconGrow = 0.5f, kBeforeFlight = 0.1f, kFlight = 0.8f, kLandedScale = 0.5f,
                kBoosterHold = 1.f;

/// The HUD button's charge count: "content/moves/text".
engine::Text* CountText(engine::Transform* button) {
    // Gives null for a null button or a missing path, so callers must test the result.
    engine::GameObject* text = button ? button->gameObject().FindChild("content/moves/text") : nullptr;
    return text ? text->GetComponent<engine::Text>() : nullptr;
}

constexpr RewardDisplayLayout kDisplay{kDisplaySize,     kDisplayAt, kCoinIconSize, kBoosterIconSize,
                                       kBoosterIconSize, kLabelSize, kLabelAt};
}  // namespace

// --- requests ---

void IngamePopupReward::OnEnable() {
    m_curentRewardsIndex.clear();
    m_dictCurentRewards.clear();
    index = -1;
    // Nothing has been paid by this opening yet, so the figure starts from the total before its
    // rewards and has something to count up from.
    coins.shown = MainModel::player.totalCoin;
    for (engine::GameObject* panel : rewards) ui::Show(panel, false);
    engine::Ref<IngamePopupReward> self(this);
    rewards_ = MainController::popupRewardsEvent.Subscribe([self](int reward, int value) {
        if (self) self->DisplayGiftPopup(reward, value);
    });
}

void IngamePopupReward::OnDisable() {
    // Everything is paid: cutting the pictures short loses nothing. An icon still in the air
    // leaves the HUD to show the charges it was bringing.
    rewards_.Reset();
    // Stopped before the queue is cleared, so no coin goes on flying for a popup that is closed.
    coins.Stop();
    bool iconsInFlight = false;
    for (auto& copy : flying_)
        if (copy) {
            engine::Destroy(copy.get());
            iconsInFlight = true;
        }
    // Emptied here because the icons live beside the popup, not under it, and hiding the popup
    // would not hide them.
    flying_.clear();
    if (iconsInFlight) GameController::OnUpdateSpecialBulletPool();
    m_curentRewardsIndex.clear();
    m_dictCurentRewards.clear();
    index = -1;
    // An empty handle makes Showing() false, so the first request after reopening starts a new
    // pass.
    pass_ = {};
    for (engine::GameObject* panel : rewards) ui::Show(panel, false);
}

// A value of 0 stands for the table's amount and a negative one is refused. Index 8 with value 3
// has a row but fails the test against kShownRewards, so 3 are paid and logged without a picture;
// an index with no row pays nothing and logs a warning.
void IngamePopupReward::DisplayGiftPopup(int reward, int value) {
    const RewardRow* row = RewardFor(reward);
    const bool shown = row && reward < kShownRewards && value >= 0;
    if (!shown) {
        if (row && value >= 0) {
            // The spin ticket: nothing in the level spends it, so it is only paid (and saved).
            const int amount = value == 0 ? row->defaultAmount : value;
            PayReward(*row, amount);
            engine::Debug::Log("IngamePopupReward: reward " + std::to_string(reward) + " (" +
                               std::to_string(amount) + ") paid; the level shows no picture of it");
        } else {
            engine::Debug::LogWarning("IngamePopupReward: reward " + std::to_string(reward) + " of " +
                                      std::to_string(value) + " is not a reward; nothing paid");
        }
        // Opened for this request alone: nothing else would close it.
        if (!Showing() && m_curentRewardsIndex.empty()) MainController::ClosePopup(PopupType::Gift, false);
        return;
    }
    const int amount = value == 0 ? row->defaultAmount : value;
    // Paid (and saved) before anything moves: a reward on screen is one the player has.
    PayReward(*row, amount);
    QueueReward(m_curentRewardsIndex, m_dictCurentRewards, reward, amount);
    // A running pass tests the queue again after each reward and will reach this one by itself; a
    // second pass would overwrite `index` while the first still uses it.
    if (!Showing() && isActiveAndEnabled()) pass_ = StartRoutine(ShowPending());
}

// --- showing ---

engine::Routine IngamePopupReward::ShowPending() {
    // Waiting one frame lets requests made together gather in the queue before the first entry is
    // taken.
    co_await engine::NextFrame();
    while (!m_curentRewardsIndex.empty()) {
        index = m_curentRewardsIndex.front();
        // Read before the entry is erased below. From then on the map holds only what comes after
        // this reward, which the figures in ShowCoins and ShowBooster depend on.
        const int amount = m_dictCurentRewards[index];
        // Taken off now: a request for the same index from here on is shown after this one.
        m_curentRewardsIndex.erase(m_curentRewardsIndex.begin());
        m_dictCurentRewards.erase(index);
        // In range because DisplayGiftPopup queues only indices below kShownRewards. The reference
        // goes into a coroutine that suspends, so it must refer to the table's own row, not to a
        // temporary.
        const RewardRow& row = kRewards[static_cast<std::size_t>(index)];
        if (row.kind == RewardKind::Coins)
            co_await ShowCoins(amount);
        else
            co_await ShowBooster(row, amount);
        index = -1;
    }
    MainController::ClosePopup(PopupType::Gift, false);
}

// The stored total already holds the coins still waiting, so they are taken off again. With 100
// coins and rewards of 50 and 200, the total is 350: while the 50 is shown the result is 350 - 200
// = 150, and for the 200 it is 350.
int IngamePopupReward::CoinsShownSoFar() const {
    int waiting = 0;
    for (const auto& [reward, amount] : m_dictCurentRewards)
        if (RewardFor(reward)->kind == RewardKind::Coins) waiting = SaturatingSum(waiting, amount);
    return std::max(0, MainModel::player.totalCoin - waiting);
}

// Relies on `index`, set by ShowPending, to find the panel. A missing panel skips only the
// picture, as the coins are already paid.
engine::Routine IngamePopupReward::ShowCoins(int amount) {
    engine::GameObject* panel = rewards[static_cast<std::size_t>(index)];
    if (!panel) co_return;
    if (engine::GameObject* text = panel->FindChild("text"))
        text->GetComponent<engine::Text>()->text =
            RewardCaption(kRewards[static_cast<std::size_t>(index)], amount);
    panel->SetActive(true);
    panel->transform().set_localScale({0, 0, 1});
    engine::DOScale(panel->transform(), 1.f, kPopIn).SetEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds(kBeforeCoins);
    // Worked out after the pop-in: a coin reward that arrived meanwhile has raised both the total
    // and the waiting sum, so it does not show early.
    coins.CountTo(CoinsShownSoFar(), gameObject());
    engine::GameObject* icon = panel->FindChild("icon");
    co_await coins.Spawn(*this, icon ? icon->transform().position() : panel->transform().position(),
                         kFlyingCoinScale);
    co_await engine::WaitForSeconds(kAfterLastCoin);
    engine::DOScale(panel->transform(), 0.f, kPopIn).SetEase(engine::Ease::InBack);
    // Waits as long as the shrink lasts, so the panel is not hidden halfway through it.
    co_await engine::WaitForSeconds(kPopIn);
    panel->SetActive(false);
}

engine::Routine IngamePopupReward::ShowBooster(const RewardRow& row, int amount) {
    engine::GameObject* panel = rewards[static_cast<std::size_t>(index)];
    if (!panel) co_return;
    if (engine::GameObject* text = panel->FindChild("text"))
        text->GetComponent<engine::Text>()->text = RewardCaption(row, amount);
    panel->SetActive(true);
    panel->transform().set_localScale({1, 1, 1});
    engine::GameObject* icon = panel->FindChild("icon");
    // An earlier flight from this panel left the icon hidden, and the copy below is made from it.
    ui::Show(icon, true);
    // The charges before this reward: it and any more of it still waiting are paid already.
    auto waiting = m_dictCurentRewards.find(index);
    // This is the count to show on landing, with this reward included. If a pool of 2 gets 1 now
    // and 3 more are queued under the same index, the pool holds 6 and the button shows 6 - 3 = 3.
    const int after = std::max(0, MainModel::player.boosterPool[row.booster] -
                                      (waiting == m_dictCurentRewards.end() ? 0 : waiting->second));

    engine::Transform* target = m_itemsFinishPos[static_cast<std::size_t>(Row(row.booster).buttonIndex)];
    // The copy flies over everything of the level, so it lives beside the popups, not in the card.
    engine::GameObject* copy = nullptr;
    if (icon && target) {
        copy = engine::Instantiate(*icon, transform().parent());
        copy->set_name("flying-booster");
        copy->transform().set_position(icon->transform().position());
        copy->transform().set_localScale({0, 0, 1});
        copy->SetActive(true);
        // Remembered so that OnDisable can destroy the copy if the popup closes during the flight.
        flying_.emplace_back(copy);
        engine::DOScale(copy->transform(), 1.f, kIconGrow).SetEase(engine::Ease::OutBack);
        icon->SetActive(false);  // the copy is the one the player follows
    }
    co_await engine::WaitForSeconds(kIconGrow + kBeforeFlight);
    SoundManager::PlaySound(row.sound);
    // The landing runs after the flight, when the copy or the HUD text may be gone. It holds Refs
    // and a plain number, and nothing of the popup itself.
    engine::Ref<engine::GameObject> flying(copy);
    engine::Ref<engine::Text> count(CountText(target));
    auto landed = [flying, count, after] {
        if (flying) engine::Destroy(flying.get());
        if (count) count->text = std::to_string(after);
        GameController::OnUpdateSpecialBulletPool();
    };
    if (copy) {
        engine::DOScale(copy->transform(), kLandedScale, kFlight);
        engine::DOMove(copy->transform(), target->position(), kFlight)
            .SetEase(engine::Ease::OutBack)
            .OnComplete(landed);
    } else {
        // Without an icon or a target there is no flight, but the HUD must still be brought up to
        // date.
        landed();
    }
    co_await engine::WaitForSeconds(kBoosterHold);
    panel->SetActive(false);
    // Only entries whose icon has been destroyed go; one still in the air stays listed for
    // OnDisable.
    std::erase_if(flying_, [](const engine::Ref<engine::GameObject>& c) { return !c; });
}

// --- layout ---

engine::GameObject* IngamePopupReward::Build(engine::Transform* canvas,
                                             const std::array<engine::Transform*, kBoosterCount>& targets,
                                             engine::GameObject* coinBadge, engine::Text* coinText) {
    // Built inactive, before the component comes: it listens only while the popup is open.
    PopupFrame f = MakePopupFrame("popup-reward", canvas, kCardSize, "REWARD", false);
    engine::GameObject* root = f.root;
    engine::Transform* content = f.content;
    auto* c = root->AddComponent<IngamePopupReward>();
    c->m_itemsFinishPos = targets;
    for (int i = 0; i < kShownRewards; ++i)
        c->rewards[static_cast<std::size_t>(i)] = BuildRewardDisplay(content, i, kDisplay);
    // Built after the displays so that the coins, as later siblings, draw over the cards.
    c->coins.Build(content, kScatterSize, kScatterAt, coinBadge, coinText);
    return root;
}

}  // namespace hexpop
