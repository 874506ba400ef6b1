// A busy level: 200 enemy ground units that move, probe ahead and choose targets among 40 allies, with
// 500 shots in flight, stepped one 60 Hz frame at a time. The counter "budget_share" is the frame's share of
// the 16.7 ms a 60-frames-a-second game has, "allocs_per_frame" the heap allocations a frame makes and
// "peak_rss_mb" the process's peak resident memory with the level loaded.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "CountingAllocator.h"
#include "combat/units/AITankPhysicsMoveScript.h"
#include "combat/units/AITargetSelectionScript.h"
#include "combat/units/AITurretControl.h"
#include "combat/units/MockRigidBodyScript.h"
#include "combat/units/TankPhysicsScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

void BuildLevel(int enemies = 200) {
    World::Reset();
    Random::InitState(3);
    auto* pool = GameObject::Create("Pool");
    pool->SetTag("ObjectPool");
    for (int i = 0; i < 40; ++i) {
        auto* ally = GameObject::Create("Ally");
        ally->SetTag("Vehicle");
        ally->SetLayer(15);
        ally->transform()->SetPosition({Random::Range(-150.0f, 150.0f), 0, Random::Range(-150.0f, 150.0f)});
        ally->AddComponent<BoxCollider>()->SetSize({3, 2, 5});
    }
    for (int i = 0; i < enemies; ++i) {
        auto* unit = GameObject::Create("Enemy");
        unit->SetTag("Vehicle");
        unit->SetLayer(16);
        unit->SetActive(false);
        unit->transform()->SetPosition({Random::Range(-200.0f, 200.0f), 0, Random::Range(-200.0f, 200.0f)});
        unit->transform()->SetRotation(Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0));
        unit->AddComponent<BoxCollider>()->SetSize({3, 2, 5});
        auto* targeting = unit->AddComponent<AITargetSelectionScript>();
        targeting->m_TargetTagList = {"Vehicle"};
        targeting->m_TargetLayer = LayerMask::GetMask({"TeamAlly"});
        targeting->m_Range = 80.0f;
        targeting->m_InitialTargetUpdateDelay = Random::Range(0.0f, 2.5f);  // spread the decisions
        unit->AddComponent<TankPhysicsScript>();
        auto* mover = unit->AddComponent<AITankPhysicsMoveScript>();
        mover->m_MovementOnTargetAcquired = AITankPhysicsMoveScript::AIMovementOnTargetAcquired::ForceMove;
        unit->AddComponent<MockRigidBodyScript>();
        unit->AddComponent<AITurretControl>()->m_TurretRoot = unit->transform();
        unit->SetActive(true);
    }
    for (int i = 0; i < 500; ++i) {
        auto* shot = GameObject::Create("Shot");
        shot->SetLayer(18);
        shot->SetActive(false);
        shot->transform()->SetPosition({Random::Range(-200.0f, 200.0f), 30, Random::Range(-200.0f, 200.0f)});
        auto* body = shot->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        auto* collider = shot->AddComponent<SphereCollider>();
        collider->SetRadius(0.2f);
        collider->SetIsTrigger(true);
        shot->AddComponent<ProjectileScript>();
        shot->SetActive(true);
        body->SetVelocity({Random::Range(-50.0f, 50.0f), 0, Random::Range(-50.0f, 50.0f)});
    }
    World::Get().RunFrames(120, 1.0 / 60.0);  // every unit has chosen a target and is under way
}

void BM_CombatLevelFrame(benchmark::State& state) {
    BuildLevel();
    double total = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const long before = AllocationCount();
        World::Get().Frame(1.0 / 60.0);
        allocations += AllocationCount() - before;
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["budget_share"] = benchmark::Counter(total / frames / 16.7);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    World::Reset();
}
BENCHMARK(BM_CombatLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

double MedianFrameMs(int frames) {
    std::vector<double> samples;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        World::Get().Frame(1.0 / 60.0);
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(samples.begin(), samples.begin() + frames / 2, samples.end());
    return samples[static_cast<std::size_t>(frames / 2)];
}

// The same level with 400 and then 800 enemies, in one run: "ratio" is the 800-enemy frame over the
// 400-enemy one (medians; linear growth is 2, the goal at most 2.1). One pair of runs swings with the
// machine's load, so the figure to read is the median of seven repetitions.
void BM_CombatLevelEnemyScaling(benchmark::State& state) {
    double small = 0, large = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BuildLevel(400);
        state.ResumeTiming();
        small = MedianFrameMs(200);
        state.PauseTiming();
        BuildLevel(800);
        state.ResumeTiming();
        large = MedianFrameMs(200);
    }
    state.counters["ms_400"] = small;
    state.counters["ms_800"] = large;
    state.counters["ratio"] = small > 0 ? large / small : 0;
    World::Reset();
}
BENCHMARK(BM_CombatLevelEnemyScaling)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
