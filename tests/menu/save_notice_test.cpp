// The strip that tells the player their progress is not being saved, on the real settings store: it
// shows the cause while saves fail, retries them, goes once they land; and it tells once that a
// damaged file was kept aside.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "backends/sqlite/sqlite_settings_store.h"
#include "platform/data_dir.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/text.h"
#include "tests/menu/menu_scene_fixture.h"
#include "ui/save_notice.h"

namespace menu_testing {
namespace {

class SaveNoticeTest : public MenuSceneTest {
  protected:
    void UseStoreOnDisk() { engine::PlayerPrefs::SetStore(engine::MakeSqliteSettingsStore(file_)); }
    /// The strip's line, "" while it is hidden (or when the scene has none).
    static std::string Strip() {
        engine::GameObject* canvas = engine::GameObject::Find("save-notice-canvas");
        auto* notice = canvas ? canvas->GetComponent<SaveNotice>() : nullptr;
        if (!notice) return "<no strip>";
        return notice->m_strip->activeSelf() ? notice->m_text->text : "";
    }

    testing_support::TempDir data_;
    fs::path file_ = engine::SettingsFilePath(data_.path());
};

TEST_F(SaveNoticeTest, ShowsTheCauseWhileSavesFailAndGoesOnceARetryLandsThem) {
    UseStoreOnDisk();
    MainScene* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Strip(), "");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::PlayerPrefs::SetInt("top-level", 9);
    EXPECT_FALSE(engine::PlayerPrefs::Save());
    RunFrames(1);
    EXPECT_EQ(Strip(), "Progress cannot be saved: database is locked");
    RunSeconds(SaveNotice::kRetrySeconds + 0.5f);
    EXPECT_EQ(Strip(), "Progress cannot be saved: database is locked") << "retried, still locked";

    sqlite3_close(other);  // the other program lets go
    RunSeconds(SaveNotice::kRetrySeconds + 0.5f);
    EXPECT_EQ(Strip(), "");
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(engine::MakeSqliteSettingsStore(file_)->GetInt("top-level", 0), 9);
}

TEST_F(SaveNoticeTest, TellsOnceThatADamagedFileWasKeptAside) {
    std::ofstream(file_, std::ios::binary) << std::string(4096, 'x');
    UseStoreOnDisk();
    OpenMenu();
    RunFrames(1);
    const std::string told = Strip();
    EXPECT_TRUE(told.starts_with("Your saved progress was damaged")) << told;
    EXPECT_NE(told.find("settings.db.damaged-"), std::string::npos) << told;
    RunSeconds(SaveNotice::kMovedAsideSeconds + 0.5f);
    EXPECT_EQ(Strip(), "");

    OpenMenu();  // the next scene of the same run
    RunFrames(1);
    EXPECT_EQ(Strip(), "");
}

TEST_F(SaveNoticeTest, TheLevelShowsItToo) {
    UseOneShotLevel(1);
    fs::create_directory(file_.string() + "-wal");  // no log can be made beside the file
    UseStoreOnDisk();
    OpenScene(SceneIndex::Level);
    RunFrames(1);
    EXPECT_TRUE(Strip().starts_with("Progress cannot be saved: ")) << Strip();
}

}  // namespace
}  // namespace menu_testing
