// One headless frame with a busy scene: 1,000 looping tweens on 1,000 objects (moves, scales,
// rotations and a few sequences) and 200 routines waiting a frame at a time.

#include <benchmark/benchmark.h>

#include "backends/headless/headless_backend.h"
#include "platform/engine/engine_all.h"
#include "platform/engine/tween.h"

namespace {

// Carries one endless routine that wakes once per frame and counts, so its cost is almost entirely
// that of suspending and resuming.
class Ticker : public engine::Cloneable<Ticker> {
  public:
    long frames = 0;
    engine::Routine Forever() {
        for (;;) {
            co_await engine::NextFrame();
            ++frames;
        }
    }
};

void BuildScene() {
    using namespace engine;
    for (int i = 0; i < 1000; ++i) {
        auto* go = GameObject::Create("bubble");
        Transform& t = go->transform();
        // Lays the objects out 40 to a row: i = 999 lands at (39, 24).
        t.set_position({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
        // The remainder splits the objects into four groups of 250. Each tween loops without end
        // (-1), so the load stays the same however many frames are timed.
        switch (i % 4) {
            case 0:
                DOMove(t, t.position() + Vec3{1, 2, 0}, 0.7f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                DOScale(t, 1.3f, 0.4f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
                break;
            case 2:
                DORotate(t, 360, 1.1f).SetEase(Ease::Linear).SetLoops(-1);
                break;
            default: {
                TweenRef seq = DOTween::Sequence();
                // The empty callback does no work itself; it makes every pass of the sequence go
                // through a callback step as well as a move.
                seq.Append(DOLocalMoveY(t, 3, 0.3f)).AppendCallback([] {}).SetLoops(-1, LoopType::Restart);
            }
        }
    }
    for (int i = 0; i < 200; ++i) {
        auto* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
        // The routine is a member coroutine that uses its ticker after each wait, so it is started
        // on that same ticker.
        ticker->StartRoutine(ticker->Forever());
    }
}

void BM_FrameWith1000TweensAnd200Routines(benchmark::State& state) {
    engine::HeadlessBackend backend;
    engine::Engine world(&backend);
    BuildScene();
    for (int i = 0; i < 10; ++i) world.RunFrame();  // past start-up: every tween has begun
    for (auto _ : state) world.RunFrame();
    // Read after the loop: with endless tweens, a low count would show that some stopped during
    // the run.
    state.counters["playing"] = engine::DOTween::TotalPlayingTweens();
}
BENCHMARK(BM_FrameWith1000TweensAnd200Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
