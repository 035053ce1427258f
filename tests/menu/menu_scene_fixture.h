#pragma once
// The menu scene with a clock the test moves, a network switch, a browser that only writes down
// what it was asked to open, and a record of every popup request with its time.

#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/headless_services.h"
#include "hubs/main_controller.h"
#include "model/clock.h"
#include "platform/engine/log.h"
#include "platform/network_status.h"
#include "platform/url_opener.h"
#include "tests/menu/menu_fixture.h"

namespace menu_testing {

/// 2026-06-15 12:00:00 UTC, a Monday.
inline constexpr double kNoon = 1781524800;
inline constexpr double kDay = 24 * 60 * 60;

class MenuSceneTest : public FlowTest {
  protected:
    MenuSceneTest() {
        hexpop::GameClock::Set(clock_);
        engine::NetworkStatusServices::SetService(network_);
        engine::UrlOpeners::SetService(browser_);
        requests_ = MainController::openPopupEvent.Subscribe([this](PopupType type, const std::any&) {
            requested.push_back({type, Now() - opened_});
        });
        engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    ~MenuSceneTest() override {
        engine::Debug::SetSink({});
        engine::NetworkStatusServices::SetService(nullptr);
        engine::UrlOpeners::SetService(nullptr);
    }

    /// A fresh process (NewProcess) with this test's clock, services and records attached again.
    void Restart() {
        NewProcess();
        Attach();
    }

    struct Request {
        PopupType type;
        double after;  ///< seconds after the menu opened
    };

    /// Stores a daily-reset stamp (seconds since the epoch) as the game writes it.
    static void Stamp(const char* key, double seconds) {
        std::ostringstream text;
        text << std::setprecision(17) << seconds;
        engine::PlayerPrefs::SetString(key, text.str());
    }

    /// Opens the menu as the loading scene would (the stored state loaded) and starts the clock
    /// of the requests.
    MainScene* OpenMenu() {
        OpenScene(SceneIndex::Main);
        opened_ = Now();
        return Menu();
    }

    /// The same run comes back to the menu (a second visit).
    MainScene* ReopenMenu() {
        engine::SceneManager::LoadScene(SceneIndex::Main);
        RunFrames(1);
        opened_ = Now();
        return Menu();
    }

    std::vector<PopupType> Types() const {
        std::vector<PopupType> types;
        for (const Request& r : requested) types.push_back(r.type);
        return types;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<hexpop::ManualClock> clock_ = std::make_shared<hexpop::ManualClock>(kNoon);
    std::shared_ptr<engine::FakeNetworkStatus> network_ = std::make_shared<engine::FakeNetworkStatus>();
    std::shared_ptr<engine::RecordingUrlOpener> browser_ = std::make_shared<engine::RecordingUrlOpener>();
    std::vector<Request> requested;
    std::vector<std::string> log;

  private:
    void Attach() {
        hexpop::GameClock::Set(clock_);
        engine::NetworkStatusServices::SetService(network_);
        engine::UrlOpeners::SetService(browser_);
        requested.clear();
        requests_ = MainController::openPopupEvent.Subscribe([this](PopupType type, const std::any&) {
            requested.push_back({type, Now() - opened_});
        });
        engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }

    double opened_ = 0;
    engine::Subscription requests_;
};

}  // namespace menu_testing
