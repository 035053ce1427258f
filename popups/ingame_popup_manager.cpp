/*
 * Opens and closes the level's popups in answer to hub events, looking each kind up in `popups`. A
 * shown popup sits in `m_prev`, and also in `closing_` while it shrinks; it leaves both only when
 * the animation ends, and the last one to leave normally resumes play. The booster purchase takes
 * the same route: the panel event stores an offer in `specialPopup`, and the buy button either
 * completes it or opens the coin video on top.
 */
#include "popups/ingame_popup_manager.h"

#include <algorithm>

#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "hubs/level_session.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "popups/ingame_popup_ads_coin.h"
#include "popups/ingame_popup_piggy.h"
#include "popups/ingame_popup_reward.h"
#include "popups/popup_gift_progress.h"
#include "services/booster_tracking.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr float kAnimation = 0.25f;

// Piggy is left out on purpose: that popup shows and hides the badge itself, at the moment its
// coins start to matter.
bool ShowsCoinBadge(PopupType type) {
    switch (type) {
        case PopupType::CoinAds:
        case PopupType::Gift:
        case PopupType::MovesCoin:
        case PopupType::SpecialMovesCoin:
        case PopupType::GiftProgress:
            return true;
        default:
            return false;
    }
}
}  // namespace

// Being listed here is not enough to be shown. Find also needs an object in `popups`, and a kind
// lacking either one ends in Ignored.
bool IngamePopupManager::Hosts(PopupType type) {
    switch (type) {
        case PopupType::CoinAds:
        case PopupType::BoosterAds:
        case PopupType::Gift:
        case PopupType::PauseSetting:
        case PopupType::MovesAds:
        case PopupType::MovesCoin:
        case PopupType::SpecialMovesCoin:
        case PopupType::Piggy:
        case PopupType::GiftProgress:
        case PopupType::GiftDrop:
        case PopupType::Mask:
            return true;
        default:
            return false;
    }
}

// A popup that is still shrinking counts as open. The mask does not, because OpenPopup never adds
// it to `m_prev`.
bool IngamePopupManager::AnyOpen() { return s_current.host && !s_current.host->m_prev.empty(); }

// The buy button is wired here and nowhere else, so `specialPopup.m_btnBuy` must be set before
// this runs; a null button is skipped without notice.
void IngamePopupManager::Awake() {
    s_current.host = this;
    engine::Ref<IngamePopupManager> self(this);
    hub_ += MainController::openPopupEvent.Subscribe([self](PopupType type, const std::any& data) {
        if (self) self->OnOpenPopup(type, data);
    });
    hub_ += MainController::closePopupEvent.Subscribe([self](PopupType type) {
        if (self) self->OnClosePopup(type);
    });
    hub_ += GameController::onSpecialPanelOpenEvent.Subscribe(
        [self](Booster booster, engine::SpritePtr icon, const std::string& description, int price) {
            if (self) self->BuySpecialMovesPanel(booster, icon, description, price);
        });
    if (specialPopup.m_btnBuy)
        hub_ += specialPopup.m_btnBuy->onClick.Subscribe([self] {
            if (self) self->OnAddMoves();
        });
}

void IngamePopupManager::OnDestroy() {
    hub_.Clear();
    // Cleared only if it still points here, so a host that registered in the meantime is not wiped
    // out by the old one's destruction.
    if (s_current.host == this) s_current.host = nullptr;
}

engine::GameObject* IngamePopupManager::Find(PopupType type) const {
    if (!Hosts(type)) return nullptr;
    auto it = popups.find(type);
    return it == popups.end() ? nullptr : it->second;
}

bool IngamePopupManager::IsOpen(PopupType type) const {
    engine::GameObject* go = Find(type);
    return go && std::find(m_prev.begin(), m_prev.end(), go) != m_prev.end();
}

void IngamePopupManager::OnOpenPopup(PopupType type, const std::any& data) { OpenPopup(type, data); }

