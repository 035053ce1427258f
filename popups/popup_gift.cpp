/*
 * Pays a requested reward at once, then plays the pending ones as a queue. DisplayGiftPopup gets
 * its requests through popupRewardsEvent, pays and queues them, and starts a ShowPending routine
 * unless one is running; that routine takes the entries in order, shows coins or stock, and closes
 * the popup when the queue is empty. Because the model already holds the queued amounts, the
 * figures on screen are worked out backwards, by subtracting what still waits. OnEnable has to run
 * before the first request, since it subscribes and notes the old coin total; OnDisable drops the
 * queue and destroys the copies still flying.
 */
#include "popups/popup_gift.h"

#include <algorithm>
#include <string>

#include "art/reward_sprites.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "model/reduced_motion.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "popups/reward_display.h"
#include "services/sound_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;

// Layout (panel units from the panel's centre).
constexpr Vec2 kPanelSize{860, 820};
// A reward's display is centred on its picture; the caption hangs below it.
constexpr Vec2 kDisplayAt{0, 80}, kDisplaySize{760, 480};
constexpr Vec2 kRaysSize{620, 620};
constexpr Vec2 kCoinIconSize{300, 300}, kBoosterIconSize{240, 240}, kTicketSize{330, 220};
constexpr Vec2 kLabelAt{0, -220}, kLabelSize{760, 110};
// Coins scatter around the picture, clear of the caption.
constexpr Vec2 kScatterAt{0, 90}, kScatterSize{600, 230};
constexpr Vec2 kFlyingCoinSize{84, 84};
constexpr Vec2 kStockAt{0, -285}, kStockSize{320, 104}, kStockIconSize{96, 96};
constexpr Color kRaysColor = Color::Bytes(255, 180, 60, 150);
constexpr Color kStockColor = Color::Bytes(235, 225, 250, 255);

// Timing of the collection.
constexpr int kFlyingCoins = 10;  // whatever the amount
// These fit the waits in ShowCoins and CountCoins. Counted from the first coin, the tenth appears
// after 9 × 0.05 = 0.45 s and settles at 0.55 s, when collecting starts. The first coin lands at
// about 1.05 s, close to the counter's 1 s delay, and the last at about 0.55 + 0.9 + 0.5 = 1.95 s.
// After a 0.5 s fade it is gone at about 2.45 s, just as the display starts to shrink. Changing
// one of these means checking the others.
constexpr float kCoinSpawnGap = 0.05f, kCoinScatter = 0.1f, kCoinCollectGap = 0.1f, kCoinFlight = 0.5f;
constexpr float kRaysTurnSeconds = 12;

constexpr RewardDisplayLayout kDisplay{kDisplaySize, kDisplayAt, kCoinIconSize, kBoosterIconSize,
                                       kTicketSize,  kLabelSize, kLabelAt};
}  // namespace

// --- requests ---

void PopupGift::OnEnable() {
    m_curentRewardsIndex.clear();
    m_dictCurentRewards.clear();
    index = -1;
    // Taken before any request of this opening is paid, so the counter has the old total to count
    // up from.
    m_currentCoins = MainModel::player.totalCoin;
    HideDisplays();
    engine::Ref<PopupGift> self(this);
    rewards_ = MainController::popupRewardsEvent.Subscribe([self](int reward, int value) {
        if (self) self->DisplayGiftPopup(reward, value);
    });
    // Linear easing and incremental loops of a full turn join without a visible seam. The tween
    // has no end of its own, so OnDisable kills it.
    if (m_rays)
        raysTween_ = engine::DORotate(*m_rays, m_rays->localRotation() - 360, kRaysTurnSeconds)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopType::Incremental);
}

