// Frame CPU time of a busy scene (300 UI nodes, 100 of them texts) in the headless software renderer,
// and the cost of an idle frame's update alone.
#include "engine/app/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "platform/SdlHost.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
void BuildBusyScene(engine::Scene& scene) {
    auto& canvas = scene.AddCanvas("Canvas");
    auto& background = canvas.AddChild("Background");
    background.rect.Stretch();
    background.Add<engine::Image>("", engine::Color::Hex(0x0f1633));
    // 200 pictures and plain cells in a grid, 100 texts over them: 300 nodes with something to draw.
    for (int i = 0; i < 200; ++i) {
        auto& cell = canvas.AddChild("Cell" + std::to_string(i));
        cell.rect.size = {90, 90};
        cell.rect.position = {float(i % 10) * 100 - 450, float(i / 10) * 95 - 900};
        if (i % 2)
            cell.Add<engine::Image>("art/ui/icon-star", engine::Color::Hex(0xf3d98b));
        else
            cell.Add<engine::Image>("", engine::Color::Hex(0xf6efdc));
    }
    for (int i = 0; i < 100; ++i) {
        auto& label = canvas.AddChild("Text" + std::to_string(i));
        label.rect.size = {180, 60};
        label.rect.position = {float(i % 5) * 200 - 400, float(i / 5) * 95 - 900};
        label.Add<engine::Text>("Stage " + std::to_string(i + 1), 36, engine::Color::Hex(0x1d2340));
    }
}

class BusyScene {
public:
    BusyScene() {
        engine::Resources::SetRoots({SUDOKU_ASSET_DIR});
        platform::HostOptions options;
        options.headless = true;
        host.Start(options);
        engine::UiRuntime::SetRenderer(&host.Renderer());
        engine::SceneManager::Register("Busy", BuildBusyScene);
        engine::SceneManager::LoadScene("Busy");
        for (int i = 0; i < 3; ++i)
            Frame(); // textures rendered and cached
    }
    ~BusyScene() {
        engine::SceneManager::Shutdown();
        engine::UiRuntime::SetRenderer(nullptr);
    }
    void Frame() {
        engine::FrameLoop::Step(1.f / 60, {});
        engine::FrameLoop::Draw(engine::Color::Hex(0x0b1026));
    }
    void UpdateOnly() { engine::FrameLoop::Step(1.f / 60, {}); }
    /// A frame in which something moved, so the whole screen is drawn again.
    void ChangedFrame() {
        engine::UiRuntime::RequestRedraw();
        Frame();
    }

private:
    platform::SdlHost host;
};

BusyScene& Scene() {
    static BusyScene scene;
    return scene;
}

void BM_BusySceneFrame(benchmark::State& state) {
    auto& scene = Scene();
    for (auto _ : state)
        scene.Frame();
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BusySceneRedrawn(benchmark::State& state) {
    auto& scene = Scene();
    for (auto _ : state)
        scene.ChangedFrame();
}
BENCHMARK(BM_BusySceneRedrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BusySceneUpdateOnly(benchmark::State& state) {
    auto& scene = Scene();
    for (auto _ : state)
        scene.UpdateOnly();
}
BENCHMARK(BM_BusySceneUpdateOnly)->Unit(benchmark::kMicrosecond);
} // namespace