// The badge figure is refreshed on every request, before any early return. The mask appears at
// full size without animation and stays off the open list, so it neither holds play nor resumes
// it.
void IngamePopupManager::OpenPopup(PopupType type, const std::any&) {
    if (m_userCoinText) m_userCoinText->text = ui::CoinToString(MainModel::player.totalCoin);
    engine::GameObject* go = Find(type);
    if (!go) {
        Ignored(type);
        return;
    }
    if (ShowsCoinBadge(type)) ui::Show(m_userCoin, true);
    go->SetActive(true);
    if (type == PopupType::Mask) {
        go->transform().set_localScale({1, 1, 1});
        return;
    }
    const bool open = std::find(m_prev.begin(), m_prev.end(), go) != m_prev.end();
    const bool closing = std::find(closing_.begin(), closing_.end(), go) != closing_.end();
    // Asked for again while up (a second reward): it stays as it is; while closing it reopens.
    if (open && !closing) return;
    // Reopening during a close must undo it. Say the request comes 0.1 s into the 0.25 s shrink:
    // the entry leaves `closing_`, DOKill stops the tween so its completion cannot hide the popup,
    // and the content grows again from zero. The popup is still in `m_prev`, so the check at the
    // end keeps it from being added twice.
    std::erase(closing_, go);
    if (engine::GameObject* content = go->FindChild("content")) {
        engine::DOKill(content->transform());
        content->transform().set_localScale({0, 0, 1});
        engine::DOScale(content->transform(), 1.f, kAnimation).SetEase(engine::Ease::OutBack);
    }
    if (std::find(m_prev.begin(), m_prev.end(), go) == m_prev.end()) m_prev.push_back(go);
}

void IngamePopupManager::Ignored(PopupType type) {
    engine::Debug::Log("IngamePopupManager: popup " + std::to_string(static_cast<int>(type)) +
                       " is not part of the level scene yet; ignored");
    if (type == PopupType::Piggy) {
        // The in-level piggy bank opens the result when it closes; without it the result opens now.
        GameController::OnLevelResultOpen();
        // With no level result recorded, the result is opened with 0 stars.
        GameController::StarPopup(
            MainModel::attempt.levelResult ? MainModel::attempt.levelResult->currentPlaythroughStars : 0);
        return;
    }
    // The request already held play (MainController::OpenPopup); with nothing open and the level
    // still running, play resumes so an unanswered request never freezes the level.
    if (m_prev.empty() && !MainModel::attempt.startLevel && !LevelSession::ended() &&
        !(MainModel::attempt.levelResult && MainModel::attempt.levelResult->isComplete))
        MainController::ResumeGame();
}

// Plays the shrink and leaves the bookkeeping to `closed`, which runs when the tween completes, or
// at once for a popup without a "content" child.
void IngamePopupManager::OnClosePopup(PopupType type) {
    engine::GameObject* go = Find(type);
    if (!go) return;
    if (type == PopupType::Mask) {
        go->SetActive(false);
        return;
    }
    engine::GameObject* content = go->FindChild("content");
    engine::Ref<IngamePopupManager> self(this);
    engine::Ref<engine::GameObject> popup(go);
    // Holds Refs because it runs a quarter of a second later, when the host or the popup may have
    // been destroyed.
    auto closed = [self, popup, type] {
        if (!self) return;
        std::erase(self->closing_, popup.get());
        if (popup) popup->SetActive(false);
        auto& open = self->m_prev;
        open.erase(std::remove(open.begin(), open.end(), popup.get()), open.end());
        // Play resumes only once no popup is left, so closing the coin video over the purchase
        // panel keeps the level held. When BoosterAds is the last to close, the badge and the
        // pause are left as they are.
        if (open.empty() && type != PopupType::BoosterAds) {
            ui::Show(self->m_userCoin, false);
            MainController::ResumeGame();
        }
    };
    if (!content) {
        closed();
        return;
    }
    // Only a popup that is open and not yet listed is added, so a repeated close request does not
    // list it twice.
    if (std::find(m_prev.begin(), m_prev.end(), go) != m_prev.end() &&
        std::find(closing_.begin(), closing_.end(), go) == closing_.end())
        closing_.push_back(go);
    // A second request during the shrink stops the first tween and starts over from full size, so
    // `closed` runs once, for the newer tween.
    engine::DOKill(content->transform());
    content->transform().set_localScale({1, 1, 1});
    engine::DOScale(content->transform(), 0.f, kAnimation).SetEase(engine::Ease::InBack).OnComplete(closed);
}

