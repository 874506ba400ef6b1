// The engine's per-frame cost in a sample level grown to 1,000 objects of mixed kinds: the combat test level
// as a mission loads it (aircraft, weapons, camera, HUD, managers), with copies of its units, buildings and
// trigger zones spread over the ground. "objects" counts what the scenes hold; "budget_share" is a frame's
// share of the 16.7 ms a 60-frames-a-second game has.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Random.h"
#include "missions/MissionData.h"

using namespace engine;

namespace {

constexpr size_t kObjects = 1000;

size_t BuildLevel() {
    World::Reset();
    Random::InitState(5);
    Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    Object::DontDestroyOnLoad(gm->gameObject());
    gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
    gm->m_CurrentSelectedMission->m_healthDataKey = "CombatTestLevel";
    if (!SceneManager::LoadSceneNow("CombatTestLevel", LoadSceneMode::Single)) return 0;
    std::vector<GameObject*> kinds;
    for (const char* name :
         {"T72_Prefab", "Ally_Jeep_1", "Soldier_Rifleman_Prefab", "Building_Depot_Prefab", "ExtractionPoint"})
        if (auto* go = GameObject::Find(name)) kinds.push_back(go);
    if (kinds.empty()) return 0;
    size_t count = GameObject::AllInScenes(true).size();
    for (size_t i = 0; count < kObjects; ++i) {
        const Vector3 at(Random::Range(-250.0f, 250.0f), 1, Random::Range(60.0f, 280.0f));
        GameObject* copy =
            Instantiate(kinds[i % kinds.size()], at, Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0));
        count += copy->GetComponentsInChildren<Transform>(true).size();
    }
    World::Get().RunFrames(60, 1.0 / 60.0);
    return GameObject::AllInScenes(true).size();
}

void BM_SampleLevelMixed1000(benchmark::State& state) {
    const size_t objects = BuildLevel();
    if (objects == 0) {
        state.SkipWithError("the combat test level did not load");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        World::Get().Frame(1.0 / 60.0);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double frame = total / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["frame_us"] = frame * 1000.0;
    state.counters["budget_share"] = frame / 16.7;
    World::Reset();
}
BENCHMARK(BM_SampleLevelMixed1000)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
