// A menu frame against a combat frame, measured in one run so that the ratio holds on any machine: one frame
// of "MainUI" with the home screen open (reached as a player past the tutorial reaches it, from the first
// scene), then one frame of the combat test level as a mission loads it. "menu_us" and "combat_us" are
// medians, "ratio" is the menu frame in combat frames (goal: at most 1).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/PlayerData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "missions/MissionData.h"
#include "missions/TutorialManager.h"
#include "services/HttpClient.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

double Median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    auto mid = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), mid, samples.end());
    return *mid;
}

std::string ActiveScene() {
    auto* s = World::Get().activeScene();
    return s ? s->name : std::string();
}

bool RunUntil(bool (*done)(), int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        World::Get().Frame(kFrame);
    }
    return done();
}

/// Marks the tutorial as played once its first scene loads, so that the next start opens the menu.
struct TutorialSkip {
    void Loaded(Scene s, LoadSceneMode) {
        if (s.name() != "TutorialScene1_NEW" && s.name() != "TutorialScene2") return;
        auto* gm = GlobalManager::Get();
        if (!gm || !gm->m_playerProfile) return;
        auto data = gm->m_playerProfile->PlayerData();
        if (!data || data->m_tutorialCompleted) return;
        data->m_tutorialCompleted = true;
        data->m_currentFtueState->state = TutorialManager::TUTORIAL_COMPLETED;
        gm->m_playerProfile->SavePlayerFTUEState();
        marked = true;
    }
    bool marked = false;
};

bool Start(const std::filesystem::path& data) {
    World::Reset();
    Random::InitState(7);
    Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    Application::SetDataFolder(data.string());
    PlayerPrefs::Open(data.string());
    return SceneManager::LoadSceneNow("AndroidPermission", LoadSceneMode::Single);
}

bool HomeScreenOpen() {
    auto* home = GameObject::Find("Canvas/UGUIHomeScreenPanel");
    return ActiveScene() == "MainUI" && home && home->activeInHierarchy();
}

/// The menu with its home screen open and settled; false when the start did not reach it.
bool OpenMenu(const std::filesystem::path& data) {
    static TutorialSkip skip;
    SceneManager::sceneLoaded.Subscribe(&skip, &TutorialSkip::Loaded);
    // The first start plays into the tutorial, where it is marked as played; the second opens the menu.
    if (!Start(data)) return false;
    RunUntil([] { return ActiveScene().rfind("Tutorial", 0) == 0 || ActiveScene() == "MainUI"; }, 60 * 60);
    services::HttpClient::JoinAll();
    PlayerPrefs::Save();
    if (!Start(data)) return false;
    if (!RunUntil(HomeScreenOpen, 60 * 60)) return false;
    World::Get().RunFrames(5 * 60, kFrame);  // entry tweens and first refreshes done
    return HomeScreenOpen();
}

bool LoadCombatLevel() {
    World::Reset();
    Random::InitState(5);
    auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    Object::DontDestroyOnLoad(gm->gameObject());
    gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
    gm->m_CurrentSelectedMission->m_healthDataKey = "CombatTestLevel";
    if (!SceneManager::LoadSceneNow("CombatTestLevel", LoadSceneMode::Single)) return false;
    World::Get().RunFrames(60, kFrame);
    return true;
}

std::vector<double> TimeFrames(int count) {
    std::vector<double> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        World::Get().Frame(kFrame);
        out.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return out;
}

void BM_MenuFrameAgainstCombatFrame(benchmark::State& state) {
    const auto data =
        std::filesystem::temp_directory_path() / ("hovren-bench-menu-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const bool menu = OpenMenu(data);
    if (!menu) {
        state.SkipWithError(("the menu's home screen did not open (scene " + ActiveScene() + ")").c_str());
        World::Reset();
        std::filesystem::remove_all(data);
        return;
    }
    constexpr int kFrames = 600;
    std::vector<double> menuFrames, combatFrames;
    for (auto _ : state) {
        menuFrames = TimeFrames(kFrames);
        state.PauseTiming();
        const bool combat = LoadCombatLevel();
        state.ResumeTiming();
        if (!combat) {
            state.SkipWithError("the combat test level did not load");
            break;
        }
        combatFrames = TimeFrames(kFrames);
    }
    const double menuUs = Median(menuFrames), combatUs = Median(combatFrames);
    state.counters["menu_us"] = menuUs;
    state.counters["combat_us"] = combatUs;
    state.counters["ratio"] = combatUs > 0 ? menuUs / combatUs : 0;
    services::HttpClient::JoinAll();
    World::Reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_MenuFrameAgainstCombatFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
