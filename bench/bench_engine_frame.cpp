// Per-frame cost of behaviours that override only the frame step, against a plain loop of virtual calls
// over the same objects. The ratio of the two is the engine's overhead per behaviour.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"

namespace {

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

constexpr int kCount = 10000;

std::vector<Ticker*> MakeTickers() {
    engine::World::Reset();
    std::vector<Ticker*> out;
    out.reserve(kCount);
    for (int i = 0; i < kCount; ++i) out.push_back(engine::GameObject::Create("t")->AddComponent<Ticker>());
    engine::World::Get().Frame(0.0);  // first-frame callbacks
    return out;
}

void BM_EngineFrame10kUpdates(benchmark::State& state) {
    auto tickers = MakeTickers();
    for (auto _ : state) engine::World::Get().Frame(0.001);  // below the physics step: frame callbacks only
    benchmark::DoNotOptimize(tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::World::Reset();
}
BENCHMARK(BM_EngineFrame10kUpdates);

void BM_PlainVirtualLoop10k(benchmark::State& state) {
    auto tickers = MakeTickers();
    std::vector<engine::Behaviour*> plain(tickers.begin(), tickers.end());
    for (auto _ : state)
        for (auto* b : plain) b->Update();
    benchmark::DoNotOptimize(tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::World::Reset();
}
BENCHMARK(BM_PlainVirtualLoop10k);

}  // namespace

namespace {

// Destroying every root of a scene: the cost should grow in proportion to the roots (compare the 4k and 16k
// figures: linear is a ratio of about 4).
void BM_UnloadSceneRoots(benchmark::State& state) {
    const int roots = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::World::Reset();
        for (int i = 0; i < roots; ++i) {
            auto* go = engine::GameObject::Create("r");
            go->AddComponent<Ticker>();
            engine::GameObject::Create("child")->transform()->SetParent(go->transform(), false);
        }
        engine::World::Get().Frame(0.0);
        state.ResumeTiming();
        engine::World::Reset();
    }
    state.SetItemsProcessed(state.iterations() * roots);
}
BENCHMARK(BM_UnloadSceneRoots)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
