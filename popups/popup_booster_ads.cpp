/*
 * Runs the level-start icon flights and then hands control to a tutorial or to play. Enabling the
 * popup copies the attempt's pending list, credits the gifts in it and starts a routine over the
 * copy. The routine launches the flights one by one, waits until their icons are gone, then closes
 * the popup and chooses what comes next. The flights and the routine meet in flying_: an entry
 * turns empty when its icon is destroyed.
 */
#include "popups/popup_booster_ads.h"

#include <algorithm>

#include "board/assets_controller.h"
#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "hubs/popup_type.h"
#include "model/booster_flags.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr engine::Vec2 kIconSize{160, 160};
constexpr float kGrow = 0.8f, kHold = 0.3f, kMove = 3.f, kLandedScale = 0.3f, kFade = 0.3f;
// Shorter than a flight, so flights overlap. One takes 0.8 + 0.3 + 3 + 0.3 = 4.4 s; three launch
// at 0, 0.8 and 1.6 s and the last ends at about 6 s.
constexpr float kBetweenFlights = 0.8f;

/// A gift charge rather than an armed one: the booster has a gift and the video offer did not arm it.
bool IsGift(Booster b) {
    const bool* gifted = BoosterGifted(b);
    return gifted && *gifted && !MainModel::attempt.boosted[b];
}
}  // namespace

void PopupBoosterAds::OnEnable() {
    // Must be a copy: CreditGifts erases from the live list while it walks this one.
    std::vector<Booster> pending = MainModel::attempt.boostedItem;
    if (pending.empty()) return;
    CreditGifts(pending);
    StartRoutine(StartMove(std::move(pending)));
}

void PopupBoosterAds::CreditGifts(const std::vector<Booster>& pending) {
    auto& items = MainModel::attempt.boostedItem;
    for (Booster b : pending) {
        if (!IsGift(b)) continue;
        // Taking the gift off the live list keeps a second opening from crediting it again; armed
        // boosters stay listed.
        if (auto it = std::find(items.begin(), items.end(), b); it != items.end()) items.erase(it);
        MainModel::UpdateSpecialMoves(b, 0, 1);  // saves
    }
}

// The list comes by value because the routine needs it after OnEnable has returned.
engine::Routine PopupBoosterAds::StartMove(std::vector<Booster> pending) {
    for (Booster b : pending) {
        Fly(b);
        co_await engine::WaitForSeconds(kBetweenFlights);
    }
    // Play starts once the last icon has landed and faded, so no shot passes under it.
    while (
        std::any_of(flying_.begin(), flying_.end(), [](const auto& icon) { return static_cast<bool>(icon); }))
        co_await engine::NextFrame();
    flying_.clear();
    Finish();
}

void PopupBoosterAds::Fly(Booster booster) {
    const bool boosted = MainModel::attempt.boosted[booster];
    engine::Transform* target = targets[static_cast<std::size_t>(Row(booster).buttonIndex)];
    // With nothing to fly or nowhere to land, the landing still takes effect, at once.
    if (!m_icon || !target) {
        Landed(booster, boosted);
        return;
    }
    if (const BallDetail* art = ConfigLoader::assets().GetSpecialBallSprite(booster))
        m_icon->sprite = art->sprite;
    // The copy hangs beside the popup, not under it, so scaling or hiding the popup leaves it
    // alone.
    engine::GameObject* copy = engine::Instantiate(m_icon->gameObject(), transform().parent());
    copy->set_name("flying-icon");
    copy->SetActive(true);
    engine::Transform& t = copy->transform();
    t.set_localPosition(m_icon->transform().localPosition());
    t.set_localScale({0, 0, 1});
    engine::DOKill(t);
    auto* image = copy->GetComponent<engine::Image>();
    engine::Ref<engine::GameObject> icon(copy);
    flying_.push_back(icon);
    // Grow, hold, then move and shrink together, so the landing callback comes at about 4.1 s,
    // before the fade. The final destroy empties the entry StartMove waits on; without it the
    // popup would stay open.
    engine::TweenRef seq = engine::DOTween::Sequence();
    seq.Append(engine::DOScale(t, 1.f, kGrow))
        .AppendInterval(kHold)
        .Append(engine::DOMove(t, target->position(), kMove).SetEase(engine::Ease::OutBack))
        .Join(engine::DOScale(t, kLandedScale, kMove))
        .AppendCallback([booster, boosted] { Landed(booster, boosted); })
        .Append(engine::DOFade(*image, 0.f, kFade))
        .AppendCallback([icon] {
            if (icon) engine::Destroy(icon.get());
        })
        .SetEase(engine::Ease::OutBack);
}

void PopupBoosterAds::Landed(Booster booster, bool boosted) {
    if (boosted) GameController::UpdateBoosterSpecialMoves(booster, true);
    GameController::OnUpdateSpecialBulletPool();
}

void PopupBoosterAds::Finish() {
    // Close first, then start one thing only: a new object goes before a new item, and that before
    // the gameplay tutorial. A flag with no listener falls through to the next test.
    MainController::ClosePopup(PopupType::BoosterAds, false);
    // Mirrors the intro's gate: a tutorial only when something in the scene answers it.
    if (MainModel::attempt.newObjLevel && !GameController::onTutorialEvent.empty())
        GameController::OnTutorialLevel("Check It!");
    else if (MainModel::attempt.newItemLevel && !GameController::onTutorialItemEvent.empty())
        GameController::OnTutorialItemLevel();
    else if (MainModel::attempt.tutorialGameplayLevel && !GameController::onTutorialGameplayEvent.empty())
        GameController::OnTutorialGameplayLevel();
    else
        MainController::ResumeGame();
}

engine::GameObject* PopupBoosterAds::Build(engine::Transform* canvas,
                                           const std::array<engine::Transform*, kBoosterCount>& targets) {
    engine::RectTransform* root = ui::FullNode("popup-booster-ads", canvas);
    // Inactive before the component comes: it must not see the pending list until it is opened.
    root->gameObject().SetActive(false);
    engine::RectTransform* content = ui::Node("content", &root->transform(), kIconSize);
    auto* c = root->gameObject().AddComponent<PopupBoosterAds>();
    c->targets = targets;
    c->m_icon = ui::MakeImage("icon", &content->transform(), kIconSize, {0, 0}, engine::Color::White());
    // Copies inherit this, so a flying icon takes no taps.
    c->m_icon->raycastTarget = false;
    c->m_icon->gameObject().SetActive(false);
    return &root->gameObject();
}

}  // namespace hexpop