void PopupGift::OnDisable() {
    // Routines stop by themselves; what flies outside the popup (coins under the counter) goes too.
    rewards_.Reset();
    m_coinTween.Kill();
    raysTween_.Kill();
    for (auto& coin : m_coins)
        if (coin) engine::Destroy(coin.get());
    for (auto& copy : flying_)
        if (copy) engine::Destroy(copy.get());
    m_coins.clear();
    flying_.clear();
    // Dropping the queue loses the player nothing, since its amounts were paid when they were
    // queued.
    m_curentRewardsIndex.clear();
    m_dictCurentRewards.clear();
    index = -1;
    // Lets go of the old pass, so that Showing() no longer answers for it and the next opening can
    // start its own.
    pass_ = {};
    HideDisplays();
}

void PopupGift::DisplayGiftPopup(int reward, int value) {
    const RewardRow* row = RewardFor(reward);
    if (!row || value < 0) {
        engine::Debug::LogWarning("PopupGift: reward " + std::to_string(reward) + " of " +
                                  std::to_string(value) + " is not a reward; nothing paid");
        // Opened for this request alone: nothing will close it otherwise.
        if (!Showing() && m_curentRewardsIndex.empty()) MainController::ClosePopup(PopupType::Gift, false);
        return;
    }
    // A value of 0 asks for the table's amount, so a caller can't use it to pay nothing; negative
    // values were turned away above.
    const int amount = value == 0 ? row->defaultAmount : value;
    // Paid (and saved) before anything is shown: a reward on screen is a reward the player has,
    // whatever cuts the animation short.
    PayReward(*row, amount);
    QueueReward(m_curentRewardsIndex, m_dictCurentRewards, reward, amount);
    // A running pass picks up the new entry by itself, because its loop tests the queue again
    // after each reward. A second pass would overwrite index while the first still needs it.
    if (!Showing() && isActiveAndEnabled()) pass_ = StartRoutine(ShowPending());
}

void PopupGift::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::Gift, true);
}

// --- showing ---

engine::Routine PopupGift::ShowPending() {
    // Rewards requested within the same frame are all queued before the first is taken, so
    // CoinsShownSoFar and StockBefore already know about them.
    co_await engine::NextFrame();
    while (!m_curentRewardsIndex.empty()) {
        index = m_curentRewardsIndex.front();
        m_curentRewardsIndex.erase(m_curentRewardsIndex.begin());
        const int amount = m_dictCurentRewards[index];
        // The entry leaves the queue before it is shown, so the map holds only what still waits;
        // StockBefore would otherwise subtract this amount twice. More of the same reward arriving
        // meanwhile becomes a new entry and gets its own turn.
        m_dictCurentRewards.erase(index);
        // Dereferenced without a test because DisplayGiftPopup queues only indices that RewardFor
        // knows.
        const RewardRow& row = *RewardFor(index);
        if (row.kind == RewardKind::Coins)
            co_await ShowCoins(amount);
        else
            co_await ShowStock(row, amount);
        index = -1;
    }
    MainController::ClosePopup(PopupType::Gift, false);
}

