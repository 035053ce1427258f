// Collecting the render list of a board-sized scene: what the window pays every frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backends/headless/headless_backend.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine_all.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace {

using namespace engine;

/// 11 × 20 bubbles, each with a glow child and a hidden score text; a HUD of 40 images and 10 texts.
void BuildBoardScene() {
    // Balls, glows and icons all share this one sprite pointer, so the scene holds a single 64 ×
    // 64 texture however many renderers use it.
    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(64, 64, "ball"), 71);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;
    GameObject* board = GameObject::Create("board");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 11; ++x) {
            GameObject* ball = GameObject::Create("level-ball", &board->transform());
            // Columns run from x -4.5 to 4.5 in steps of 0.9; rows go down from y 8 to 8 - 19 *
            // 0.78 = -6.82.
            ball->transform().set_localPosition({x * 0.9f - 4.5f, 8 - y * 0.78f});
            ball->AddComponent<SpriteRenderer>()->sprite = sprite;
            GameObject* glow = GameObject::Create("Glow", &ball->transform());
            auto* g = glow->AddComponent<SpriteRenderer>();
            g->sprite = sprite;
            g->additive = true;
            glow->SetActive(false);
            GameObject* text = GameObject::Create("text-value", &ball->transform());
            text->AddComponent<TextMesh>()->text = "";
        }
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 40; ++i) {
        GameObject* go = GameObject::Create("icon", &canvas->transform());
        // The last pair's x goes from 60 for the first icon to 60 + 20 * 39 = 840 for the last.
        go->AddComponent<RectTransform>()->Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {80, 80}, {60.f + 20 * i, -60});
        go->AddComponent<Image>()->sprite = sprite;
        // True for i = 0, 4, … 36, which gives the 10 texts, "0" to "3600", each on the same
        // object as its image.
        if (i % 4 == 0) go->AddComponent<Text>()->text = std::to_string(i * 100);
    }
}

void BM_BoardRenderList(benchmark::State& state) {
    HeadlessBackend backend;
    // GameObject::Create is given no engine, so the world has to exist before the scene is built.
    Engine world(&backend);
    BuildBoardScene();
    // One full frame before the loop keeps first-frame work out of the measured time.
    world.RunFrame();
    // Only the collection is timed. No frame runs between iterations, so each pass walks the same
    // scene, and DoNotOptimize keeps the result from being discarded.
    for (auto _ : state) benchmark::DoNotOptimize(world.BuildRenderList().commands.size());
    state.counters["commands"] = static_cast<double>(world.renderList().commands.size());
}
BENCHMARK(BM_BoardRenderList)->Unit(benchmark::kMicrosecond);

}  // namespace
