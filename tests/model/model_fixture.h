#pragma once
// Shared fixture of the model tests: a fresh model, remote values, hubs, clock and store per
// test, and the log lines captured.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hubs/hub_state.h"
#include "hubs/system_controller.h"
#include "model/clock.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "model/system_variable.h"
#include "platform/engine/log.h"
#include "platform/remote_config_service.h"
#include "platform/settings_store.h"

namespace model_testing {

/// Restores every static the model code touches, before and after each test.
inline void ResetModelState() {
    hexpop::ResetAllHubState();  // the model, the remote values, the hubs, the clock
    engine::RemoteConfigServices::SetService(nullptr);
    engine::PlayerPrefs::SetStore(nullptr);
    engine::Debug::SetSink({});
}

/// Captures log lines for the lifetime of the object.
class LogCapture {
  public:
    LogCapture() {
        engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::Debug::SetSink({}); }
    /// Lines that contain `part`.
    int Count(std::string_view part) const {
        int n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

class ModelTest : public ::testing::Test {
  protected:
    ModelTest() { ResetModelState(); }
    ~ModelTest() override { ResetModelState(); }

    /// A clock at `now` (seconds since the epoch) in a zone `offsetSeconds` east of UTC.
    std::shared_ptr<hexpop::ManualClock> UseClock(double now, int offsetSeconds = 0) {
        auto clock = std::make_shared<hexpop::ManualClock>(now, offsetSeconds);
        hexpop::GameClock::Set(clock);
        return clock;
    }
};

}  // namespace model_testing