// Pops the coin display, starts the counter, then lets ten coins scatter from the icon. Collecting
// runs as a routine of its own, started by the last coin's tween, while this one only waits long
// enough for it. Without a display for the index it returns at once and the pass goes on with the
// next reward.
engine::Routine PopupGift::ShowCoins(int amount) {
    engine::GameObject* panel = rewards[static_cast<std::size_t>(index)];
    if (!panel) co_return;
    if (engine::GameObject* text = panel->FindChild("text"))
        text->GetComponent<engine::Text>()->text = RewardCaption(*RewardFor(index), amount);
    panel->SetActive(true);
    panel->transform().set_localScale({0, 0, 1});
    engine::DOScale(panel->transform(), 1.f, 0.25f).SetEase(engine::Ease::OutBack);
    // Slightly longer than the 0.25 s pop, so the coins start from an icon at rest.
    co_await engine::WaitForSeconds(0.3f);
    CountCoins(CoinsShownSoFar());

    engine::GameObject* icon = panel->FindChild("icon");
    const engine::Rect area = m_coinCompleteHolder ? m_coinCompleteHolder->rect() : engine::Rect{};
    const engine::Vec3 centre =
        m_coinCompleteHolder ? m_coinCompleteHolder->transform().localPosition() : engine::Vec3{};
    // The coins become siblings of the scatter area, because the spots below are computed in its
    // parent's local space. With the area at (0, 90) and 600 by 230 in size, x runs from -300 to
    // 300 and y from -25 to 205. Without an area all coins go to the popup's own centre.
    engine::Transform* parent =
        m_coinCompleteHolder ? m_coinCompleteHolder->transform().parent() : &transform();
    engine::Ref<PopupGift> self(this);
    // The list grows with each coin reward of a pass, so entries whose coin is already destroyed
    // are dropped here.
    std::erase_if(m_coins, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    std::vector<engine::Ref<engine::GameObject>> batch;
    for (int i = 0; i < kFlyingCoins && m_coinReward; ++i) {
        engine::GameObject* coin = engine::Instantiate(*m_coinReward, parent);
        coin->SetActive(true);
        if (icon) coin->transform().set_position(icon->transform().position());
        coin->transform().set_localScale({1, 1, 1});
        m_coins.emplace_back(coin);
        batch.emplace_back(coin);
        const engine::Vec3 spot{centre.x + engine::Random::Range(-area.width / 2, area.width / 2),
                                centre.y + engine::Random::Range(-area.height / 2, area.height / 2), 0};
        auto move = engine::DOLocalMove(coin->transform(), spot, kCoinScatter);
        // Only the tenth coin carries the callback. By then batch holds all ten, and the lambda
        // takes its own copy, which outlives this loop. The callback may fire after the popup has
        // closed, hence the test before starting a routine.
        if (i == kFlyingCoins - 1)
            move.OnComplete([self, batch] {
                if (self && self->isActiveAndEnabled()) self->StartRoutine(self->CollectCoins(batch));
            });
        if (i < kFlyingCoins - 1) co_await engine::WaitForSeconds(kCoinSpawnGap);
    }
    co_await engine::WaitForSeconds(2);
    engine::DOScale(panel->transform(), 0.f, 0.25f).SetEase(engine::Ease::InBack);
    co_await engine::WaitForSeconds(0.25f);
    panel->SetActive(false);
}

// Sends the coins to the counter one after another. The list is taken by value because the routine
// lives on after the callback that started it, and it holds Refs because OnDisable may destroy
// coins between two steps.
engine::Routine PopupGift::CollectCoins(std::vector<engine::Ref<engine::GameObject>> coins) {
    for (const auto& ref : coins) {
        engine::GameObject* coin = ref.get();
        if (!coin) continue;
        SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN);
        engine::DOKill(coin->transform());
        if (m_coinFinishPos) {
            // From here the coin belongs to the counter and no longer to the popup, so hiding the
            // popup wouldn't hide it; OnDisable destroys it through m_coins. Without a finish
            // position the coin stays where it scattered until then.
            coin->transform().SetParent(m_coinFinishPos, true);
            engine::Ref<engine::GameObject> landed(coin);
            engine::DOMove(coin->transform(), m_coinFinishPos->position(), kCoinFlight).OnComplete([landed] {
                if (!landed) return;
                engine::DOScale(landed->transform(), engine::Vec3{2, 2, 1}, 0.5f);
                // The fade's completion is what destroys a landed coin, so one without an Image
                // stays until OnDisable.
                if (auto* image = landed->GetComponent<engine::Image>())
                    engine::DOFade(*image, 0, 0.5f).OnComplete([landed] {
                        if (landed) engine::Destroy(landed.get());
                    });
            });
        }
        co_await engine::WaitForSeconds(kCoinCollectGap);
    }
}

// Each step stores the figure shown in m_currentCoins. A new count that cuts off a running one
// therefore goes on from the number on screen instead of jumping.
void PopupGift::CountCoins(int target) {
    m_coinTween.Kill();
    engine::Ref<PopupGift> self(this);
    auto show = [self](int coins) {
        if (!self) return;
        self->m_currentCoins = coins;
        if (self->m_coinFinishText) self->m_coinFinishText->text = ui::CoinToString(coins);
    };
    if (target == m_currentCoins) {
        show(target);
        return;
    }
    m_coinTween = engine::DOTween::To(
                      [self] { return self ? static_cast<float>(self->m_currentCoins) : 0.f; },
                      [show](float v) { show(static_cast<int>(v + 0.5f)); }, static_cast<float>(target), 1.5f)
                      .SetDelay(1)
                      .SetTarget(&gameObject())
                      .OnComplete([show, target] { show(target); });
}