// All four popups receive the same badge and figure, so both must be set before this call. The
// popups become children of this object.
void IngamePopupManager::BuildRewardPopups(
    const std::array<engine::Transform*, kBoosterCount>& boosterButtons) {
    popups[PopupType::GiftProgress] = PopupGiftProgress::Build(&transform(), m_userCoin, m_userCoinText);
    popups[PopupType::Gift] =
        IngamePopupReward::Build(&transform(), boosterButtons, m_userCoin, m_userCoinText);
    popups[PopupType::CoinAds] = IngamePopupAdsCoin::Build(&transform(), m_userCoin, m_userCoinText);
    popups[PopupType::Piggy] = IngamePopupPiggy::Build(&transform(), m_userCoin, m_userCoinText);
    // The badge draws over the popups that count into it.
    if (m_userCoin) m_userCoin->transform().SetAsLastSibling();
}

// --- booster purchase ---

void IngamePopupManager::BuySpecialMovesPanel(Booster booster, const engine::SpritePtr& icon,
                                              const std::string& description, int price) {
    // The launcher raises the panel event alone; the popup opens here when nobody asked for it.
    if (!IsOpen(PopupType::SpecialMovesCoin)) MainController::OpenPopup(PopupType::SpecialMovesCoin, false);
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    SoundManager::PlaySound(GameConstant::AUDIO_POPUP_OUT);
    MainModel::attempt.showingPopup = true;
    SpecialPopup& p = specialPopup;
    // The offer is stored before the panel is shown, because OnAddMoves takes the booster and
    // price from here, not from the texts.
    p.booster = booster;
    p.price = price;
    // OnAddMoves disables the button on each click, so every new offer has to enable it again.
    if (p.m_btnBuy) p.m_btnBuy->interactable = true;
    if (p.m_name) p.m_name->text = std::string(Name(booster));
    if (p.m_icon && icon) p.m_icon->sprite = icon;
    if (p.m_description) p.m_description->text = description;
    if (p.m_price) p.m_price->text = ui::CoinToString(price);
    ui::Show(p.m_popup, true);
}

// The button is disabled before anything else, so a second click during the closing animation
// cannot buy again.
void IngamePopupManager::OnAddMoves() {
    SpecialPopup& p = specialPopup;
    if (p.m_btnBuy) p.m_btnBuy->interactable = false;
    if (!p.booster) {
        engine::Debug::LogWarning("Booster purchase: no offer shown; nothing bought");
        MainController::ClosePopup(PopupType::SpecialMovesCoin, true);
        return;
    }
    // Subtracting in 64 bits avoids overflow with extreme values. With 80 coins and a price of 100
    // the result is -20, so the coin video opens and this panel stays open beneath it, its button
    // working again for another try. Exactly 100 coins gives 0 and the purchase goes through.
    if (static_cast<long long>(MainModel::player.totalCoin) - p.price < 0) {
        if (p.m_btnBuy) p.m_btnBuy->interactable = true;
        MainController::OpenPopup(PopupType::CoinAds, true);
        return;
    }
    GameController::AddSpecialMoves(*p.booster, p.price, 3);
    GameController::OnUpdateSpecialBulletPool();
    BoosterTracking::Buy(*p.booster);
    MainController::ClosePopup(PopupType::SpecialMovesCoin, true);
}

}  // namespace hexpop
