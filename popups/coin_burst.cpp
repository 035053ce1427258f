/*
 * Runs the coin reward effect: coins scatter over an area, fly to the badge one after another and
 * fade out, while a separate tween counts the figure up or down. Build has to come first, since it
 * makes the hidden coin that Spawn copies. The last coin to scatter starts Collect for its own
 * batch, so overlapping bursts don't collect each other's coins. coins_ holds the coins of all
 * bursts so that Stop can destroy them.
 */
#include "popups/coin_burst.h"

#include <algorithm>

#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr float kSpawnGap = 0.05f, kScatter = 0.1f, kCollectGap = 0.1f, kFlight = 0.5f, kFade = 0.5f;
constexpr float kCountDelay = 1.f, kCountSeconds = 1.5f;
}  // namespace

engine::Routine CoinBurst::Spawn(engine::Component& owner, engine::Vec3 from, float scale) {
    // Without Build there is no coin to copy, and the routine ends at once.
    if (!coin) co_return;
    const engine::Rect rect = area ? area->rect() : engine::Rect{};
    const engine::Vec3 centre = area ? area->transform().localPosition() : engine::Vec3{};
    engine::Transform* parent = area ? area->transform().parent() : owner.transform().parent();
    // Coins destroyed after landing leave empty references here, which would pile up from burst to
    // burst.
    std::erase_if(coins_, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    std::vector<engine::Ref<engine::GameObject>> batch;
    engine::Ref<engine::Component> self(&owner);
    for (int i = 0; i < kCoins; ++i) {
        engine::GameObject* copy = engine::Instantiate(*coin, parent);
        copy->set_name("flying-coin");
        // The template is inactive, so each copy has to be switched on.
        copy->SetActive(true);
        copy->transform().set_position(from);
        copy->transform().set_localScale({scale, scale, 1});
        coins_.emplace_back(copy);
        batch.emplace_back(copy);
        // Local coordinates, as the copies share the area's parent. With centre x 50 and width
        // 200, x falls between -50 and 150.
        const engine::Vec3 spot{centre.x + engine::Random::Range(-rect.width / 2, rect.width / 2),
                                centre.y + engine::Random::Range(-rect.height / 2, rect.height / 2), 0};
        auto move = engine::DOLocalMove(copy->transform(), spot, kScatter);
        // All moves take equally long and this one starts last, so the batch is complete and in
        // place when it ends.
        if (i == kCoins - 1)
            move.OnComplete([this, self, batch] {
                // The owner may be gone or disabled by now; `this` is touched only after that
                // check.
                if (self && self->isActiveAndEnabled()) self->StartRoutine(Collect(batch));
            });
        if (i < kCoins - 1) co_await engine::WaitForSeconds(kSpawnGap);
    }
}

// The batch is taken by value because the routine suspends between coins and outlives the callback
// that started it.
engine::Routine CoinBurst::Collect(std::vector<engine::Ref<engine::GameObject>> batch) {
    for (const auto& ref : batch) {
        engine::GameObject* c = ref.get();
        // A coin destroyed meanwhile is skipped without sound or pause.
        if (!c) continue;
        SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN);
        engine::DOKill(c->transform());
        // Each coin flies for 0.5 s and fades for 0.5 s, while the next sets off after 0.1 s, so
        // several are in the air together. Without a target they stay where they are until Stop.
        if (target) {
            c->transform().SetParent(target, true);
            engine::Ref<engine::GameObject> landed(c);
            engine::DOMove(c->transform(), target->position(), kFlight).OnComplete([landed] {
                if (!landed) return;
                engine::DOScale(landed->transform(), engine::Vec3{2, 2, 1}, kFade);
                if (auto* image = landed->GetComponent<engine::Image>())
                    engine::DOFade(*image, 0, kFade).OnComplete([landed] {
                        if (landed) engine::Destroy(landed.get());
                    });
            });
        }
        co_await engine::WaitForSeconds(kCollectGap);
    }
}

void CoinBurst::CountTo(int coins, engine::GameObject& owner) {
    // Two counts must not both write `shown`. The new one carries on from the value the old one
    // reached.
    counter_.Kill();
    // The tween passes in values rounded to the nearest coin (149.6 shows as 150), and its
    // completion writes the exact integer, which a float may not hold for large counts.
    auto show = [this](int value) {
        shown = value;
        if (figure) figure->text = ui::CoinToString(value);
    };
    // No tween is needed, but the text is still written, as the figure may not show this value
    // yet.
    if (coins == shown) {
        show(coins);
        return;
    }
    // Tied to the owner: the tween dies with it, so `this` (a member of its component) outlives it.
    counter_ = engine::DOTween::To([this] { return static_cast<float>(shown); },
                                   [show](float v) { show(static_cast<int>(v + 0.5f)); },
                                   static_cast<float>(coins), kCountSeconds)
                   .SetDelay(kCountDelay)
                   .SetTarget(&owner)
                   .OnComplete([show, coins] { show(coins); });
}

void CoinBurst::Build(engine::Transform* parent, engine::Vec2 areaSize, engine::Vec2 areaAt,
                      engine::GameObject* coinBadge, engine::Text* coinText) {
    area = ui::Node("coin-area", parent, areaSize, areaAt);
    engine::Image* picture =
        ui::MakeImage("coin", parent, kCoinSize, {0, 0}, engine::Color::White(), art::Ui().coin);
    picture->raycastTarget = false;
    // This coin is only the template for Spawn and is never shown itself.
    picture->gameObject().SetActive(false);
    coin = &picture->gameObject();
    if (coinBadge)
        if (engine::GameObject* badgeCoin = coinBadge->FindChild("coin")) target = &badgeCoin->transform();
    figure = coinText;
}

void CoinBurst::Stop() {
    // The count stops where it is: `shown` keeps the value reached, not the goal.
    counter_.Kill();
    for (auto& c : coins_)
        if (c) engine::Destroy(c.get());
    coins_.clear();
}

}  // namespace hexpop
