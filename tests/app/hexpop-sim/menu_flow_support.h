#pragma once
// What flow tests of the menu share: the daily calendar that opens over the map of a player past
// its unlock level, claimed and its reward popup closed, so the menu takes taps again.

#include <gtest/gtest.h>

#include "app/hexpop-sim/flow_runner.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"

namespace flow_testing {

inline void ClaimTheCalendar(hexpop::simapp::FlowSession& flow) {
    engine::GameObject* claim =
        engine::GameObject::Find("popup-canvas/popups/popup-daily-reward/content/claim");
    ASSERT_NE(claim, nullptr);
    flow.Tap(claim->GetComponent<engine::RectTransform>()->canvasRect().center());
    flow.Wait(0.5f);
    flow.Key(engine::KeyCode::Escape);
    flow.Wait(0.5f);
}

/// Three three-star wins in a row bring the bonus gift over the menu; it lets the menu go only
/// after a chest is taken. Takes the free chest when the gift is open, else does nothing.
inline void TakeTheBonusGiftIfOpen(hexpop::simapp::FlowSession& flow) {
    engine::GameObject* gift = engine::GameObject::Find("popup-canvas/popups/popup-bonus-gift");
    if (!gift || !gift->activeInHierarchy()) return;
    engine::GameObject* chest =
        engine::GameObject::Find("popup-canvas/popups/popup-bonus-gift/content/chest-0");
    ASSERT_NE(chest, nullptr);
    flow.Tap(chest->GetComponent<engine::RectTransform>()->canvasRect().center());
    flow.Wait(5.2f);  // the close button comes after the chests' pause
    flow.Key(engine::KeyCode::Escape);
    flow.Wait(0.6f);
}

}  // namespace flow_testing
