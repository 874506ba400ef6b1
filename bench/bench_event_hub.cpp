#include <benchmark/benchmark.h>

#include <string>

#include "CountingAllocator.h"
#include "core/events/MessageManagerScript.h"

namespace {

using MM = MessageManagerScript;

struct Reticle {
    int drags = 0;
    void OnDrag(int, engine::Vector3) { ++drags; }
};

void ReportAllocations(benchmark::State& state, long before) {
    const long made = AllocationCount() - before;
    state.counters["allocs_per_raise"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

// The per-frame input raise with nobody listening: one list read, nothing else.
void BM_RaiseWithoutSubscriber(benchmark::State& state) {
    const engine::Vector3 pos(120, 80, 0);
    const long before = AllocationCount();
    for (auto _ : state) MM::InputDragEvent(0, pos);
    ReportAllocations(state, before);
}
BENCHMARK(BM_RaiseWithoutSubscriber);

// A rule-carrying raise with nobody listening must not reach its setting or build its list.
void BM_RuleRaiseWithoutSubscriber(benchmark::State& state) {
    const std::string name = "Tier2";
    const long before = AllocationCount();
    for (auto _ : state) {
        MM::SearchCampaignCarousel(name);
        MM::PlaySoundEvent(nullptr);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_RuleRaiseWithoutSubscriber);

// The same raise heard by N reticles: called from the shared list without copying it.
void BM_RaiseWithSubscribers(benchmark::State& state) {
    std::vector<Reticle> reticles(static_cast<std::size_t>(state.range(0)));
    for (auto& r : reticles) MM::InputDragEventList.Subscribe(&r, &Reticle::OnDrag);
    const engine::Vector3 pos(120, 80, 0);
    const long before = AllocationCount();
    for (auto _ : state) MM::InputDragEvent(0, pos);
    ReportAllocations(state, before);
    for (auto& r : reticles) MM::InputDragEventList.Unsubscribe(&r, &Reticle::OnDrag);
    benchmark::DoNotOptimize(reticles.front().drags);
}
BENCHMARK(BM_RaiseWithSubscribers)->Arg(1)->Arg(4)->Arg(16);

// Subscribing and unsubscribing copy the list: paid at enable/disable, not per frame.
void BM_SubscribeUnsubscribe(benchmark::State& state) {
    std::vector<Reticle> others(static_cast<std::size_t>(state.range(0)));
    for (auto& r : others) MM::InputDragEventList.Subscribe(&r, &Reticle::OnDrag);
    Reticle mine;
    for (auto _ : state) {
        MM::InputDragEventList.Subscribe(&mine, &Reticle::OnDrag);
        MM::InputDragEventList.Unsubscribe(&mine, &Reticle::OnDrag);
    }
    for (auto& r : others) MM::InputDragEventList.Unsubscribe(&r, &Reticle::OnDrag);
}
BENCHMARK(BM_SubscribeUnsubscribe)->Arg(0)->Arg(16);

}  // namespace
