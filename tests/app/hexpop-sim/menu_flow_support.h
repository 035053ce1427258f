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

}  // namespace flow_testing
