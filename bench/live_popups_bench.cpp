// The daily calendar, the wheel, the spin gift, the bonus gift, the coin videos, the rate-us popup
// and the friends' album: the work of opening each, up to and including its first frame, and a frame of the
// wheel while it turns, for a returning player; with the window's software rasteriser, a turning frame of the
// whole menu drawn at 540 × 960.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#ifdef HEXPOP_HAS_SDL
#include <SDL.h>

#include "art/fonts.h"
#include "backends/sdl/surface_renderer.h"
#endif
#include "bench/returning_player.h"
#include "hubs/main_controller.h"
#include "hubs/scene_index.h"
#include "menu/main_scene.h"
#include "menu/scenes.h"
#include "model/clock.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "popups/menu_popups.h"
#include "popups/popup_lucky_spin.h"
#include "popups/popup_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace {

struct MenuPopups : ReturningPlayer {
    hexpop::PopupManager* host = nullptr;

    MenuPopups() {
        hexpop::MainModel::player.playerRescueGirls = {12, 14};  // the album shows two friends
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

void OpenAndClose(benchmark::State& state, hexpop::PopupType type, int gift = 0) {
    MenuPopups menu;
    for (auto _ : state) {
        if (gift)
            hexpop::MainController::OpenGiftSpin(gift);
        else
            hexpop::MainController::OpenPopup(type, false);
        menu.engine->RunFrame();
        state.PauseTiming();
        if (!menu.host->IsOpen(type)) {
            state.SkipWithError("the popup did not open");
            break;
        }
        // The host closes it (the bonus gift hides its close button until a chest is open).
        hexpop::MainController::ClosePopup(type, false);
        menu.Settle();
        state.ResumeTiming();
    }
}

void BM_OpenDailyReward(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::DailyReward); }
BENCHMARK(BM_OpenDailyReward)->Unit(benchmark::kMicrosecond);

void BM_OpenLuckySpin(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::LuckySpin); }
BENCHMARK(BM_OpenLuckySpin)->Unit(benchmark::kMicrosecond);

void BM_OpenSpinGift(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::LuckySpinGift, 6); }
BENCHMARK(BM_OpenSpinGift)->Unit(benchmark::kMicrosecond);

void BM_OpenBonusGift(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::BonusGift3Stars); }
BENCHMARK(BM_OpenBonusGift)->Unit(benchmark::kMicrosecond);

void BM_OpenCoinVideos(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::CoinAds); }
BENCHMARK(BM_OpenCoinVideos)->Unit(benchmark::kMicrosecond);

void BM_OpenRateUs(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::RateUs); }
BENCHMARK(BM_OpenRateUs)->Unit(benchmark::kMicrosecond);

void BM_OpenRescueAlbum(benchmark::State& state) { OpenAndClose(state, hexpop::PopupType::RescueCollection); }
BENCHMARK(BM_OpenRescueAlbum)->Unit(benchmark::kMicrosecond);

void BM_WheelFrameTurning(benchmark::State& state) {
    MenuPopups menu;
    hexpop::MainController::OpenPopup(hexpop::PopupType::LuckySpin, false);
    menu.Settle();
    auto* wheel =
        menu.host->PopupObject(hexpop::PopupType::LuckySpin)->GetComponent<hexpop::PopupLuckySpin>();
    for (auto _ : state) {
        if (!wheel->m_spining) {
            state.PauseTiming();
            wheel->OnSpin();
            state.ResumeTiming();
        }
        menu.engine->RunFrame();
    }
}
BENCHMARK(BM_WheelFrameTurning)->Unit(benchmark::kMicrosecond);

#ifdef HEXPOP_HAS_SDL
/// The menu with its map and the wheel open, drawn into a 540 × 960 surface as the window does
/// without a GPU: the engine's frame, then the repaint of what changed.
void BM_WheelFrameTurningDrawn(benchmark::State& state) {
    ReturningPlayer player;
    player.backend.renderEveryFrame = true;
    player.engine->device().screenWidth = 540;
    player.engine->device().screenHeight = 960;
    // Nothing else opens by itself: today's calendar claimed, the piggy bank introduced, no ticket.
    hexpop::StoredKeys::Write(hexpop::StoredKeys::dailyRewardsTime, hexpop::GameClock::Now());
    hexpop::MainModel::player.canShowNewFeature = false;
    hexpop::MainModel::player.questStartUp = false;
    hexpop::MainModel::player.spinQuantity = 0;
    hexpop::MainModel::SaveAllInfo();
    hexpop::RegisterScenes();
    hexpop::StartServices();
    engine::SceneManager::LoadScene(hexpop::SceneIndex::Main);
    for (int i = 0; i < 480; ++i) player.engine->RunFrame();  // past the start-up mask
    // The day's new quest introduces itself at start-up: put it away.
    hexpop::MainController::ClosePopup(hexpop::PopupType::Quest, false);
    for (int i = 0; i < 30; ++i) player.engine->RunFrame();
    hexpop::MainController::OpenPopup(hexpop::PopupType::LuckySpin, false);
    for (int i = 0; i < 30; ++i) player.engine->RunFrame();
    engine::GameObject* menu = engine::GameObject::Find("menu-canvas");
    hexpop::PopupManager* host = menu->GetComponent<hexpop::MainScene>()->m_popups;
    auto* wheel = host->PopupObject(hexpop::PopupType::LuckySpin)->GetComponent<hexpop::PopupLuckySpin>();
    if (host->m_prev != std::vector<hexpop::PopupType>{hexpop::PopupType::LuckySpin}) {
        std::string open;
        for (hexpop::PopupType t : host->m_prev) open += " " + std::to_string(static_cast<int>(t));
        state.SkipWithError(("the wheel is not the only popup open:" + open).c_str());
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    engine::SurfaceRenderer renderer(hexpop::FontPath(hexpop::FontFace::Regular),
                                     hexpop::FontPath(hexpop::FontFace::Bold));
    renderer.Draw(player.engine->renderList(), {0, 0, 540, 960}, surface);
    std::vector<double> frames;
    double repainted = 0;
    for (auto _ : state) {
        if (!wheel->m_spining) {
            // The reward it paid is put away (its popup is measured elsewhere), the next spin begins.
            state.PauseTiming();
            hexpop::MainController::ClosePopup(hexpop::PopupType::Gift, false);
            for (int i = 0; i < 30; ++i) {
                player.engine->RunFrame();
                renderer.Draw(player.engine->renderList(), {0, 0, 540, 960}, surface);
            }
            hexpop::MainModel::player.spinQuantity = 1;
            wheel->OnSpin();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        player.engine->RunFrame();
        for (const SDL_Rect& r : renderer.Draw(player.engine->renderList(), {0, 0, 540, 960}, surface))
            repainted += static_cast<double>(r.w) * r.h;
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    SDL_FreeSurface(surface);
    std::sort(frames.begin(), frames.end());
    if (frames.empty()) return;
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
    state.counters["repainted_px"] = repainted / static_cast<double>(frames.size());
}
BENCHMARK(BM_WheelFrameTurningDrawn)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
