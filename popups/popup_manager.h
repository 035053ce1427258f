#pragma once
// PopupManager: the menu scene's popup host. It serves MainController's open and close requests
// for the popups registered with it: one popup at a time, further requests queued in order,
// BoosterAds, LuckySpinGift and Gift stacked over whatever is open, the coin counter above the
// popups, and ResumeGame once the last one has closed. Esc presses the top popup's close button.
//
// A popup is one file that builds itself (usually into MakePopupFrame) under the host and calls
// Register with its type; BuildMenuPopups (menu_popups.h) lists them.

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "hubs/popup_type.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

/// One queued request.
struct PopupData {
    PopupType pType;
    std::any data;  ///< carried unchanged from the request
};

class PopupManager : public engine::Cloneable<PopupManager> {
  public:
    /// Run as a popup opens, after it is shown: false means it cannot open now (it is hidden
    /// again and the next queued request gets its turn).
    using OpenCheck = std::function<bool(const std::any& data)>;

    std::deque<PopupData> m_queue;             ///< waiting requests, first in first out
    std::vector<PopupType> m_prev;             ///< open popups, in opening order (closing ones included)
    engine::GameObject* m_userCoin = nullptr;  ///< the coin counter shown above popups
    engine::Text* m_userCoinText = nullptr;
    engine::Button* m_userCoinBtn = nullptr;  ///< its tap target (bound by the menu scene)

    /// Makes `popup` (built inactive, with a child "content") the popup of `type`; its button
    /// "content/close", when it has one, is what Esc presses.
    void Register(PopupType type, engine::GameObject* popup, OpenCheck check = {});
    bool IsRegistered(PopupType type) const;
    engine::GameObject* PopupObject(PopupType type) const;

    void OnOpenPopup(PopupType type, const std::any& data);
    /// Shows the popup of `type` now; false when it is not registered or cannot open.
    bool OpenPopup(PopupType type, const std::any& data);
    void OnClosePopup(PopupType type);

    /// Open, or closing but not yet hidden.
    bool IsOpen(PopupType type) const;
    bool IsClosing(PopupType type) const;
    /// Esc: presses the top popup's close button when it has a usable one. True when a popup was
    /// open (the key is spent either way).
    bool Back();

    /// The host object with the coin counter under `canvas`; popups are built under its transform.
    static PopupManager* Build(engine::Transform* canvas);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Entry {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::GameObject> content;
        engine::Ref<engine::Button> close;
        OpenCheck check;
        bool closing = false;
    };
    const Entry* Find(PopupType type) const;
    Entry* Find(PopupType type);
    void Closed(PopupType type);
    /// Nothing is open: the next queued request that opens, else the idle state.
    void ReleaseQueue();
    void Reopen(PopupType type);
    void SetCounterTap(bool tappable);

    std::map<PopupType, Entry> popups_;
    engine::Subscriptions hub_;
};

}  // namespace hexpop
