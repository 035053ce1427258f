// The daily reminder through the whole start-up: the loading scene's services schedule it in the
// player's data folder, and the next start of the game finds it there.

#include <gtest/gtest.h>

#include <sstream>

#include "app/hexpop-sim/flow_runner.h"
#include "backends/headless/recording_notifications.h"
#include "backends/sqlite/sqlite_settings_store.h"
#include "platform/data_dir.h"
#include "platform/notification_service.h"
#include "tests/support/support.h"

namespace {

using hexpop::simapp::FlowSession;

engine::RecordingNotificationService* Recorded() {
    return dynamic_cast<engine::RecordingNotificationService*>(engine::NotificationServices::Current());
}

TEST(NotificationFlow, TwoStartsOfTheGameKeepOneDailyReminderInTheDataFolder) {
    testing_support::TempDir data;
    std::ostringstream out;
    {
        FlowSession flow({data.path(), {}, 1, {}}, out);
        flow.Wait(1);
        ASSERT_NE(Recorded(), nullptr);
        ASSERT_EQ(Recorded()->sent.size(), 1u);
        EXPECT_EQ(Recorded()->sent[0].id, 1000);
    }
    {
        FlowSession flow({data.path(), {}, 1, {}}, out);
        flow.Wait(1);
        ASSERT_NE(Recorded(), nullptr);
        EXPECT_TRUE(Recorded()->sent.empty());
        EXPECT_NE(Recorded()->Status(1000),
                  engine::NotificationStatus::Unknown);  // delivered, if 18:00 passed
    }
    auto store = engine::MakeSqliteSettingsStore(engine::SettingsFilePath(data.path()));
    EXPECT_EQ(store->GetInt("notification-id", 0), 1000);
    EXPECT_EQ(store->GetString("notification-repeat", ""), "86400");
}

}  // namespace