// Takes the coins still waiting off the paid total. With 1,250 coins in the model and 200 of them
// queued, the counter goes to 1,050 now and reaches 1,250 when the queued reward is shown. The
// result never drops below zero.
int PopupGift::CoinsShownSoFar() const {
    int waiting = 0;
    for (const auto& [reward, amount] : m_dictCurentRewards)
        if (RewardFor(reward)->kind == RewardKind::Coins) waiting = SaturatingSum(waiting, amount);
    return std::max(0, MainModel::player.totalCoin - waiting);
}

// Works back from the paid stock. With 7 boosters in the model, 3 being shown and 2 more queued,
// it returns 2. It looks up the queue by index, so it is valid only while that still names the
// reward on screen, and row must not be a coin reward.
int PopupGift::StockBefore(const RewardRow& row, int amount) const {
    const int now = row.kind == RewardKind::Spin ? MainModel::player.spinQuantity
                                                 : MainModel::player.boosterPool[row.booster];
    // Paid already: this reward, and any more of it still waiting.
    auto found = m_dictCurentRewards.find(index);
    const int waiting = found == m_dictCurentRewards.end() ? 0 : found->second;
    return std::max(0, now - amount - waiting);
}

// Shows the stock as it was before the payment, pops a copy of the icon, flies it to the stock
// display and puts the new count there on landing.
engine::Routine PopupGift::ShowStock(const RewardRow& row, int amount) {
    engine::GameObject* panel = rewards[static_cast<std::size_t>(index)];
    if (!panel) co_return;
    if (engine::GameObject* text = panel->FindChild("text"))
        text->GetComponent<engine::Text>()->text = RewardCaption(row, amount);
    panel->SetActive(true);
    panel->transform().set_localScale({0, 0, 1});
    engine::DOScale(panel->transform(), 1.f, 0.2f).SetEase(engine::Ease::Linear);
    const int before = StockBefore(row, amount);
    if (m_itemFinishText) m_itemFinishText->text = "x" + std::to_string(before);
    engine::GameObject* icon = panel->FindChild("icon");
    if (icon && m_itemFinishIcon) m_itemFinishIcon->sprite = icon->GetComponent<engine::Image>()->sprite;
    ui::Show(m_itemReward, true);

    engine::GameObject* copy = FlyingCopy(panel);
    if (copy) engine::DOScale(copy->transform(), 1.f, 0.5f).SetEase(engine::Ease::OutBack);
    // Outlasts the copy's 0.5 s pop, so the flight's scale tween doesn't overlap it.
    co_await engine::WaitForSeconds(0.6f);
    SoundManager::PlaySound(row.sound);
    if (copy && m_itemFinishPos) {
        // Shrinks to the stock icon's size on the way, so it lands as that icon.
        const auto* from = copy->GetComponent<engine::RectTransform>();
        const auto* to = m_itemFinishPos->gameObject().GetComponent<engine::RectTransform>();
        // The ratio of the two widths: a 240-wide booster icon shrinks to 96 / 240 = 0.4 and a
        // 330-wide ticket to about 0.29. The fixed 0.4 serves when a size can't be read, and the
        // width test prevents a division by zero.
        const float landing = from && to && from->size().x > 0 ? to->size().x / from->size().x : 0.4f;
        engine::Ref<engine::GameObject> flying(copy);
        engine::Ref<engine::Text> label(m_itemFinishText);
        // Computed from before and not read from the model, which may already include more of this
        // reward still waiting: 2 + 3 shows x5 although the model says 7.
        const int after = SaturatingSum(before, amount);
        const float flight = ReducedMotion::Seconds(0.8f);
        engine::DOScale(copy->transform(), landing, flight);
        engine::DOMove(copy->transform(), m_itemFinishPos->position(), flight)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([flying, label, after] {
                if (flying) engine::Destroy(flying.get());
                if (label) label->text = "x" + std::to_string(after);
            });
    }
    // At its full 0.8 s the flight ends 0.2 s before the display is hidden, which leaves the new
    // count a moment on screen.
    co_await engine::WaitForSeconds(1);
    panel->SetActive(false);
    ui::Show(m_itemReward, false);
}

