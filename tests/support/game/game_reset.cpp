// Linked into every game suite: each test starts from the process-start state of the static
// hubs and models, so no test leaks state into the next.

#include <gtest/gtest.h>

#include "hubs/hub_state.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace {

class ResetStaticsBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Debug::SetSink(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);  // a fresh in-memory store
        hexpop::ResetAllHubState();
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStaticsBeforeEachTest);
    return true;
}();

}  // namespace
