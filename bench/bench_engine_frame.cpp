// Per-frame cost of behaviours that override only the frame step, against a plain loop of virtual calls
// over the same objects. The ratio of the two is the engine's overhead per behaviour.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

constexpr int kCount = 10000;

std::vector<Ticker*> MakeTickers(int count = kCount) {
    std::vector<Ticker*> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) out.push_back(engine::GameObject::Create("t")->AddComponent<Ticker>());
    engine::World::Get().Frame(0.0);  // first-frame callbacks
    return out;
}

double Nanoseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::nano>(to - from).count();
}

// The median sample: the machine is shared, and a median shrugs off the samples another process interrupted.
double Median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    auto mid = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), mid, samples.end());
    return *mid;
}

// A frame below the physics step runs the frame callbacks only.
constexpr double kFrame = 0.001;

void BM_EngineFrame10kUpdates(benchmark::State& state) {
    engine::World::Reset();
    auto tickers = MakeTickers();
    for (auto _ : state) engine::World::Get().Frame(kFrame);
    benchmark::DoNotOptimize(tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::World::Reset();
}
BENCHMARK(BM_EngineFrame10kUpdates);

void BM_PlainVirtualLoop10k(benchmark::State& state) {
    engine::World::Reset();
    auto tickers = MakeTickers();
    std::vector<engine::Behaviour*> plain(tickers.begin(), tickers.end());
    for (auto _ : state)
        for (auto* b : plain) b->Update();
    benchmark::DoNotOptimize(tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::World::Reset();
}
BENCHMARK(BM_PlainVirtualLoop10k);

// The two above, interleaved in one loop so that the machine's load falls on both alike: "frame_ns" and
// "plain_ns" are per behaviour (medians), "ratio" is the frame's cost in plain virtual calls (goal: at most
// 1.5).
void BM_FrameAgainstPlainLoop(benchmark::State& state) {
    engine::World::Reset();
    auto tickers = MakeTickers();
    std::vector<engine::Behaviour*> plain(tickers.begin(), tickers.end());
    std::vector<double> frames, loops;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine::World::Get().Frame(kFrame);
        const auto t1 = Clock::now();
        for (auto* b : plain) b->Update();
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        frames.push_back(Nanoseconds(t0, t1));
        loops.push_back(Nanoseconds(t1, t2));
    }
    benchmark::DoNotOptimize(tickers.front()->ticks);
    const double frame = Median(frames), loop = Median(loops);
    state.counters["frame_ns"] = frame / kCount;
    state.counters["plain_ns"] = loop / kCount;
    state.counters["ratio"] = frame / loop;
    engine::World::Reset();
}
BENCHMARK(BM_FrameAgainstPlainLoop);

// 10,000 running behaviours, with and without 10,000 more whose objects were deactivated (arg 0) or which
// were disabled (arg 1) after their first frame. Rounds alternate between the two worlds; "added_share" is
// what the idle ones add to a frame (medians; goal: under 0.02).
void BM_IdleObjectsShare(benchmark::State& state) {
    const bool disableBehaviours = state.range(0) == 1;
    engine::World::Reset();
    auto tickers = MakeTickers();
    constexpr int kFramesPerRound = 50;
    auto timeFrames = [](std::vector<double>& out) {
        for (int i = 0; i < kFramesPerRound; ++i) {
            const auto t0 = Clock::now();
            engine::World::Get().Frame(kFrame);
            out.push_back(Nanoseconds(t0, Clock::now()));
        }
    };
    std::vector<double> withoutIdle, withIdle;
    for (auto _ : state) {
        timeFrames(withoutIdle);
        state.PauseTiming();
        auto idle = MakeTickers();
        for (auto* t : idle) {
            if (disableBehaviours)
                t->SetEnabled(false);
            else
                t->gameObject()->SetActive(false);
        }
        engine::World::Get().Frame(kFrame);  // the lists settle
        state.ResumeTiming();
        timeFrames(withIdle);
        state.PauseTiming();
        for (auto* t : idle) engine::Object::DestroyImmediate(t->gameObject());
        engine::World::Get().Frame(kFrame);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(tickers.front()->ticks);
    const double without = Median(withoutIdle), with = Median(withIdle);
    state.counters["without_us"] = without / 1000.0;
    state.counters["with_us"] = with / 1000.0;
    state.counters["added_share"] = (with - without) / without;
    engine::World::Reset();
}
BENCHMARK(BM_IdleObjectsShare)->ArgName("disabled_behaviours")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