engine::GameObject* PopupGift::FlyingCopy(engine::GameObject* panel) {
    engine::GameObject* icon = panel->FindChild("icon");
    engine::GameObject* content = gameObject().FindChild("content");
    if (!icon || !content) return nullptr;
    // Placed under "content" and not under the reward's own panel, so the panel's pop doesn't
    // scale it as well. The world position is copied because the two parents differ.
    engine::GameObject* copy = engine::Instantiate(*icon, &content->transform());
    copy->set_name("flying-" + panel->name());
    copy->transform().set_position(icon->transform().position());
    copy->transform().set_localScale({0, 0, 1});
    copy->SetActive(true);
    std::erase_if(flying_, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    flying_.emplace_back(copy);
    return copy;
}

void PopupGift::HideDisplays() {
    for (engine::GameObject* panel : rewards) ui::Show(panel, false);
    ui::Show(m_itemReward, false);
}

// --- layout ---

PopupGift* PopupGift::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-gift", &host.transform(), kPanelSize, "REWARD");
    auto* c = f.root->AddComponent<PopupGift>();
    c->m_btnClose = f.close;
    engine::Image* rays =
        ui::MakeImage("rays", f.content, kRaysSize, kDisplayAt, kRaysColor, art::Rewards().rays);
    rays->raycastTarget = false;
    rays->transform().SetSiblingIndex(1);  // over the panel, under its header
    c->m_rays = &rays->transform();
    for (std::size_t i = 0; i < kRewards.size(); ++i)
        c->rewards[i] = BuildRewardDisplay(f.content, static_cast<int>(i), kDisplay);

    engine::Image* stock =
        ui::MakeImage("stock", f.content, kStockSize, kStockAt, kStockColor, art::Ui().pill);
    stock->raycastTarget = false;
    c->m_itemReward = &stock->gameObject();
    c->m_itemFinishIcon = ui::MakeImage("icon", &stock->transform(), kStockIconSize,
                                        {-kStockSize.x / 2 + 64, 0}, Color::White());
    c->m_itemFinishIcon->raycastTarget = false;
    c->m_itemFinishIcon->preserveAspect = true;  // the ticket is wider than tall
    c->m_itemFinishPos = &c->m_itemFinishIcon->transform();
    c->m_itemFinishText =
        ui::MakeText("text", &stock->transform(), "x0", {180, 90}, {50, 0}, 56, true, kInkColor);
    c->m_itemReward->SetActive(false);

    c->m_coinCompleteHolder = ui::Node("coin-area", f.content, kScatterSize, kScatterAt);
    engine::Image* coin =
        ui::MakeImage("coin", f.content, kFlyingCoinSize, {0, 0}, Color::White(), art::Ui().coin);
    coin->raycastTarget = false;
    c->m_coinReward = &coin->gameObject();
    // Serves only as a template and stays hidden, which is why ShowCoins activates each copy.
    c->m_coinReward->SetActive(false);
    // The host's coin counter must exist before Build runs. Without it coins scatter but have
    // nowhere to fly.
    if (host.m_userCoin)
        if (engine::GameObject* target = host.m_userCoin->FindChild("coin"))
            c->m_coinFinishPos = &target->transform();
    c->m_coinFinishText = host.m_userCoinText;

    // Moved to the end so that the displays added after the frame don't cover the button.
    f.close->transform().SetAsLastSibling();

    engine::Ref<PopupGift> self(c);
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    host.Register(PopupType::Gift, f.root);
    return c;
}

}  // namespace hexpop
