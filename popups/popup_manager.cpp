/*
 * Decides which menu popup is on screen and when the next may follow. An open request passes the
 * tests in OnOpenPopup, which drops it, queues it or hands it to OpenPopup; that shows the object,
 * runs its check and adds the type to m_prev. Closing takes two steps: OnClosePopup marks the
 * entry and starts the shrink, and Closed hides the object once the animation reports back. A type
 * stays in m_prev through the shrink, so an ordinary request made meanwhile still waits. When
 * m_prev empties, ReleaseQueue opens the next waiting request or resumes the game.
 */
#include "popups/popup_manager.h"

#include <algorithm>
#include <string>

#include "art/ui_sprites.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
// The coin counter sits at the top right, where the menu's own coin figure is.
constexpr engine::Vec2 kCounterAt{330, 860};
constexpr engine::Vec2 kCounterSize{300, 100};
constexpr engine::Vec2 kCounterCoinSize{72, 72};

/// These open over whatever is open; every other kind waits its turn.
bool Stacks(PopupType type) {
    return type == PopupType::BoosterAds || type == PopupType::LuckySpinGift || type == PopupType::Gift;
}

std::string Named(PopupType type) { return "popup " + std::to_string(static_cast<int>(type)); }
}  // namespace

PopupManager* PopupManager::Build(engine::Transform* canvas) {
    engine::RectTransform* root = ui::FullNode("popups", canvas);
    auto* host = root->gameObject().AddComponent<PopupManager>();
    engine::Image* counter =
        ui::MakePanel("coin-counter", &root->transform(), kCounterSize, kCounterAt, kBarColor);
    host->m_userCoinBtn = counter->gameObject().AddComponent<engine::Button>();
    // The coin's centre lies at -300 / 2 + 56 = -94. Neither it nor the figure is a raycast
    // target, so taps land on the panel that carries the button.
    ui::MakeImage("coin", &counter->transform(), kCounterCoinSize, {-kCounterSize.x / 2 + 56, 0},
                  engine::Color::White(), art::Ui().coin)
        ->raycastTarget = false;
    host->m_userCoinText = ui::MakeText("text", &counter->transform(), "0", {190, 84}, {36, 0}, 52, true);
    host->m_userCoinText->raycastTarget = false;
    host->m_userCoin = &counter->gameObject();
    host->m_userCoin->SetActive(false);
    return host;
}

void PopupManager::Awake() {
    // The handlers hold a Ref, not a bare this, so an event that arrives after the host is
    // destroyed does nothing.
    engine::Ref<PopupManager> self(this);
    hub_ += MainController::openPopupEvent.Subscribe([self](PopupType type, const std::any& data) {
        if (self) self->OnOpenPopup(type, data);
    });
    hub_ += MainController::closePopupEvent.Subscribe([self](PopupType type) {
        if (self) self->OnClosePopup(type);
    });
}

void PopupManager::OnDestroy() { hub_.Clear(); }

void PopupManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
}

// --- registration ---

void PopupManager::Register(PopupType type, engine::GameObject* popup, OpenCheck check) {
    if (!popup) {
        engine::Debug::LogWarning("PopupManager: " + Named(type) +
                                  " was registered without an object; ignored");
        return;
    }
    if (popups_.count(type))
        engine::Debug::LogWarning("PopupManager: " + Named(type) +
                                  " was registered twice; the later one is kept");
    Entry entry;
    entry.object = popup;
    entry.content = popup->FindChild("content");
    if (engine::GameObject* close = popup->FindChild("content/close"))
        entry.close = close->GetComponent<engine::Button>();
    entry.check = std::move(check);
    popups_[type] = std::move(entry);
    // The counter draws over every popup, so it stays the last child.
    if (m_userCoin) m_userCoin->transform().SetAsLastSibling();
}

// An entry whose object has been destroyed counts as unregistered, so callers may use
// entry->object without testing it again.
const PopupManager::Entry* PopupManager::Find(PopupType type) const {
    auto it = popups_.find(type);
    return it == popups_.end() || !it->second.object ? nullptr : &it->second;
}

PopupManager::Entry* PopupManager::Find(PopupType type) {
    return const_cast<Entry*>(static_cast<const PopupManager*>(this)->Find(type));
}

bool PopupManager::IsRegistered(PopupType type) const { return Find(type) != nullptr; }

engine::GameObject* PopupManager::PopupObject(PopupType type) const {
    const Entry* entry = Find(type);
    return entry ? entry->object.get() : nullptr;
}

bool PopupManager::IsOpen(PopupType type) const {
    return std::find(m_prev.begin(), m_prev.end(), type) != m_prev.end();
}

bool PopupManager::IsClosing(PopupType type) const {
    const Entry* entry = Find(type);
    return entry && entry->closing && IsOpen(type);
}

// --- requests ---

