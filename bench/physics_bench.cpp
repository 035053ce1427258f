// Ray casts against a board of bubbles: 11 columns × 100 rows of hex cells, 70% filled, walls and
// a ceiling, rays from the bottom centre at random upward angles (as the aim trace casts them).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/engine_all.h"
#include "platform/engine/physics2d.h"

using namespace engine;

namespace {

struct Board {
    Engine engine;
    std::vector<Vec2> directions;

    Board() {
        constexpr float cell = 0.9f;
        Rng fill(3);
        GameObject* grid = GameObject::Create("grid");
        for (int row = 0; row < 100; ++row)
            for (int col = 0; col < 11; ++col) {
                if (fill.value() > 0.7f) continue;
                GameObject* ball = GameObject::Create("level-ball", &grid->transform());
                ball->transform().set_localPosition(
                    {-4.5f + col * cell + (row % 2) * cell / 2, 8 - row * 0.78f});
                ball->transform().set_localScale({cell, cell, 1});
                ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
            }
        auto wall = [](const char* name, Vec2 at, Vec2 size) {
            GameObject* go = GameObject::Create(name);
            go->set_tag("map-border");
            go->transform().set_position(Vec3{at});
            go->AddComponent<BoxCollider2D>()->size = size;
        };
        wall("left", {-5.4f, -40}, {0.5f, 100});
        wall("right", {5.4f, -40}, {0.5f, 100});
        wall("top", {0, 9}, {11, 0.5f});
        Rng aim(11);
        for (int i = 0; i < 1000; ++i) directions.push_back(mathf::Rotate({1, 0}, aim.Range(3.f, 177.f)));
    }
};

Board& TheBoard() {
    static auto* board = new Board();  // kept for the whole run: benchmarks repeat
    return *board;
}

// The launcher sits below the board's lowest row.
constexpr Vec2 kOrigin{0, -75};

void BM_Raycast(benchmark::State& state) {
    Board& b = TheBoard();
    std::size_t i = 0;
    for (auto _ : state) {
        RaycastHit2D hit = Physics2D::Raycast(kOrigin, b.directions[i++ % b.directions.size()]);
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Raycast);

void BM_RaycastAll20(benchmark::State& state) {
    Board& b = TheBoard();
    std::size_t i = 0;
    for (auto _ : state) {
        auto hits = Physics2D::RaycastAll(kOrigin + Vec2{0, 60}, b.directions[i++ % b.directions.size()], 20);
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastAll20);

// One aim per frame while the board moves (a tween on the grid): rebuild plus five casts.
void BM_AimTraceWhileBoardMoves(benchmark::State& state) {
    Board& b = TheBoard();
    Transform& grid = GameObject::Find("grid")->transform();
    std::size_t i = 0;
    float y = 0;
    for (auto _ : state) {
        grid.set_localPosition({0, y += 1e-4f});
        for (int k = 0; k < 5; ++k) {
            RaycastHit2D hit = Physics2D::Raycast(kOrigin, b.directions[i++ % b.directions.size()]);
            benchmark::DoNotOptimize(hit);
        }
    }
    grid.set_localPosition({0, 0});
}
BENCHMARK(BM_AimTraceWhileBoardMoves);

}  // namespace
