#pragma once
// Shared by the tween suites: a headless engine, an object to animate, a float to tween, a
// log of events stamped with the frame they happened in, and captured warnings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine_all.h"
#include "platform/engine/tween.h"
#include "tests/support/support.h"

class TweenTest : public testing_support::EngineTest {
  protected:
    TweenTest() {
        engine::Debug::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        object = engine::GameObject::Create("ball");
    }
    ~TweenTest() override { engine::Debug::SetSink({}); }

    engine::Transform& t() { return object->transform(); }
    /// A linear tween of `value` towards `end`.
    engine::TweenRef Value(float end, float duration) {
        return engine::DOTween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(engine::Ease::Linear);
    }
    /// A callback that appends "name@frame" to `events`.
    std::function<void()> Note(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(engine::Time::frameCount())); };
    }

    engine::GameObject* object = nullptr;
    float value = 0;
    std::vector<std::string> events;
    std::vector<std::string> logLines;
};