void PopupManager::OnOpenPopup(PopupType type, const std::any& data) {
    if (!IsRegistered(type)) {
        engine::Debug::Log("PopupManager: no " + Named(type) + " in the menu; request dropped");
        // With nothing open, no later close would release the queue, so it happens here; if
        // nothing is waiting, the game resumes.
        if (m_prev.empty()) ReleaseQueue();
        return;
    }
    if (IsClosing(type)) {
        // Asked for again while it shrinks away (a reward arriving as the reward popup closes).
        Reopen(type);
        return;
    }
    if (IsOpen(type)) return;
    // An ordinary type waits behind whatever is in m_prev, a popup that is still shrinking
    // included. A type already waiting is not queued twice: the first request's data is kept and
    // the later one's is discarded.
    if (!m_prev.empty() && !Stacks(type)) {
        const bool queued = std::any_of(m_queue.begin(), m_queue.end(),
                                        [type](const PopupData& d) { return d.pType == type; });
        if (!queued) m_queue.push_back({type, data});
        return;
    }
    // With something open, just the stacking types get this far; they may cover an ordinary popup
    // but not an open reward popup. Once that one is shrinking they pass.
    if (IsOpen(PopupType::Gift) && !IsClosing(PopupType::Gift)) {
        engine::Debug::Log("PopupManager: " + Named(type) + " dropped while the reward popup is open");
        return;
    }
    // A popup that fails to open adds nothing to m_prev, so no close would follow to move the
    // queue along.
    if (!OpenPopup(type, data) && m_prev.empty()) ReleaseQueue();
}

bool PopupManager::OpenPopup(PopupType type, const std::any& data) {
    if (m_userCoinText) m_userCoinText->text = ui::CoinToString(MainModel::player.totalCoin);
    Entry* entry = Find(type);
    if (!entry) {
        engine::Debug::Log("PopupManager: no " + Named(type) + " in the menu; not opened");
        return false;
    }
    if (IsClosing(type)) {
        Reopen(type);
        return true;
    }
    if (IsOpen(type)) return true;
    engine::GameObject* object = entry->object.get();
    // The object is activated before the check, so the check runs on a live popup; if a parent is
    // inactive, the check is skipped and the open fails.
    object->SetActive(true);
    const bool shown = object->activeInHierarchy() && (!entry->check || entry->check(data));
    // The check may have touched the registry; look the entry up again.
    entry = Find(type);
    if (!shown || !entry) {
        engine::Debug::LogWarning("PopupManager: " + Named(type) +
                                  " could not open; the next request goes on");
        if (engine::GameObject* still = PopupObject(type)) still->SetActive(false);
        return false;
    }
    if (engine::GameObject* content = entry->content.get()) AnimatePopupOpen(content->transform());
    m_prev.push_back(type);
    if (type == PopupType::CoinAds || type == PopupType::Gift || type == PopupType::Piggy)
        ui::Show(m_userCoin, true);
    // Over the reward and the piggy bank the counter only shows; a tap must not open the shop.
    if (type == PopupType::Gift || type == PopupType::Piggy) SetCounterTap(false);
    if (type == PopupType::NewFeature) MainController::ShowNewFeature(0);
    return true;
}

void PopupManager::Reopen(PopupType type) {
    Entry* entry = Find(type);
    if (!entry) return;
    // The type is still in m_prev and its object still active, so clearing the flag and replaying
    // the opening is enough; the check is not run again. OnClosePopup hid the counter for Gift at
    // the start of the shrink, which is why it is shown again below.
    entry->closing = false;
    if (engine::GameObject* content = entry->content.get()) AnimatePopupOpen(content->transform());
    if (type == PopupType::Gift) {
        ui::Show(m_userCoin, true);
        SetCounterTap(false);
    }
}

void PopupManager::OnClosePopup(PopupType type) {
    Entry* entry = Find(type);
    if (!entry) {
        // Its object is gone: it can only leave the open list, so the queue goes on.
        if (IsOpen(type)) Closed(type);
        return;
    }
    // Popups close themselves defensively; closing one that is not up changes nothing.
    if (!IsOpen(type) || entry->closing) return;
    // Set before the animation starts: a second close request then returns above, and an open
    // request for this type goes to Reopen.
    entry->closing = true;
    if (type == PopupType::Gift) ui::Show(m_userCoin, false);
    engine::GameObject* content = entry->content.get();
    if (!content) {
        Closed(type);
        return;
    }
    engine::Ref<PopupManager> self(this);
    AnimatePopupClose(content->transform(), [self, type] {
        if (self) self->Closed(type);
    });
}

void PopupManager::Closed(PopupType type) {
    if (Entry* entry = Find(type)) {
        entry->closing = false;
        entry->object->SetActive(false);
    }
    m_prev.erase(std::remove(m_prev.begin(), m_prev.end(), type), m_prev.end());
    if (m_prev.empty()) {
        ReleaseQueue();
        return;
    }
    if (type != PopupType::LuckySpinGift && IsOpen(PopupType::LuckySpin)) ui::Show(m_userCoin, false);
}

void PopupManager::ReleaseQueue() {
    // Each request is taken off before it is opened, so one that fails is used up and the next is
    // tried. With A failing and B opening, A is dropped, B enters m_prev, and the loop ends with
    // the rest still waiting.
    while (m_prev.empty() && !m_queue.empty()) {
        PopupData next = std::move(m_queue.front());
        m_queue.pop_front();
        OpenPopup(next.pType, next.data);
    }
    if (!m_prev.empty()) return;
    // Idle state: tapping is switched back on here because Gift and Piggy turn it off when they
    // open.
    ui::Show(m_userCoin, false);
    SetCounterTap(true);
    MainController::ResumeGame();
}

void PopupManager::SetCounterTap(bool tappable) {
    if (m_userCoinBtn) m_userCoinBtn->interactable = tappable;
}

bool PopupManager::Back() {
    if (m_prev.empty()) return false;
    const Entry* top = Find(m_prev.back());
    // A popup that is already shrinking yields no button, so Esc cannot press close a second time;
    // the call still returns true.
    engine::Button* close = top && !top->closing ? top->close.get() : nullptr;
    if (close && close->gameObject().activeInHierarchy() && close->IsInteractable()) close->Click();
    return true;
}

}  // namespace hexpop
