// The bonus gift, the coin videos, the rate-us popup and the friends' album: the work of opening
// each, up to and including its first frame, for a returning player.

#include <benchmark/benchmark.h>

#include "bench/returning_player.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "popups/menu_popups.h"
#include "popups/popup_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace {

struct BonusPopups : ReturningPlayer {
    hexpop::PopupManager* host = nullptr;

    BonusPopups() {
        hexpop::MainModel::player.playerRescueGirls = {12, 14};
        engine::SceneManager::AddScene(1, "Main", [this] {
            engine::GameObject* canvas =
                hexpop::ui::MakeCanvas("popup-canvas", hexpop::Palette::kPopupCanvasOrder);
            host = hexpop::BuildMenuPopups(&canvas->transform());
        });
        engine::SceneManager::LoadScene(1);
        for (int i = 0; i < 10; ++i) engine->RunFrame();
    }
    void Settle() {
        for (int i = 0; i < 30; ++i) engine->RunFrame();
    }
};

void OpenAndClose(benchmark::State& state, hexpop::PopupType type) {
    BonusPopups menu;
    for (auto _ : state) {
        hexpop::MainController::OpenPopup(type, false);
        menu.engine->RunFrame();
        state.PauseTiming();
        if (!menu.host->IsOpen(type)) {
            state.SkipWithError("the popup did not open");
            break;
        }
        // The bonus gift hides its close button until a chest is open: the host closes it.
        hexpop::MainController::ClosePopup(type, false);
        menu.Settle();
        state.ResumeTiming();
    }
}

void BM_OpenBonusGift(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::BonusGift3Stars); }
BENCHMARK(BM_OpenBonusGift)->Unit(benchmark::kMicrosecond);

void BM_OpenCoinVideos(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::CoinAds); }
BENCHMARK(BM_OpenCoinVideos)->Unit(benchmark::kMicrosecond);

void BM_OpenRateUs(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::RateUs); }
BENCHMARK(BM_OpenRateUs)->Unit(benchmark::kMicrosecond);

void BM_OpenRescueAlbum(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::RescueCollection); }
BENCHMARK(BM_OpenRescueAlbum)->Unit(benchmark::kMicrosecond);

}  // namespace
