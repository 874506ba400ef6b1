// Scene queries and stepping: 1,000 ray casts into a field of 500 static colliders, ray casts each after one
// collider of a field of 500 or 4,000 moved, sphere sweeps that keep only vehicles, and one physics step of
// 300 bodies falling and tumbling onto each other and the ground.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

std::vector<GameObject*> BuildField(int count = 500) {
    World::Reset();
    Random::InitState(7);
    std::vector<GameObject*> field;
    // Boxes and spheres spread over a 200 x 200 area, on two layers.
    for (int i = 0; i < count; ++i) {
        auto* go = GameObject::Create("Obstacle");
        go->SetLayer(i % 2 == 0 ? 16 : 8);
        go->transform()->SetPosition(
            {Random::Range(-100.0f, 100.0f), Random::Range(0.0f, 10.0f), Random::Range(-100.0f, 100.0f)});
        if (i % 3 == 0)
            go->AddComponent<SphereCollider>()->SetRadius(Random::Range(0.5f, 3.0f));
        else
            go->AddComponent<BoxCollider>()->SetSize(
                {Random::Range(1.0f, 6.0f), Random::Range(1.0f, 6.0f), 2});
        field.push_back(go);
    }
    Physics::SyncTransforms();
    return field;
}

void BM_Raycast1000Against500Colliders(benchmark::State& state) {
    BuildField();
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i)
        rays.emplace_back(Vector3(Random::Range(-100.0f, 100.0f), 50, Random::Range(-100.0f, 100.0f)),
                          Vector3(Random::Range(-0.5f, 0.5f), -1, Random::Range(-0.5f, 0.5f)));
    const int mask = LayerMask::GetMask({"TeamEnemy"});
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& r : rays) {
            RaycastHit hit;
            hits += Physics::Raycast(r, hit, 200, mask) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
    World::Reset();
}
BENCHMARK(BM_Raycast1000Against500Colliders)->Unit(benchmark::kMicrosecond);

// A line-of-sight test after a unit moved, as a level's units do between each other's tests: its cost
// should not grow with the colliders that stayed put (arg: the field's size).
void BM_RaycastAfterOneColliderMoved(benchmark::State& state) {
    const std::vector<GameObject*> field = BuildField(static_cast<int>(state.range(0)));
    const Ray ray(Vector3(0, 50, 0), Vector3::down());
    std::size_t next = 0;
    float shift = 0.25f;
    int hits = 0;
    for (auto _ : state) {
        field[next]->transform()->Translate({shift, 0, 0}, Space::World);
        if (++next == field.size()) next = 0, shift = -shift;
        RaycastHit hit;
        hits += Physics::Raycast(ray, hit, 200) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
    World::Reset();
}
BENCHMARK(BM_RaycastAfterOneColliderMoved)->Arg(500)->Arg(4000)->Unit(benchmark::kMicrosecond);

// A weapon's target search: a wide sphere swept through the field, where one collider in four is a
// "Vehicle"; arg 0 takes every hit and picks the vehicles, arg 1 gives the cast the rule.
void BM_SphereCastAllForVehicles(benchmark::State& state) {
    const std::vector<GameObject*> field = BuildField();
    for (std::size_t i = 0; i < field.size(); i += 4) field[i]->SetTag("Vehicle");
    std::vector<Ray> casts;
    for (int i = 0; i < 100; ++i)
        casts.emplace_back(Vector3(Random::Range(-100.0f, 100.0f), 5, -110),
                           Vector3(Random::Range(-0.5f, 0.5f), 0, 1).normalized());
    const bool filtered = state.range(0) == 1;
    const auto vehicle = [](const Collider& c) { return c.gameObject()->CompareTag("Vehicle"); };
    std::size_t found = 0;
    for (auto _ : state) {
        for (const Ray& r : casts) {
            if (filtered) {
                found += Physics::SphereCastAll(r.origin, 5, r.direction, 250, Physics::AllLayers,
                                                QueryTriggerInteraction::UseGlobal, vehicle)
                             .size();
            } else {
                for (const RaycastHit& h : Physics::SphereCastAll(r.origin, 5, r.direction, 250))
                    found += vehicle(*h.collider()) ? 1 : 0;
            }
        }
    }
    benchmark::DoNotOptimize(found);
    state.counters["vehicles_per_cast"] = static_cast<double>(found) / (state.iterations() * 100.0);
    state.SetItemsProcessed(state.iterations() * 100);
    World::Reset();
}
BENCHMARK(BM_SphereCastAllForVehicles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Step300MovingBodies(benchmark::State& state) {
    World::Reset();
    Random::InitState(11);
    auto* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -1, 0});
    ground->AddComponent<BoxCollider>()->SetSize({200, 2, 200});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 300; ++i) {
        auto* go = GameObject::Create("Body");
        go->transform()->SetPosition(
            {Random::Range(-15.0f, 15.0f), Random::Range(1.0f, 30.0f), Random::Range(-15.0f, 15.0f)});
        if (i % 2 == 0)
            go->AddComponent<SphereCollider>();
        else
            go->AddComponent<BoxCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetVelocity({Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)});
        bodies.push_back(rb);
    }
    World::Get().RunFrames(25, 0.02);  // let them meet and pile up
    for (auto _ : state) {
        // Keep them moving so no body falls asleep while measuring.
        state.PauseTiming();
        for (auto* rb : bodies) rb->WakeUp();
        state.ResumeTiming();
        World::Get().Frame(0.02);  // exactly one physics step
    }
    state.SetItemsProcessed(state.iterations() * 300);
    World::Reset();
}
BENCHMARK(BM_Step300MovingBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
